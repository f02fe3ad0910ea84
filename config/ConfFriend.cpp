/*
 * Fills friend and furnace configuration records from numbered wire fields and writes them out as
 * labelled text. The record classes share one pattern: MergeField picks the member for a single
 * field number and hands unlisted numbers to its base, while AppendFields lets the base write
 * first and then adds its own members. Nested records are read through the same WireField calls
 * and printed through their own ToString, so printing a top-level record walks down its whole
 * tree.
 */
#include "config/ConfFriend.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The validity test comes first because protobuf's Name function returns an empty string for a
// number that has no member. With the test, such a number, say 999, prints as "999" and stays
// visible in the text.
std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfFriendApplyAutoDelete, "ConfFriendApplyAutoDelete")

bool ConfFriendApplyAutoDelete::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(autoDeleteTime_);
    default: return Super::MergeField(f);
    }
}

void ConfFriendApplyAutoDelete::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "AutoDeleteTime", std::to_string(autoDeleteTime_));
}

ZT_CONF_RECORD_CLASS(ConfFriendShip, "ConfFriendShip", &Exp_info::StaticClass())

bool ConfFriendShip::MergeField(const WireField& f) {
    switch (f.number) {
    // Repeated field: one call handles one element, so the list grows by one for each occurrence
    // of tag 1.
    case 1: return f.AppendMessage(expInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfFriendShip::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "exp_info", list2string(expInfo_, [](const Exp_info& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFriend, "ConfFriend", &ConfFriendShip::StaticClass(), &ConfFriendApplyAutoDelete::StaticClass())

bool ConfFriend::MergeField(const WireField& f) {
    switch (f.number) {
    // The tags of this class start at 11, clear of tag 1 in the base. A number listed here is
    // caught before the base can see it, so a new tag must not reuse one of the base's.
    case 11: return f.ReadMessage(confFriendShip_);
    case 12: return f.ReadMessage(confFriendApplyAutoDelete_);
    default: return Super::MergeField(f);
    }
}

void ConfFriend::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Dereferencing an empty optional is undefined, so an absent child is passed on as an empty
    // string.
    AppendField(out, "confFriendShip", confFriendShip_ ? confFriendShip_->ToString() : std::string());
    AppendField(out, "confFriendApplyAutoDelete", confFriendApplyAutoDelete_ ? confFriendApplyAutoDelete_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfEquipRefineInfo, "ConfEquipRefineInfo")

bool ConfEquipRefineInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipClass_);
    case 2: return f.ReadInt32(levelFloor_);
    case 3: return f.ReadInt32(levelUpper_);
    case 4: return f.ReadInt32(stageFloor_);
    case 5: return f.ReadInt32(stageUpper_);
    // Tags 6 and 7 are kept as the raw text that arrived; nothing here splits or checks it.
    case 6: return f.ReadString(consumeList_);
    case 7: return f.ReadString(output_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipRefineInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Goes out as the colour's name, unlike the four bounds below, which stay numbers.
    AppendField(out, "equip_class", EItemColorName(equipClass_));
    AppendField(out, "level_floor", std::to_string(levelFloor_));
    AppendField(out, "level_upper", std::to_string(levelUpper_));
    AppendField(out, "stage_floor", std::to_string(stageFloor_));
    AppendField(out, "stage_upper", std::to_string(stageUpper_));
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "output", output_);
}

ZT_CONF_RECORD_CLASS(ConfEquipFurnace, "ConfEquipFurnace", &ConfEquipRefineInfo::StaticClass())

bool ConfEquipFurnace::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(equip_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipFurnace::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip", list2string(equip_, [](const ConfEquipRefineInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFurnace, "ConfFurnace", &ConfEquipFurnace::StaticClass())

bool ConfFurnace::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(equipFurnace_);
    default: return Super::MergeField(f);
    }
}

void ConfFurnace::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_furnace", equipFurnace_ ? equipFurnace_->ToString() : std::string());
}

}  // namespace zt
