/*
 * Decodes the setting records, from auto-fight options to shop lists and progress entries, and
 * prints them as labelled text. In each class MergeField stores one wire field in the member its
 * tag selects, and AppendFields later writes those members out. Tag numbers belong to a single
 * class and have to stay in step with the stored data, while the order of the cases is free. A new
 * member needs both a case and an AppendField line, or it stays unset or missing from the text.
 */
#include "config/PBAutoFightSetting.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Takes the raw number instead of an enum, so a value outside 1 to 18 still prints: 8 gives
// "Silver_Shop", while 0 and 19 come out as "0" and "19".
std::string EConfShopTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Market_Recommend";
    case 2: return "Market_EquipMent";
    case 3: return "Market_Gem";
    case 4: return "Market_Pet";
    case 5: return "Market_View";
    case 6: return "Market_Other";
    case 7: return "Market_Test";
    case 8: return "Silver_Shop";
    case 9: return "Guild_Shop";
    case 10: return "Camp_Shop";
    case 11: return "Honour_Shop";
    case 12: return "Exchange_RedEquip";
    case 13: return "Exchange_Strength";
    case 14: return "Exchange_Pet";
    case 15: return "Exchange_Other";
    case 16: return "ShiLian_Shop";
    case 17: return "NPC_Normal";
    case 18: return "Charge";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(PBAutoFightButtonInfo, "PBAutoFightButtonInfo")

bool PBAutoFightButtonInfo::MergeField(const WireField& f) {
    // The tag picks both the member and the reader, so a member whose type changes needs its
    // reader changed too: isSelect_ goes through ReadBool, its neighbours through ReadInt32.
    switch (f.number) {
    case 1: return f.ReadInt32(skillId_);
    case 2: return f.ReadBool(isSelect_);
    case 3: return f.ReadInt32(castRank_);
    default: return Super::MergeField(f);
    }
}

void PBAutoFightButtonInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_id", std::to_string(skillId_));
    // Written as a word, since std::to_string would turn the bool into "1" or "0".
    AppendField(out, "isSelect", isSelect_ ? "true" : "false");
    AppendField(out, "castRank", std::to_string(castRank_));
}

ZT_CONF_RECORD_CLASS(PBAutoFightSetting, "PBAutoFightSetting", &PBAutoFightButtonInfo::StaticClass())

bool PBAutoFightSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(useMedicine_);
    case 2: return f.ReadBool(autoRevive_);
    case 3: return f.ReadFloat(attackRange_);
    case 4: return f.ReadFloat(followRange_);
    // Tags 5 and 6 have Pet counterparts at 8 and 9. The types match pairwise, so a mix-up between
    // the two sets would still compile.
    case 5: return f.ReadBool(autoUseMedicine_);
    case 6: return f.ReadInt32(useMedicineHp_);
    // Adds one button to those already in the list, where the other tags each set a single member.
    // Several fields with tag 7 therefore build up the list in the order they arrive.
    case 7: return f.AppendMessage(buttonInfoList_);
    case 8: return f.ReadBool(autoUseMedicinePet_);
    case 9: return f.ReadInt32(useMedicineHpPet_);
    case 10: return f.ReadBool(autoCatchPet_);
    default: return Super::MergeField(f);
    }
}

void PBAutoFightSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "useMedicine", useMedicine_ ? "true" : "false");
    AppendField(out, "autoRevive", autoRevive_ ? "true" : "false");
    // fmt's "{}" writes the shortest text that reads back as the same value, so 2.5 prints as
    // "2.5" where std::to_string would give "2.500000".
    AppendField(out, "attackRange", fmt::format("{}", attackRange_));
    AppendField(out, "followRange", fmt::format("{}", followRange_));
    AppendField(out, "autoUseMedicine", autoUseMedicine_ ? "true" : "false");
    AppendField(out, "useMedicineHp", std::to_string(useMedicineHp_));
    AppendField(out, "buttonInfoList", list2string(buttonInfoList_, [](const PBAutoFightButtonInfo& e) { return e.ToString(); }));
    AppendField(out, "autoUseMedicinePet", autoUseMedicinePet_ ? "true" : "false");
    AppendField(out, "useMedicineHpPet", std::to_string(useMedicineHpPet_));
    AppendField(out, "autoCatchPet", autoCatchPet_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfTaskSetting, "ConfTaskSetting")

