/*
 * Decodes equipment, attribute and suit configuration rows field by field and prints them back as
 * readable text. In each record MergeField picks the member by tag number and passes a tag it does
 * not know to the base class, returning that result unchanged. AppendFields lets the base class
 * write first and then adds its own name and value pairs, so inherited fields lead the text.
 * Nested rows use the same pair of methods and sit in a vector or in an optional that may be
 * empty. Enum fields stay plain integers until printing, when small helpers swap the number for a
 * member name.
 */
#include "config/ConfEquip.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The validity check comes first because protobuf's Name function gives an empty string for a
// number without a member, which would drop the stored value from the text. Internal linkage lets
// another source file keep its own helper of the same name.
std::string EEquipTypeName(std::int32_t value) {
    if (!pb::EEquipType_IsValid(value)) return std::to_string(value);
    return pb::EEquipType_Name(static_cast<pb::EEquipType>(value));
}

// Same digit fallback as EEquipTypeName, so an attribute number unknown to the compiled enum still
// shows up in the printed row.
std::string EPropertyTypeName(std::int32_t value) {
    if (!pb::EPropertyType_IsValid(value)) return std::to_string(value);
    return pb::EPropertyType_Name(static_cast<pb::EPropertyType>(value));
}

}  // namespace

// Written by hand because eItemEquipType is a plain C++ enum without generated names; a member
// added there prints as digits until it gets a case here. Numbering starts at 9, so 12 gives
// "GLOVE", while the 0 of an unset field gives "0".
std::string eItemEquipTypeName(std::int32_t value) {
    switch (value) {
    case 9: return "ARMOUR_FEMALE";
    case 10: return "CUFF_MALE";
    case 11: return "CUFF_FEMALE";
    case 12: return "GLOVE";
    case 13: return "BELT";
    case 14: return "BOOTS";
    case 15: return "NECKLACE";
    case 16: return "BRACELET";
    case 17: return "RING";
    default: return std::to_string(value);
    }
}

// Keep the cases in step with ProFunc. Zero is a real member, so a record whose function was never
// set prints "AddFix"; "None" needs an explicit 4, and 5 prints as "5".
std::string ProFuncName(std::int32_t value) {
    switch (value) {
    case 0: return "AddFix";
    case 1: return "DecFix";
    case 2: return "AddPer";
    case 3: return "DecPer";
    case 4: return "None";
    default: return std::to_string(value);
    }
}

// Both ConfAdvanceProperty and ConfEquipSuitUnit hold lists of this row, so changing its tags or
// its text affects stage rows and suit rows alike.
ZT_CONF_RECORD_CLASS(ConfEquipBaseProperty, "ConfEquipBaseProperty")

bool ConfEquipBaseProperty::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(propertyType_);
    case 2: return f.ReadInt32(propertyValue_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipBaseProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_type", EPropertyTypeName(propertyType_));
    AppendField(out, "property_value", std::to_string(propertyValue_));
}

// The trailing argument is the class of the nested row read under tag 6; keep it in step with the
// message fields in MergeField.
ZT_CONF_RECORD_CLASS(ConfAdvanceProperty, "ConfAdvanceProperty", &ConfEquipBaseProperty::StaticClass())

bool ConfAdvanceProperty::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(stage_);
    // The two ids are read as 64-bit values to match their members, while the stages are 32-bit;
    // swapping the readers would not fit the member types.
    case 2: return f.ReadInt64(refineLibraryId_);
    case 3: return f.ReadInt64(stageupEquipId_);
    case 4: return f.ReadInt32(stageupEquipStage_);
    case 5: return f.ReadString(stageupConsume_);
    // A repeated message puts its tag on the wire once per element, so a row with three attributes
    // reaches this case three times and grows the vector by one each time.
    case 6: return f.AppendMessage(equipProperties_);
    default: return Super::MergeField(f);
    }
}

void ConfAdvanceProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "stage", std::to_string(stage_));
    AppendField(out, "refine_library_id", std::to_string(refineLibraryId_));
    AppendField(out, "stageup_equip_id", std::to_string(stageupEquipId_));
    AppendField(out, "stageup_equip_stage", std::to_string(stageupEquipStage_));
    // The consume string is carried and printed as stored; nothing in this record splits or checks
    // it.
    AppendField(out, "stageup_consume", stageupConsume_);
    AppendField(out, "equip_properties", list2string(equipProperties_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

// The bounds are not compared with the entries on reading. An entry carries its own stage number,
// so its index in equipStage_ and its stage are separate things.
ZT_CONF_RECORD_CLASS(ConfAdvanceProperties, "ConfAdvanceProperties", &ConfAdvanceProperty::StaticClass())

bool ConfAdvanceProperties::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(floorStage_);
    case 2: return f.ReadInt32(upperStage_);
    case 3: return f.AppendMessage(equipStage_);
    default: return Super::MergeField(f);
    }
}

