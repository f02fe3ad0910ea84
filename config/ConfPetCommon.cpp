/*
 * Reads the shared pet settings group and its nested rows from numbered wire fields, and prints
 * them as labelled text. ConfPetCommon is the root: its MergeField fills plain values from the low
 * tags and adds one nested row at a time for the list tags, and each nested row decodes its own
 * fields the same way. Unknown numbers travel up to the base class, which also writes its part of
 * the text before the derived class does. ConfPetBase and the two appearance records follow the
 * same pattern but stand outside the ConfPetCommon tree.
 */
#include "config/ConfPetCommon.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Returns the decimal form for a number that is no ECondType member. Calling the generated name
// function for it would give an empty string and hide which number the row carried.
std::string ECondTypeName(std::int32_t value) {
    if (!pb::ECondType_IsValid(value)) return std::to_string(value);
    return pb::ECondType_Name(static_cast<pb::ECondType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfPetDuanDan, "ConfPetDuanDan")

bool ConfPetDuanDan::MergeField(const WireField& f) {
    // The numbers are local to this message. Tag 1 is type here and duan_lv in the enclosing
    // ConfPetCommonDuan, and the two do not clash because each message decodes its own fields.
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(upRatio_);
    // Stored as raw text. This record does not parse it, so a malformed value is not noticed while
    // the row is read.
    case 3: return f.ReadString(consume_);
    case 4: return f.ReadInt32(upLv_);
    case 5: return f.ReadInt32(downLv_);
    case 6: return f.ReadString(downDrop_);
    default: return Super::MergeField(f);
    }
}

void ConfPetDuanDan::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Printed as a number because this field has no enum attached, whereas condtion_type further
    // down goes through ECondTypeName.
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "up_ratio", std::to_string(upRatio_));
    AppendField(out, "consume", consume_);
    AppendField(out, "up_lv", std::to_string(upLv_));
    AppendField(out, "down_lv", std::to_string(downLv_));
    AppendField(out, "down_drop", downDrop_);
}

// ConfPetDuanDan is listed here and not by ConfPetCommon, since this is the record that holds it
// directly.
ZT_CONF_RECORD_CLASS(ConfPetCommonDuan, "ConfPetCommonDuan", &ConfPetDuanDan::StaticClass())

bool ConfPetCommonDuan::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(duanLv_);
    // Uses the float reader because the wire type of a protobuf float is a fixed 32-bit value, not
    // the varint used for int32. Changing the member's type means changing the reader and the data
    // together.
    case 2: return f.ReadFloat(coefficient_);
    case 3: return f.ReadString(showValue_);
    case 4: return f.AppendMessage(dan_);
    default: return Super::MergeField(f);
    }
}

void ConfPetCommonDuan::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "duan_lv", std::to_string(duanLv_));
    // fmt prints the shortest digits that read back as the same float, so 0.1f gives "0.1".
    // std::to_string would give "0.100000" and would flatten 0.0000001f to "0.000000".
    AppendField(out, "coefficient", fmt::format("{}", coefficient_));
    AppendField(out, "show_value", showValue_);
    // The inner rows are expanded in full, so printing one duan also prints each of its dan
    // entries.
    AppendField(out, "dan", list2string(dan_, [](const ConfPetDuanDan& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetCommonSwallowItem, "ConfPetCommonSwallowItem")

bool ConfPetCommonSwallowItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(consume_);
    case 2: return f.ReadInt32(obtainExp_);
    // A float like coefficient, and printed through fmt for the same reason. It is stored unscaled
    // and without a range check.
    case 3: return f.ReadFloat(critRate_);
    case 4: return f.ReadString(describe_);
    default: return Super::MergeField(f);
    }
}

void ConfPetCommonSwallowItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "consume", consume_);
    AppendField(out, "obtain_exp", std::to_string(obtainExp_));
    AppendField(out, "crit_rate", fmt::format("{}", critRate_));
    AppendField(out, "describe", describe_);
}

