#include "config/ConfSkillIdList.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfSkillIDInfo, "ConfSkillIDInfo")

bool ConfSkillIDInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillGroupId_);
    case 2: return f.ReadInt32(skillId_);
    case 3: return f.ReadInt32(layer_);
    case 4: return f.ReadInt32(minLvl_);
    case 5: return f.ReadInt32(maxLvl_);
    case 6: return f.ReadInt32(runeId_);
    case 7: return f.ReadInt32(runeLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillIDInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_group_id", std::to_string(skillGroupId_));
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "layer", std::to_string(layer_));
    AppendField(out, "min_lvl", std::to_string(minLvl_));
    AppendField(out, "max_lvl", std::to_string(maxLvl_));
    AppendField(out, "rune_id", std::to_string(runeId_));
    AppendField(out, "rune_level", std::to_string(runeLevel_));
}

ZT_CONF_RECORD_CLASS(ConfSkillIdList, "ConfSkillIdList", &ConfSkillIDInfo::StaticClass())

bool ConfSkillIdList::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(skillIdList_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillIdList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id_list", list2string(skillIdList_, [](const ConfSkillIDInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSkillLevelUp, "ConfSkillLevelUp")

bool ConfSkillLevelUp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillLevel_);
    case 2: return f.ReadInt32(requireLevel_);
    case 3: return f.ReadString(consume_);
    case 4: return f.ReadString(skillName_);
    case 5: return f.ReadString(skillMark_);
    case 6: return f.ReadString(skillDes_);
    case 7: return f.ReadString(icon_);
    case 8: return f.ReadString(fightParam_);
    case 9: return f.ReadString(replaceConsume_);
    case 10: return f.ReadInt32(power_);
    case 11: return f.ReadInt32(bookFragmentNum_);
    case 12: return f.ReadString(rate_);
    case 13: return f.ReadString(rateclient_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillLevelUp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_level", std::to_string(skillLevel_));
    AppendField(out, "require_level", std::to_string(requireLevel_));
    AppendField(out, "consume", consume_);
    AppendField(out, "skillName", skillName_);
    AppendField(out, "skillMark", skillMark_);
    AppendField(out, "SkillDes", skillDes_);
    AppendField(out, "icon", icon_);
    AppendField(out, "fightParam", fightParam_);
    AppendField(out, "replace_consume", replaceConsume_);
    AppendField(out, "power", std::to_string(power_));
    AppendField(out, "book_fragment_num", std::to_string(bookFragmentNum_));
    AppendField(out, "rate", rate_);
    AppendField(out, "rateclient", rateclient_);
}

ZT_CONF_RECORD_CLASS(ConfSkillLearnList, "ConfSkillLearnList", &ConfSkillLevelUp::StaticClass())

bool ConfSkillLearnList::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(skillId_);
    case 12: return f.AppendMessage(skillLevelUpList_);
    case 13: return f.ReadString(book_);
    case 14: return f.ReadString(bookFragment_);
    case 15: return f.ReadInt32(requireLevel_);
    case 16: return f.ReadInt32(power_);
    case 17: return f.ReadString(consume_);
    case 18: return f.ReadString(upgradeBook_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillLearnList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "skill_levelUp_list", list2string(skillLevelUpList_, [](const ConfSkillLevelUp& e) { return e.ToString(); }));
    AppendField(out, "book", book_);
    AppendField(out, "book_fragment", bookFragment_);
    AppendField(out, "require_level", std::to_string(requireLevel_));
    AppendField(out, "power", std::to_string(power_));
    AppendField(out, "consume", consume_);
    AppendField(out, "upgrade_book", upgradeBook_);
}

ZT_CONF_RECORD_CLASS(RuneRecommendInfo, "RuneRecommendInfo")

bool RuneRecommendInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(skillID_);
    case 12: return f.ReadInt32(runeID_);
    default: return Super::MergeField(f);
    }
}

void RuneRecommendInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skillID", std::to_string(skillID_));
    AppendField(out, "runeID", std::to_string(runeID_));
}

ZT_CONF_RECORD_CLASS(ConfRuneRecommend, "ConfRuneRecommend", &RuneRecommendInfo::StaticClass())

bool ConfRuneRecommend::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(runeRecommendInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfRuneRecommend::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "runeRecommendInfo", list2string(runeRecommendInfo_, [](const RuneRecommendInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRuneLevelInfo, "ConfRuneLevelInfo")

bool ConfRuneLevelInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(activeCondition_);
    case 3: return f.ReadString(des_);
    case 4: return f.ReadString(activeConditionDes_);
    case 5: return f.ReadString(activeConsume_);
    default: return Super::MergeField(f);
    }
}

void ConfRuneLevelInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "active_condition", activeCondition_);
    AppendField(out, "des", des());
    AppendField(out, "active_condition_Des", active_condition_Des());
    AppendField(out, "active_consume", activeConsume_);
}

ZT_CONF_RECORD_CLASS(ConfRuneInfo, "ConfRuneInfo", &ConfRuneLevelInfo::StaticClass())

bool ConfRuneInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(skillId_);
    case 12: return f.ReadString(icon_);
    case 13: return f.ReadString(iconUnequiped_);
    case 14: return f.ReadString(runeName_);
    case 15: return f.ReadString(activeCondition_);
    case 16: return f.ReadString(activeConditionDes_);
    case 17: return f.ReadString(runeElement_);
    case 18: return f.ReadInt32(maxLevel_);
    case 19: return f.AppendMessage(runeLevel_);
    case 20: return f.ReadString(activeConsume_);
    default: return Super::MergeField(f);
    }
}

void ConfRuneInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "icon", icon_);
    AppendField(out, "icon_unequiped", iconUnequiped_);
    AppendField(out, "runeName", runeName());
    AppendField(out, "active_condition", active_condition());
    AppendField(out, "active_condition_Des", active_condition_Des());
    AppendField(out, "rune_element", runeElement_);
    AppendField(out, "max_level", std::to_string(maxLevel_));
    AppendField(out, "rune_level", list2string(runeLevel_, [](const ConfRuneLevelInfo& e) { return e.ToString(); }));
    AppendField(out, "active_consume", activeConsume_);
}

ZT_CONF_RECORD_CLASS(ConfTransformer, "ConfTransformer", &ConfClientTransformInfo::StaticClass(), &ConfBuffSkillList::StaticClass())

bool ConfTransformer::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(transformerType_);
    case 12: return f.ReadMessage(clientInfo_);
    case 13: return f.ReadMessage(skillList_);
    case 14: return f.ReadBool(addSkill_);
    default: return Super::MergeField(f);
    }
}

void ConfTransformer::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "transformer_type", std::to_string(transformerType_));
    AppendField(out, "client_info", clientInfo_ ? clientInfo_->ToString() : std::string());
    AppendField(out, "skill_list", skillList_ ? skillList_->ToString() : std::string());
    AppendField(out, "add_skill", addSkill_ ? "true" : "false");
}

}  // namespace zt
