#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// Path pieces by the rules of the managed runtime's path functions on this
// platform: '/' is the separator.
class FilePathHelper {
public:
    static std::string PathNormalize(std::string_view path);
    // "a/b/c.txt" gives "a/b"; a bare name gives ""; "/c.txt" gives "/".
    static std::string GetDirectoryName(std::string_view path);
    static std::string GetFileName(std::string_view path);
    // With its dot; "" when the name has none or ends in one.
    static std::string GetFileExtension(std::string_view path);
    // nullopt removes the extension; "" leaves the name ending in a dot; a
    // missing leading dot is added.
    static std::string ReplaceFileExtension(std::string_view path, std::optional<std::string_view> extension);
};

}  // namespace zt
