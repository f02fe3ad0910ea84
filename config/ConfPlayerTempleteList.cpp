/*
 * Decodes player template, transformation, state effect and part colour records from numbered wire
 * fields, and prints them as labelled text. The records form a tree: a template list holds
 * templates, which hold gender rows, and each level passes message fields down to the nested type.
 * MergeField handles one field per call and leaves unlisted numbers to the base, while
 * AppendFields prints the base part first and then reaches nested records through ToString. Absent
 * optional records are printed as a label with empty text.
 */
#include "config/ConfPlayerTempleteList.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// A byte field keeps the low eight bits of the stored varint.
bool ReadByte(const WireField& f, std::uint8_t& out) {
    // This has no initial value, so it may be read only after ReadUInt32 has reported success.
    std::uint32_t v;
    // On failure the caller's byte stays as it was, and the false result travels up through
    // MergeField.
    if (!f.ReadUInt32(v)) return false;
    // The narrowing is modulo 256 and raises no error: a stored 258 becomes 2, and a stored 256
    // becomes 0.
    out = static_cast<std::uint8_t>(v);
    return true;
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfPlayerGenderInfo, "ConfPlayerGenderInfo", &ConfCreateClientInfo::StaticClass())

bool ConfPlayerGenderInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The member is one byte wide and cannot be bound to the int32 reader used for the ids below,
    // so it goes through the local helper.
    case 1: return ReadByte(f, gender_);
    case 2: return f.ReadInt32(faceId_);
    case 3: return f.ReadInt32(avatarId_);
    case 4: return f.ReadInt32(zoneEffectId_);
    case 11: return f.ReadString(boneInfo_);
    case 14: return f.ReadString(animator_);
    // The numbers have gaps (4 to 11, 14 to 51), and any number inside a gap goes to the base
    // class.
    case 51: return f.ReadMessage(createInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerGenderInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Widening to unsigned makes it plain that the byte is printed as a number, not as a
    // character: 65 gives "65", not "A".
    AppendField(out, "gender", std::to_string(unsigned{gender_}));
    AppendField(out, "face_id", std::to_string(faceId_));
    AppendField(out, "avatar_id", std::to_string(avatarId_));
    // The labels are literals, independent of the C++ names: this one is zoneEffectId while the
    // accessor is zoneeffectid. Renaming a member leaves the text unchanged.
    AppendField(out, "zoneEffectId", std::to_string(zoneEffectId_));
    AppendField(out, "bone_info", boneInfo_);
    AppendField(out, "animator", animator_);
    AppendField(out, "create_info", createInfo_ ? createInfo_->ToString() : std::string());
}

// The three classes after the name are those of the message fields 10, 11 and 12; scalar fields
// add nothing to this list.
ZT_CONF_RECORD_CLASS(ConfPlayerTemplete, "ConfPlayerTemplete", &ConfCharacterClientInfo::StaticClass(), &ConfPlayerGenderInfo::StaticClass(), &ConfPreloadAnimation::StaticClass())

bool ConfPlayerTemplete::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return ReadByte(f, occupation_);
    // The coordinates are read as a float list of whatever length arrives. The count is not
    // checked here but in position(), when the vector is asked for.
    case 2: return f.AppendFloats(position_);
    case 3: return f.ReadFloat(runSpeed_);
    case 4: return f.ReadString(occupationIcon_);
    case 5: return f.ReadString(pugongIcon_);
    case 6: return f.ReadBool(weaponElement_);
    case 10: return f.ReadMessage(clientInfo_);
    case 11: return f.AppendMessage(genders_);
    case 12: return f.AppendMessage(animation_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerTemplete::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occupation", std::to_string(unsigned{occupation_}));
    // This prints the converted vector, not the stored list. A row with two or four floats
    // therefore shows the zero vector here, while _position() still returns the floats themselves.
    AppendField(out, "position", position().ToString());
    // fmt prints the shortest digits that read back as the same float, so 5.5 appears as "5.5",
    // where std::to_string would give "5.500000".
    AppendField(out, "runSpeed", fmt::format("{}", runSpeed_));
    AppendField(out, "occupation_icon", occupationIcon_);
    AppendField(out, "pugong_icon", pugongIcon_);
    AppendField(out, "weaponElement", weaponElement_ ? "true" : "false");
    AppendField(out, "clientInfo", clientInfo_ ? clientInfo_->ToString() : std::string());
    AppendField(out, "genders", list2string(genders_, [](const ConfPlayerGenderInfo& e) { return e.ToString(); }));
    AppendField(out, "animation", list2string(animation_, [](const ConfPreloadAnimation& e) { return e.ToString(); }));
}

