#pragma once

#include <string>

#include "core/JsonNode.h"

namespace zt {

// Compact JSON text of a tree, readable again by JsonParser. A node of kind
// None is written as null, an object value as its nested node, and a number
// that is not finite as null, so the text is always valid JSON.
class JsonExport {
public:
    static std::string ExportJson(const JsonNode& node);
};

}  // namespace zt
