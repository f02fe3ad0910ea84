/*
 * Decodes and prints three kinds of sheet row, each owning a list of nested records: animation
 * speeds, entity actions and state machines. A row's MergeField hands the list's field to
 * AppendMessage, and the nested record's own MergeField covers the fields inside it. Printing
 * follows the same tree, since a row's AppendFields calls ToString() on its elements. Numbers
 * without a case go to the base class, and base fields are printed ahead of the derived ones.
 */
#include "config/ConfAnimationSpeed.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Takes the raw int32 and not the enum, so unknown numbers stay visible in the text: 2 gives
// "eAudio" and 7 gives "7". The default type of 0 has no member either and prints as "0".
std::string eActionParamsTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "eEffect";
    case 2: return "eAudio";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfAniSpeed, "ConfAniSpeed")

bool ConfAniSpeed::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadFloat(speed_);
    default: return Super::MergeField(f);
    }
}

void ConfAniSpeed::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    // The "{}" format writes the shortest text that reads back as the same float, so 1.5 prints as
    // "1.5", where std::to_string would give "1.500000".
    AppendField(out, "speed", fmt::format("{}", speed_));
}

ZT_CONF_RECORD_CLASS(ConfAnimationSpeed, "ConfAnimationSpeed", &ConfAniSpeed::StaticClass())

bool ConfAnimationSpeed::MergeField(const WireField& f) {
    switch (f.number) {
    // The list sits at 12 in this row and in ConfEntityAction, but at 11 in ConfFSMInfo. A field
    // 11 arriving here goes to the base class.
    case 12: return f.AppendMessage(animation_);
    default: return Super::MergeField(f);
    }
}

void ConfAnimationSpeed::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "Animation", list2string(animation_, [](const ConfAniSpeed& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfActionParams, "ConfActionParams")

bool ConfActionParams::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(value_);
    default: return Super::MergeField(f);
    }
}

void ConfActionParams::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Only the type is turned into a name; the value is printed as a bare number whatever the type
    // says.
    AppendField(out, "type", eActionParamsTypeName(type_));
    AppendField(out, "value", std::to_string(value_));
}

ZT_CONF_RECORD_CLASS(ConfEntityAction, "ConfEntityAction", &ConfActionParams::StaticClass())

bool ConfEntityAction::MergeField(const WireField& f) {
    switch (f.number) {
    case 12: return f.AppendMessage(actionList_);
    default: return Super::MergeField(f);
    }
}

void ConfEntityAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "actionList", list2string(actionList_, [](const ConfActionParams& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFSMStateInfo, "ConfFSMStateInfo")

bool ConfFSMStateInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbering starts at 1 because this record derives from ConfRecord directly, while the sheet
    // rows leave 1 and 2 to PBIEntitySheet.
    case 1: return f.ReadInt32(stateType_);
    case 2: return f.ReadString(animation_);
    case 3: return f.ReadString(audio_);
    case 4: return f.ReadInt32(nextStateType_);
    case 5: return f.ReadInt32(levelType_);
    case 6: return f.ReadInt32(level_);
    case 7: return f.ReadBool(allowBrk_);
    case 8: return f.ReadInt32(allowMoveType_);
    case 9: return f.ReadInt32(randomWeight_);
    // One of two repeated fields in this record, the other being 14; the remaining cases read into
    // a single member.
    case 10: return f.AppendInt32s(optionalStateType_);
    case 11: return f.ReadInt32(crossFadeTime_);
    case 12: return f.ReadString(mountAnimation_);
    case 13: return f.ReadString(audioName_);
    case 14: return f.AppendString(rideAnimations_);
    case 15: return f.ReadInt32(loopTimes_);
    default: return Super::MergeField(f);
    }
}

void ConfFSMStateInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "stateType", std::to_string(stateType_));
    AppendField(out, "animation", animation_);
    AppendField(out, "audio", audio_);
    AppendField(out, "nextStateType", std::to_string(nextStateType_));
    AppendField(out, "levelType", std::to_string(levelType_));
    AppendField(out, "level", std::to_string(level_));
    // Written out as a word because std::to_string on a bool would give "1" or "0".
    AppendField(out, "allowBrk", allowBrk_ ? "true" : "false");
    AppendField(out, "allowMoveType", std::to_string(allowMoveType_));
    AppendField(out, "randomWeight", std::to_string(randomWeight_));
    AppendField(out, "optionalStateType", list2string(optionalStateType_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "crossFadeTime", std::to_string(crossFadeTime_));
    AppendField(out, "mount_animation", mountAnimation_);
    AppendField(out, "audioName", audioName_);
    // The elements are already strings, so the formatter returns them unchanged; it is there
    // because list2string takes one.
    AppendField(out, "ride_animations", list2string(rideAnimations_, [](const std::string& e) { return e; }));
    AppendField(out, "loopTimes", std::to_string(loopTimes_));
}

ZT_CONF_RECORD_CLASS(ConfFSMInfo, "ConfFSMInfo", &ConfFSMStateInfo::StaticClass())

bool ConfFSMInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(stateList_);
    default: return Super::MergeField(f);
    }
}

void ConfFSMInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "stateList", list2string(stateList_, [](const ConfFSMStateInfo& e) { return e.ToString(); }));
}

}  // namespace zt
