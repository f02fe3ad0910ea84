/*
 * Places an attribute value within its configured range as a fraction, using the first range
 * listed for the attribute.
 */
#include "config/PropertyLibrary.h"

namespace zt::ConfRuntime {

const PropertyLibraryInfo* PropertyLibrary::FindRange(std::int32_t propertyType) const {
    for (const auto& e : property())
        if (e.property_type() == propertyType) return &e;
    return nullptr;
}

float PropertyLibrary::Share(const PropertyLibrary* library, std::int32_t propertyType, std::int32_t value) {
    const PropertyLibraryInfo* range = library ? library->FindRange(propertyType) : nullptr;
    // Equal bounds would make the division below divide by zero.
    if (!range || range->property_upper() == range->property_floor()) return 0.0f;
    // In 64 bits so extreme ranges cannot overflow.
    auto span = static_cast<std::int64_t>(range->property_upper()) - range->property_floor();
    // Not clamped: with floor 100 and upper 300, 150 gives 0.25, 50 gives -0.25 and 400 gives 1.5.
    return static_cast<float>(static_cast<std::int64_t>(value) - range->property_floor()) / static_cast<float>(span);
}

}  // namespace zt::ConfRuntime
