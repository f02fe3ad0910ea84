/*
 * Implements loading and text output for the effect, buff and transformation records. Each
 * MergeField switches on the tag number, hands the matching member to a WireField reader and
 * returns that reader's result, and a tag without a case goes to the base class. Each AppendFields
 * lets the base write first and then adds label and value pairs in a fixed order. The two methods
 * are kept in step by hand, so a new member needs a case in one and a line in the other.
 */
#include "config/ConfFlyAnimationFxSet.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// The string repeats the class name by hand, so renaming the class means changing both arguments.
ZT_CONF_RECORD_CLASS(ConfFlyAnimationFxSet, "ConfFlyAnimationFxSet")

bool ConfFlyAnimationFxSet::MergeField(const WireField& f) {
    // Tags 13, 15 and 16 have no case, so they take the default branch just as the base tags 1 and
    // 2 do.
    switch (f.number) {
    case 11: return f.ReadInt32(flyType_);
    case 12: return f.ReadInt32(onlyPlayForMainTarget_);
    case 14: return f.ReadInt32(animationFxSetID_);
    // The reader has to fit the member's type: this is a float between integer fields, so it uses
    // ReadFloat.
    case 17: return f.ReadFloat(speed_);
    case 18: return f.ReadInt32(targetStickMode_);
    case 19: return f.ReadInt32(targetStickBone_);
    // Passes the whole vector, because this tag carries a list of floats and not a single value.
    case 20: return f.AppendFloats(targetStickOffestPos_);
    case 21: return f.ReadFloat(parabolaHeight_);
    // Needed for the row id and sheet type, whose tags 1 and 2 belong to the base. Returning false
    // here instead would stop them from reaching it.
    default: return Super::MergeField(f);
    }
}

void ConfFlyAnimationFxSet::AppendFields(std::string& out) const {
    // Called first so that the base members come before the ones of this class in the text.
    Super::AppendFields(out);
    AppendField(out, "flyType", std::to_string(flyType_));
    AppendField(out, "onlyPlayForMainTarget", std::to_string(onlyPlayForMainTarget_));
    AppendField(out, "animationFxSetID", std::to_string(animationFxSetID_));
    // fmt gives the shortest form that reads back as the same float, so 1.5 prints as 1.5, where
    // std::to_string would print 1.500000.
    AppendField(out, "speed", fmt::format("{}", speed_));
    AppendField(out, "targetStickMode", std::to_string(targetStickMode_));
    AppendField(out, "targetStickBone", std::to_string(targetStickBone_));
    // The label has the leading underscore of the accessor. The lambda formats one element at a
    // time, in the same short form as the single floats.
    AppendField(out, "_targetStickOffestPos", list2string(targetStickOffestPos_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "parabolaHeight", fmt::format("{}", parabolaHeight_));
}

ZT_CONF_RECORD_CLASS(ConfEffect, "ConfEffect")

bool ConfEffect::MergeField(const WireField& f) {
    // Tag numbers count per record: 11 is a string here but an integer in ConfFlyAnimationFxSet,
    // so cases can't be copied between the two without checking the types.
    switch (f.number) {
    case 11: return f.ReadString(fxName_);
    case 12: return f.ReadInt32(fxRepeatMode_);
    case 13: return f.ReadFloat(fxPlayDelay_);
    case 14: return f.ReadInt32(fxHideOnLQDevice_);
    case 15: return f.ReadInt32(fxType_);
    case 16: return f.ReadInt32(fxStickMode_);
    case 17: return f.ReadInt32(fxStickBone_);
    case 18: return f.AppendFloats(fxStickOffestPos_);
    case 19: return f.ReadFloat(deleteDelay_);
    default: return Super::MergeField(f);
    }
}

void ConfEffect::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Labels are separate literals and don't follow the accessor spelling: fx_name() prints as
    // fx_Name, while fx_type() prints as fx_type. Anything that searches the text has to use the
    // label.
    AppendField(out, "fx_Name", fxName_);
    AppendField(out, "fx_RepeatMode", std::to_string(fxRepeatMode_));
    AppendField(out, "fx_PlayDelay", fmt::format("{}", fxPlayDelay_));
    AppendField(out, "fx_HideOnLQDevice", std::to_string(fxHideOnLQDevice_));
    AppendField(out, "fx_type", std::to_string(fxType_));
    AppendField(out, "fx_StickMode", std::to_string(fxStickMode_));
    AppendField(out, "fx_StickBone", std::to_string(fxStickBone_));
    AppendField(out, "_fx_StickOffestPos", list2string(fxStickOffestPos_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "deleteDelay", fmt::format("{}", deleteDelay_));
}

ZT_CONF_RECORD_CLASS(ConfBuff, "ConfBuff")

bool ConfBuff::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(buffStatus_);
    case 12: return f.ReadInt32(buffShowId_);
    case 13: return f.ReadInt32(endState_);
    case 14: return f.ReadInt32(buffRemoveId_);
    case 15: return f.ReadInt32(buffUiShow_);
    case 16: return f.ReadInt32(buffTypeEx_);
    case 17: return f.ReadString(iconName_);
    // Stores the raw key only. No text is resolved while loading; that waits for the first
    // buff_name() call.
    case 18: return f.ReadString(buffName_);
    case 19: return f.ReadString(buffDes_);
    case 20: return f.ReadInt32(transformerId_);
    case 21: return f.ReadInt32(accordRemove_);
    case 22: return f.ReadFloat(changeScale_);
    case 23: return f.ReadFloat(changeRange_);
    case 24: return f.ReadInt32(changeSkillId_);
    default: return Super::MergeField(f);
    }
}

