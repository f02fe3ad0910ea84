#pragma once

#include <cstdint>

namespace zt {

namespace ConfRuntime {
class PropertyLibraryInfo;
}

// Look-ups over the property libraries (sheet rows by library id): the value
// range of an attribute and where a value lies in it.
class PropertyLibraryEx {
public:
    // The library's first range of the type; null without library or range.
    static const ConfRuntime::PropertyLibraryInfo* GetPropLibInfo(std::int64_t libraryId, std::int32_t propertyType);
    // (value - floor) / (upper - floor); 0 without a range or for an empty one.
    static float GetPropertyPercent(std::int64_t libraryId, std::int32_t propertyType, std::int32_t value);
};

}  // namespace zt
