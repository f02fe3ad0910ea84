/*
 * Decodes the tables for engraving, refining, stamping, strengthening and suit effects, and prints
 * them as readable text. The top-level tables read their own fields from tag 11 upward and hold
 * lists of nested rows, which hold further rows in turn. MergeField fills one member per tag and
 * leaves unknown tags to the base class; AppendFields writes the base fields first and then walks
 * down through ToString of the nested rows. Strings describing costs are carried as stored, and
 * enum numbers are turned into names only while printing.
 */
#include "config/ConfEquipEngraveData.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// A byte field keeps the low eight bits of the stored varint.
bool ReadByte(const WireField& f, std::uint8_t& out) {
    // Left unset on purpose until the read succeeds; the early return below keeps it from being
    // used otherwise, and out then keeps its former value.
    std::uint32_t v;
    if (!f.ReadUInt32(v)) return false;
    // The cast wraps modulo 256 instead of clamping: 255 stays 255, 256 becomes 0 and 300 becomes
    // 44. Values above 255 are accepted, not reported as a failed read.
    out = static_cast<std::uint8_t>(v);
    return true;
}

// Numbers outside the compiled enum come back as digits, since protobuf's Name function would
// return an empty string for them.
std::string EEightDiagramsName(std::int32_t value) {
    if (!pb::EEightDiagrams_IsValid(value)) return std::to_string(value);
    return pb::EEightDiagrams_Name(static_cast<pb::EEightDiagrams>(value));
}

// Private to this source file through the unnamed namespace, so it does not clash with the helper
// of the same name used for the equipment rows.
std::string EEquipTypeName(std::int32_t value) {
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

// Used for the colour of a promote row; a colour number newer than the compiled enum is still
// printed, as digits.
std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

}  // namespace

// Ties a count to a list of attributes. The count is a separate field and not the length of
// property_, so the two need not be equal.
ZT_CONF_RECORD_CLASS(ConfEngraveResonate, "ConfEngraveResonate", &ConfBasicProperty::StaticClass())

bool ConfEngraveResonate::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(count_);
    case 2: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfEngraveResonate::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "count", std::to_string(count_));
    AppendField(out, "property", list2string(property_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

// Only the direct nested class is named here; ConfBasicProperty belongs to ConfEngraveResonate,
// one level further down.
ZT_CONF_RECORD_CLASS(ConfEquipEngraveInfo, "ConfEquipEngraveInfo", &ConfEngraveResonate::StaticClass())

bool ConfEquipEngraveInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipType_);
    case 2: return f.ReadInt32(openLev_);
    case 3: return f.ReadInt32(propLibId_);
    case 4: return f.ReadInt32(engraveMaxCount_);
    case 5: return f.ReadString(consumeInfo_);
    case 6: return f.ReadInt32(resonateType_);
    // Tag 7 comes once per resonance step, so each occurrence adds a row to the vector in stored
    // order.
    case 7: return f.AppendMessage(resonate_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipEngraveInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // This equip_type is named through pb::EEquipType, the numbering that ConfEquipBasics uses for
    // equipment_slot, not the eItemEquipType numbering of its equip_type. Match engrave rows
    // against the slot.
    AppendField(out, "equip_type", EEquipTypeName(equipType_));
    AppendField(out, "open_lev", std::to_string(openLev_));
    AppendField(out, "prop_lib_id", std::to_string(propLibId_));
    AppendField(out, "engrave_max_count", std::to_string(engraveMaxCount_));
    AppendField(out, "consume_info", consumeInfo_);
    // Uses the same enum as resonate_type in ConfEquipEngraveResonateInfo, so equal numbers print
    // the same name in both tables and the rows can be matched by eye.
    AppendField(out, "resonate_type", EEightDiagramsName(resonateType_));
    AppendField(out, "resonate", list2string(resonate_, [](const ConfEngraveResonate& e) { return e.ToString(); }));
}

// Carries the icon and name for a resonance type; the counts and attributes live in
// ConfEquipEngraveInfo, so showing a full resonance takes a row from each.
ZT_CONF_RECORD_CLASS(ConfEquipEngraveResonateInfo, "ConfEquipEngraveResonateInfo")

bool ConfEquipEngraveResonateInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(resonateType_);
    case 2: return f.ReadString(resonateIcon_);
    case 3: return f.ReadString(resonateName_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipEngraveResonateInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "resonate_type", EEightDiagramsName(resonateType_));
    AppendField(out, "resonate_icon", resonateIcon_);
    // Printed as the stored string, without the text lookup that tool_tips_style in
    // ConfEquipClient goes through.
    AppendField(out, "resonate_name", resonateName_);
}

