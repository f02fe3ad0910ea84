#pragma once

#include <string>
#include <string_view>

namespace zt {

// Re-indents JSON text: a line per value, indentText per level, the text
// inside strings untouched.
class Formatter {
public:
    static constexpr const char* indentText = "  ";
    // Written in place of each ':' outside strings.
    static constexpr const char* colonText = ": ";

    // Throws JsonParseException when the text ends inside a string.
    static std::string PrettyPrint(std::string_view text);
};

}  // namespace zt
