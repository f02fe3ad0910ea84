#pragma once

#include <string>
#include <string_view>

namespace zt {

// Joining a root folder with a name that came from outside (a manifest, a
// file list, a download). Such names must stay below their root: anything
// that could lead elsewhere is refused, logged, and gives an empty path,
// which callers treat as a file that is not there.
class SafePath {
public:
    // True for a relative name made of plain segments: not empty, no leading
    // "/", no "..", no NUL, no backslash and no drive letter.
    static bool IsSafeName(std::string_view name);
    // root + "/" + name, or empty (with an error naming `reader`) when the name
    // is refused or the joined path would leave the root.
    static std::string Join(std::string_view root, std::string_view name, std::string_view reader = "SafePath");
};

}  // namespace zt