// Keeps the two engrave lists side by side in one entity. They are filled independently, so their
// tags may arrive interleaved without mixing the lists.
ZT_CONF_RECORD_CLASS(ConfEquipEngraveData, "ConfEquipEngraveData", &ConfEquipEngraveInfo::StaticClass(), &ConfEquipEngraveResonateInfo::StaticClass())

bool ConfEquipEngraveData::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(equipEngraveInfo_);
    case 12: return f.AppendMessage(engraveResonateInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipEngraveData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_engrave_info", list2string(equipEngraveInfo_, [](const ConfEquipEngraveInfo& e) { return e.ToString(); }));
    AppendField(out, "engrave_resonate_info", list2string(engraveResonateInfo_, [](const ConfEquipEngraveResonateInfo& e) { return e.ToString(); }));
}

// Repeats the type, library id and consume fields of ConfEquipEngraveInfo under different tags:
// the library id is tag 2 here but tag 3 there, so the two rows cannot share a reader.
ZT_CONF_RECORD_CLASS(ConfEquipRefine, "ConfEquipRefine")

bool ConfEquipRefine::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipType_);
    case 2: return f.ReadInt32(propLibId_);
    case 3: return f.ReadString(consumeInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipRefine::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_type", EEquipTypeName(equipType_));
    AppendField(out, "prop_lib_id", std::to_string(propLibId_));
    AppendField(out, "consume_info", consumeInfo_);
}

// Plain count and rate pair. The rate is kept as an integer and no scale is applied here, so
// whoever uses it has to know its unit.
ZT_CONF_RECORD_CLASS(ConfEquipnStampInfo, "ConfEquipnStampInfo")

bool ConfEquipnStampInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(propCount_);
    case 2: return f.ReadInt32(propRate_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipnStampInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_count", std::to_string(propCount_));
    AppendField(out, "prop_rate", std::to_string(propRate_));
}

// The nested class is named once although two lists, additionPropsInfo_ and multiPropsInfo_, are
// built from it.
ZT_CONF_RECORD_CLASS(ConfEquipStamp, "ConfEquipStamp", &ConfEquipnStampInfo::StaticClass())

bool ConfEquipStamp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(firstConsumeInfo_);
    case 2: return f.ReadString(consumeInfo_);
    case 3: return f.AppendMessage(additionPropsInfo_);
    // Tag 4 is skipped, so a field stored under that number falls to the base class. The lists
    // share a row type, and only the tag tells them apart: swapping 3 and 5 would compile and
    // silently exchange them.
    case 5: return f.AppendMessage(multiPropsInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipStamp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "first_consume_info", firstConsumeInfo_);
    AppendField(out, "consume_info", consumeInfo_);
    AppendField(out, "addition_props_info", list2string(additionPropsInfo_, [](const ConfEquipnStampInfo& e) { return e.ToString(); }));
    AppendField(out, "multi_props_info", list2string(multiPropsInfo_, [](const ConfEquipnStampInfo& e) { return e.ToString(); }));
}

// Holds at most one stamp row but a list of refine rows, so the stamp is read with ReadMessage and
// the refine rows are appended.
ZT_CONF_RECORD_CLASS(ConfEquipPromoteInfo, "ConfEquipPromoteInfo", &ConfEquipStamp::StaticClass(), &ConfEquipRefine::StaticClass())

bool ConfEquipPromoteInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipLvMin_);
    case 2: return f.ReadInt32(equipColor_);
    case 3: return f.ReadMessage(equipStamp_);
    case 4: return f.AppendMessage(equipRefine_);
    // The upper level has tag 5, away from the lower one at tag 1. Nothing here compares them, so
    // a range with the bounds reversed is stored as given.
    case 5: return f.ReadInt32(equipLvMax_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipPromoteInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_lv_min", std::to_string(equipLvMin_));
    AppendField(out, "equip_color", EItemColorName(equipColor_));
    // The stamp part may be absent from the row, so it is tested before being dereferenced.
    AppendField(out, "equip_stamp", equipStamp_ ? equipStamp_->ToString() : std::string());
    AppendField(out, "equip_refine", list2string(equipRefine_, [](const ConfEquipRefine& e) { return e.ToString(); }));
    AppendField(out, "equip_lv_max", std::to_string(equipLvMax_));
}

