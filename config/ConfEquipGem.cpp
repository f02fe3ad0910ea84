/*
 * Fills gem, strengthening, colour and wardrobe records from wire fields and renders them as
 * labelled text. Each MergeField selects a member by field number, returns the reader's bool
 * unchanged and hands other numbers to the base class, while each AppendFields lets the base write
 * first and then adds its own members. Nested records repeat the pattern, with AppendMessage used
 * for list members, ReadMessage for single ones, and ToString() carrying the text down the tree.
 * The enum name helpers serve the text side alone, so decoding never turns away a number for being
 * unknown to an enum.
 */
#include "config/ConfEquipGem.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EEquipGemTypeName(std::int32_t value) {
    // The validity test comes first because protobuf's generated Name function gives an empty
    // string for an undefined number. With it, a value such as 99 that names no member appears as
    // "99" instead of a blank.
    if (!pb::EEquipGemType_IsValid(value)) return std::to_string(value);
    return pb::EEquipGemType_Name(static_cast<pb::EEquipGemType>(value));
}

std::string EEquipTypeName(std::int32_t value) {
    // Uses the same fallback to digits, so a slot type that the linked enum does not define can
    // still be identified in the text.
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

std::string EFashionSolutionIDName(std::int32_t value) {
    if (!pb::EFashionSolutionID_IsValid(value)) return std::to_string(value);
    return pb::EFashionSolutionID_Name(static_cast<pb::EFashionSolutionID>(value));
}

}  // namespace

// The class listed after the name is the element type of attr_. Other records here do likewise for
// their message members, so keep this list in step with the message cases in MergeField.
ZT_CONF_RECORD_CLASS(GemResonant, "GemResonant", &ConfBasicProperty::StaticClass())

bool GemResonant::MergeField(const WireField& f) {
    // The case numbers are the tags used by the stored data, not positions in the class. Swapping
    // 2 and 3, for instance, would load existing gem_num values into gemLevel_ and the reverse.
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(gemNum_);
    case 3: return f.ReadInt32(gemLevel_);
    case 4: return f.AppendMessage(attr_);
    // The derived switch runs before the base one, so a case added here with a number that the
    // base also uses would hide the base's field.
    default: return Super::MergeField(f);
    }
}

void GemResonant::AppendFields(std::string& out) const {
    // Calling the base first puts inherited fields ahead of the ones declared here. Moving the
    // call would change the order of the text.
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "gem_num", std::to_string(gemNum_));
    AppendField(out, "gem_level", std::to_string(gemLevel_));
    AppendField(out, "attr", list2string(attr_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGemResonant, "ConfGemResonant", &GemResonant::StaticClass())

bool ConfGemResonant::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(resonant_);
    default: return Super::MergeField(f);
    }
}

void ConfGemResonant::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "resonant", list2string(resonant_, [](const GemResonant& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(Slot, "Slot")

bool Slot::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(playerLevel_);
    // A plain number in this record, whereas the member of the same name in ConfEquipGem is a
    // whole nested message. Both print under the label gem_hole.
    case 2: return f.ReadInt32(gemHole_);
    default: return Super::MergeField(f);
    }
}

void Slot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "player_level", std::to_string(playerLevel_));
    AppendField(out, "gem_hole", std::to_string(gemHole_));
}

ZT_CONF_RECORD_CLASS(EquipSlot, "EquipSlot", &Slot::StaticClass(), &ConfGemResonant::StaticClass())

bool EquipSlot::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(slotType_);
    case 2: return f.ReadInt32(gemType_);
    // This name and gem_type_name below come from the data as separate strings. They are neither
    // derived from the numeric types nor compared with them, so the two can disagree.
    case 3: return f.ReadString(typeName_);
    case 4: return f.ReadString(gemTypeName_);
    case 5: return f.AppendMessage(slot_);
    // A single nested record, so it goes through ReadMessage, unlike the slot list above it. The
    // reader call has to match the shape of the member.
    case 6: return f.ReadMessage(gemResonant_);
    default: return Super::MergeField(f);
    }
}

void EquipSlot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The two type numbers become enum names only at this point. The members keep the raw values,
    // so code that compares types should use those and not this text.
    AppendField(out, "slot_type", EEquipTypeName(slotType_));
    AppendField(out, "gem_type", EEquipGemTypeName(gemType_));
    AppendField(out, "type_name", typeName_);
    AppendField(out, "gem_type_name", gemTypeName_);
    AppendField(out, "slot", list2string(slot_, [](const Slot& e) { return e.ToString(); }));
    // The nested record may be absent, so it is tested before it is dereferenced. An absent one
    // gives an empty string.
    AppendField(out, "gem_resonant", gemResonant_ ? gemResonant_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGemHole, "ConfGemHole", &EquipSlot::StaticClass())

