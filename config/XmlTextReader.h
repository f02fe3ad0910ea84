#pragma once

#include <string>

#include <pugixml.hpp>

namespace zt {

// Parses downloaded XML texts. The parser never loads a DTD, an external
// entity or anything from the network; custom entities are not expanded.
class XmlTextReader {
public:
    // False (and logs nothing) for an empty text or one that is not well formed.
    static bool Parse(const std::string& text, pugi::xml_document& document);
};

}  // namespace zt