void ConfBuff::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "buff_status", std::to_string(buffStatus_));
    AppendField(out, "buff_show_id", std::to_string(buffShowId_));
    AppendField(out, "end_state", std::to_string(endState_));
    AppendField(out, "buff_remove_id", std::to_string(buffRemoveId_));
    AppendField(out, "buff_ui_show", std::to_string(buffUiShow_));
    AppendField(out, "buff_type_ex", std::to_string(buffTypeEx_));
    AppendField(out, "icon_name", iconName_);
    // Prints the resolved text, not the raw key. Because a successful read is kept, writing out a
    // row can fix its text: a key set after that no longer changes what buff_name() returns. The
    // description on the next line behaves the same way.
    AppendField(out, "buff_name", buff_name());
    AppendField(out, "buff_des", buff_des());
    AppendField(out, "transformer_id", std::to_string(transformerId_));
    AppendField(out, "accord_remove", std::to_string(accordRemove_));
    AppendField(out, "change_scale", fmt::format("{}", changeScale_));
    AppendField(out, "change_range", fmt::format("{}", changeRange_));
    AppendField(out, "change_skill_id", std::to_string(changeSkillId_));
}

ZT_CONF_RECORD_CLASS(ConfBuffTargetAction, "ConfBuffTargetAction")

bool ConfBuffTargetAction::MergeField(const WireField& f) {
    // Numbering starts at 1 because the base is ConfRecord and not the sheet base, so no id or
    // sheet type tags have to be left free.
    switch (f.number) {
    case 1: return f.ReadInt32(actionType_);
    case 2: return f.ReadInt32(param1_);
    case 3: return f.ReadInt32(param2_);
    case 4: return f.ReadInt32(param3_);
    case 5: return f.ReadInt32(param4_);
    case 6: return f.ReadInt32(param5_);
    default: return Super::MergeField(f);
    }
}

void ConfBuffTargetAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "action_type", std::to_string(actionType_));
    AppendField(out, "param1", std::to_string(param1_));
    AppendField(out, "param2", std::to_string(param2_));
    AppendField(out, "param3", std::to_string(param3_));
    AppendField(out, "param4", std::to_string(param4_));
    AppendField(out, "param5", std::to_string(param5_));
}

ZT_CONF_RECORD_CLASS(ConfFashionInfo, "ConfFashionInfo")

bool ConfFashionInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(confFashionId_);
    // The list counterpart of ReadInt32: the vector receives the values of tag 2, and their order
    // is the order in which they print.
    case 2: return f.AppendInt32s(colorIdList_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "conf_fashion_id", std::to_string(confFashionId_));
    // The lambda is needed because std::to_string is an overloaded name and can't be passed
    // directly as the formatter.
    AppendField(out, "color_id_list", list2string(colorIdList_, [](std::int32_t e) { return std::to_string(e); }));
}

// The extra argument names the class of the nested record used in body_list. Records here that
// hold just numbers, strings or plain lists pass none.
ZT_CONF_RECORD_CLASS(ConfClientTransformInfo, "ConfClientTransformInfo", &ConfFashionInfo::StaticClass())

bool ConfClientTransformInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(transformType_);
    case 2: return f.ReadInt32(npcId_);
    case 3: return f.ReadInt32(occ_);
    case 4: return f.ReadInt32(sex_);
    // Tag 5 holds nested ConfFashionInfo records. Their own tags 1 and 2 belong to
    // ConfFashionInfo::MergeField, so they don't collide with tags 1 and 2 of this switch.
    case 5: return f.AppendMessage(bodyList_);
    case 6: return f.ReadBool(hasWeapon_);
    default: return Super::MergeField(f);
    }
}

void ConfClientTransformInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "transform_type", std::to_string(transformType_));
    AppendField(out, "npc_id", std::to_string(npcId_));
    AppendField(out, "occ", std::to_string(occ_));
    AppendField(out, "sex", std::to_string(sex_));
    // Each element is turned into text by its own ToString, so a member added to ConfFashionInfo
    // needs no change here.
    AppendField(out, "body_list", list2string(bodyList_, [](const ConfFashionInfo& e) { return e.ToString(); }));
    // Spelled out because std::to_string would turn the bool into 1 or 0.
    AppendField(out, "has_weapon", hasWeapon_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfBuffSkill, "ConfBuffSkill")

bool ConfBuffSkill::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(skillid_);
    case 2: return f.ReadInt32(skilllv_);
    case 3: return f.ReadInt32(runeid_);
    case 4: return f.ReadInt32(runelv_);
    default: return Super::MergeField(f);
    }
}

void ConfBuffSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "skillid", std::to_string(skillid_));
    AppendField(out, "skilllv", std::to_string(skilllv_));
    AppendField(out, "runeid", std::to_string(runeid_));
    AppendField(out, "runelv", std::to_string(runelv_));
}

// Follows the same pattern as ConfClientTransformInfo, naming the element class of the skill list.
ZT_CONF_RECORD_CLASS(ConfBuffSkillList, "ConfBuffSkillList", &ConfBuffSkill::StaticClass())

bool ConfBuffSkillList::MergeField(const WireField& f) {
    switch (f.number) {
    // The only tag of this record, so any other number goes straight to the base.
    case 1: return f.AppendMessage(skill_);
    default: return Super::MergeField(f);
    }
}

void ConfBuffSkillList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Elements print in stored order.
    AppendField(out, "skill", list2string(skill_, [](const ConfBuffSkill& e) { return e.ToString(); }));
}

}  // namespace zt
