#include "config/ConfPropertyRule.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfPropertyRuleInfo, "ConfPropertyRuleInfo")

bool ConfPropertyRuleInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(levelFloor_);
    case 2: return f.ReadInt32(levelUpper_);
    case 3: return f.ReadInt32(itemClass_);
    case 4: return f.ReadInt32(propertyPercent_);
    default: return Super::MergeField(f);
    }
}

void ConfPropertyRuleInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level_floor", std::to_string(levelFloor_));
    AppendField(out, "level_upper", std::to_string(levelUpper_));
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "property_percent", std::to_string(propertyPercent_));
}

ZT_CONF_RECORD_CLASS(ConfPropertyRule, "ConfPropertyRule", &ConfPropertyRuleInfo::StaticClass())

bool ConfPropertyRule::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(rule_);
    default: return Super::MergeField(f);
    }
}

void ConfPropertyRule::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rule", list2string(rule_, [](const ConfPropertyRuleInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTreasurePlace, "ConfTreasurePlace")

bool ConfTreasurePlace::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(digScene_);
    case 2: return f.ReadFloat(x_);
    case 3: return f.ReadFloat(y_);
    case 4: return f.ReadFloat(z_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasurePlace::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "dig_scene", std::to_string(digScene_));
    AppendField(out, "x", fmt::format("{}", x_));
    AppendField(out, "y", fmt::format("{}", y_));
    AppendField(out, "z", fmt::format("{}", z_));
}

}  // namespace zt
