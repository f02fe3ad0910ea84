#pragma once

#include <string>

namespace zt {

// Lower case for the ASCII letters only: names of files, hardware and keys
// compare this way whatever the locale.
inline std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace zt