void ConfAdvanceProperties::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "floor_stage", std::to_string(floorStage_));
    AppendField(out, "upper_stage", std::to_string(upperStage_));
    AppendField(out, "equip_stage", list2string(equipStage_, [](const ConfAdvanceProperty& e) { return e.ToString(); }));
}

// Offsets and rotations are stored axis by axis under separate tags rather than as nested vectors,
// so a row that gives only one axis leaves the others at their default of 0.
ZT_CONF_RECORD_CLASS(ConfEquip3D, "ConfEquip3D")

bool ConfEquip3D::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(hasFx_);
    case 2: return f.ReadBool(nevetHideWhenEquiped_);
    case 3: return f.ReadFloat(attackFxOffsetX_);
    case 4: return f.ReadFloat(attackFxOffsetY_);
    case 5: return f.ReadFloat(attackFxOffsetZ_);
    case 6: return f.ReadFloat(attackFxRotX_);
    case 7: return f.ReadFloat(attackFxRotY_);
    case 8: return f.ReadFloat(attackFxRotZ_);
    case 9: return f.ReadString(staticFxName_);
    case 10: return f.ReadString(staticFxBone_);
    case 11: return f.ReadFloat(staticFxOffsetX_);
    case 12: return f.ReadFloat(staticFxOffsetY_);
    case 13: return f.ReadFloat(staticFxOffsetZ_);
    default: return Super::MergeField(f);
    }
}

void ConfEquip3D::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "has_fx", hasFx_ ? "true" : "false");
    AppendField(out, "nevet_hide_when_equiped", nevetHideWhenEquiped_ ? "true" : "false");
    // fmt writes the shortest digits that read back to the same float, so 0.25 prints as "0.25",
    // where std::to_string would give "0.250000".
    AppendField(out, "attack_fx_offsetX", fmt::format("{}", attackFxOffsetX_));
    AppendField(out, "attack_fx_offsetY", fmt::format("{}", attackFxOffsetY_));
    AppendField(out, "attack_fx_offsetZ", fmt::format("{}", attackFxOffsetZ_));
    AppendField(out, "attack_fx_rotX", fmt::format("{}", attackFxRotX_));
    AppendField(out, "attack_fx_rotY", fmt::format("{}", attackFxRotY_));
    AppendField(out, "attack_fx_rotZ", fmt::format("{}", attackFxRotZ_));
    AppendField(out, "static_fx_name", staticFxName_);
    AppendField(out, "static_fx_bone", staticFxBone_);
    AppendField(out, "static_fx_offsetX", fmt::format("{}", staticFxOffsetX_));
    AppendField(out, "static_fx_offsetY", fmt::format("{}", staticFxOffsetY_));
    AppendField(out, "static_fx_offsetZ", fmt::format("{}", staticFxOffsetZ_));
}

// Two numberings meet here: equipType_ follows eItemEquipType and equipmentSlot_ follows
// pb::EEquipType. The same number can mean different things in the two fields, so do not compare
// them directly.
ZT_CONF_RECORD_CLASS(ConfEquipBasics, "ConfEquipBasics")

bool ConfEquipBasics::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadBool(legacyState_);
    case 2: return f.ReadInt32(equipType_);
    case 3: return f.ReadInt32(equipmentSlot_);
    case 4: return f.ReadBool(canStamp_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipBasics::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "legacy_state", legacyState_ ? "true" : "false");
    // The name helpers must not be swapped with the one below: each matches the enum that the
    // typed view of its field casts to.
    AppendField(out, "equip_type", eItemEquipTypeName(equipType_));
    AppendField(out, "equipment_slot", EEquipTypeName(equipmentSlot_));
    AppendField(out, "can_stamp", canStamp_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfEquipClient, "ConfEquipClient")

bool ConfEquipClient::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(attachPoint_);
    case 2: return f.ReadInt32(needDesigner_);
    case 3: return f.ReadString(toolTipsStyle_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipClient::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "attach_point", attachPoint_);
    AppendField(out, "need_designer", std::to_string(needDesigner_));
    // Prints the resolved text, not the raw key, by calling the accessor. Printing therefore
    // counts as a read: if it resolves the text, that text is kept, and a raw key set afterwards
    // no longer changes what is shown.
    AppendField(out, "tool_tips_style", tool_tips_style());
}

// Lists the four direct nested classes only; deeper ones such as ConfAdvanceProperty are named by
// the record that holds them.
ZT_CONF_RECORD_CLASS(ConfEquip, "ConfEquip", &ConfEquipBasics::StaticClass(), &ConfEquip3D::StaticClass(), &ConfEquipClient::StaticClass(), &ConfAdvanceProperties::StaticClass())