bool ConfGemHole::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(equipSlot_);
    default: return Super::MergeField(f);
    }
}

void ConfGemHole::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_slot", list2string(equipSlot_, [](const EquipSlot& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGemInfo, "ConfGemInfo")

bool ConfGemInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    // The id is stored without looking up what it refers to, so a number with no matching entry is
    // accepted at this stage.
    case 2: return f.ReadInt32(nextlevelTplid_);
    default: return Super::MergeField(f);
    }
}

void ConfGemInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "nextlevelTplid", std::to_string(nextlevelTplid_));
}

ZT_CONF_RECORD_CLASS(ConfGemType, "ConfGemType", &ConfGemInfo::StaticClass())

bool ConfGemType::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(gemType_);
    // Groups the per-level entries under one gem type, and ConfGemInfoList then collects these
    // groups. Finding a gem's level entry therefore takes two scans, first by type and then by
    // level.
    case 2: return f.AppendMessage(gemInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfGemType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "gem_type", EEquipGemTypeName(gemType_));
    AppendField(out, "gem_info", list2string(gemInfo_, [](const ConfGemInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGemInfoList, "ConfGemInfoList", &ConfGemType::StaticClass())

bool ConfGemInfoList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(gemType_);
    default: return Super::MergeField(f);
    }
}

void ConfGemInfoList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The label differs from the one in ConfGemType by a single capital: gem_Type marks this list,
    // while gem_type inside each element marks the enum name. A case-insensitive search of the
    // text would mix them up.
    AppendField(out, "gem_Type", list2string(gemType_, [](const ConfGemType& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(GemLevel, "GemLevel")

bool GemLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(openLevel_);
    default: return Super::MergeField(f);
    }
}

void GemLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    // Labels are literal text and their style varies between records, as with openLevel here and
    // player_level in Slot. Anything that searches the output must use the exact spelling.
    AppendField(out, "openLevel", std::to_string(openLevel_));
}

ZT_CONF_RECORD_CLASS(ConfGemOpenLv, "ConfGemOpenLv", &GemLevel::StaticClass())

bool ConfGemOpenLv::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(gemLv_);
    default: return Super::MergeField(f);
    }
}

void ConfGemOpenLv::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "gemLv", list2string(gemLv_, [](const GemLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGem_Price_Item, "ConfGem_Price_Item")

bool ConfGem_Price_Item::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    // The price is text, read and printed as it stands, so malformed content would surface only
    // where the string is parsed.
    case 2: return f.ReadString(price_);
    default: return Super::MergeField(f);
    }
}

void ConfGem_Price_Item::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "price", price_);
}

ZT_CONF_RECORD_CLASS(ConfGem_Price, "ConfGem_Price", &ConfGem_Price_Item::StaticClass())

bool ConfGem_Price::MergeField(const WireField& f) {
    switch (f.number) {
    // This price has a member of its own and is not added to the upgrade list, so code that walks
    // upgrade_ alone does not see it.
    case 1: return f.ReadString(lv1GemPrice_);
    case 2: return f.AppendMessage(upgrade_);
    default: return Super::MergeField(f);
    }
}