ZT_CONF_RECORD_CLASS(ConfPetDuanDanDesc, "ConfPetDuanDanDesc")

bool ConfPetDuanDanDesc::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(desc_);
    // The only boolean field among these records, hence the separate reader.
    case 3: return f.ReadBool(useDownLv_);
    default: return Super::MergeField(f);
    }
}

void ConfPetDuanDanDesc::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "desc", desc_);
    // Spelled out by hand because std::to_string on a bool promotes it to int and would print "1"
    // or "0".
    AppendField(out, "use_down_lv", useDownLv_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfPetEnergyItem, "ConfPetEnergyItem")

bool ConfPetEnergyItem::MergeField(const WireField& f) {
    switch (f.number) {
    // Tag 1 is consume here, in ConfPetExpItem and in ConfPetCommonSwallowItem, but their later
    // tags differ, so the three types are not interchangeable.
    case 1: return f.ReadString(consume_);
    case 2: return f.ReadInt32(obtainEnergy_);
    default: return Super::MergeField(f);
    }
}

void ConfPetEnergyItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "consume", consume_);
    AppendField(out, "obtain_energy", std::to_string(obtainEnergy_));
}

ZT_CONF_RECORD_CLASS(ConfPetExpItem, "ConfPetExpItem")

bool ConfPetExpItem::MergeField(const WireField& f) {
    switch (f.number) {
    // The single known field. A second field, such as an amount, would arrive under another number
    // and go to the base.
    case 1: return f.ReadString(consume_);
    default: return Super::MergeField(f);
    }
}

void ConfPetExpItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "consume", consume_);
}

ZT_CONF_RECORD_CLASS(ConfPetShowProperty, "ConfPetShowProperty")

bool ConfPetShowProperty::MergeField(const WireField& f) {
    // All three values are text, including value, so numbers in it are shown exactly as the data
    // spells them.
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadString(value_);
    case 3: return f.ReadString(tip_);
    default: return Super::MergeField(f);
    }
}

void ConfPetShowProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "value", value_);
    AppendField(out, "tip", tip_);
}

ZT_CONF_RECORD_CLASS(ConfPetSkinCondtion, "ConfPetSkinCondtion")

bool ConfPetSkinCondtion::MergeField(const WireField& f) {
    switch (f.number) {
    // The raw number is stored without checking it against ECondType. Validation happens only when
    // the text is built.
    case 1: return f.ReadInt32(condtionType_);
    case 2: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkinCondtion::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The label keeps the spelling used by the accessor and the member. Anything that searches the
    // printed text depends on it, so rename them together or not at all.
    AppendField(out, "condtion_type", ECondTypeName(condtionType_));
    AppendField(out, "icon", icon_);
}

// The types appear in the tag order of the lists below, from feed at 19 to show_property at 25,
// which makes a missing entry easy to spot.
ZT_CONF_RECORD_CLASS(ConfPetCommon, "ConfPetCommon", &ConfPetEnergyItem::StaticClass(), &ConfPetExpItem::StaticClass(), &ConfPetCommonSwallowItem::StaticClass(), &ConfPetDuanDanDesc::StaticClass(), &ConfPetCommonDuan::StaticClass(), &ConfPetSkinCondtion::StaticClass(), &ConfPetShowProperty::StaticClass())

bool ConfPetCommon::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbers below 12 have no case, so the base's name field at tag 1 reaches PBEntityXml through
    // the default branch.
    case 12: return f.ReadInt32(maxDuanLv_);
    case 13: return f.ReadString(renameConsume_);
    case 14: return f.ReadInt32(maxEnergy_);
    case 15: return f.ReadInt32(dieConsumeEnergy_);
    case 16: return f.ReadInt32(dieRestSec_);
    case 17: return f.ReadInt32(dieAddHpPercent_);
    case 18: return f.ReadInt32(maxSwallowCount_);
    // Tags 19 to 25 are lists. Each occurrence on the wire is one element, so three fields
    // numbered 19 describe three feed rows.
    case 19: return f.AppendMessage(feed_);
    case 20: return f.AppendMessage(exp_);
    case 21: return f.AppendMessage(swallow_);
    case 22: return f.AppendMessage(duanDanDesc_);
    case 23: return f.AppendMessage(duan_);
    case 24: return f.AppendMessage(skinCondtionIcon_);
    case 25: return f.AppendMessage(showProperty_);
    default: return Super::MergeField(f);
    }
}

