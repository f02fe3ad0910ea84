/*
 * Holds two pieces of number work that share no state: a damped step toward a target and the
 * printing of a float with a fixed count of decimals. The damped step remembers nothing between
 * calls except the velocity, which the caller passes by reference and must hand back on the next
 * call. The printing rounds decimal digits as characters rather than rounding the float itself.
 */
#include "platform/engine/Mathf.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Spring solved with a cheap exp() approximation (the usual game form).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target so that current - target equals the limited change; the real goal
    // stays in originalTo for the overshoot test.
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // output now equals originalTo, so the quotient is 0; the deltaTime test avoids 0 / 0,
        // which would store NaN in the caller's velocity.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

namespace detail {

std::string FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;

    // Seven significant digits: what the managed runtime keeps of a float
    // before it rounded to the requested decimals.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    std::string digits = "0";  // room for a carry out of the first digit
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    int exponent = std::atoi(p + 1);
    // digits[i] has place value 10^(pointPos - 1 - i).
    int pointPos = exponent + 2;
    // Count of leading digits that survive, spare zero included. 12.5 with 0 decimals has digits
    // 01250000, pointPos 3 and keep 3; the dropped 5 rounds 012 up to 013, printed as 13.
    int keep = pointPos + decimals;

    // All nonzero digits lie below the last decimal, so the value rounds to zero: 0.0004 with 2
    // decimals has keep 0.
    if (keep <= 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        // Carries leftwards through nines: 9.996 with 2 decimals turns 0999 into 1000, printed as
        // 10.00.
        for (int i = keep - 1; roundUp && i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                roundUp = false;
            }
        }
    }
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; };

    std::string intPart;
    for (int i = 0; i < pointPos; ++i) {
        char d = digitAt(i);
        if (intPart.empty() && d == '0') continue;
        intPart += d;
    }
    if (intPart.empty()) intPart.push_back('0');
    std::string fracPart;
    for (int placeIndex = 1; placeIndex <= decimals; ++placeIndex) fracPart += digitAt(pointPos - 1 + placeIndex);

    // Tested after rounding, so -0.001 with 2 decimals prints 0.00.
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string result;
    if (negative && !zero) result += '-';
    result += intPart;
    if (decimals > 0) {
        result += '.';
        result += fracPart;
    }
    return result;
}

}  // namespace detail
}  // namespace engine
