#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Property library rows.
namespace zt::ConfRuntime {

// The value range of one attribute.
class PropertyLibraryInfo : public ConfRecord {
    ZT_CONF_RECORD(PropertyLibraryInfo, ConfRecord)
public:
    std::int32_t property_type() const { return propertyType_; }
    void set_property_type(std::int32_t v) { propertyType_ = v; }
    std::int32_t property_floor() const { return propertyFloor_; }
    void set_property_floor(std::int32_t v) { propertyFloor_ = v; }
    std::int32_t property_upper() const { return propertyUpper_; }
    void set_property_upper(std::int32_t v) { propertyUpper_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t propertyType_ = 0;
    std::int32_t propertyFloor_ = 0;
    std::int32_t propertyUpper_ = 0;
};

// One property library, by id.
class PropertyLibrary : public PBIEntitySheet {
    ZT_CONF_RECORD(PropertyLibrary, PBIEntitySheet)
public:
    const std::vector<PropertyLibraryInfo>& property() const { return property_; }
    std::vector<PropertyLibraryInfo>* mutable_property() { return &property_; }

    // First range of the attribute; null when none.
    const PropertyLibraryInfo* FindRange(std::int32_t propertyType) const;
    // (value - floor) / (upper - floor); 0 without library, range, or when upper == floor.
    static float Share(const PropertyLibrary* library, std::int32_t propertyType, std::int32_t value);

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PropertyLibraryInfo> property_;
};

}  // namespace zt::ConfRuntime