// ConfInherentFashions is listed once although two fields, 12 and 14, hold a record of that type.
ZT_CONF_RECORD_CLASS(ConfPlayerTempleteList, "ConfPlayerTempleteList", &ConfPlayerTemplete::StaticClass(), &ConfInherentFashions::StaticClass(), &ConfIdlePlayInfo::StaticClass())

bool ConfPlayerTempleteList::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(playerInfo_);
    case 12: return f.ReadMessage(bornFashions_);
    case 13: return f.ReadMessage(idlePlayInfo_);
    // This has the same type as field 12 but fills a separate member, so swapping the two numbers
    // would still compile and would silently exchange the two sets.
    case 14: return f.ReadMessage(createFashions_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerTempleteList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "player_info", list2string(playerInfo_, [](const ConfPlayerTemplete& e) { return e.ToString(); }));
    AppendField(out, "born_fashions", bornFashions_ ? bornFashions_->ToString() : std::string());
    AppendField(out, "idle_play_info", idlePlayInfo_ ? idlePlayInfo_->ToString() : std::string());
    AppendField(out, "create_fashions", createFashions_ ? createFashions_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfTransformation, "ConfTransformation", &ConfCharacterControlInfo::StaticClass())

bool ConfTransformation::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(bone_);
    case 12: return f.ReadString(animator_);
    case 13: return f.ReadInt32(modeId_);
    case 14: return f.ReadInt32(modeColorId_);
    case 15: return f.ReadString(headIcon_);
    case 16: return f.ReadInt32(attachFx_);
    // Numbers 17 to 20 have no case and go to the base.
    case 21: return f.ReadMessage(controlInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfTransformation::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "bone", bone_);
    AppendField(out, "animator", animator_);
    AppendField(out, "modeId", std::to_string(modeId_));
    AppendField(out, "modeColorId", std::to_string(modeColorId_));
    AppendField(out, "headIcon", headIcon_);
    AppendField(out, "attachFx", std::to_string(attachFx_));
    AppendField(out, "controlInfo", controlInfo_ ? controlInfo_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfStateEffect, "ConfStateEffect")

bool ConfStateEffect::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadInt32(stateId_);
    case 3: return f.ReadInt32(water_);
    case 4: return f.ReadInt32(eventStartTime_);
    case 5: return f.ReadInt32(eventLoopInterval_);
    // The two audio lists are filled independently, so they may differ in length, and either may
    // be empty.
    case 6: return f.AppendInt32s(normalAudio_);
    case 7: return f.AppendInt32s(waterAudio_);
    default: return Super::MergeField(f);
    }
}

void ConfStateEffect::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "stateId", std::to_string(stateId_));
    AppendField(out, "water", std::to_string(water_));
    AppendField(out, "eventStartTime", std::to_string(eventStartTime_));
    AppendField(out, "eventLoopInterval", std::to_string(eventLoopInterval_));
    AppendField(out, "normal_audio", list2string(normalAudio_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "water_audio", list2string(waterAudio_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfZoneStateEffect, "ConfZoneStateEffect", &ConfStateEffect::StaticClass())

bool ConfZoneStateEffect::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(stateEffect_);
    default: return Super::MergeField(f);
    }
}

void ConfZoneStateEffect::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "stateEffect", list2string(stateEffect_, [](const ConfStateEffect& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPartColorInfo, "ConfPartColorInfo")

bool ConfPartColorInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The colour arrives as one packed integer and is stored unchanged; it is split into channels
    // only by the accessors in the header.
    case 11: return f.ReadInt32(colorPart1_);
    case 12: return f.ReadInt32(colorPart2_);
    case 13: return f.ReadInt32(colorPart3_);
    default: return Super::MergeField(f);
    }
}

void ConfPartColorInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The text shows the packed integer, not the channels, and the leading underscore matches the
    // raw accessor. Opaque red (255, 0, 0, 255) is 0xFF0000FF and prints as -16776961.
    AppendField(out, "_colorPart1", std::to_string(colorPart1_));
    AppendField(out, "_colorPart2", std::to_string(colorPart2_));
    AppendField(out, "_colorPart3", std::to_string(colorPart3_));
}

}  // namespace zt
