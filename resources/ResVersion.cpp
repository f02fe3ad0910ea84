#include "resources/ResVersion.h"

#include <pugixml.hpp>

#include "core/IntText.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

std::string ResVersion::AppVersionTxt() const { return runtime::Format(AppVersionFormat, a, b, c); }

std::string ResVersion::ResVersionTxt() const { return runtime::Format(ResVersionFormat, a, b, c, d); }

bool ResVersion::ReadXml(const pugi::xml_node& node) {
    if (std::string_view(node.name()) != "ResVersion") return false;
    auto read = [&](const char* name, int& into) {
        // A missing child leaves its field at the value it had.
        if (pugi::xml_node child = node.child(name)) into = IntText(child.text().get(), std::string("ResVersion.") + name);
    };
    read("a", a);
    read("b", b);
    read("c", c);
    read("d", d);
    if (pugi::xml_node child = node.child("text")) text = child.text().get();
    return true;
}

}  // namespace zt
