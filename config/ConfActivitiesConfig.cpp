/*
 * Decodes activity and calendar configuration from numbered wire fields and dumps it as text. For
 * each record, MergeField picks a member by field number and hands other numbers to the base
 * class, while AppendFields prints the base fields and then its own under fixed names. The two top
 * records, ConfActivitiesConfig and ConfActivityCalendar, hold the others directly or through
 * nested rows, so decoding and dumping both walk down that tree. Case numbers must match the data,
 * and a new field needs a line in both methods to be decoded and shown.
 */
#include "config/ConfActivitiesConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Turns 3 into "JuQingChongWen" and 9, which has no case, into "9". The strings repeat the
// EActivityType members by hand, so a new member needs a case here too or it prints as its number.
std::string EActivityTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "ChiYanDongKu";
    case 2: return "TianMoDaoTaoFa";
    case 3: return "JuQingChongWen";
    case 4: return "TuMoLing";
    case 5: return "GotoNPC";
    case 6: return "EnterDungeon";
    case 7: return "SwitchScene";
    case 8: return "Cangbaotu";
    default: return std::to_string(value);
    }
}

// Gives the record's name and, in the uses with more arguments, the StaticClass of the record
// types it holds as fields. ConfActSetting holds none.
ZT_CONF_RECORD_CLASS(ConfActSetting, "ConfActSetting")

bool ConfActSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(winAudioId_);
    case 2: return f.ReadInt32(loseAudioId_);
    // Numbers not listed go to the base class, and its result is returned as this method's own,
    // like that of the reads above.
    default: return Super::MergeField(f);
    }
}

void ConfActSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "win_audio_id", std::to_string(winAudioId_));
    AppendField(out, "lose_audio_id", std::to_string(loseAudioId_));
}

ZT_CONF_RECORD_CLASS(ConfActivityCategory, "ConfActivityCategory")

bool ConfActivityCategory::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(selectSprite_);
    case 4: return f.ReadString(defaultSprite_);
    case 5: return f.AppendInt32s(activityId_);
    default: return Super::MergeField(f);
    }
}

void ConfActivityCategory::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Goes through name() rather than name_, so the dump shows resolved text instead of the key.
    // It also counts as a read: if it is the first to succeed, the text it finds is the one kept
    // from then on.
    AppendField(out, "name", name());
    AppendField(out, "select_sprite", selectSprite_);
    AppendField(out, "default_sprite", defaultSprite_);
    AppendField(out, "activity_id", list2string(activityId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfDungeonItem, "ConfDungeonItem")

bool ConfDungeonItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(dungeonId_);
    case 2: return f.ReadString(dungeonName_);
    case 3: return f.ReadInt32(joinLv_);
    default: return Super::MergeField(f);
    }
}

void ConfDungeonItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "dungeon_id", std::to_string(dungeonId_));
    // Prints the stored string as it is: dungeon_name has no resolved form in this row, while the
    // ConfActDungeon field of the same name is resolved.
    AppendField(out, "dungeon_name", dungeonName_);
    AppendField(out, "join_lv", std::to_string(joinLv_));
}

ZT_CONF_RECORD_CLASS(ConfActDungeon, "ConfActDungeon", &ConfDungeonItem::StaticClass())

bool ConfActDungeon::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(dungeonName_);
    // Collects rows: dungeonList_ is a vector, so the field may occur many times. If it never
    // occurs, the list stays empty.
    case 2: return f.AppendMessage(dungeonList_);
    default: return Super::MergeField(f);
    }
}

void ConfActDungeon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "dungeon_name", dungeon_name());
    AppendField(out, "dungeon_list", list2string(dungeonList_, [](const ConfDungeonItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfActNpc, "ConfActNpc")

bool ConfActNpc::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadInt32(npcId_);
    default: return Super::MergeField(f);
    }
}

void ConfActNpc::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "npc_id", std::to_string(npcId_));
}

ZT_CONF_RECORD_CLASS(ConfActProp, "ConfActProp")

bool ConfActProp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(props_);
    default: return Super::MergeField(f);
    }
}

void ConfActProp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "props", props_);
}

ZT_CONF_RECORD_CLASS(ConfActivityInfo, "ConfActivityInfo", &ConfActDungeon::StaticClass(), &ConfActProp::StaticClass(), &ConfActNpc::StaticClass(), &ConfTimeSpace::StaticClass())