bool ConfTaskSetting::MergeField(const WireField& f) {
    // The cases do not run in number order: 19 to 23 stand before 15. Tags 13 and 14 have no case
    // and go to the base class, so look through the whole switch before picking a number.
    switch (f.number) {
    case 1: return f.ReadString(acceptableStyle_);
    case 2: return f.ReadString(acceptedStyle_);
    case 3: return f.ReadString(completedStyle_);
    case 4: return f.ReadString(defaultStyle_);
    case 5: return f.ReadString(mainTaskStyle_);
    case 6: return f.ReadString(branchTaskStyle_);
    case 7: return f.ReadString(dailyTaskStyle_);
    case 8: return f.ReadString(loopProgress_);
    case 9: return f.ReadString(mainSprite_);
    case 10: return f.ReadString(branchSprite_);
    case 11: return f.ReadString(dailySprite_);
    case 12: return f.ReadString(fractionSprite_);
    case 19: return f.ReadString(campSprite_);
    case 20: return f.ReadString(shimenSprite_);
    case 21: return f.ReadString(loopSprite_);
    case 22: return f.ReadString(qiyuSprite_);
    case 23: return f.ReadString(tupoSprite_);
    case 15: return f.ReadString(taskItemStyle_);
    // From here the members are ints, so they need ReadInt32 here and std::to_string in
    // AppendFields.
    case 16: return f.ReadInt32(acceptableEffectId_);
    case 17: return f.ReadInt32(acceptedEffectId_);
    case 18: return f.ReadInt32(completedEffectId_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "acceptable_style", acceptableStyle_);
    AppendField(out, "accepted_style", acceptedStyle_);
    AppendField(out, "completed_style", completedStyle_);
    AppendField(out, "default_style", defaultStyle_);
    AppendField(out, "main_task_style", mainTaskStyle_);
    AppendField(out, "branch_task_style", branchTaskStyle_);
    AppendField(out, "daily_task_style", dailyTaskStyle_);
    AppendField(out, "loop_progress", loopProgress_);
    AppendField(out, "main_sprite", mainSprite_);
    AppendField(out, "branch_sprite", branchSprite_);
    AppendField(out, "daily_sprite", dailySprite_);
    AppendField(out, "fraction_sprite", fractionSprite_);
    AppendField(out, "camp_sprite", campSprite_);
    AppendField(out, "shimen_sprite", shimenSprite_);
    AppendField(out, "loop_sprite", loopSprite_);
    AppendField(out, "qiyu_sprite", qiyuSprite_);
    AppendField(out, "tupo_sprite", tupoSprite_);
    // Comes after the sprites although its tag 15 is lower than some of theirs: the text follows
    // these calls, not the tags.
    AppendField(out, "task_item_style", taskItemStyle_);
    AppendField(out, "acceptable_effectId", std::to_string(acceptableEffectId_));
    AppendField(out, "accepted_effectId", std::to_string(acceptedEffectId_));
    AppendField(out, "completed_effectId", std::to_string(completedEffectId_));
}

ZT_CONF_RECORD_CLASS(ConfStaticSetting, "ConfStaticSetting")

bool ConfStaticSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(pickupAfsid_);
    default: return Super::MergeField(f);
    }
}

void ConfStaticSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "pickup_afsid", std::to_string(pickupAfsid_));
}

ZT_CONF_RECORD_CLASS(ConfStoryInstanceSetting, "ConfStoryInstanceSetting")

bool ConfStoryInstanceSetting::MergeField(const WireField& f) {
    switch (f.number) {
    // All three are plain ints, entranceEnable_ included, so a value above 1 is kept and printed
    // as it is instead of collapsing to true.
    case 1: return f.ReadInt32(entranceEnable_);
    case 2: return f.ReadInt32(entranceClick_);
    case 3: return f.ReadInt32(townClick_);
    default: return Super::MergeField(f);
    }
}

void ConfStoryInstanceSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "entrance_enable", std::to_string(entranceEnable_));
    AppendField(out, "entrance_click", std::to_string(entranceClick_));
    AppendField(out, "town_click", std::to_string(townClick_));
}

ZT_CONF_RECORD_CLASS(ConfTeamSetting, "ConfTeamSetting")

