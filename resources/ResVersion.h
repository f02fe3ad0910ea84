#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace zt {

// The packaged version record: application version a.b.c and resource
// version a.b.c.d. Read from child elements a, b, c, d and text of its element.
class ResVersion {
public:
    static constexpr const char* AppVersionFormat = "{0}.{1}.{2}";
    static constexpr const char* ResVersionFormat = "{0}.{1}.{2}.{3}";

    int a = 1;
    int b = 0;
    int c = 0;
    int d = 0;
    std::string text;

    int AppVersionInt() const { return a * 10000 + b * 100 + c; }
    int ResVersionInt() const { return a * 10000000 + b * 100000 + c * 1000 + d; }
    std::string AppVersionTxt() const;
    std::string ResVersionTxt() const;

    // False when the element is not a version record.
    bool ReadXml(const pugi::xml_node& node);
};

}  // namespace zt
