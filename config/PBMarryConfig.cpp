/*
 * Reads, prints and searches the marriage settings. PBMarryConfig gathers the rules, costs, gift
 * lists and march options, and PBMarryClientConfig the activities, NPCs and relationship stages.
 * Loading runs through MergeField, which fills one member per field number and passes the rest to
 * the base class; AppendFields prints the base part first. The search methods walk lists in stored
 * order and do no sorting, so several results depend on how the entries are arranged. They return
 * pointers into those lists, or null.
 */
#include "config/PBMarryConfig.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

ZT_CONF_RECORD_CLASS(PBMarryBaseConfig, "ConfRuntime.PBMarryBaseConfig")

bool PBMarryBaseConfig::MergeField(const WireField& f) {
    // The numbering belongs to this record alone: 1 means something else in each of the nested
    // records below. A new member needs an unused number here and a matching line in AppendFields.
    switch (f.number) {
    case 1: return f.ReadBool(manMan_);
    case 2: return f.ReadInt32(limitLv_);
    case 3: return f.ReadInt32(friendPoint_);
    case 4: return f.ReadString(ringConsume_);
    case 5: return f.ReadString(marryConsume_);
    case 6: return f.ReadInt32(affirmTimeOut_);
    default: return Super::MergeField(f);
    }
}

void PBMarryBaseConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "man_man", manMan_ ? "true" : "false");
    AppendField(out, "limit_lv", std::to_string(limitLv_));
    AppendField(out, "friend_point", std::to_string(friendPoint_));
    AppendField(out, "ring_consume", ringConsume_);
    AppendField(out, "marry_consume", marryConsume_);
    AppendField(out, "affirm_time_out", std::to_string(affirmTimeOut_));
}

ZT_CONF_RECORD_CLASS(PBBreakMarryConfig, "ConfRuntime.PBBreakMarryConfig")

bool PBBreakMarryConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(huabandConsume_);
    case 2: return f.ReadString(wifeConsume_);
    case 3: return f.ReadString(breakConsume_);
    // A float here, though the member of the same name in PBMarryBaseConfig is an int32. The
    // reader and the formatting must both follow the member's type.
    case 4: return f.ReadFloat(friendPoint_);
    case 5: return f.ReadString(forceConsume_);
    case 6: return f.ReadInt32(forceFriendPoint_);
    default: return Super::MergeField(f);
    }
}

void PBBreakMarryConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "huaband_consume", huabandConsume_);
    AppendField(out, "wife_consume", wifeConsume_);
    AppendField(out, "break_consume", breakConsume_);
    AppendField(out, "friend_point", fmt::format("{}", friendPoint_));
    AppendField(out, "force_consume", forceConsume_);
    AppendField(out, "force_friend_point", std::to_string(forceFriendPoint_));
}

ZT_CONF_RECORD_CLASS(PBMarryKeyDayGift, "ConfRuntime.PBMarryKeyDayGift")

bool PBMarryKeyDayGift::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(keyTime_);
    case 2: return f.ReadString(keydayDrop_);
    default: return Super::MergeField(f);
    }
}

void PBMarryKeyDayGift::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key_time", std::to_string(keyTime_));
    AppendField(out, "keyday_drop", keydayDrop_);
}

ZT_CONF_RECORD_CLASS(PBMarryKeyDayGiftList, "ConfRuntime.PBMarryKeyDayGiftList", &PBMarryKeyDayGift::StaticClass())

bool PBMarryKeyDayGiftList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(keydayList_);
    default: return Super::MergeField(f);
    }
}

void PBMarryKeyDayGiftList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "keyday_list", list2string(keydayList_, [](const PBMarryKeyDayGift& e) { return e.ToString(); }));
}

// Returns the first entry whose time lies strictly after the given day, so a day that has just
// been reached counts as passed. With times 7, 30 and 100, day 7 gives the entry for 30 and day
// 100 gives null. The list must be in ascending order: with 30 before 7, day 3 would give 30
// although 7 comes sooner.
const PBMarryKeyDayGift* PBMarryKeyDayGiftList::NextKeyDay(std::int32_t days) const {
    for (const auto& e : keydayList_)
        if (days < e.key_time()) return &e;
    return nullptr;
}

// Differs from NextKeyDay only once all the days have passed: with times 7, 30 and 100, day 100
// gives the entry for 100 instead of null. Null is left for an empty list alone.
const PBMarryKeyDayGift* PBMarryKeyDayGiftList::NextKeyDayOrLast(std::int32_t days) const {
    if (const auto* next = NextKeyDay(days)) return next;
    return keydayList_.empty() ? nullptr : &keydayList_.back();
}

ZT_CONF_RECORD_CLASS(PBMarryPointGift, "ConfRuntime.PBMarryPointGift")

bool PBMarryPointGift::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(point_);
    case 2: return f.ReadString(pointDrop_);
    case 3: return f.ReadString(pointDropWife_);
    case 4: return f.ReadString(events_);
    default: return Super::MergeField(f);
    }
}

void PBMarryPointGift::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "point", std::to_string(point_));
    AppendField(out, "point_drop", pointDrop_);
    AppendField(out, "point_drop_wife", pointDropWife_);
    AppendField(out, "events", events_);
}

