#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One element of an XML document from the development folder, with the line
// the parser found it on. Texts are UTF-8.
struct DevXmlElement {
    std::string name;
    std::string text;  // the element's own character data, concatenated
    int line = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<DevXmlElement> children;

    const std::string* Attribute(std::string_view attributeName) const;
};

// Development-layout files are input: they are parsed with a size bound, no
// network, no DTD loading and no entity expansion; a malformed document gives
// an error text with line and column instead of a tree.
class DevXmlDocument {
public:
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;
    static constexpr int MaxDepth = 64;

    // False with error() set ("line L, column C: ...") on any failure.
    bool Parse(std::string_view text, std::string_view sourceName = "<text>");
    bool Load(const std::string& path);

    const DevXmlElement& root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    DevXmlElement root_;
    std::string error_;
};

}  // namespace zt