bool ConfEquip::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags start at 30 to stay clear of the tags used by ConfItemBase. A number reused from
    // the base would be caught here and never reach it.
    case 30: return f.ReadMessage(equipBasics_);
    case 31: return f.ReadMessage(equip3d_);
    case 32: return f.ReadMessage(equipClient_);
    case 33: return f.ReadMessage(equipProperties_);
    default: return Super::MergeField(f);
    }
}

void ConfEquip::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // A part missing from the row leaves its optional empty, so it is tested before use and an
    // empty string is passed on instead.
    AppendField(out, "equip_basics", equipBasics_ ? equipBasics_->ToString() : std::string());
    AppendField(out, "equip_3d", equip3d_ ? equip3d_->ToString() : std::string());
    AppendField(out, "equip_client", equipClient_ ? equipClient_->ToString() : std::string());
    AppendField(out, "equip_properties", equipProperties_ ? equipProperties_->ToString() : std::string());
}

// Not interchangeable with ConfEquipBaseProperty: here tag 1 is a string, tag 2 the function
// number and the value a float under tag 3, whereas the other row has two integers.
ZT_CONF_RECORD_CLASS(ConfEquipProperty, "ConfEquipProperty")

bool ConfEquipProperty::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(propertyType_);
    case 2: return f.ReadInt32(propertyFunc_);
    case 3: return f.ReadFloat(propertyValue_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_type", propertyType_);
    AppendField(out, "property_func", ProFuncName(propertyFunc_));
    AppendField(out, "property_value", fmt::format("{}", propertyValue_));
}

ZT_CONF_RECORD_CLASS(ConfBaseProperty, "ConfBaseProperty", &ConfPropertyRule::StaticClass())

bool ConfBaseProperty::MergeField(const WireField& f) {
    switch (f.number) {
    // Starts at 11 because the base already uses tag 1 for the name.
    case 11: return f.ReadMessage(propertyRule_);
    default: return Super::MergeField(f);
    }
}

void ConfBaseProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "PropertyRule", propertyRule_ ? propertyRule_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfEquipSuitEffect, "ConfEquipSuitEffect")

bool ConfEquipSuitEffect::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(occ_);
    case 2: return f.ReadInt32(sex_);
    case 3: return f.ReadInt32(afxId_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitEffect::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occ", std::to_string(occ_));
    AppendField(out, "sex", std::to_string(sex_));
    AppendField(out, "afx_id", std::to_string(afxId_));
}

// The default effect id sits beside the list, apart from the entries for a given occ and sex;
// choosing between them is left to the caller.
ZT_CONF_RECORD_CLASS(ConfEquipSuitEffectList, "ConfEquipSuitEffectList", &ConfEquipSuitEffect::StaticClass())

bool ConfEquipSuitEffectList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(defaultAfxId_);
    case 2: return f.AppendMessage(effect_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitEffectList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "default_afx_id", std::to_string(defaultAfxId_));
    AppendField(out, "effect", list2string(effect_, [](const ConfEquipSuitEffect& e) { return e.ToString(); }));
}

// equipLv_ and equipClass_ start at -1 while the other numbers start at 0, so a row without tags 2
// and 4 prints "-1" for both, distinct from a stored 0.
ZT_CONF_RECORD_CLASS(ConfEquipSuitUnit, "ConfEquipSuitUnit", &ConfEquipBaseProperty::StaticClass(), &ConfEquipSuitEffectList::StaticClass())

bool ConfEquipSuitUnit::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(equipNum_);
    case 2: return f.ReadInt32(equipLv_);
    case 3: return f.ReadInt32(equipStage_);
    case 4: return f.ReadInt32(equipClass_);
    case 5: return f.AppendMessage(property_);
    // Stores the raw key only; turning it into display text waits until condition() is called.
    case 6: return f.ReadString(condition_);
    case 7: return f.ReadMessage(effectList_);
    case 8: return f.ReadInt32(suitId_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuitUnit::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_num", std::to_string(equipNum_));
    AppendField(out, "equip_lv", std::to_string(equipLv_));
    AppendField(out, "equip_stage", std::to_string(equipStage_));
    AppendField(out, "equip_class", std::to_string(equipClass_));
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
    // Goes through condition(), so as with tool_tips_style in ConfEquipClient, printing may
    // resolve the text and fix it for later reads.
    AppendField(out, "condition", condition());
    AppendField(out, "effect_list", effectList_ ? effectList_->ToString() : std::string());
    AppendField(out, "suit_id", std::to_string(suitId_));
}

ZT_CONF_RECORD_CLASS(ConfEquipSuit, "ConfEquipSuit", &ConfEquipSuitUnit::StaticClass())

bool ConfEquipSuit::MergeField(const WireField& f) {
    switch (f.number) {
    // One suit entity gathers its units under this single repeated tag, in the order they are
    // stored.
    case 11: return f.AppendMessage(equipSuit_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSuit::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_suit", list2string(equipSuit_, [](const ConfEquipSuitUnit& e) { return e.ToString(); }));
}

}  // namespace zt
