#pragma once

#include <cstdint>

namespace zt {

namespace ConfRuntime {
class PropertyLibrary;
class PropertyLibraryInfo;
}  // namespace ConfRuntime

// Look-ups over the property libraries (sheet rows by library id): the value
// range of an attribute and where a value lies in it.
class PropertyLibraryEx {
public:
    // Null for an id no row has.
    static const ConfRuntime::PropertyLibrary* GetPropertyLibraryById(std::int64_t libraryId);
    // The library's first range of the type; null without library or range.
    static const ConfRuntime::PropertyLibraryInfo* GetPropLibInfo(std::int64_t libraryId, std::int32_t propertyType);
    // (value - floor) / (upper - floor), not clamped; 0 without a range or
    // for an empty one.
    static float GetPropertyPercent(std::int64_t libraryId, std::int32_t propertyType, float value);
};

}  // namespace zt
