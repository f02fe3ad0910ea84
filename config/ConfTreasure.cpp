#include "config/ConfTreasure.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfTreasureLevel, "ConfTreasureLevel")

bool ConfTreasureLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(upgradeConsume_);
    case 4: return f.ReadString(quality_);
    case 5: return f.ReadInt32(effectId_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasureLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "name", name_);
    AppendField(out, "upgrade_consume", upgradeConsume_);
    AppendField(out, "quality", quality_);
    AppendField(out, "effect_id", std::to_string(effectId_));
}

ZT_CONF_RECORD_CLASS(ConfTreasure, "ConfTreasure", &ConfTreasureLevel::StaticClass())

bool ConfTreasure::MergeField(const WireField& f) {
    switch (f.number) {
    case 12: return f.ReadString(name_);
    case 13: return f.ReadInt32(maxLevel_);
    case 14: return f.ReadString(unlockConsume_);
    case 15: return f.ReadString(unlockCond_);
    case 16: return f.ReadString(imageId_);
    case 17: return f.ReadString(desc1_);
    case 18: return f.ReadString(desc2_);
    case 19: return f.ReadString(story_);
    case 20: return f.ReadInt32(consumeEnergy_);
    case 21: return f.ReadInt32(isTop_);
    case 22: return f.AppendMessage(confLevel_);
    case 23: return f.ReadInt32(skillId_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasure::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "max_level", std::to_string(maxLevel_));
    AppendField(out, "unlock_consume", unlockConsume_);
    AppendField(out, "unlock_cond", unlockCond_);
    AppendField(out, "image_id", imageId_);
    AppendField(out, "desc_1", desc1_);
    AppendField(out, "desc_2", desc2_);
    AppendField(out, "story", story_);
    AppendField(out, "consume_energy", std::to_string(consumeEnergy_));
    AppendField(out, "is_top", std::to_string(isTop_));
    AppendField(out, "conf_level", list2string(confLevel_, [](const ConfTreasureLevel& e) { return e.ToString(); }));
    AppendField(out, "skill_id", std::to_string(skillId_));
}

ZT_CONF_RECORD_CLASS(ConfTreasureGroup, "ConfTreasureGroup")

bool ConfTreasureGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendInt32s(treasureId_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasureGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "treasure_id", list2string(treasureId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfTreasureResonanceLevel, "ConfTreasureResonanceLevel", &ConfBasicProperty::StaticClass())

bool ConfTreasureResonanceLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(needCount_);
    case 3: return f.ReadString(backgroundSprite_);
    case 4: return f.AppendMessage(attrUp_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasureResonanceLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "need_count", std::to_string(needCount_));
    AppendField(out, "background_sprite", backgroundSprite_);
    AppendField(out, "attr_up", list2string(attrUp_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTreasureResonance, "ConfTreasureResonance", &ConfTreasureResonanceLevel::StaticClass())

bool ConfTreasureResonance::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(confLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfTreasureResonance::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "conf_level", list2string(confLevel_, [](const ConfTreasureResonanceLevel& e) { return e.ToString(); }));
}

}  // namespace zt