bool ConfActivityInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    // Numbering jumps from 1 to 11, so 2 to 10 are passed to the base class. A case added for one
    // of them would hide that number from the base.
    case 11: return f.ReadString(name_);
    case 12: return f.ReadString(tag_);
    case 13: return f.ReadString(contentDesc_);
    case 14: return f.ReadString(methodDesc_);
    case 15: return f.ReadString(timeDesc_);
    case 16: return f.ReadString(iconSpr_);
    case 17: return f.ReadString(cornerSpr_);
    case 18: return f.ReadInt32(ruleDesc_);
    case 19: return f.ReadString(timeBrief_);
    case 20: return f.ReadInt32(openLevel_);
    case 22: return f.ReadInt32(weight_);
    case 24: return f.ReadBool(hasTimeLimit_);
    case 25: return f.ReadInt32(buyTimes_);
    case 26: return f.ReadInt32(joinTimes_);
    case 27: return f.ReadInt32(huoyuedu_);
    case 28: return f.ReadString(consume_);
    // Fills an optional. If number 30 never arrives, actDungeon_ stays empty and act_dungeon()
    // returns null, which callers must check; award and act_npc behave alike.
    case 30: return f.ReadMessage(actDungeon_);
    case 31: return f.ReadString(cost_);
    case 32: return f.ReadMessage(award_);
    case 33: return f.ReadString(actEvent_);
    case 34: return f.ReadString(trackInfo_);
    case 35: return f.ReadMessage(actNpc_);
    case 36: return f.ReadString(product_);
    case 37: return f.ReadInt32(activityType_);
    case 38: return f.AppendMessage(timeSpace_);
    default: return Super::MergeField(f);
    }
}

void ConfActivityInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name());
    AppendField(out, "tag", tag());
    AppendField(out, "content_desc", content_desc());
    AppendField(out, "method_desc", method_desc());
    AppendField(out, "time_desc", time_desc());
    // This key and the next are camel case, unlike the snake case of the others, so a search of
    // the dump must use iconSpr and cornerSpr.
    AppendField(out, "iconSpr", iconSpr_);
    AppendField(out, "cornerSpr", cornerSpr_);
    AppendField(out, "rule_desc", std::to_string(ruleDesc_));
    AppendField(out, "time_brief", time_brief());
    AppendField(out, "open_level", std::to_string(openLevel_));
    AppendField(out, "weight", std::to_string(weight_));
    // Spelled out because std::to_string on a bool gives 1 or 0.
    AppendField(out, "has_time_limit", hasTimeLimit_ ? "true" : "false");
    AppendField(out, "buy_times", std::to_string(buyTimes_));
    AppendField(out, "join_times", std::to_string(joinTimes_));
    AppendField(out, "huoyuedu", std::to_string(huoyuedu_));
    AppendField(out, "consume", consume_);
    // The test is needed because dereferencing an empty optional is undefined behaviour. A missing
    // dungeon hands AppendField an empty string.
    AppendField(out, "act_dungeon", actDungeon_ ? actDungeon_->ToString() : std::string());
    AppendField(out, "cost", cost_);
    AppendField(out, "award", award_ ? award_->ToString() : std::string());
    AppendField(out, "act_event", actEvent_);
    AppendField(out, "track_info", trackInfo_);
    AppendField(out, "act_npc", actNpc_ ? actNpc_->ToString() : std::string());
    AppendField(out, "product", product());
    // Type 6 appears as EnterDungeon. A row without number 37 keeps the initial 0, which has no
    // member and appears as 0.
    AppendField(out, "activity_type", EActivityTypeName(activityType_));
    AppendField(out, "time_space", list2string(timeSpace_, [](const ConfTimeSpace& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfActivityPushItem, "ConfActivityPushItem")

bool ConfActivityPushItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(activityId_);
    case 2: return f.ReadBool(popPush_);
    case 3: return f.ReadInt32(msgCode_);
    case 4: return f.ReadInt32(funcId_);
    default: return Super::MergeField(f);
    }
}

void ConfActivityPushItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "pop_push", popPush_ ? "true" : "false");
    AppendField(out, "msg_code", std::to_string(msgCode_));
    AppendField(out, "func_id", std::to_string(funcId_));
}

