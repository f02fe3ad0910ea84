#include "platform/runtime/MathRound.h"

#include <cmath>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace runtime {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

double Math::Round(double value) {
    return Round(value, MidpointRounding::ToEven);
}

double Math::Round(double value, MidpointRounding mode) {
    // std::round rounds halves away from zero; x - trunc(x) is exact, so a
    // true midpoint is recognised without any tolerance.
    const double away = std::round(value);
    if (mode == MidpointRounding::AwayFromZero) return away;
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return away;
}

double Math::Round(double value, int digits) {
    return Round(value, digits, MidpointRounding::ToEven);
}

double Math::Round(double value, int digits, MidpointRounding mode) {
    if (digits < 0 || digits > 15) {
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, got " + std::to_string(digits) +
                                          ".");
    }
    // Beyond 1e16 a double has no fractional digits left to round.
    if (std::fabs(value) < 1e16) {
        const double power = kPowersOfTen[digits];
        value = Round(value * power, mode) / power;
    }
    return value;
}

double Math::Floor(double value) {
    return std::floor(value);
}

double Math::Ceiling(double value) {
    return std::ceil(value);
}

double Math::Truncate(double value) {
    return std::trunc(value);
}

}  // namespace runtime
