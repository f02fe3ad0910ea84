/*
 * Fills pet skill and skin records from numbered wire fields and renders the same records as
 * labelled text. MergeField receives one field per call, picks the member by field number and
 * returns the reader's result, while numbers it does not list go on to the base class.
 * AppendFields lets the base write first and then adds the record's own members in a fixed order.
 * Records that hold other records recurse through ToString, so the text of a skin contains the
 * text of its properties and initial skills. The enum helpers serve only this text; the members
 * keep the raw numbers.
 */
#include "config/ConfPetSkill.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

std::string EItemColorName(std::int32_t value) {
    // The generated Name function gives an empty string for a number the enum does not declare, so
    // such a value is printed as its decimal digits instead. If 99 were no member, the result
    // would be "99".
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

std::string EPetSkillSlotTypeName(std::int32_t value) {
    // The test runs on the plain integer, before the cast, so only declared members reach the name
    // lookup.
    if (!pb::EPetSkillSlotType_IsValid(value)) return std::to_string(value);
    return pb::EPetSkillSlotType_Name(static_cast<pb::EPetSkillSlotType>(value));
}

std::string EPetSkillTypeName(std::int32_t value) {
    if (!pb::EPetSkillType_IsValid(value)) return std::to_string(value);
    return pb::EPetSkillType_Name(static_cast<pb::EPetSkillType>(value));
}

std::string EPropertyTypeName(std::int32_t value) {
    if (!pb::EPropertyType_IsValid(value)) return std::to_string(value);
    return pb::EPropertyType_Name(static_cast<pb::EPropertyType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfPetSkillFamily, "ConfPetSkillFamily")

bool ConfPetSkillFamily::MergeField(const WireField& f) {
    switch (f.number) {
    // The whole vector is handed to the reader because this field is a list; the scalar fields of
    // other records use the Read calls instead.
    case 1: return f.AppendInt32s(bookId_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkillFamily::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "book_id", list2string(bookId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfPetSkillSlot, "ConfPetSkillSlot")

bool ConfPetSkillSlot::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(slotId_);
    // The slot type is stored without a range check, so a number unknown to the enum survives
    // loading and shows up as digits in the text.
    case 2: return f.ReadInt32(slotType_);
    case 3: return f.ReadInt32(unlockJie_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkillSlot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "slot_id", std::to_string(slotId_));
    AppendField(out, "slot_type", EPetSkillSlotTypeName(slotType_));
    AppendField(out, "unlock_jie", std::to_string(unlockJie_));
}

// The classes after the name are the record types held by the two message fields. Keep the list in
// step when a message field of another type is added.
ZT_CONF_RECORD_CLASS(ConfPetSkill, "ConfPetSkill", &ConfPetSkillSlot::StaticClass(), &ConfPetSkillFamily::StaticClass())

bool ConfPetSkill::MergeField(const WireField& f) {
    switch (f.number) {
    // Slots form a list and the family is a single optional record, hence an Append call here and
    // a Read call for field 13.
    case 12: return f.AppendMessage(skillSlot_);
    case 13: return f.ReadMessage(skillFamily_);
    // Field 11 has no case, so it takes this path to the base together with the base's own fields.
    default: return Super::MergeField(f);
    }
}

void ConfPetSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_slot", list2string(skillSlot_, [](const ConfPetSkillSlot& e) { return e.ToString(); }));
    // The family must be tested before it is dereferenced; a row without one still gets the label,
    // with empty text as its value.
    AppendField(out, "skill_family", skillFamily_ ? skillFamily_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfPetInitSkill, "ConfPetInitSkill")

bool ConfPetInitSkill::MergeField(const WireField& f) {
    switch (f.number) {
    // When this field never arrives, the member keeps its default of 1, not 0 as in the
    // neighbouring integers, so the text then shows the name or digits for 1.
    case 1: return f.ReadInt32(skillType_);
    case 2: return f.ReadInt32(initSkillId_);
    case 3: return f.ReadInt32(initSkillLv_);
    default: return Super::MergeField(f);
    }
}

void ConfPetInitSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skill_type", EPetSkillTypeName(skillType_));
    AppendField(out, "init_skill_id", std::to_string(initSkillId_));
    AppendField(out, "init_skill_lv", std::to_string(initSkillLv_));
}

ZT_CONF_RECORD_CLASS(ConfPetSkinProperty, "ConfPetSkinProperty")

bool ConfPetSkinProperty::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(propertyType_);
    case 2: return f.ReadInt32(propertyValue_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkinProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_type", EPropertyTypeName(propertyType_));
    AppendField(out, "property_value", std::to_string(propertyValue_));
}

ZT_CONF_RECORD_CLASS(ConfPetSkin, "ConfPetSkin", &ConfPetSkinProperty::StaticClass(), &ConfPetInitSkill::StaticClass())

bool ConfPetSkin::MergeField(const WireField& f) {
    switch (f.number) {
    // The record's own numbers start at 12, while the base takes 1 and 2. A case added here with a
    // base number would keep that field from reaching the base.
    case 12: return f.ReadString(name_);
    case 13: return f.ReadInt32(expiration_);
    case 14: return f.ReadString(des_);
    case 15: return f.ReadString(unlockCondAll_);
    case 16: return f.ReadString(iconId_);
    case 17: return f.ReadInt32(suitId_);
    case 18: return f.ReadString(consume_);
    case 19: return f.ReadInt32(skinClass_);
    // The same property record is field 20 here but field 14 in ConfPetSkinSuit, so the two
    // switches cannot share their numbers.
    case 20: return f.AppendMessage(propertyUp_);
    case 21: return f.AppendMessage(initSkill_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkin::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "expiration", std::to_string(expiration_));
    AppendField(out, "des", des_);
    AppendField(out, "unlock_cond_all", unlockCondAll_);
    AppendField(out, "icon_id", iconId_);
    AppendField(out, "suit_id", std::to_string(suitId_));
    AppendField(out, "consume", consume_);
    // The label says class, but the number is looked up in the item colour enum, the same enum
    // that skin_class_enum() casts to.
    AppendField(out, "skin_class", EItemColorName(skinClass_));
    AppendField(out, "property_up", list2string(propertyUp_, [](const ConfPetSkinProperty& e) { return e.ToString(); }));
    AppendField(out, "init_skill", list2string(initSkill_, [](const ConfPetInitSkill& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetSkinGroup, "ConfPetSkinGroup")

bool ConfPetSkinGroup::MergeField(const WireField& f) {
    switch (f.number) {
    // The skin ids are field 11 in this record and field 15 in ConfPetSkinSuit, although both are
    // labelled skin_id in the text.
    case 11: return f.AppendInt32s(skinId_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkinGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skin_id", list2string(skinId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfPetSkinSuit, "ConfPetSkinSuit", &ConfPetSkinProperty::StaticClass())

bool ConfPetSkinSuit::MergeField(const WireField& f) {
    switch (f.number) {
    case 12: return f.ReadString(name_);
    case 13: return f.ReadString(des_);
    case 14: return f.AppendMessage(propertyUp_);
    case 15: return f.AppendInt32s(skinId_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkinSuit::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "des", des_);
    // Each element prints itself through ToString, so a member added to ConfPetSkinProperty
    // appears in both skin and suit text without a change here.
    AppendField(out, "property_up", list2string(propertyUp_, [](const ConfPetSkinProperty& e) { return e.ToString(); }));
    AppendField(out, "skin_id", list2string(skinId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfPetSkinSuitGroup, "ConfPetSkinSuitGroup")

bool ConfPetSkinSuitGroup::MergeField(const WireField& f) {
    switch (f.number) {
    // These are plain suit ids; nothing here checks that a suit with such an id exists or that an
    // id occurs only once.
    case 11: return f.AppendInt32s(suitId_);
    default: return Super::MergeField(f);
    }
}

void ConfPetSkinSuitGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "suit_id", list2string(suitId_, [](std::int32_t e) { return std::to_string(e); }));
}

}  // namespace zt