ZT_CONF_RECORD_CLASS(ConfActivityPush, "ConfActivityPush", &ConfActivityPushItem::StaticClass())

bool ConfActivityPush::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(item_);
    default: return Super::MergeField(f);
    }
}

void ConfActivityPush::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "item", list2string(item_, [](const ConfActivityPushItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfLivenessReward, "ConfLivenessReward")

bool ConfLivenessReward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(value_);
    case 2: return f.ReadString(reward_);
    default: return Super::MergeField(f);
    }
}

void ConfLivenessReward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "value", std::to_string(value_));
    AppendField(out, "reward", reward_);
}

// ConfActivityCategory is listed once although three fields use it: category, team and guild.
ZT_CONF_RECORD_CLASS(ConfActivitiesConfig, "ConfActivitiesConfig", &ConfLivenessReward::StaticClass(), &ConfActivityCategory::StaticClass(), &ConfActivityInfo::StaticClass(), &ConfActivityPush::StaticClass(), &ConfActSetting::StaticClass())

bool ConfActivitiesConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Here huoyuedu is a list of value and reward rows; in ConfActivityInfo the same name is a
    // single number. Both keys can appear in one dump, the list at the top level and the number
    // inside each activity.
    case 11: return f.AppendMessage(huoyuedu_);
    case 12: return f.ReadInt32(maxLivenessValue_);
    case 13: return f.AppendMessage(category_);
    // team_ and guild_ have the same type as the elements of category_ but are separate optionals,
    // so a loop over category() does not meet them.
    case 14: return f.ReadMessage(team_);
    case 15: return f.ReadMessage(guild_);
    case 16: return f.AppendMessage(activity_);
    case 17: return f.ReadMessage(push_);
    case 18: return f.ReadMessage(setting_);
    // Number 1 has no case here because the name is read from it in PBEntityXml; this record's own
    // numbers start at 11.
    default: return Super::MergeField(f);
    }
}

void ConfActivitiesConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "huoyuedu", list2string(huoyuedu_, [](const ConfLivenessReward& e) { return e.ToString(); }));
    AppendField(out, "max_liveness_value", std::to_string(maxLivenessValue_));
    AppendField(out, "category", list2string(category_, [](const ConfActivityCategory& e) { return e.ToString(); }));
    AppendField(out, "team", team_ ? team_->ToString() : std::string());
    AppendField(out, "guild", guild_ ? guild_->ToString() : std::string());
    AppendField(out, "activity", list2string(activity_, [](const ConfActivityInfo& e) { return e.ToString(); }));
    AppendField(out, "push", push_ ? push_->ToString() : std::string());
    AppendField(out, "setting", setting_ ? setting_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfCalendarItem, "ConfCalendarItem")

bool ConfCalendarItem::MergeField(const WireField& f) {
    switch (f.number) {
    // The first two numbers are index then id, both ints. Exchanging them would still compile and
    // decode, but would silently swap the two values.
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadInt32(id_);
    case 3: return f.ReadString(name_);
    case 4: return f.ReadString(time_);
    default: return Super::MergeField(f);
    }
}

void ConfCalendarItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name());
    AppendField(out, "time", time_);
}

ZT_CONF_RECORD_CLASS(ConfCalendarDay, "ConfCalendarDay", &ConfCalendarItem::StaticClass())

bool ConfCalendarDay::MergeField(const WireField& f) {
    switch (f.number) {
    // A day holds nothing but its items: no weekday or date. Only its position in week() tells it
    // apart, so sorting the list or leaving out an empty day would shift the days after it.
    case 1: return f.AppendMessage(calendarItem_);
    default: return Super::MergeField(f);
    }
}

void ConfCalendarDay::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "calendar_item", list2string(calendarItem_, [](const ConfCalendarItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfActivityCalendar, "ConfActivityCalendar", &ConfCalendarDay::StaticClass())

bool ConfActivityCalendar::MergeField(const WireField& f) {
    switch (f.number) {
    // Nothing here fixes the count at seven, so check week().size() before indexing by day.
    case 11: return f.AppendMessage(week_);
    default: return Super::MergeField(f);
    }
}

void ConfActivityCalendar::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "week", list2string(week_, [](const ConfCalendarDay& e) { return e.ToString(); }));
}

}  // namespace zt
