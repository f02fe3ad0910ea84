#pragma once

#include <string_view>
#include <unordered_set>

#include "config/RecordBases.h"

namespace zt {

// Registration of record classes with the record codec. The flat messages
// (base fields beside the class's own under their own tags) are laid down
// when the record classes are written, so registering only records which
// classes are ready and walks their field classes so that nested records are
// registered before the records that hold them are first decoded.
class ProtoBufInheritSupport {
public:
    static void AddType(const RecordClass* type);
    // By registry name; false when the name names no record class.
    static bool AddType(std::string_view typeName);
    // Whether the registry knows a record class of that name.
    static bool HasType(std::string_view typeName);
    // Whether the class has been registered with AddType.
    static bool IsRegistered(const RecordClass* type);
    // How many classes have been registered (each class counts once).
    static std::size_t registeredCount();
};

}  // namespace zt
