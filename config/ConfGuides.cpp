/*
 * Fills guide records from numbered wire fields and renders them as text. Data nests as
 * ConfGuides, ConfGuide, ConfGuideStep: the two outer levels append the records below them while
 * merging, and call ToString on each one while printing. Every record pairs a MergeField switch
 * with an AppendFields list, so a new field needs an entry in both to be loaded and shown. Merging
 * tries the record's own numbers before the base, whereas printing puts the base's fields first.
 * Enumerated values stay plain integers in the records and become names only when printed.
 */
#include "config/ConfGuides.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

std::string ETriggerTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "task_accept";
    case 2: return "task_completed";
    case 3: return "task_commited";
    case 4: return "level";
    case 5: return "item";
    // Here "invalid" is a real member stored as 6; a number without a case, such as 11, comes out
    // as "11" instead.
    case 6: return "invalid";
    case 7: return "firstcopy";
    case 8: return "cinema";
    case 9: return "hud_trigger";
    case 10: return "hp_change";
    default: return std::to_string(value);
    }
}

std::string EStepTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "force_type";
    case 2: return "no_force_type";
    // A step starts with stepType_ at 0, which no member uses, so a step type that was never set
    // prints as "0".
    default: return std::to_string(value);
    }
}

std::string EAutoSkipTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "no_auto_skip";
    case 2: return "check_pet_skip_step";
    case 3: return "check_fight_skip_step";
    case 4: return "check_mount_skip_step";
    case 5: return "next_step_skip_step";
    default: return std::to_string(value);
    }
}

std::string ETouchTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "click";
    case 2: return "doubleclick";
    case 3: return "drag";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfGuideStep, "ConfGuideStep")

bool ConfGuideStep::MergeField(const WireField& f) {
    // A number claimed here never reaches Super, so reusing one that the base handles would hide
    // the base's field.
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadBool(isKeyStep_);
    case 3: return f.ReadString(guideTargetId_);
    case 4: return f.ReadString(guideTargetPanelId_);
    case 5: return f.ReadString(effect_);
    case 6: return f.AppendFloats(effectPosition_);
    case 7: return f.ReadBool(isShowHand_);
    case 8: return f.AppendFloats(handPosition_);
    case 9: return f.ReadInt32(handType_);
    case 10: return f.ReadBool(isShowTalk_);
    case 11: return f.AppendFloats(talkPosition_);
    case 12: return f.ReadString(talkText_);
    case 13: return f.ReadString(sound_);
    case 14: return f.ReadString(info_);
    case 15: return f.AppendFloats(handRotation_);
    case 16: return f.AppendFloats(triggerPos_);
    case 17: return f.ReadFloat(triggerRadius_);
    case 18: return f.ReadString(animName_);
    case 19: return f.ReadInt32(autoSkipStep_);
    case 20: return f.ReadInt32(touchType_);
    case 21: return f.ReadInt32(stepType_);
    case 22: return f.ReadInt32(audio_);
    default: return Super::MergeField(f);
    }
}

void ConfGuideStep::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "is_key_step", isKeyStep_ ? "true" : "false");
    AppendField(out, "guide_target_id", guideTargetId_);
    AppendField(out, "guide_target_panel_id", guideTargetPanelId_);
    AppendField(out, "effect", effect_);
    // fmt prints the shortest text that reads back to the same float: 0.1f gives "0.1", where
    // std::to_string would give "0.100000".
    AppendField(out, "_effect_position", list2string(effectPosition_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "is_show_hand", isShowHand_ ? "true" : "false");
    AppendField(out, "_hand_position", list2string(handPosition_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "hand_type", std::to_string(handType_));
    AppendField(out, "is_show_talk", isShowTalk_ ? "true" : "false");
    AppendField(out, "_talk_position", list2string(talkPosition_, [](float e) { return fmt::format("{}", e); }));
    // The accessor is used in place of talkText_, so the dump shows resolved text and not the raw
    // key. A successful lookup is kept, so printing a step can fix its text before a later
    // set_talk_text.
    AppendField(out, "talk_text", talk_text());
    AppendField(out, "sound", sound_);
    AppendField(out, "info", info_);
    AppendField(out, "_hand_rotation", list2string(handRotation_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "_trigger_pos", list2string(triggerPos_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "trigger_radius", fmt::format("{}", triggerRadius_));
    AppendField(out, "anim_name", animName_);
    AppendField(out, "auto_skip_step", EAutoSkipTypeName(autoSkipStep_));
    AppendField(out, "touch_type", ETouchTypeName(touchType_));
    AppendField(out, "step_type", EStepTypeName(stepType_));
    AppendField(out, "audio", std::to_string(audio_));
}

// The extra argument is the class of the records held in step_, the one nested record type of a
// guide.
ZT_CONF_RECORD_CLASS(ConfGuide, "ConfGuide", &ConfGuideStep::StaticClass())

bool ConfGuide::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(info_);
    case 3: return f.ReadBool(isSkip_);
    case 4: return f.ReadFloat(skipDelayTime_);
    case 5: return f.ReadInt32(priority_);
    case 6: return f.AppendMessage(step_);
    case 7: return f.ReadInt32(triggerValue_);
    case 8: return f.ReadInt32(triggerType_);
    default: return Super::MergeField(f);
    }
}

void ConfGuide::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "info", info_);
    AppendField(out, "is_skip", isSkip_ ? "true" : "false");
    AppendField(out, "skip_delay_time", fmt::format("{}", skipDelayTime_));
    AppendField(out, "priority", std::to_string(priority_));
    // Each step is printed in full, so dumping a guide also looks up the talk text of all its
    // steps.
    AppendField(out, "step", list2string(step_, [](const ConfGuideStep& e) { return e.ToString(); }));
    AppendField(out, "trigger_value", std::to_string(triggerValue_));
    AppendField(out, "trigger_type", ETriggerTypeName(triggerType_));
}

ZT_CONF_RECORD_CLASS(ConfGuides, "ConfGuides", &ConfGuide::StaticClass())

bool ConfGuides::MergeField(const WireField& f) {
    switch (f.number) {
    // Tag 1 belongs to the base, which reads the name, so it must keep falling through to the
    // default case.
    case 11: return f.AppendMessage(guide_);
    default: return Super::MergeField(f);
    }
}

void ConfGuides::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "guide", list2string(guide_, [](const ConfGuide& e) { return e.ToString(); }));
}

}  // namespace zt
