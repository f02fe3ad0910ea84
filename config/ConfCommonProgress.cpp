/*
 * Loads and prints the progress bar, countdown effect and head information records. The two outer
 * rows, ConfCommonProgress and ConfEntityHeadInfoList, pass nested messages to their own record
 * classes, and each class sends tags it does not handle to its base. Two helpers cover what the
 * plain readers and std::to_string do not: narrowing a varint to a byte, and printing an attack
 * type by name. Printing follows the same nesting through ToString.
 */
#include "config/ConfCommonProgress.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// A byte field keeps the low eight bits of the stored varint.
bool ReadByte(const WireField& f, std::uint8_t& out) {
    // Left without a value because it is read only after ReadUInt32 succeeds; on failure the
    // function returns early and out keeps its old value.
    std::uint32_t v;
    if (!f.ReadUInt32(v)) return false;
    // Conversion to an unsigned byte works modulo 256: a stored 300 becomes 44, and 256 becomes 0.
    // An oversized value therefore counts as a successful read.
    out = static_cast<std::uint8_t>(v);
    return true;
}

// The validity test comes first because the generated _Name function has no name to give for an
// unknown number. Such a number is printed in decimal, so it stays visible in the output.
std::string PBCreatureAttackTypeName(std::int32_t value) {
    if (!pb::PBCreatureAttackType_IsValid(value)) return std::to_string(value);
    return pb::PBCreatureAttackType_Name(static_cast<pb::PBCreatureAttackType>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfCountDownEffect, "ConfCountDownEffect")

bool ConfCountDownEffect::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadString(value_);
    default: return Super::MergeField(f);
    }
}

void ConfCountDownEffect::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "value", value_);
}

// ConfProgressData is not declared in this record's own header but comes in through one of the
// headers included there.
ZT_CONF_RECORD_CLASS(ConfCommonProgress, "ConfCommonProgress", &ConfProgressData::StaticClass(), &ConfCountDownEffect::StaticClass())

bool ConfCommonProgress::MergeField(const WireField& f) {
    switch (f.number) {
    // Tags 11 and 13 add to vectors, while tag 12 sets a single string.
    case 11: return f.AppendMessage(data_);
    case 12: return f.ReadString(defaultBkg_);
    case 13: return f.AppendMessage(effect_);
    default: return Super::MergeField(f);
    }
}

void ConfCommonProgress::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "data", list2string(data_, [](const ConfProgressData& e) { return e.ToString(); }));
    AppendField(out, "default_bkg", defaultBkg_);
    AppendField(out, "effect", list2string(effect_, [](const ConfCountDownEffect& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCommonInfo, "ConfCommonInfo")

bool ConfCommonInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Colours are read as plain int32 values; no channel is split out or checked here.
    case 1: return f.ReadInt32(normalColor_);
    case 2: return f.ReadInt32(enemyColor_);
    case 3: return f.ReadInt32(difCampColor_);
    case 4: return f.ReadFloat(hideDistance_);
    case 5: return f.ReadFloat(headIconFactor_);
    case 6: return f.ReadInt32(redNameColor_);
    case 7: return f.ReadInt32(normalCampColor_);
    case 8: return f.ReadInt32(petNormalColor_);
    default: return Super::MergeField(f);
    }
}

void ConfCommonInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Colours print as signed decimals, so a packed colour whose red byte is 0x80 or more shows as
    // negative: 0xFF0000FF prints as -16776961.
    AppendField(out, "_normal_color", std::to_string(normalColor_));
    AppendField(out, "_enemy_color", std::to_string(enemyColor_));
    AppendField(out, "_dif_camp_color", std::to_string(difCampColor_));
    // fmt prints the shortest text that reads back as the same float, so 0.1f gives 0.1, where
    // std::to_string would give 0.100000.
    AppendField(out, "hide_distance", fmt::format("{}", hideDistance_));
    AppendField(out, "head_icon_factor", fmt::format("{}", headIconFactor_));
    AppendField(out, "_red_name_color", std::to_string(redNameColor_));
    AppendField(out, "_normal_camp_color", std::to_string(normalCampColor_));
    AppendField(out, "_pet_normal_color", std::to_string(petNormalColor_));
}

ZT_CONF_RECORD_CLASS(ConfEntityInfo, "ConfEntityInfo")

bool ConfEntityInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(logicEntityType_);
    case 2: return f.ReadInt32(attackType_);
    // Stores only the raw key; the text is looked up later, when str_title() is called.
    case 3: return f.ReadString(strTitle_);
    case 4: return f.ReadString(strIcon_);
    case 5: return f.ReadInt32(templeteIndex_);
    // Tags jump from 5 to 20, and a tag between them goes to the base class.
    case 20: return f.ReadBool(modifiedLabel_);
    case 21: return f.ReadInt32(fontSize_);
    case 22: return f.ReadInt32(defaultColor_);
    case 23: return f.ReadBool(gradient_);
    case 24: return f.ReadInt32(topColor_);
    case 25: return f.ReadInt32(bottomColor_);
    case 26: return f.ReadBool(modifiedEffect_);
    // The member is a uint8_t, which ReadInt32 cannot fill, so this tag goes through the local
    // helper and keeps the low eight bits.
    case 27: return ReadByte(f, effect_);
    case 28: return f.ReadInt32(effectColor_);
    default: return Super::MergeField(f);
    }
}

void ConfEntityInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "logic_entity_type", std::to_string(logicEntityType_));
    AppendField(out, "attack_type", PBCreatureAttackTypeName(attackType_));
    // Prints the resolved text, not the raw key. As str_title() keeps its first successful result,
    // printing a record can be the read that fixes its text.
    AppendField(out, "str_title", str_title());
    AppendField(out, "str_icon", strIcon_);
    AppendField(out, "templete_index", std::to_string(templeteIndex_));
    AppendField(out, "modified_label", modifiedLabel_ ? "true" : "false");
    AppendField(out, "font_size", std::to_string(fontSize_));
    AppendField(out, "_default_color", std::to_string(defaultColor_));
    AppendField(out, "gradient", gradient_ ? "true" : "false");
    AppendField(out, "_top_color", std::to_string(topColor_));
    AppendField(out, "_bottom_color", std::to_string(bottomColor_));
    AppendField(out, "modified_effect", modifiedEffect_ ? "true" : "false");
    // The braces allow only a lossless widening to unsigned, so changing effect_ to a signed type
    // would stop the build here.
    AppendField(out, "effect", std::to_string(unsigned{effect_}));
    AppendField(out, "_effect_color", std::to_string(effectColor_));
}

ZT_CONF_RECORD_CLASS(ConfEntityHeadInfoList, "ConfEntityHeadInfoList", &ConfCommonInfo::StaticClass(), &ConfEntityInfo::StaticClass())

bool ConfEntityHeadInfoList::MergeField(const WireField& f) {
    switch (f.number) {
    // Tags 11 and 12 fill optionals and tag 13 a vector; default_info and the entity_info rows
    // share ConfEntityInfo, so they accept the same tags.
    case 11: return f.ReadMessage(commonInfo_);
    case 12: return f.ReadMessage(defaultInfo_);
    case 13: return f.AppendMessage(entityInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfEntityHeadInfoList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An absent record is passed on as an empty string, which avoids dereferencing an empty
    // optional.
    AppendField(out, "common_info", commonInfo_ ? commonInfo_->ToString() : std::string());
    AppendField(out, "default_info", defaultInfo_ ? defaultInfo_->ToString() : std::string());
    AppendField(out, "entity_info", list2string(entityInfo_, [](const ConfEntityInfo& e) { return e.ToString(); }));
}

}  // namespace zt
