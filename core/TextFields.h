#pragma once

#include <string_view>
#include <vector>

namespace zt {

// The white space of the C locale's isspace, on both ends.
inline std::string_view TrimSpace(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The text between a "( )" pair (untrimmed), else the text trimmed.
inline std::string_view InsideBrackets(std::string_view text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return TrimSpace(text);
}

// A number's text trimmed and without a leading '+', which the standard
// parse refuses; false for nothing left or a second sign after the '+'.
inline bool PrepareNumberText(std::string_view& text) {
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    return !text.empty();
}

// The fields between commas, untrimmed; an empty text is one empty field.
inline std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace zt