bool ConfTeamSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(teamPlayerMaxNum_);
    case 2: return f.ReadString(teamHudConfName_);
    // The times in this record are floats and can hold fractions, unlike the int countdowns of
    // ConfSettleSetting.
    case 3: return f.ReadFloat(teamRemindTime_);
    case 4: return f.ReadFloat(teamFollowCountdown_);
    case 5: return f.ReadFloat(teamApplycaptainCountdown_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "team_player_max_num", std::to_string(teamPlayerMaxNum_));
    AppendField(out, "team_hud_conf_name", teamHudConfName_);
    AppendField(out, "team_remind_time", fmt::format("{}", teamRemindTime_));
    AppendField(out, "team_follow_countdown", fmt::format("{}", teamFollowCountdown_));
    AppendField(out, "team_applycaptain_countdown", fmt::format("{}", teamApplycaptainCountdown_));
}

ZT_CONF_RECORD_CLASS(ConfSettleSetting, "ConfSettleSetting")

bool ConfSettleSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(winCountdown_);
    case 2: return f.ReadInt32(loseCountdown_);
    default: return Super::MergeField(f);
    }
}

void ConfSettleSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "win_countdown", std::to_string(winCountdown_));
    AppendField(out, "lose_countdown", std::to_string(loseCountdown_));
}

ZT_CONF_RECORD_CLASS(ConfShopInfo, "ConfShopInfo")

bool ConfShopInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(shopListId_);
    case 2: return f.ReadInt32(shopId_);
    case 3: return f.ReadString(shopName_);
    // Kept as the raw number, so a shop type that EConfShopTypeName does not list is still stored;
    // the name is looked up only for printing.
    case 4: return f.ReadInt32(shopType_);
    default: return Super::MergeField(f);
    }
}

void ConfShopInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "shop_list_id", std::to_string(shopListId_));
    AppendField(out, "shop_id", std::to_string(shopId_));
    // Goes through the accessor where the other lines read the member, so the text shows what
    // callers of shop_name() get.
    AppendField(out, "shop_name", shop_name());
    AppendField(out, "shop_type", EConfShopTypeName(shopType_));
}

ZT_CONF_RECORD_CLASS(ConfShopSetting, "ConfShopSetting", &ConfShopInfo::StaticClass())

bool ConfShopSetting::MergeField(const WireField& f) {
    switch (f.number) {
    // One shop per field: two fields with tag 1 give two entries. Tag 1 inside each shop's own
    // message is a separate numbering and means shopListId_ there.
    case 1: return f.AppendMessage(shopsInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfShopSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "shops_info", list2string(shopsInfo_, [](const ConfShopInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRoleSetting, "ConfRoleSetting")

bool ConfRoleSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(citySceneId_);
    // The one float in this record. The reader has to match the encoding, as protobuf stores a
    // float in four fixed bytes but an int32 as a varint.
    case 2: return f.ReadFloat(leaveTime_);
    case 3: return f.ReadInt32(newPlayerCityId_);
    case 4: return f.ReadInt32(backNewCityLevel_);
    case 5: return f.ReadInt32(autoBattleReviveTime_);
    default: return Super::MergeField(f);
    }
}

void ConfRoleSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "city_scene_id", std::to_string(citySceneId_));
    AppendField(out, "leave_time", fmt::format("{}", leaveTime_));
    AppendField(out, "new_player_city_id", std::to_string(newPlayerCityId_));
    // Labels are literal strings in mixed styles, so a search in the printed text needs the exact
    // spelling: backNewCityLevel here, but city_scene_id above.
    AppendField(out, "backNewCityLevel", std::to_string(backNewCityLevel_));
    AppendField(out, "auto_battle_revive_time", std::to_string(autoBattleReviveTime_));
}

ZT_CONF_RECORD_CLASS(ConfSoundSetting, "ConfSoundSetting")

bool ConfSoundSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(gatherSoundId_);
    default: return Super::MergeField(f);
    }
}

void ConfSoundSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "gather_sound_id", std::to_string(gatherSoundId_));
}

ZT_CONF_RECORD_CLASS(ConfProgressData, "ConfProgressData")

bool ConfProgressData::MergeField(const WireField& f) {
    // Tag 1 is a string here and an int32 in ConfSoundSetting, since a number has meaning only
    // within its own class.
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadString(icon_);
    case 3: return f.ReadString(desc_);
    default: return Super::MergeField(f);
    }
}

void ConfProgressData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // These three are handed over as stored. Nothing is looked up here, so a desc_ that holds a
    // '#' key goes out as that key.
    AppendField(out, "key", key_);
    AppendField(out, "icon", icon_);
    AppendField(out, "desc", desc_);
}

}  // namespace zt
