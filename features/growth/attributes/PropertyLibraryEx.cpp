#include "features/growth/attributes/PropertyLibraryEx.h"

#include <limits>

#include "config/PropertyLibrary.h"
#include "config/XmlSheetConfigManager.h"

namespace zt {

namespace {
const ConfRuntime::PropertyLibrary* Library(std::int64_t libraryId) {
    // Sheet ids are 32-bit; a wider id names no row.
    if (libraryId < std::numeric_limits<std::int32_t>::min() || libraryId > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuntime::PropertyLibrary>(
        static_cast<std::int32_t>(libraryId), true);
}
}  // namespace

const ConfRuntime::PropertyLibraryInfo* PropertyLibraryEx::GetPropLibInfo(std::int64_t libraryId,
                                                                         std::int32_t propertyType) {
    const ConfRuntime::PropertyLibrary* library = Library(libraryId);
    return library ? library->FindRange(propertyType) : nullptr;
}

float PropertyLibraryEx::GetPropertyPercent(std::int64_t libraryId, std::int32_t propertyType, std::int32_t value) {
    return ConfRuntime::PropertyLibrary::Share(Library(libraryId), propertyType, value);
}

}  // namespace zt
