#pragma once

#include <string_view>

namespace zt {

// Registration of record types with the schema runtime.
class ProtoBufInheritSupport {
public:
    // No record type is known until the configuration schema exists.
    static bool HasType(std::string_view typeName) { return false; }
    static bool AddType(std::string_view typeName) { return HasType(typeName); }
};

}  // namespace zt
