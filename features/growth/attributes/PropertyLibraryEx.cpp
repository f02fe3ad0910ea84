/*
 * Narrows a 64-bit library id to the 32-bit sheet key, finds the range for a property type and
 * turns a value into its position in that range. Each look-up builds on the one before and hands a
 * miss on as null, which GetPropertyPercent turns into 0. The class keeps no state of its own.
 */
#include "features/growth/attributes/PropertyLibraryEx.h"

#include <limits>

#include "config/PropertyLibrary.h"
#include "config/XmlSheetConfigManager.h"

namespace zt {

const ConfRuntime::PropertyLibrary* PropertyLibraryEx::GetPropertyLibraryById(std::int64_t libraryId) {
    // Sheet ids are 32-bit; a wider id names no row.
    if (libraryId < std::numeric_limits<std::int32_t>::min() || libraryId > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuntime::PropertyLibrary>(
        static_cast<std::int32_t>(libraryId), true);
}

const ConfRuntime::PropertyLibraryInfo* PropertyLibraryEx::GetPropLibInfo(std::int64_t libraryId,
                                                                         std::int32_t propertyType) {
    const ConfRuntime::PropertyLibrary* library = GetPropertyLibraryById(libraryId);
    return library ? library->FindRange(propertyType) : nullptr;
}

float PropertyLibraryEx::GetPropertyPercent(std::int64_t libraryId, std::int32_t propertyType, float value) {
    const ConfRuntime::PropertyLibraryInfo* range = GetPropLibInfo(libraryId, propertyType);
    if (!range) return 0.0f;
    // The span in 64 bits: a range across the whole int32 must not overflow.
    const std::int64_t span = static_cast<std::int64_t>(range->property_upper()) - range->property_floor();
    if (span == 0) return 0.0f;
    // With floor 10 and upper 30, a value of 25 gives 15 / 20 = 0.75, while 35 gives 1.25.
    return (value - static_cast<float>(range->property_floor())) / static_cast<float>(span);
}

}  // namespace zt
