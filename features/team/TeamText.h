#pragma once

#include <initializer_list>
#include <string>

namespace zt {

// Keys of the team's texts outside the numbered team texts (group 11 unless
// named otherwise).
namespace TeamFixedKeys {
inline constexpr const char* MemberLeft = "TeamMemberLeftNotice";
inline constexpr const char* TeamFull = "TeamFullEnterNotice";
inline constexpr const char* FollowInvite = "TeamFollowInviteAsk";
inline constexpr const char* AssistMark = "TeamAssistNameMark";
inline constexpr const char* NameSeparator = "TeamNameSeparator";
// Group 14.
inline constexpr const char* MatchConflictTitle = "TeamMatchConflictTitle";
inline constexpr const char* MatchConflict = "TeamMatchConflict";
inline constexpr const char* EnterFinished = "TeamEnterFinished";
inline constexpr const char* EnterNotFull = "TeamEnterNotFull";
}  // namespace TeamFixedKeys

// A team text with its placeholder tokens "{0}", "{1}", ... replaced by the
// values in order. The tokens are plain text: a text from the tables that
// carries other braces is left as it is.
inline std::string TeamTextFormat(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        std::string token = "{";
        token += std::to_string(index++);
        token += '}';
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

}  // namespace zt