void ConfPetCommon::AppendFields(std::string& out) const {
    // Must stay first so that the inherited name leads the text, ahead of the group's own
    // settings.
    Super::AppendFields(out);
    AppendField(out, "max_duan_lv", std::to_string(maxDuanLv_));
    AppendField(out, "rename_consume", renameConsume_);
    AppendField(out, "max_energy", std::to_string(maxEnergy_));
    AppendField(out, "die_consume_energy", std::to_string(dieConsumeEnergy_));
    AppendField(out, "die_rest_sec", std::to_string(dieRestSec_));
    AppendField(out, "die_add_hp_percent", std::to_string(dieAddHpPercent_));
    AppendField(out, "max_swallow_count", std::to_string(maxSwallowCount_));
    AppendField(out, "feed", list2string(feed_, [](const ConfPetEnergyItem& e) { return e.ToString(); }));
    AppendField(out, "exp", list2string(exp_, [](const ConfPetExpItem& e) { return e.ToString(); }));
    AppendField(out, "swallow", list2string(swallow_, [](const ConfPetCommonSwallowItem& e) { return e.ToString(); }));
    AppendField(out, "duan_dan_desc", list2string(duanDanDesc_, [](const ConfPetDuanDanDesc& e) { return e.ToString(); }));
    // The deepest branch of the output: each duan prints its dan list inside its own text.
    AppendField(out, "duan", list2string(duan_, [](const ConfPetCommonDuan& e) { return e.ToString(); }));
    AppendField(out, "skin_condtion_icon", list2string(skinCondtionIcon_, [](const ConfPetSkinCondtion& e) { return e.ToString(); }));
    AppendField(out, "show_property", list2string(showProperty_, [](const ConfPetShowProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetBase, "ConfPetBase")

bool ConfPetBase::MergeField(const WireField& f) {
    switch (f.number) {
    // Shares tag 1 with many other records here, so the record type has to be known before the
    // bytes are decoded.
    case 1: return f.ReadInt32(maxLv_);
    default: return Super::MergeField(f);
    }
}

void ConfPetBase::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "max_lv", std::to_string(maxLv_));
}

ZT_CONF_RECORD_CLASS(ConfPetCommonAppearance, "ConfPetCommonAppearance")

bool ConfPetCommonAppearance::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(expiration_);
    case 3: return f.ReadString(des_);
    case 4: return f.ReadString(unlockCondAll_);
    default: return Super::MergeField(f);
    }
}

void ConfPetCommonAppearance::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Printed as the bare stored number, with no conversion to a date or duration.
    AppendField(out, "expiration", std::to_string(expiration_));
    AppendField(out, "des", des_);
    AppendField(out, "unlock_cond_all", unlockCondAll_);
}

ZT_CONF_RECORD_CLASS(ConfPetCommonAppearanceAll, "ConfPetCommonAppearanceAll", &ConfPetCommonAppearance::StaticClass())

bool ConfPetCommonAppearanceAll::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(appearance_);
    default: return Super::MergeField(f);
    }
}

void ConfPetCommonAppearanceAll::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An empty list still goes through list2string and gets its label, as with every other list in
    // this file.
    AppendField(out, "appearance", list2string(appearance_, [](const ConfPetCommonAppearance& e) { return e.ToString(); }));
}

}  // namespace zt
