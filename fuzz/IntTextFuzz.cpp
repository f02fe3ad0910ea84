// Number texts of downloaded documents (server list versions, counts and
// zone ids, configuration id texts). The reading agrees with a plain model
// of one optional sign and decimal digits within 32 bits.
#include <climits>
#include <optional>
#include <string>

#include "core/IntText.h"
#include "fuzz/FuzzTarget.h"

namespace {

std::optional<int> Model(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

ZT_FUZZ_TARGET(IntTextFuzz) {
    const std::string text(input.begin(), input.end());
    const std::optional<int> value = zt::ParseIntText(text);
    ZT_FUZZ_CHECK(value == Model(text));
    ZT_FUZZ_CHECK(zt::IntText(text, "fuzz") == value.value_or(0));
}
