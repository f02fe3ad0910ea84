#include "config/ConfSkill.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfSkill, "ConfSkill")

bool ConfSkill::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(skillId_);
    case 12: return f.ReadInt32(skillLearnId_);
    case 13: return f.ReadInt32(uiInfoId_);
    case 14: return f.ReadInt32(skillcount_);
    case 15: return f.ReadInt32(part1Skill_);
    case 16: return f.ReadInt32(part2Skill_);
    case 17: return f.ReadInt32(part3Skill_);
    case 18: return f.ReadInt32(part4Skill_);
    case 19: return f.ReadInt32(part5Skill_);
    case 20: return f.ReadInt32(roleType_);
    case 21: return f.ReadInt32(skillType_);
    case 22: return f.ReadInt32(rank_);
    case 23: return f.ReadInt32(castRank_);
    case 24: return f.AppendInt32s(runeInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "skill_learn_id", std::to_string(skillLearnId_));
    AppendField(out, "ui_info_id", std::to_string(uiInfoId_));
    AppendField(out, "skillcount", std::to_string(skillcount_));
    AppendField(out, "part1_skill", std::to_string(part1Skill_));
    AppendField(out, "part2_skill", std::to_string(part2Skill_));
    AppendField(out, "part3_skill", std::to_string(part3Skill_));
    AppendField(out, "part4_skill", std::to_string(part4Skill_));
    AppendField(out, "part5_skill", std::to_string(part5Skill_));
    AppendField(out, "role_type", std::to_string(roleType_));
    AppendField(out, "skill_type", std::to_string(skillType_));
    AppendField(out, "rank", std::to_string(rank_));
    AppendField(out, "castRank", std::to_string(castRank_));
    AppendField(out, "runeInfo", list2string(runeInfo_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfSkillUILevelUp, "ConfSkillUILevelUp")

bool ConfSkillUILevelUp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillLevel_);
    case 2: return f.ReadString(fightParam_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillUILevelUp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_level", std::to_string(skillLevel_));
    AppendField(out, "fight_param", fightParam_);
}

ZT_CONF_RECORD_CLASS(ConfSkillUI, "ConfSkillUI", &ConfSkillUILevelUp::StaticClass())

bool ConfSkillUI::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(skillName_);
    case 12: return f.ReadString(consume_);
    case 13: return f.ReadString(skillSimpleDes_);
    case 14: return f.ReadString(skillDes_);
    case 15: return f.ReadString(skillMark_);
    case 19: return f.ReadString(icon_);
    case 20: return f.ReadString(fightParam_);
    case 21: return f.AppendMessage(skilluiLevelUpList_);
    case 22: return f.ReadInt32(classType_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillUI::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skillName", skillName());
    AppendField(out, "consume", consume_);
    AppendField(out, "skill_simple_des", skill_simple_des());
    AppendField(out, "skill_des", skill_des());
    AppendField(out, "skill_mark", skill_mark());
    AppendField(out, "icon", icon_);
    AppendField(out, "fight_param", fightParam_);
    AppendField(out, "skillui_levelUp_list", list2string(skilluiLevelUpList_, [](const ConfSkillUILevelUp& e) { return e.ToString(); }));
    AppendField(out, "class_type", EItemColorName(classType_));
}

ZT_CONF_RECORD_CLASS(ConfSkillExpress, "ConfSkillExpress")

bool ConfSkillExpress::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(singID_);
    case 12: return f.ReadInt32(singIsShowUI_);
    case 13: return f.ReadInt32(guideID_);
    case 14: return f.ReadInt32(guidIsShowUI_);
    case 15: return f.ReadInt32(castAnimationFx_);
    case 16: return f.ReadInt32(flyAnimationFx_);
    case 17: return f.ReadInt32(hitAnimationFx_);
    case 18: return f.ReadInt32(isClientShow_);
    case 19: return f.ReadString(hurtHitColor_);
    case 20: return f.ReadString(healHitColor_);
    case 21: return f.ReadString(deadFlySpeed_);
    case 22: return f.ReadString(deadFlyLimit_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillExpress::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "singID", std::to_string(singID_));
    AppendField(out, "sing_isShowUI", std::to_string(singIsShowUI_));
    AppendField(out, "guideID", std::to_string(guideID_));
    AppendField(out, "guid_isShowUI", std::to_string(guidIsShowUI_));
    AppendField(out, "cast_animationFx", std::to_string(castAnimationFx_));
    AppendField(out, "fly_animationFx", std::to_string(flyAnimationFx_));
    AppendField(out, "hit_animationFx", std::to_string(hitAnimationFx_));
    AppendField(out, "is_clientShow", std::to_string(isClientShow_));
    AppendField(out, "hurt_hit_color", hurtHitColor_);
    AppendField(out, "heal_hit_color", healHitColor_);
    AppendField(out, "dead_fly_speed", deadFlySpeed_);
    AppendField(out, "dead_fly_limit", deadFlyLimit_);
}