ZT_CONF_RECORD_CLASS(PBMarryPointGiftList, "ConfRuntime.PBMarryPointGiftList", &PBMarryPointGift::StaticClass())

bool PBMarryPointGiftList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(pointgiftList_);
    default: return Super::MergeField(f);
    }
}

void PBMarryPointGiftList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "pointgift_list", list2string(pointgiftList_, [](const PBMarryPointGift& e) { return e.ToString(); }));
}

// Finds the first gift whose point value is still above the intimacy, and stays on the last gift
// when none is. With points 100 and 500, an intimacy of 99 gives 100, 100 gives 500, and 500 or
// more gives 500 again. A non-null result therefore does not mean the goal is still ahead; compare
// point() with the intimacy to tell. Entries must be in ascending order.
const PBMarryPointGift* PBMarryPointGiftList::NextGift(std::int32_t intimacy) const {
    for (const auto& e : pointgiftList_)
        if (intimacy < e.point()) return &e;
    return pointgiftList_.empty() ? nullptr : &pointgiftList_.back();
}

ZT_CONF_RECORD_CLASS(PBMarryCandy, "ConfRuntime.PBMarryCandy")

bool PBMarryCandy::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(xitangType_);
    case 2: return f.ReadString(consumeList_);
    case 3: return f.ReadString(icon_);
    case 4: return f.ReadString(name_);
    default: return Super::MergeField(f);
    }
}

void PBMarryCandy::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "xitang_type", std::to_string(xitangType_));
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "icon", icon_);
    // Printed through the getter, while icon and the cost text come straight from their members.
    // The output is what name() returns, which need not be the stored string.
    AppendField(out, "name", name());
}

ZT_CONF_RECORD_CLASS(PBMarryMarchData, "ConfRuntime.PBMarryMarchData")

bool PBMarryMarchData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(marchType_);
    case 2: return f.ReadString(costList_);
    case 3: return f.ReadString(desc_);
    default: return Super::MergeField(f);
    }
}

void PBMarryMarchData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "march_type", std::to_string(marchType_));
    AppendField(out, "cost_list", costList_);
    // As with the candy name, the text comes from the getter and not from desc_.
    AppendField(out, "desc", desc());
}

ZT_CONF_RECORD_CLASS(PBMarryMarch, "ConfRuntime.PBMarryMarch", &PBMarryCandy::StaticClass(), &PBMarryMarchData::StaticClass())

bool PBMarryMarch::MergeField(const WireField& f) {
    switch (f.number) {
    // Candies and marches are separate lists with separate searches, so the same type number may
    // occur in both without a clash.
    case 1: return f.AppendMessage(xiTang_);
    case 2: return f.AppendMessage(marchList_);
    default: return Super::MergeField(f);
    }
}

void PBMarryMarch::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "xi_tang", list2string(xiTang_, [](const PBMarryCandy& e) { return e.ToString(); }));
    AppendField(out, "march_list", list2string(marchList_, [](const PBMarryMarchData& e) { return e.ToString(); }));
}

// Takes the first entry of the type in list order. Null when the type is not configured, which
// callers must handle before reading the cost or icon.
const PBMarryCandy* PBMarryMarch::FindCandy(std::int32_t xitangType) const {
    for (const auto& e : xiTang_)
        if (e.xitang_type() == xitangType) return &e;
    return nullptr;
}

// Same search over the march entries; the pointer stays valid only while marchList_ is left
// unchanged.
const PBMarryMarchData* PBMarryMarch::FindMarch(std::int32_t marchType) const {
    for (const auto& e : marchList_)
        if (e.march_type() == marchType) return &e;
    return nullptr;
}

ZT_CONF_RECORD_CLASS(PBMarryConfig, "ConfRuntime.PBMarryConfig", &PBMarryBaseConfig::StaticClass(), &PBBreakMarryConfig::StaticClass(), &PBMarryKeyDayGiftList::StaticClass(), &PBMarryPointGiftList::StaticClass(), &PBMarryMarch::StaticClass())

bool PBMarryConfig::MergeField(const WireField& f) {
    // The own numbers are 11 and 14 to 17. 12 and 13 have no case, so they go to the base class
    // like any other number not listed.
    switch (f.number) {
    case 11: return f.ReadMessage(marryBase_);
    case 14: return f.ReadMessage(marryBreak_);
    case 15: return f.ReadMessage(marryKeyday_);
    case 16: return f.ReadMessage(marryPointgift_);
    case 17: return f.ReadMessage(marryMarch_);
    default: return Super::MergeField(f);
    }
}

void PBMarryConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each of the five parts may be absent and then passes an empty string. Without the test,
    // printing a partly filled config would dereference an empty optional.
    AppendField(out, "marry_base", marryBase_ ? marryBase_->ToString() : std::string());
    AppendField(out, "marry_break", marryBreak_ ? marryBreak_->ToString() : std::string());
    AppendField(out, "marry_keyday", marryKeyday_ ? marryKeyday_->ToString() : std::string());
    AppendField(out, "marry_pointgift", marryPointgift_ ? marryPointgift_->ToString() : std::string());
    AppendField(out, "marry_march", marryMarch_ ? marryMarch_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(PBMarryActivity, "ConfRuntime.PBMarryActivity")

bool PBMarryActivity::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(icon_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(des_);
    // The three members ending in Func hold plain strings; here they are only stored and printed,
    // not called.
    case 4: return f.ReadString(btnDes_);
    case 5: return f.ReadString(desFunc_);
    case 6: return f.ReadString(doFunc_);
    case 7: return f.ReadString(redCheckFunc_);
    default: return Super::MergeField(f);
    }
}

void PBMarryActivity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "icon", icon_);
    // The name, description and button text are printed through their getters, the icon and the
    // function strings directly from the members.
    AppendField(out, "name", name());
    AppendField(out, "des", des());
    AppendField(out, "btn_des", btn_des());
    AppendField(out, "des_func", desFunc_);
    AppendField(out, "do_func", doFunc_);
    AppendField(out, "red_check_func", redCheckFunc_);
}

ZT_CONF_RECORD_CLASS(PBMarryClientType, "ConfRuntime.PBMarryClientType")

bool PBMarryClientType::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(min_);
    case 2: return f.ReadInt32(max_);
    case 3: return f.ReadString(des_);
    case 4: return f.ReadString(icon1_);
    case 5: return f.ReadString(icon2_);
    default: return Super::MergeField(f);
    }
}

void PBMarryClientType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "min", std::to_string(min_));
    AppendField(out, "max", std::to_string(max_));
    AppendField(out, "des", des());
    AppendField(out, "icon1", icon1_);
    AppendField(out, "icon2", icon2_);
}

ZT_CONF_RECORD_CLASS(PBMarryClientTypeList, "ConfRuntime.PBMarryClientTypeList", &PBMarryClientType::StaticClass())

bool PBMarryClientTypeList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(marryType_);
    default: return Super::MergeField(f);
    }
}

void PBMarryClientTypeList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "marry_type", list2string(marryType_, [](const PBMarryClientType& e) { return e.ToString(); }));
}

// Finds the stage whose range contains the day count. The lower bound is included and the upper
// one is not, and a max of 0 means no upper limit. With ranges 0 to 7, 7 to 30 and 30 to 0, day 6
// gives the first, day 7 the second and day 45 the third. Day -1 lies below every min there and
// gives null, as does an empty list.
const PBMarryClientType* PBMarryClientTypeList::FindStage(std::int32_t days) const {
    // Walks from the back, so the later entry wins when ranges overlap. If an early stage has min
    // 0 and max 0 and a later one min 30 and max 0, day 45 matches both and must get the later; a
    // forward walk would stop at the first.
    for (auto it = marryType_.rbegin(); it != marryType_.rend(); ++it)
        if (it->min() <= days && (it->max() == 0 || days < it->max())) return &*it;
    return nullptr;
}

ZT_CONF_RECORD_CLASS(PBMarryNPCInfo, "ConfRuntime.PBMarryNPCInfo")

bool PBMarryNPCInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(mapId_);
    case 2: return f.ReadInt32(npcId_);
    default: return Super::MergeField(f);
    }
}

void PBMarryNPCInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "map_id", std::to_string(mapId_));
    AppendField(out, "npc_id", std::to_string(npcId_));
}

// PBMarryNPCInfo is named once although three members use it; the list is of distinct nested
// types, not of fields.
ZT_CONF_RECORD_CLASS(PBMarryClientConfig, "ConfRuntime.PBMarryClientConfig", &PBMarryActivity::StaticClass(), &PBMarryNPCInfo::StaticClass(), &PBMarryClientTypeList::StaticClass())

bool PBMarryClientConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(activityList_);
    // Fields 12, 13 and 15 fill three records of the same type, so only the number tells the NPCs
    // apart. 14 lies between them but is the list of stages.
    case 12: return f.ReadMessage(npcYinyuan_);
    case 13: return f.ReadMessage(npcAward_);
    case 14: return f.ReadMessage(marryTypeList_);
    case 15: return f.ReadMessage(npcMission_);
    case 16: return f.ReadInt32(marryTitleId_);
    case 17: return f.ReadInt32(ruleId_);
    default: return Super::MergeField(f);
    }
}

void PBMarryClientConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_list", list2string(activityList_, [](const PBMarryActivity& e) { return e.ToString(); }));
    // An NPC that was not configured prints as an empty string, which keeps it distinct from a
    // present one whose ids are both 0.
    AppendField(out, "npc_yinyuan", npcYinyuan_ ? npcYinyuan_->ToString() : std::string());
    AppendField(out, "npc_award", npcAward_ ? npcAward_->ToString() : std::string());
    AppendField(out, "marry_type_list", marryTypeList_ ? marryTypeList_->ToString() : std::string());
    AppendField(out, "npc_mission", npcMission_ ? npcMission_->ToString() : std::string());
    AppendField(out, "marry_title_id", std::to_string(marryTitleId_));
    AppendField(out, "rule_id", std::to_string(ruleId_));
}

}  // namespace zt::ConfRuntime