void ConfGem_Price::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lv1_gem_price", lv1GemPrice_);
    AppendField(out, "upgrade", list2string(upgrade_, [](const ConfGem_Price_Item& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfEquipGem, "ConfEquipGem", &ConfGemHole::StaticClass(), &ConfGemOpenLv::StaticClass(), &ConfGemInfoList::StaticClass(), &ConfGem_Price::StaticClass())

bool ConfEquipGem::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags begin at 11, and tags 1 to 10 all fall through to the base class along with
    // anything above 14. A new section needs a number that is free in both places.
    case 11: return f.ReadMessage(gemHole_);
    case 12: return f.ReadMessage(gemOpenLv_);
    case 13: return f.ReadMessage(gemInfoList_);
    case 14: return f.ReadMessage(gemPrice_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipGem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The four sections are optional independently of each other. Each is tested before use, so a
    // partly filled record still prints, with an empty string for any section it lacks.
    AppendField(out, "gem_hole", gemHole_ ? gemHole_->ToString() : std::string());
    AppendField(out, "gem_openLv", gemOpenLv_ ? gemOpenLv_->ToString() : std::string());
    AppendField(out, "gem_infoList", gemInfoList_ ? gemInfoList_->ToString() : std::string());
    AppendField(out, "gem_price", gemPrice_ ? gemPrice_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfStrengthenRuleInfo, "ConfStrengthenRuleInfo")

bool ConfStrengthenRuleInfo::MergeField(const WireField& f) {
    // The three numbers are stored as read. The minimum is not compared with the maximum, so an
    // inverted range passes through here unchanged.
    switch (f.number) {
    case 1: return f.ReadInt32(playerLevelMin_);
    case 2: return f.ReadInt32(playerLevelMax_);
    case 3: return f.ReadInt32(strengthenLevelMax_);
    default: return Super::MergeField(f);
    }
}

void ConfStrengthenRuleInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "player_level_min", std::to_string(playerLevelMin_));
    AppendField(out, "player_level_max", std::to_string(playerLevelMax_));
    AppendField(out, "strengthen_level_max", std::to_string(strengthenLevelMax_));
}

ZT_CONF_RECORD_CLASS(ConfStrengthenLevelRule, "ConfStrengthenLevelRule", &ConfStrengthenRuleInfo::StaticClass())

bool ConfStrengthenLevelRule::MergeField(const WireField& f) {
    switch (f.number) {
    // This wrapper holds just the rule list. ConfEquipStrengthen keeps it as an optional member,
    // so a missing wrapper and a wrapper with an empty list are different states.
    case 1: return f.AppendMessage(levelRule_);
    default: return Super::MergeField(f);
    }
}

void ConfStrengthenLevelRule::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level_rule", list2string(levelRule_, [](const ConfStrengthenRuleInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfStrengthenInfo, "ConfStrengthenInfo")

bool ConfStrengthenInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(addtionRatio_);
    case 2: return f.ReadInt32(probability_);
    default: return Super::MergeField(f);
    }
}

void ConfStrengthenInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Both values are printed as raw integers with no unit or scaling, so the text shows exactly
    // what was loaded.
    AppendField(out, "addtion_ratio", std::to_string(addtionRatio_));
    AppendField(out, "probability", std::to_string(probability_));
}

ZT_CONF_RECORD_CLASS(ConfStrengthenLevel, "ConfStrengthenLevel", &ConfStrengthenInfo::StaticClass())

bool ConfStrengthenLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(consumeList_);
    // One level has a single cost string but a list of rules, so a level with two rules prints
    // consume_list once and then both ConfStrengthenInfo entries under rule.
    case 3: return f.AppendMessage(rule_);
    default: return Super::MergeField(f);
    }
}

void ConfStrengthenLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "rule", list2string(rule_, [](const ConfStrengthenInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRandomColor, "ConfRandomColor")

bool ConfRandomColor::MergeField(const WireField& f) {
    switch (f.number) {
    // Carries the id alone. ConfSpecialColor reads its id from the same tag and adds a cost, but
    // the two are separate record types and cannot share a list.
    case 1: return f.ReadInt32(id_);
    default: return Super::MergeField(f);
    }
}

void ConfRandomColor::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
}

ZT_CONF_RECORD_CLASS(ConfSpecialColor, "ConfSpecialColor")

bool ConfSpecialColor::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(consumeList_);
    default: return Super::MergeField(f);
    }
}

void ConfSpecialColor::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "consume_list", consumeList_);
}

ZT_CONF_RECORD_CLASS(ConfSlnConsume, "ConfSlnConsume")

bool ConfSlnConsume::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sln_);
    case 2: return f.ReadString(consumeList_);
    default: return Super::MergeField(f);
    }
}

void ConfSlnConsume::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Printed by name when the enum defines the number and as digits otherwise, while sln_ itself
    // stays numeric.
    AppendField(out, "sln", EFashionSolutionIDName(sln_));
    AppendField(out, "consume_list", consumeList_);
}

ZT_CONF_RECORD_CLASS(ConfWardrobeGradeInfo, "ConfWardrobeGradeInfo", &ConfBasicProperty::StaticClass())

bool ConfWardrobeGradeInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(consumeList_);
    // ConfBasicProperty sits at tag 3 here and at tag 4 in GemResonant. Tags have meaning only
    // within their own record, so a case cannot be copied between classes without checking its
    // number.
    case 3: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfWardrobeGradeInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "property", list2string(property_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfWardrobeGrade, "ConfWardrobeGrade", &ConfWardrobeGradeInfo::StaticClass())

bool ConfWardrobeGrade::MergeField(const WireField& f) {
    switch (f.number) {
    // Tag 2 is the only one claimed here, so tag 1 goes to the base class. Renumbering this case
    // to 1 would stop existing lists from loading.
    case 2: return f.AppendMessage(wardrobeLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfWardrobeGrade::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each grade row expands its own property list, so the text nests three levels deep: this
    // record, its levels, and the properties of each level.
    AppendField(out, "wardrobe_level", list2string(wardrobeLevel_, [](const ConfWardrobeGradeInfo& e) { return e.ToString(); }));
}

}  // namespace zt