ZT_CONF_RECORD_CLASS(ConfSkillSpecial, "ConfSkillSpecial")

bool ConfSkillSpecial::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(effect1_);
    case 12: return f.ReadString(effect2_);
    case 13: return f.ReadString(effect3_);
    case 14: return f.ReadString(effect4_);
    case 15: return f.ReadString(effect5_);
    case 16: return f.ReadString(effect6_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillSpecial::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "effect1", effect1_);
    AppendField(out, "effect2", effect2_);
    AppendField(out, "effect3", effect3_);
    AppendField(out, "effect4", effect4_);
    AppendField(out, "effect5", effect5_);
    AppendField(out, "effect6", effect6_);
}

ZT_CONF_RECORD_CLASS(ConfSkillAreaInfo, "ConfSkillAreaInfo")

bool ConfSkillAreaInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(areatype_);
    case 2: return f.ReadFloat(areaparam1_);
    case 3: return f.ReadFloat(areaparam2_);
    case 4: return f.ReadFloat(areaparam3_);
    case 5: return f.ReadFloat(areaparam4_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillAreaInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "areatype", std::to_string(areatype_));
    AppendField(out, "areaparam1", fmt::format("{}", areaparam1_));
    AppendField(out, "areaparam2", fmt::format("{}", areaparam2_));
    AppendField(out, "areaparam3", fmt::format("{}", areaparam3_));
    AppendField(out, "areaparam4", fmt::format("{}", areaparam4_));
}

ZT_CONF_RECORD_CLASS(ConfSkillActionInfo, "ConfSkillActionInfo")

bool ConfSkillActionInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(actionType_);
    case 2: return f.ReadString(param1_);
    case 3: return f.ReadString(param2_);
    case 4: return f.ReadString(param3_);
    case 5: return f.ReadString(param4_);
    case 6: return f.ReadString(param5_);
    case 7: return f.ReadString(param6_);
    case 8: return f.ReadString(paramex_);
    case 9: return f.ReadString(paramey_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillActionInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "action_type", std::to_string(actionType_));
    AppendField(out, "param1", param1_);
    AppendField(out, "param2", param2_);
    AppendField(out, "param3", param3_);
    AppendField(out, "param4", param4_);
    AppendField(out, "param5", param5_);
    AppendField(out, "param6", param6_);
    AppendField(out, "paramex", paramex_);
    AppendField(out, "paramey", paramey_);
}

ZT_CONF_RECORD_CLASS(ConfSkillActionList, "ConfSkillActionList", &ConfSkillActionInfo::StaticClass())

bool ConfSkillActionList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skilltype_);
    case 2: return f.AppendMessage(action_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillActionList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skilltype", std::to_string(skilltype_));
    AppendField(out, "action", list2string(action_, [](const ConfSkillActionInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSkillTargetActionInfo, "ConfSkillTargetActionInfo", &ConfSkillAreaInfo::StaticClass(), &ConfSkillActionList::StaticClass())

bool ConfSkillTargetActionInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(areainfo_);
    case 2: return f.AppendMessage(actionList_);
    default: return Super::MergeField(f);
    }
}

void ConfSkillTargetActionInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "areainfo", areainfo_ ? areainfo_->ToString() : std::string());
    AppendField(out, "actionList", list2string(actionList_, [](const ConfSkillActionList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTodoCDInfo, "ConfTodoCDInfo")

bool ConfTodoCDInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(cdId_);
    case 2: return f.ReadFloat(cdTime_);
    default: return Super::MergeField(f);
    }
}

void ConfTodoCDInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "cd_id", std::to_string(cdId_));
    AppendField(out, "cd_time", fmt::format("{}", cdTime_));
}

}  // namespace zt
