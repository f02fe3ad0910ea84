/*
 * Fills the award, month card, online wheel and sign-in configuration records from wire fields and
 * prints them as text. The records nest: a top record takes its children from numbers 11 and up,
 * and a child reads its own fields from 1 upward. Decoding goes down that tree one field at a
 * time, through ReadMessage for a single child and AppendMessage for a list, and printing goes
 * down it again through ToString(). A field number without a case goes to the base class, whose
 * fields are also printed first.
 */
#include "config/ConfAward.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Turns a stored model type into text for ConfSevenday_award. Here 0 has a name of its own, so it
// prints "None"; 3 prints "enMount", and a number without a name, such as 9, prints as "9".
std::string ModelTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "enWeapon";
    case 2: return "enFashion";
    case 3: return "enMount";
    case 4: return "enPetSkin";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfAwardDetail, "ConfAwardDetail")

bool ConfAwardDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadBool(isopen_);
    case 4: return f.ReadInt32(weight_);
    // Both parameters are kept as raw strings. Nothing here ties their meaning to funcType_, so
    // code that uses them has to convert them itself.
    case 5: return f.ReadString(param1_);
    case 6: return f.ReadString(param2_);
    case 7: return f.ReadString(funcType_);
    default: return Super::MergeField(f);
    }
}

void ConfAwardDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "des", des_);
    AppendField(out, "isopen", isopen_ ? "true" : "false");
    AppendField(out, "weight", std::to_string(weight_));
    AppendField(out, "param1", param1_);
    AppendField(out, "param2", param2_);
    AppendField(out, "func_type", funcType_);
}

// A wrapper with a single repeated field. ConfAward holds one of these and not the details
// directly, so a detail is reached through two levels.
ZT_CONF_RECORD_CLASS(ConfAwardDetailList, "ConfAwardDetailList", &ConfAwardDetail::StaticClass())

bool ConfAwardDetailList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(awardDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfAwardDetailList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "AwardDetail", list2string(awardDetail_, [](const ConfAwardDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfAward, "ConfAward", &ConfAwardDetailList::StaticClass())

bool ConfAward::MergeField(const WireField& f) {
    switch (f.number) {
    // ReadMessage fills one optional child, unlike the AppendMessage calls that grow a list.
    case 11: return f.ReadMessage(awardDetailList_);
    default: return Super::MergeField(f);
    }
}

void ConfAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The child may be absent, and following the arrow then would be undefined. An absent child
    // prints as an empty string, so the label still appears in the text.
    AppendField(out, "AwardDetailList", awardDetailList_ ? awardDetailList_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGrowupAwardItem, "ConfGrowupAwardItem")

bool ConfGrowupAwardItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(desc_);
    case 3: return f.ReadString(award_);
    case 4: return f.ReadInt32(level_);
    default: return Super::MergeField(f);
    }
}

void ConfGrowupAwardItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Goes through the accessor desc() where the neighbouring lines use their members, so the text
    // shows what callers of desc() get.
    AppendField(out, "desc", desc());
    AppendField(out, "award", award_);
    AppendField(out, "level", std::to_string(level_));
}

ZT_CONF_RECORD_CLASS(ConfGrowupAward, "ConfGrowupAward", &ConfGrowupAwardItem::StaticClass())

bool ConfGrowupAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(awardItem_);
    default: return Super::MergeField(f);
    }
}

void ConfGrowupAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "award_item", list2string(awardItem_, [](const ConfGrowupAwardItem& e) { return e.ToString(); }));
}

// Despite its name this is one entry, for one target level; ConfLevelAward holds the list of them.
// The awardList_ inside is a single string and is not split here.
ZT_CONF_RECORD_CLASS(ConfLevelAwardList, "ConfLevelAwardList")

bool ConfLevelAwardList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(targetLevel_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadString(awardList_);
    default: return Super::MergeField(f);
    }
}

void ConfLevelAwardList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "target_level", std::to_string(targetLevel_));
    AppendField(out, "des", des_);
    AppendField(out, "award_list", awardList_);
}

ZT_CONF_RECORD_CLASS(ConfLevelAward, "ConfLevelAward", &ConfLevelAwardList::StaticClass())

bool ConfLevelAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(levelAwardList_);
    default: return Super::MergeField(f);
    }
}

void ConfLevelAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level_award_list", list2string(levelAwardList_, [](const ConfLevelAwardList& e) { return e.ToString(); }));
}

// Three display strings with no list or child of their own. ConfSevenday_award owns at most one of
// these records.
ZT_CONF_RECORD_CLASS(ConfClient_info, "ConfClient_info")

bool ConfClient_info::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(desc_);
    case 2: return f.ReadString(spr1_);
    case 3: return f.ReadString(spr2_);
    default: return Super::MergeField(f);
    }
}

void ConfClient_info::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "desc", desc_);
    AppendField(out, "spr1", spr1_);
    AppendField(out, "spr2", spr2_);
}

// One day's entry. The drop and the shown item are kept as plain ids, and neither is looked up
// here.
ZT_CONF_RECORD_CLASS(ConfSevenday_award, "ConfSevenday_award", &ConfClient_info::StaticClass())

