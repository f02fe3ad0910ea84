#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Property rule and treasure place records.
namespace zt {

// Nested row (element of rule of ConfPropertyRule).
class ConfPropertyRuleInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPropertyRuleInfo, ConfRecord)
public:
    std::int32_t level_floor() const { return levelFloor_; }
    void set_level_floor(std::int32_t v) { levelFloor_ = v; }
    std::int32_t level_upper() const { return levelUpper_; }
    void set_level_upper(std::int32_t v) { levelUpper_ = v; }
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    std::int32_t property_percent() const { return propertyPercent_; }
    void set_property_percent(std::int32_t v) { propertyPercent_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t levelFloor_ = 0;
    std::int32_t levelUpper_ = 0;
    std::int32_t itemClass_ = 0;
    std::int32_t propertyPercent_ = 0;
};

// Nested row (held by PropertyRule of ConfBaseProperty).
class ConfPropertyRule : public ConfRecord {
    ZT_CONF_RECORD(ConfPropertyRule, ConfRecord)
public:
    const std::vector<ConfPropertyRuleInfo>& rule() const { return rule_; }
    std::vector<ConfPropertyRuleInfo>* mutable_rule() { return &rule_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPropertyRuleInfo> rule_;
};

// Nested row (held by cangbaotu_ex of ConfItemBase).
class ConfTreasurePlace : public ConfRecord {
    ZT_CONF_RECORD(ConfTreasurePlace, ConfRecord)
public:
    std::int32_t dig_scene() const { return digScene_; }
    void set_dig_scene(std::int32_t v) { digScene_ = v; }
    float x() const { return x_; }
    void set_x(float v) { x_ = v; }
    float y() const { return y_; }
    void set_y(float v) { y_ = v; }
    float z() const { return z_; }
    void set_z(float v) { z_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t digScene_ = 0;
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

}  // namespace zt
