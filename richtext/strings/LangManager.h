#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/DateTime.h"

namespace zt {

// Language strings with composite formatting, and dates and durations from
// token patterns.
class LangManager : public Singleton<LangManager> {
public:
    // Tokens of the patterns; each unit's first token is tested before its second.
    static constexpr const char* YearLong = "yyyy";
    static constexpr const char* YearShort = "yy";
    static constexpr const char* MonthTwo = "MM";
    static constexpr const char* MonthPlain = "M";
    static constexpr const char* DayTwo = "dd";
    static constexpr const char* DayPlain = "d";
    static constexpr const char* HourTwo = "HH";
    static constexpr const char* HourPlain = "H";
    static constexpr const char* MinuteTwo = "mm";
    static constexpr const char* MinutePlain = "m";
    static constexpr const char* SecondTwo = "ss";
    static constexpr const char* SecondPlain = "s";
    static constexpr const char* Hundredths = "ff";

    // The row's text; empty for an empty key or a missing row.
    std::string GetLangValue(std::string_view key) const;
    // The row's text as a composite format ({0}, {1}...); a mismatch throws
    // the runtime's format error.
    static std::string GetLangValue(std::string_view key, const runtime::BoxArray& replaces);

    // Null (nullopt) for an empty pattern.
    static std::optional<std::string> FormatTime(const runtime::DateTime& time, std::string_view format);
    // Null for a negative value or an empty pattern.
    static std::optional<std::string> FormatTime(int value, std::string_view format, bool milliseconds = false);
};

}  // namespace zt
