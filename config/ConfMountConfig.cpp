/*
 * Decodes and prints the mount configuration tree. ConfMountConfig is the root: its repeated
 * fields collect mounts, equipment slots, resonance steps, rate grades and display grades, and the
 * slots in turn hold levels with their properties and rates. Each record matches wire fields by
 * tag and hands the rest to its base class, then prints its own fields after the inherited ones.
 * Enum numbers are stored raw and turned into names only for the printed text, through two
 * file-local helpers.
 */
#include "config/ConfMountConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Takes the raw stored number, not the enum type, because a row may carry a value the enum lacks.
// A known value gives its member name, an unknown one its decimal digits.
std::string EItemColorName(std::int32_t value) {
    // The check has to come first: the generated name function returns an empty string for an
    // unknown number, and the printed text would lose the value.
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

// Same fallback as the colour helper, for the equipment type. If 99 were no member, the text would
// read "99".
std::string EMountEquipTypeName(std::int32_t value) {
    if (!pb::EMountEquipType_IsValid(value)) return std::to_string(value);
    return pb::EMountEquipType_Name(static_cast<pb::EMountEquipType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfMountEquipShowItem, "ConfMountEquipShowItem")

bool ConfMountEquipShowItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipType_);
    case 2: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipShowItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_type", EMountEquipTypeName(equipType_));
    AppendField(out, "icon", icon_);
}

// The trailing argument is the one record type nested in this row; a row with only scalar fields
// passes just its name.
ZT_CONF_RECORD_CLASS(ConfMountEquipGradeItem, "ConfMountEquipGradeItem", &ConfMountEquipShowItem::StaticClass())

