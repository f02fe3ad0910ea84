#include "config/ConfWorldLevel.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfWorldLevelExpAdditionItem, "ConfWorldLevelExpAdditionItem")

bool ConfWorldLevelExpAdditionItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(lowerLevel_);
    case 2: return f.ReadInt32(upperLevel_);
    case 3: return f.ReadFloat(rate_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelExpAdditionItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lower_level", std::to_string(lowerLevel_));
    AppendField(out, "upper_level", std::to_string(upperLevel_));
    AppendField(out, "rate", fmt::format("{}", rate_));
}

ZT_CONF_RECORD_CLASS(ConfWorldLevelExpAddition, "ConfWorldLevelExpAddition", &ConfWorldLevelExpAdditionItem::StaticClass())

bool ConfWorldLevelExpAddition::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelExpAddition::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item", list2string(item_, [](const ConfWorldLevelExpAdditionItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfWorldLevelExpAttenuationItem, "ConfWorldLevelExpAttenuationItem")

bool ConfWorldLevelExpAttenuationItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(lowerLevel_);
    case 2: return f.ReadInt32(upperLevel_);
    case 3: return f.ReadFloat(rate_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelExpAttenuationItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lower_level", std::to_string(lowerLevel_));
    AppendField(out, "upper_level", std::to_string(upperLevel_));
    AppendField(out, "rate", fmt::format("{}", rate_));
}

ZT_CONF_RECORD_CLASS(ConfWorldLevelExpAttenuation, "ConfWorldLevelExpAttenuation", &ConfWorldLevelExpAttenuationItem::StaticClass())

bool ConfWorldLevelExpAttenuation::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelExpAttenuation::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item", list2string(item_, [](const ConfWorldLevelExpAttenuationItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfWorldLevelRankRewardItem, "ConfWorldLevelRankRewardItem")

bool ConfWorldLevelRankRewardItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(rankId_);
    case 2: return f.ReadString(award_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelRankRewardItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rank_id", std::to_string(rankId_));
    AppendField(out, "award", award_);
}

ZT_CONF_RECORD_CLASS(ConfWorldLevelRankItem, "ConfWorldLevelRankItem", &ConfWorldLevelRankRewardItem::StaticClass())

bool ConfWorldLevelRankItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(taskId_);
    case 3: return f.ReadInt32(instanceId_);
    case 4: return f.ReadInt32(breakRoleCount_);
    case 5: return f.ReadInt32(breakDayCount_);
    case 6: return f.ReadBool(isOpen_);
    case 7: return f.AppendMessage(rankItem_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevelRankItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "task_id", std::to_string(taskId_));
    AppendField(out, "instance_id", std::to_string(instanceId_));
    AppendField(out, "break_role_count", std::to_string(breakRoleCount_));
    AppendField(out, "break_day_count", std::to_string(breakDayCount_));
    AppendField(out, "isOpen", isOpen_ ? "true" : "false");
    AppendField(out, "rank_item", list2string(rankItem_, [](const ConfWorldLevelRankRewardItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfWorldRankLevel, "ConfWorldRankLevel", &ConfWorldLevelRankItem::StaticClass())

bool ConfWorldRankLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(initLevel_);
    case 2: return f.ReadInt32(rankCount_);
    case 3: return f.ReadString(rankBlankTips_);
    case 4: return f.ReadInt32(introduceId_);
    case 5: return f.ReadInt32(openLevel_);
    case 6: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldRankLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "init_level", std::to_string(initLevel_));
    AppendField(out, "rank_count", std::to_string(rankCount_));
    AppendField(out, "rank_blank_tips", rankBlankTips_);
    AppendField(out, "introduceId", std::to_string(introduceId_));
    AppendField(out, "openLevel", std::to_string(openLevel_));
    AppendField(out, "item", list2string(item_, [](const ConfWorldLevelRankItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfWorldLevel, "ConfWorldLevel", &ConfWorldRankLevel::StaticClass(), &ConfWorldLevelExpAttenuation::StaticClass(), &ConfWorldLevelExpAddition::StaticClass())

bool ConfWorldLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(level_);
    case 12: return f.ReadMessage(expAttenuation_);
    case 13: return f.ReadMessage(expAddition_);
    default: return Super::MergeField(f);
    }
}

void ConfWorldLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", level_ ? level_->ToString() : std::string());
    AppendField(out, "exp_attenuation", expAttenuation_ ? expAttenuation_->ToString() : std::string());
    AppendField(out, "exp_addition", expAddition_ ? expAddition_->ToString() : std::string());
}

}  // namespace zt