bool ConfSevenday_award::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(dayIndex_);
    case 2: return f.ReadInt32(dropId_);
    case 3: return f.ReadInt32(showItemID_);
    // Read as int32 and not as an enum, which lets a number without a name pass through decoding
    // and reach ModelTypeName as it was stored.
    case 4: return f.ReadInt32(modelType_);
    case 5: return f.ReadMessage(clientInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfSevenday_award::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "day_index", std::to_string(dayIndex_));
    AppendField(out, "drop_id", std::to_string(dropId_));
    AppendField(out, "ShowItemID", std::to_string(showItemID_));
    AppendField(out, "modelType", ModelTypeName(modelType_));
    // Same guard as for the award details: an entry without client info prints an empty value in
    // place of the nested text.
    AppendField(out, "client_info", clientInfo_ ? clientInfo_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfActivitySevenDay, "ConfActivitySevenDay", &ConfSevenday_award::StaticClass())

bool ConfActivitySevenDay::MergeField(const WireField& f) {
    switch (f.number) {
    // Entries are added in the order they arrive. Nothing here sorts them by day or uses dayIndex_
    // as a position, so a lookup by day must compare dayIndex_.
    case 11: return f.AppendMessage(sevendayAward_);
    default: return Super::MergeField(f);
    }
}

void ConfActivitySevenDay::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "sevenday_award", list2string(sevendayAward_, [](const ConfSevenday_award& e) { return e.ToString(); }));
}

// The single card, not to be confused with ConfMonthCard below, which holds the list of cards.
ZT_CONF_RECORD_CLASS(MonthCard, "MonthCard")

bool MonthCard::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(type_);
    case 3: return f.ReadInt32(duration_);
    case 4: return f.ReadString(dailyAward_);
    // The price is text, unlike the id, type and duration beside it, so it has to be converted
    // before any arithmetic.
    case 5: return f.ReadString(needMoney_);
    default: return Super::MergeField(f);
    }
}

void MonthCard::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "duration", std::to_string(duration_));
    AppendField(out, "daily_award", dailyAward_);
    AppendField(out, "need_money", needMoney_);
}

ZT_CONF_RECORD_CLASS(ConfMonthCard, "ConfMonthCard", &MonthCard::StaticClass())

bool ConfMonthCard::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(monthCard_);
    default: return Super::MergeField(f);
    }
}

void ConfMonthCard::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "month_card", list2string(monthCard_, [](const MonthCard& e) { return e.ToString(); }));
}

// One rule of the wheel's draw part, made of three plain numbers. ConfDraw collects these and
// keeps them in arrival order.
ZT_CONF_RECORD_CLASS(ConfRule, "ConfRule")

bool ConfRule::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(onlineTime_);
    case 2: return f.ReadInt32(drawCount_);
    case 3: return f.ReadInt32(lastSlotId_);
    default: return Super::MergeField(f);
    }
}

void ConfRule::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "online_time", std::to_string(onlineTime_));
    AppendField(out, "draw_count", std::to_string(drawCount_));
    AppendField(out, "last_slot_id", std::to_string(lastSlotId_));
}

// Read as the draw_ child of ConfOnLineWheel, so its own numbering starts at 1 again.
ZT_CONF_RECORD_CLASS(ConfDraw, "ConfDraw", &ConfRule::StaticClass())

bool ConfDraw::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(rule_);
    default: return Super::MergeField(f);
    }
}

void ConfDraw::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rule", list2string(rule_, [](const ConfRule& e) { return e.ToString(); }));
}

// One sign-in entry of a month. The multiple is stored as a string like the award list, so it
// cannot be used as a factor without conversion.
ZT_CONF_RECORD_CLASS(ConfMonthAward, "ConfMonthAward")

bool ConfMonthAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(signinIndex_);
    case 2: return f.ReadString(awardList_);
    case 3: return f.ReadString(awardMultiple_);
    default: return Super::MergeField(f);
    }
}

void ConfMonthAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "signin_index", std::to_string(signinIndex_));
    AppendField(out, "award_list", awardList_);
    AppendField(out, "award_multiple", awardMultiple_);
}

// The middle level of the sign-in tree: ConfSignins holds months, and a month holds its
// ConfMonthAward entries next to its own number and title.
ZT_CONF_RECORD_CLASS(ConfMonth, "ConfMonth", &ConfMonthAward::StaticClass())

bool ConfMonth::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(month_);
    case 2: return f.ReadString(title_);
    case 3: return f.AppendMessage(award_);
    default: return Super::MergeField(f);
    }
}

void ConfMonth::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "month", std::to_string(month_));
    AppendField(out, "title", title_);
    AppendField(out, "award", list2string(award_, [](const ConfMonthAward& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMonthAccumulateAward, "ConfMonthAccumulateAward")

bool ConfMonthAccumulateAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(signinTimes_);
    // The numbers used here are 1 and 3. A field 2 has no case and goes to the base class, so the
    // award list must stay on 3 to match stored data.
    case 3: return f.ReadString(awardList_);
    default: return Super::MergeField(f);
    }
}

void ConfMonthAccumulateAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "signin_times", std::to_string(signinTimes_));
    AppendField(out, "award_list", awardList_);
}

// Wraps the accumulated awards so that ConfSignins can hold them as one optional child.
ZT_CONF_RECORD_CLASS(ConfAccumulateAward, "ConfAccumulateAward", &ConfMonthAccumulateAward::StaticClass())

bool ConfAccumulateAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(accumulateAward_);
    default: return Super::MergeField(f);
    }
}

void ConfAccumulateAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "accumulate_award", list2string(accumulateAward_, [](const ConfMonthAccumulateAward& e) { return e.ToString(); }));
}

// One wheel slot. The weight is kept as read, and no total over the slots is computed or checked
// here.
ZT_CONF_RECORD_CLASS(ConfSlot, "ConfSlot")

bool ConfSlot::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(award_);
    case 3: return f.ReadInt32(weight_);
    default: return Super::MergeField(f);
    }
}

void ConfSlot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "award", award_);
    AppendField(out, "weight", std::to_string(weight_));
}

// Holds the slots in the order they arrive. A slot's id_ is separate from its position in the
// list, so the two need not agree.
ZT_CONF_RECORD_CLASS(Confwheel, "Confwheel", &ConfSlot::StaticClass())

bool Confwheel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(slot_);
    default: return Super::MergeField(f);
    }
}

void Confwheel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "slot", list2string(slot_, [](const ConfSlot& e) { return e.ToString(); }));
}

// The two class arguments are the types of the children at 11 and 12; a child added later needs
// its class named here as well.
ZT_CONF_RECORD_CLASS(ConfOnLineWheel, "ConfOnLineWheel", &Confwheel::StaticClass(), &ConfDraw::StaticClass())

bool ConfOnLineWheel::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(wheel_);
    case 12: return f.ReadMessage(draw_);
    default: return Super::MergeField(f);
    }
}

void ConfOnLineWheel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Wheel and draw are tested separately because either may be absent without the other.
    AppendField(out, "wheel", wheel_ ? wheel_->ToString() : std::string());
    AppendField(out, "draw", draw_ ? draw_->ToString() : std::string());
}

// One step of the replenish cost, pairing a number of times with what is consumed. The consume
// list is an unsplit string.
ZT_CONF_RECORD_CLASS(ConfReplenishCostItem, "ConfReplenishCostItem")

bool ConfReplenishCostItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(times_);
    case 2: return f.ReadString(consumeList_);
    default: return Super::MergeField(f);
    }
}

void ConfReplenishCostItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "times", std::to_string(times_));
    AppendField(out, "consume_list", consumeList_);
}

ZT_CONF_RECORD_CLASS(ConfReplenishCost, "ConfReplenishCost", &ConfReplenishCostItem::StaticClass())

bool ConfReplenishCost::MergeField(const WireField& f) {
    switch (f.number) {
    // Steps are appended as they come, with no sorting by times_, so a search that relies on
    // rising order depends on the data.
    case 1: return f.AppendMessage(replenishCost_);
    default: return Super::MergeField(f);
    }
}

void ConfReplenishCost::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "replenish_cost", list2string(replenishCost_, [](const ConfReplenishCostItem& e) { return e.ToString(); }));
}

// Top of the sign-in tree. The class arguments follow the field order 11, 12, 13: replenish cost,
// months, accumulated awards.
ZT_CONF_RECORD_CLASS(ConfSignins, "ConfSignins", &ConfReplenishCost::StaticClass(), &ConfMonth::StaticClass(), &ConfAccumulateAward::StaticClass())

bool ConfSignins::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(replenishCostConfig_);
    // Months are the one repeated child here; the fields on both sides hold a single optional
    // record.
    case 12: return f.AppendMessage(monthConfig_);
    case 13: return f.ReadMessage(accumulateAwardConfig_);
    default: return Super::MergeField(f);
    }
}

void ConfSignins::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The two single children need a presence test before the arrow, while the month list needs
    // none, as an empty list simply has no elements to print.
    AppendField(out, "replenish_cost_config", replenishCostConfig_ ? replenishCostConfig_->ToString() : std::string());
    AppendField(out, "month_config", list2string(monthConfig_, [](const ConfMonth& e) { return e.ToString(); }));
    AppendField(out, "accumulate_award_config", accumulateAwardConfig_ ? accumulateAwardConfig_->ToString() : std::string());
}

// A pair of plain int32 times. They are stored and printed exactly as read, with no unit
// conversion and no comparison of begin with end.
ZT_CONF_RECORD_CLASS(ConfTimeSpace, "ConfTimeSpace")

bool ConfTimeSpace::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(beginTime_);
    case 2: return f.ReadInt32(endTime_);
    default: return Super::MergeField(f);
    }
}

void ConfTimeSpace::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "begin_time", std::to_string(beginTime_));
    AppendField(out, "end_time", std::to_string(endTime_));
}

}  // namespace zt
