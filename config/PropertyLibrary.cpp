#include "config/PropertyLibrary.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

ZT_CONF_RECORD_CLASS(PropertyLibraryInfo, "ConfRuntime.PropertyLibraryInfo")

bool PropertyLibraryInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(propertyType_);
    case 2: return f.ReadInt32(propertyFloor_);
    case 3: return f.ReadInt32(propertyUpper_);
    default: return Super::MergeField(f);
    }
}

void PropertyLibraryInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_type", std::to_string(propertyType_));
    AppendField(out, "property_floor", std::to_string(propertyFloor_));
    AppendField(out, "property_upper", std::to_string(propertyUpper_));
}

ZT_CONF_RECORD_CLASS(PropertyLibrary, "ConfRuntime.PropertyLibrary", &PropertyLibraryInfo::StaticClass())

bool PropertyLibrary::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void PropertyLibrary::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "Property", list2string(property_, [](const PropertyLibraryInfo& e) { return e.ToString(); }));
}

const PropertyLibraryInfo* PropertyLibrary::FindRange(std::int32_t propertyType) const {
    for (const auto& e : property_)
        if (e.property_type() == propertyType) return &e;
    return nullptr;
}

float PropertyLibrary::Share(const PropertyLibrary* library, std::int32_t propertyType, std::int32_t value) {
    const PropertyLibraryInfo* range = library ? library->FindRange(propertyType) : nullptr;
    if (!range || range->property_upper() == range->property_floor()) return 0.0f;
    // In 64 bits so extreme ranges cannot overflow.
    auto span = static_cast<std::int64_t>(range->property_upper()) - range->property_floor();
    return static_cast<float>(static_cast<std::int64_t>(value) - range->property_floor()) / static_cast<float>(span);
}

}  // namespace zt::ConfRuntime