bool ConfMountEquipGradeItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(grade_);
    case 2: return f.ReadInt32(itemClass_);
    case 3: return f.ReadInt32(maxLevel_);
    // Each field with tag 4 adds one entry, so the list grows with the number of such fields. The
    // root also has a mount_equip field, but its entries are ConfMountEquipItem, a different type.
    case 4: return f.AppendMessage(mountEquip_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipGradeItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "grade", std::to_string(grade_));
    // Only the printed text uses the enum name; the member keeps the number, so decoding does not
    // depend on the enum being up to date.
    AppendField(out, "item_class", EItemColorName(itemClass_));
    AppendField(out, "max_level", std::to_string(maxLevel_));
    AppendField(out, "mount_equip", list2string(mountEquip_, [](const ConfMountEquipShowItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMountEquipRate, "ConfMountEquipRate")

bool ConfMountEquipRate::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(rateExp_);
    // Here the rate is tag 2, while in ConfMountEquipRateGrade it is tag 1. The two layouts look
    // alike but are not interchangeable.
    case 2: return f.ReadInt32(rate_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipRate::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rate_exp", std::to_string(rateExp_));
    AppendField(out, "rate", std::to_string(rate_));
}

ZT_CONF_RECORD_CLASS(ConfMountEquipLevel, "ConfMountEquipLevel", &ConfEquipBaseProperty::StaticClass(), &ConfMountEquipRate::StaticClass())

bool ConfMountEquipLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipLevel_);
    case 2: return f.ReadInt32(playerLv_);
    // The cost stays an unparsed string, so a malformed value is not noticed at this point and has
    // to be handled where it is split up.
    case 3: return f.ReadString(propCost_);
    case 4: return f.ReadInt32(zhufuExp_);
    // Tags 5 and 6 are both repeated but fill separate lists. Nothing pairs a property with a rate
    // by index, and the lists may differ in length.
    case 5: return f.AppendMessage(property_);
    case 6: return f.AppendMessage(equipRate_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_level", std::to_string(equipLevel_));
    AppendField(out, "player_lv", std::to_string(playerLv_));
    AppendField(out, "prop_cost", propCost_);
    AppendField(out, "zhufu_exp", std::to_string(zhufuExp_));
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
    AppendField(out, "equip_rate", list2string(equipRate_, [](const ConfMountEquipRate& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMountEquipItem, "ConfMountEquipItem", &ConfMountEquipLevel::StaticClass())

bool ConfMountEquipItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipType_);
    case 2: return f.ReadInt32(unlockLv_);
    // This limit is read on its own and is not compared with the number of level rows under tag 4.
    // Code that looks up a level should search the rows instead of relying on the limit as an
    // index.
    case 3: return f.ReadInt32(maxLevel_);
    case 4: return f.AppendMessage(mountEquipLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_type", EMountEquipTypeName(equipType_));
    AppendField(out, "unlock_lv", std::to_string(unlockLv_));
    AppendField(out, "max_level", std::to_string(maxLevel_));
    AppendField(out, "mount_equip_level", list2string(mountEquipLevel_, [](const ConfMountEquipLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMountEquipRateGrade, "ConfMountEquipRateGrade")

bool ConfMountEquipRateGrade::MergeField(const WireField& f) {
    switch (f.number) {
    // The rate comes before the grade on the wire. Swapping the two cases would still compile, as
    // both are 32-bit integers, but would silently exchange their meanings.
    case 1: return f.ReadInt32(rate_);
    case 2: return f.ReadInt32(grade_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipRateGrade::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rate", std::to_string(rate_));
    AppendField(out, "grade", std::to_string(grade_));
}

ZT_CONF_RECORD_CLASS(ConfMountEquipResonance, "ConfMountEquipResonance", &ConfEquipBaseProperty::StaticClass())

bool ConfMountEquipResonance::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipLevel_);
    // Uses the same property type as levels and mounts, so one routine can process all three
    // lists.
    case 2: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEquipResonance::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_level", std::to_string(equipLevel_));
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMountItem, "ConfMountItem", &ConfEquipBaseProperty::StaticClass())

bool ConfMountItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(unlockType_);
    // Kept as text and read regardless of the unlock type in tag 2; this switch does not check
    // that the two fit together.
    case 3: return f.ReadString(unlockItem_);
    case 4: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfMountItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Printed as a bare number, unlike the equipment type and item colour, which go through a name
    // helper.
    AppendField(out, "unlock_type", std::to_string(unlockType_));
    AppendField(out, "unlock_item", unlockItem_);
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

// Lists the types directly below the root in tag order, 11 to 15. Deeper types such as
// ConfMountEquipLevel are named by the record that holds them.
ZT_CONF_RECORD_CLASS(ConfMountConfig, "ConfMountConfig", &ConfMountItem::StaticClass(), &ConfMountEquipItem::StaticClass(), &ConfMountEquipResonance::StaticClass(), &ConfMountEquipRateGrade::StaticClass(), &ConfMountEquipGradeItem::StaticClass())

bool ConfMountConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(mount_);
    case 12: return f.AppendMessage(mountEquip_);
    case 13: return f.AppendMessage(equipResonance_);
    case 14: return f.AppendMessage(equipRateGrade_);
    case 15: return f.AppendMessage(equipGrade_);
    // The only scalar of the root's own fields. Should the tag appear more than once, it targets
    // the same member each time, whereas the repeated fields above gather entries.
    case 16: return f.ReadInt32(mountEquipRuleID_);
    default: return Super::MergeField(f);
    }
}

void ConfMountConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "mount", list2string(mount_, [](const ConfMountItem& e) { return e.ToString(); }));
    AppendField(out, "mount_equip", list2string(mountEquip_, [](const ConfMountEquipItem& e) { return e.ToString(); }));
    AppendField(out, "equip_resonance", list2string(equipResonance_, [](const ConfMountEquipResonance& e) { return e.ToString(); }));
    AppendField(out, "equip_rate_grade", list2string(equipRateGrade_, [](const ConfMountEquipRateGrade& e) { return e.ToString(); }));
    AppendField(out, "equip_grade", list2string(equipGrade_, [](const ConfMountEquipGradeItem& e) { return e.ToString(); }));
    // The label mixes lower case with a capital ID, so anything that searches the text must match
    // that spelling exactly.
    AppendField(out, "mount_equip_ruleID", std::to_string(mountEquipRuleID_));
}

}  // namespace zt
