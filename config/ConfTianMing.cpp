/*
 * Reads and prints a four-level configuration tree: a row holds one optional schedule, the
 * schedule a list of branches, a branch a list of stars, and a star a list of properties. Reading
 * goes down the tree through AppendMessage and ReadMessage, and printing goes down it through each
 * child's ToString. Tags a class does not know go to its base, and the base's fields are printed
 * ahead of its own.
 */
#include "config/ConfTianMing.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string ETianMingTypeName(std::int32_t value) {
    // The check comes first because the generated Name function gives an empty string for a number
    // outside the enum. With it, an unknown value still shows up in the output as its digits.
    if (!pb::ETianMingType_IsValid(value)) return std::to_string(value);
    return pb::ETianMingType_Name(static_cast<pb::ETianMingType>(value));
}

}  // namespace

// Each class in this file passes the class of its direct child, so the chain runs star, branch,
// schedule, row.
ZT_CONF_RECORD_CLASS(ConfTianMingStar, "ConfTianMingStar", &ConfBasicProperty::StaticClass())

bool ConfTianMingStar::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(activateConsume_);
    case 3: return f.ReadString(inactivateConsume_);
    case 4: return f.ReadString(rentConsume_);
    case 5: return f.ReadInt32(skillId_);
    case 6: return f.ReadInt32(rentTime_);
    case 7: return f.ReadString(preStar_);
    case 8: return f.ReadString(latterStar_);
    case 9: return f.ReadString(inActiveIcon_);
    case 10: return f.ReadString(activeIcon_);
    case 11: return f.ReadString(rentIcon_);
    case 12: return f.ReadString(dialogIcon_);
    // The one repeated field of a star; tags 1 to 12 each write a single member.
    case 13: return f.AppendMessage(properties_);
    default: return Super::MergeField(f);
    }
}

void ConfTianMingStar::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "activate_consume", activateConsume_);
    AppendField(out, "inactivate_consume", inactivateConsume_);
    AppendField(out, "rent_consume", rentConsume_);
    AppendField(out, "skill_id", std::to_string(skillId_));
    AppendField(out, "rent_time", std::to_string(rentTime_));
    AppendField(out, "pre_star", preStar_);
    AppendField(out, "latter_star", latterStar_);
    AppendField(out, "in_active_icon", inActiveIcon_);
    AppendField(out, "active_icon", activeIcon_);
    AppendField(out, "rent_icon", rentIcon_);
    AppendField(out, "dialog_icon", dialogIcon_);
    AppendField(out, "properties", list2string(properties_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTianMingBranch, "ConfTianMingBranch", &ConfTianMingStar::StaticClass())

bool ConfTianMingBranch::MergeField(const WireField& f) {
    switch (f.number) {
    // Stored as a plain int32 without checking it against ETianMingType, so an unknown number is
    // kept and is dealt with when printed.
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(spriteName_);
    case 3: return f.AppendMessage(star_);
    default: return Super::MergeField(f);
    }
}

void ConfTianMingBranch::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", ETianMingTypeName(type_));
    AppendField(out, "sprite_name", spriteName_);
    AppendField(out, "star", list2string(star_, [](const ConfTianMingStar& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTianMingSchedule, "ConfTianMingSchedule", &ConfTianMingBranch::StaticClass())

bool ConfTianMingSchedule::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(tianmingBranch_);
    default: return Super::MergeField(f);
    }
}

void ConfTianMingSchedule::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "tianming_branch", list2string(tianmingBranch_, [](const ConfTianMingBranch& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTianMing, "ConfTianMing", &ConfTianMingSchedule::StaticClass())

bool ConfTianMing::MergeField(const WireField& f) {
    switch (f.number) {
    // A single message held in an optional, unlike the lists in the nested records. Tags below 11
    // are left to PBEntityXml.
    case 11: return f.ReadMessage(tianmingSchedule_);
    default: return Super::MergeField(f);
    }
}

void ConfTianMing::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The optional is tested first because dereferencing an empty one is undefined behaviour; a
    // row without a schedule passes an empty string.
    AppendField(out, "tianming_schedule", tianmingSchedule_ ? tianmingSchedule_->ToString() : std::string());
}

}  // namespace zt
