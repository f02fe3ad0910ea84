/*
 * Reads pet configuration rows from numbered wire fields and renders them as labelled text. Each
 * record's MergeField maps a field number to one member and passes unknown numbers to its base,
 * while AppendFields lets the base write first and then adds its own values. Nested rows print
 * through their own ToString(), so a ConfPet brings in its ConfPetJie rows, which bring in
 * ConfZiZhiRand and the records below it. A new field needs a member, a case and an append line,
 * and a newly held record type also belongs in the class macro's list.
 */
#include "config/ConfPet.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Falls back to the decimal number when the value names no EItemColor member, because protobuf's
// generated EItemColor_Name yields an empty string for such a value and the number would be lost
// from the text.
std::string EItemColorName(std::int32_t value) {
    if (!pb::EItemColor_IsValid(value)) return std::to_string(value);
    return pb::EItemColor_Name(static_cast<pb::EItemColor>(value));
}

// Same fallback for EPropertyType: if -5 is no member, a prop_type of -5 prints as "-5".
std::string EPropertyTypeName(std::int32_t value) {
    if (!pb::EPropertyType_IsValid(value)) return std::to_string(value);
    return pb::EPropertyType_Name(static_cast<pb::EPropertyType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfZiZhiRandSegment, "ConfZiZhiRandSegment")

bool ConfZiZhiRandSegment::MergeField(const WireField& f) {
    // The reader's bool is returned unchanged, so the caller sees exactly what ReadInt32 reported
    // for this field.
    switch (f.number) {
    case 1: return f.ReadInt32(ratio_);
    case 2: return f.ReadInt32(min_);
    case 3: return f.ReadInt32(max_);
    default: return Super::MergeField(f);
    }
}

void ConfZiZhiRandSegment::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "ratio", std::to_string(ratio_));
    AppendField(out, "min", std::to_string(min_));
    AppendField(out, "max", std::to_string(max_));
}

ZT_CONF_RECORD_CLASS(ConfZiZhiRandFun, "ConfZiZhiRandFun", &ConfZiZhiRandSegment::StaticClass())

bool ConfZiZhiRandFun::MergeField(const WireField& f) {
    switch (f.number) {
    // This number is the wire contract. Moving it to 1 would send the segments of existing rows to
    // the default branch.
    case 11: return f.AppendMessage(segment_);
    default: return Super::MergeField(f);
    }
}

void ConfZiZhiRandFun::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "segment", list2string(segment_, [](const ConfZiZhiRandSegment& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfZiZhiRand, "ConfZiZhiRand", &ConfZiZhiRandFun::StaticClass())

bool ConfZiZhiRand::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(propType_);
    // Read as a single message into an optional, unlike the vector fields, so randFun_ stays empty
    // while no tag 2 turns up.
    case 2: return f.ReadMessage(randFun_);
    default: return Super::MergeField(f);
    }
}

void ConfZiZhiRand::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "prop_type", EPropertyTypeName(propType_));
    // The test is needed because dereferencing an empty optional is undefined behaviour. A row
    // without the message passes an empty string under the label.
    AppendField(out, "rand_fun", randFun_ ? randFun_->ToString() : std::string());
}

// Only the directly held record types are listed. ConfZiZhiRandFun and ConfZiZhiRandSegment are
// named by the records that hold them.
ZT_CONF_RECORD_CLASS(ConfPetJie, "ConfPetJie", &ConfBasicProperty::StaticClass(), &ConfZiZhiRand::StaticClass())

bool ConfPetJie::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(jieLv_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(effectId_);
    case 4: return f.ReadString(awardSkill_);
    case 5: return f.ReadString(awardWaixing_);
    case 6: return f.ReadString(trainConsume_);
    case 7: return f.ReadInt32(jieClass_);
    // The numbers jump from 7 to 11, so a field numbered 8, 9 or 10 goes to the base like any
    // other unknown one.
    case 11: return f.AppendMessage(propertyUp_);
    case 12: return f.AppendMessage(ziZhiRand_);
    default: return Super::MergeField(f);
    }
}

void ConfPetJie::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "jie_lv", std::to_string(jieLv_));
    AppendField(out, "name", name_);
    AppendField(out, "effect_id", std::to_string(effectId_));
    AppendField(out, "award_skill", awardSkill_);
    AppendField(out, "award_waixing", awardWaixing_);
    AppendField(out, "train_consume", trainConsume_);
    // A row that never carried tag 7 prints whatever EItemColor calls 2, since that is the
    // member's default.
    AppendField(out, "jie_class", EItemColorName(jieClass_));
    AppendField(out, "property_up", list2string(propertyUp_, [](const ConfBasicProperty& e) { return e.ToString(); }));
    AppendField(out, "zi_zhi_rand", list2string(ziZhiRand_, [](const ConfZiZhiRand& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPet, "ConfPet", &ConfPetJie::StaticClass())

bool ConfPet::MergeField(const WireField& f) {
    switch (f.number) {
    // Own numbers start at 12 because lower ones must reach the base through the default branch. A
    // case for 1 or 2 here would take the sheet fields away from PBIEntitySheet.
    case 12: return f.ReadString(name_);
    case 13: return f.ReadInt32(appearanceId_);
    case 14: return f.ReadInt32(maxJie_);
    case 15: return f.AppendMessage(jie_);
    default: return Super::MergeField(f);
    }
}

void ConfPet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "appearance_id", std::to_string(appearanceId_));
    AppendField(out, "max_jie", std::to_string(maxJie_));
    // Each level expands the next, so the text can nest five records deep: pet, jie, zi_zhi_rand,
    // rand_fun, segment.
    AppendField(out, "jie", list2string(jie_, [](const ConfPetJie& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetLvPropertyUpAll, "ConfPetLvPropertyUpAll", &ConfBasicProperty::StaticClass())

bool ConfPetLvPropertyUpAll::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(lvPropertyUp_);
    default: return Super::MergeField(f);
    }
}

void ConfPetLvPropertyUpAll::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "lv_property_up", list2string(lvPropertyUp_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetInitZiZhiAll, "ConfPetInitZiZhiAll", &ConfBasicProperty::StaticClass())

bool ConfPetInitZiZhiAll::MergeField(const WireField& f) {
    switch (f.number) {
    // Has the same wire shape as ConfPetLvPropertyUpAll, tag 1 holding ConfBasicProperty messages,
    // so the bytes alone do not tell the two records apart.
    case 1: return f.AppendMessage(initProperty_);
    default: return Super::MergeField(f);
    }
}

void ConfPetInitZiZhiAll::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "init_property", list2string(initProperty_, [](const ConfBasicProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetJieUpCond, "ConfPetJieUpCond")

bool ConfPetJieUpCond::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(value1_);
    case 3: return f.ReadInt32(value2_);
    case 4: return f.ReadInt32(value3_);
    default: return Super::MergeField(f);
    }
}

void ConfPetJieUpCond::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // There is no enum helper for this type, so it prints as a plain number.
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "value1", std::to_string(value1_));
    AppendField(out, "value2", std::to_string(value2_));
    AppendField(out, "value3", std::to_string(value3_));
}

ZT_CONF_RECORD_CLASS(ConfPetJieUpCondAll, "ConfPetJieUpCondAll", &ConfPetJieUpCond::StaticClass())

bool ConfPetJieUpCondAll::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(jieUpCond_);
    default: return Super::MergeField(f);
    }
}

void ConfPetJieUpCondAll::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "jie_up_cond", list2string(jieUpCond_, [](const ConfPetJieUpCond& e) { return e.ToString(); }));
}

}  // namespace zt