ZT_CONF_RECORD_CLASS(ConfEquipPromoteData, "ConfEquipPromoteData", &ConfEquipPromoteInfo::StaticClass())

bool ConfEquipPromoteData::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(promoteInfo_);
    // A single number for the whole table, next to the list rather than inside its rows.
    case 12: return f.ReadInt32(multiVal_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipPromoteData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "promote_info", list2string(promoteInfo_, [](const ConfEquipPromoteInfo& e) { return e.ToString(); }));
    AppendField(out, "multi_val", std::to_string(multiVal_));
}

// Both nested classes are defined outside this source file; this record only stores them and
// relies on their own ToString for the text.
ZT_CONF_RECORD_CLASS(ConfEquipStrengthen, "ConfEquipStrengthen", &ConfStrengthenLevelRule::StaticClass(), &ConfStrengthenLevel::StaticClass())

bool ConfEquipStrengthen::MergeField(const WireField& f) {
    switch (f.number) {
    // The level rules are one message for the whole table, while tag 12 repeats for each
    // strengthen level.
    case 11: return f.ReadMessage(levelRules_);
    case 12: return f.AppendMessage(strengthen_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipStrengthen::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Guards against a table without level rules; the strengthen list needs no such test, because
    // an empty vector is valid to walk.
    AppendField(out, "level_rules", levelRules_ ? levelRules_->ToString() : std::string());
    AppendField(out, "strengthen", list2string(strengthen_, [](const ConfStrengthenLevel& e) { return e.ToString(); }));
}

// Innermost row of the suit effect tree, giving an effect number for a rank.
ZT_CONF_RECORD_CLASS(ConfEquipSuitRankEffectItem, "ConfEquipSuitRankEffectItem")

bool ConfEquipSuitRankEffectItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(rank_);
    case 2: return f.ReadInt32(fx_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitRankEffectItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "rank", std::to_string(rank_));
    AppendField(out, "fx", std::to_string(fx_));
}

// Groups the rank rows of one level. Level and rank are stored values and not positions, so a
// lookup has to compare them.
ZT_CONF_RECORD_CLASS(ConfEquipSuitLevelEffectItem, "ConfEquipSuitLevelEffectItem", &ConfEquipSuitRankEffectItem::StaticClass())

bool ConfEquipSuitLevelEffectItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.AppendMessage(rankEffect_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitLevelEffectItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "rank_effect", list2string(rankEffect_, [](const ConfEquipSuitRankEffectItem& e) { return e.ToString(); }));
}

// Top of the tree for one occupation: the occupation holds levels, a level holds ranks, and a rank
// holds the fx number, so finding an effect takes three nested searches.
ZT_CONF_RECORD_CLASS(ConfEquipSuitEffectItem, "ConfEquipSuitEffectItem", &ConfEquipSuitLevelEffectItem::StaticClass())

bool ConfEquipSuitEffectItem::MergeField(const WireField& f) {
    switch (f.number) {
    // Goes through ReadByte because the member is one byte wide, which limits an occupation to 0
    // through 255 whatever the row stores.
    case 1: return ReadByte(f, occupation_);
    case 2: return f.AppendMessage(levelEffect_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitEffectItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Widened before printing so that the byte is written as a number; occupation 3 gives "3". The
    // braces would refuse to compile if the member ever became a type that does not fit in
    // unsigned.
    AppendField(out, "occupation", std::to_string(unsigned{occupation_}));
    AppendField(out, "level_effect", list2string(levelEffect_, [](const ConfEquipSuitLevelEffectItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfEquipSuitEffectConfig, "ConfEquipSuitEffectConfig", &ConfEquipSuitEffectItem::StaticClass())

bool ConfEquipSuitEffectConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Occupations are appended as they come and not merged, so two items with the same occupation
    // remain two entries.
    case 11: return f.AppendMessage(equipSuitEffect_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitEffectConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_suit_effect", list2string(equipSuitEffect_, [](const ConfEquipSuitEffectItem& e) { return e.ToString(); }));
}

}  // namespace zt
