#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace runtime {

// Number parsing of the managed runtime with the invariant culture: white
// space around the text, an optional sign, no group separators. TryParse
// answers false on any fault; Parse throws FormatException for bad text and
// OverflowException for a value the type cannot hold.

struct Int32 {
    static constexpr std::int32_t MinValue = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t MaxValue = std::numeric_limits<std::int32_t>::max();
    static bool TryParse(std::string_view text, std::int32_t& result);
    static std::int32_t Parse(std::string_view text);
};

struct Int64 {
    static constexpr std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();
    static bool TryParse(std::string_view text, std::int64_t& result);
    static std::int64_t Parse(std::string_view text);
};

struct UInt32 {
    static constexpr std::uint32_t MinValue = 0;
    static constexpr std::uint32_t MaxValue = std::numeric_limits<std::uint32_t>::max();
    static bool TryParse(std::string_view text, std::uint32_t& result);
    static std::uint32_t Parse(std::string_view text);
};

struct UInt64 {
    static constexpr std::uint64_t MinValue = 0;
    static constexpr std::uint64_t MaxValue = std::numeric_limits<std::uint64_t>::max();
    static bool TryParse(std::string_view text, std::uint64_t& result);
    static std::uint64_t Parse(std::string_view text);
};

// Decimal point '.', optional exponent ("1e3", "-2.5E-4"), ".5" and "5."
// accepted, "Infinity", "-Infinity" and "NaN" (any letter case). A value too
// large for the type is an overflow; one too small becomes zero.
struct Single {
    static bool TryParse(std::string_view text, float& result);
    static float Parse(std::string_view text);
};

struct Double {
    static bool TryParse(std::string_view text, double& result);
    static double Parse(std::string_view text);
};

// "True" / "False" in any letter case, white space around allowed.
struct Boolean {
    static bool TryParse(std::string_view text, bool& result);
    static bool Parse(std::string_view text);
};

}  // namespace runtime
