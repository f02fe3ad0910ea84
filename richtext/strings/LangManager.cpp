/*
 * Looks up language texts and fills date and duration patterns. Both FormatTime overloads copy the
 * pattern and replace its tokens unit by unit, from the largest down. The units of a date are
 * independent of each other. In a duration, each unit found in the pattern takes its share and
 * leaves the remainder to the next, so the order of the calls matters there.
 */
#include "richtext/strings/LangManager.h"

#include <cstdio>

#include "config/PBLang.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

// Pads to at least two digits without cutting: 5 gives "05" and 123 stays "123".
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// The search resumes behind the inserted text, so a replacement is never searched again. The token
// must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view token, const std::string& with) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

// The first token when present, else the second; true when either was replaced.
bool ReplaceUnit(std::string& text, std::string_view first, const std::string& firstText, std::string_view second,
                 const std::string& secondText) {
    // The longer token has to be tested first, since "yyyy" also contains "yy". When it is found
    // the shorter one is left alone: "HH H" at 5 o'clock gives "05 H".
    if (text.find(first) != std::string::npos) {
        ReplaceAll(text, first, firstText);
        return true;
    }
    if (text.find(second) != std::string::npos) {
        ReplaceAll(text, second, secondText);
        return true;
    }
    return false;
}

bool HasUnit(const std::string& text, std::string_view first, std::string_view second) {
    return text.find(first) != std::string::npos || text.find(second) != std::string::npos;
}

}  // namespace

std::string LangManager::GetLangValue(std::string_view key) const {
    if (key.empty()) return {};
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuntime::PBLang>(std::string(key));
    return row ? row->text() : std::string();
}

std::string LangManager::GetLangValue(std::string_view key, const runtime::BoxArray& replaces) {
    return runtime::Format(GetInstance()->GetLangValue(key), replaces);
}

std::optional<std::string> LangManager::FormatTime(const runtime::DateTime& time, std::string_view format) {
    if (format.empty()) return std::nullopt;
    std::string text(format);
    const std::string year = std::to_string(time.Year());
    char four[16];
    // Padding to four digits lets the short year be cut at a fixed place: 2024 gives "24" and year
    // 5 gives "05". The long form uses the unpadded number.
    std::snprintf(four, sizeof four, "%04d", time.Year());
    ReplaceUnit(text, YearLong, year, YearShort, std::string(four).substr(2, 2));
    ReplaceUnit(text, MonthTwo, TwoDigits(time.Month()), MonthPlain, std::to_string(time.Month()));
    ReplaceUnit(text, DayTwo, TwoDigits(time.Day()), DayPlain, std::to_string(time.Day()));
    ReplaceUnit(text, HourTwo, TwoDigits(time.Hour()), HourPlain, std::to_string(time.Hour()));
    ReplaceUnit(text, MinuteTwo, TwoDigits(time.Minute()), MinutePlain, std::to_string(time.Minute()));
    ReplaceUnit(text, SecondTwo, TwoDigits(time.Second()), SecondPlain, std::to_string(time.Second()));
    return text;
}

std::optional<std::string> LangManager::FormatTime(int value, std::string_view format, bool milliseconds) {
    if (value < 0 || format.empty()) return std::nullopt;
    std::string text(format);
    long long millis = 0;
    long long remainder = value;
    // With the flag, 1234 splits into 1 second and 234 milliseconds. Without it the value counts
    // whole seconds and the hundredths come out as "00".
    if (milliseconds) {
        millis = value % 1000;
        remainder = value / 1000;
    }
    const auto unit = [&](std::string_view two, std::string_view plain, long long size) {
        // A unit missing from the pattern takes nothing, so its time falls to the smaller ones:
        // 3700 seconds give "01:01:40" for "HH:mm:ss" but "61:40" for "mm:ss".
        if (!HasUnit(text, two, plain)) return;
        const long long count = size > 0 ? remainder / size : remainder;
        if (size > 0) remainder %= size;
        ReplaceUnit(text, two, TwoDigits(count), plain, std::to_string(count));
    };
    unit(DayTwo, DayPlain, 86400);
    unit(HourTwo, HourPlain, 3600);
    unit(MinuteTwo, MinutePlain, 60);
    // Size 0 means seconds take all that is left, which may exceed 59 when no larger unit is in
    // the pattern.
    unit(SecondTwo, SecondPlain, 0);
    if (text.find(Hundredths) != std::string::npos) ReplaceAll(text, Hundredths, TwoDigits(millis / 10));
    return text;
}

}  // namespace zt
