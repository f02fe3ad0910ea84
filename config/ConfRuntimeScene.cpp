/*
 * Implements, for each scene record, how one wire field lands in a member and how the members are
 * written out as named text. MergeField switches on the field number, hands the matching member to
 * a WireField reader and returns that reader's result; a number it does not list goes to the base
 * class. AppendFields lets the base write first, then adds its own fields in a fixed order,
 * turning nested records into text through their ToString(). The class macro, MergeField and
 * AppendFields of a record have to be kept in step with the members declared in the header.
 */
#include "config/ConfRuntimeScene.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

// SceneInfo holds no nested record, so the macro gets just the class and its full name. Records
// that do hold some add a StaticClass() pointer for each nested type.
ZT_CONF_RECORD_CLASS(SceneInfo, "ConfRuntime.SceneInfo")

bool SceneInfo::MergeField(const WireField& f) {
    // Field numbers are local to the class: 2 means expand_id here but hp_percent in ConfPlayerHP.
    // Renumbering a case makes data written under the old number land in another member or fall
    // through to the base.
    switch (f.number) {
    case 1: return f.ReadInt32(mapId_);
    case 2: return f.ReadInt32(expandId_);
    case 3: return f.ReadInt32(aliveTime_);
    case 4: return f.ReadString(luaName_);
    // A number not listed above is left to the base class, and the base's answer becomes the
    // result. Dropping this call would also cut off any field that the base reads itself, which
    // matters most for the records built on PBIEntitySheet.
    default: return Super::MergeField(f);
    }
}

void SceneInfo::AppendFields(std::string& out) const {
    // The base goes first, so inherited fields stand ahead of this class's own in the text. The
    // order after that is the order of these calls, whatever order the fields had on the wire.
    Super::AppendFields(out);
    AppendField(out, "map_id", std::to_string(mapId_));
    AppendField(out, "expand_id", std::to_string(expandId_));
    AppendField(out, "alive_time", std::to_string(aliveTime_));
    AppendField(out, "lua_name", luaName_);
}

// The extra argument is the class of the nested record that scene_info holds. A new nested record
// type in ConfScene needs its class added here as well.
ZT_CONF_RECORD_CLASS(ConfScene, "ConfRuntime.ConfScene", &SceneInfo::StaticClass())

bool ConfScene::MergeField(const WireField& f) {
    switch (f.number) {
    // Own numbers start at 11; 1 to 10 reach PBIEntitySheet through the default case. A case added
    // here with a number the base also uses would hide the base's field, since the switch returns
    // before Super is called.
    case 11: return f.ReadString(sceneName_);
    case 12: return f.ReadInt32(sceneType_);
    case 13: return f.ReadInt32(resourceId_);
    case 14: return f.ReadMessage(sceneInfo_);
    case 15: return f.ReadString(music_);
    case 16: return f.ReadInt32(cinemaId_);
    default: return Super::MergeField(f);
    }
}

void ConfScene::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_name", sceneName_);
    AppendField(out, "scene_type", std::to_string(sceneType_));
    AppendField(out, "resource_id", std::to_string(resourceId_));
    // With no scene_info the value is an empty string and ToString() is not called; the check is
    // needed because dereferencing an empty optional is undefined behaviour. A present SceneInfo
    // with nothing set still goes through ToString().
    AppendField(out, "scene_info", sceneInfo_ ? sceneInfo_->ToString() : std::string());
    AppendField(out, "music", music_);
    AppendField(out, "cinema_id", std::to_string(cinemaId_));
}

ZT_CONF_RECORD_CLASS(ConfSceneResource, "ConfRuntime.ConfSceneResource")

bool ConfSceneResource::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbers run from 21 to 29 here, so even 11 to 16, which ConfScene uses for its own fields,
    // go to the base class. scene_name is 25 in this record and 11 in ConfScene.
    case 21: return f.ReadString(showName_);
    case 22: return f.ReadInt32(width_);
    case 23: return f.ReadInt32(height_);
    case 24: return f.ReadString(obsFile_);
    case 25: return f.ReadString(sceneName_);
    case 26: return f.ReadString(minimap_);
    case 27: return f.ReadString(bigMap_);
    case 28: return f.ReadInt32(miniW_);
    case 29: return f.ReadInt32(bigW_);
    default: return Super::MergeField(f);
    }
}

void ConfSceneResource::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "show_name", showName_);
    AppendField(out, "width", std::to_string(width_));
    AppendField(out, "height", std::to_string(height_));
    AppendField(out, "obs_file", obsFile_);
    AppendField(out, "scene_name", sceneName_);
    AppendField(out, "minimap", minimap_);
    AppendField(out, "big_map", bigMap_);
    AppendField(out, "mini_w", std::to_string(miniW_));
    AppendField(out, "big_w", std::to_string(bigW_));
}

ZT_CONF_RECORD_CLASS(ConfEnterConditionItem, "ConfRuntime.ConfEnterConditionItem")

bool ConfEnterConditionItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    // The parameters sit one number above their own index: field 2 fills param1_ and field 5 fills
    // param4_. Type and parameters are stored independently, with no check that they fit together.
    case 2: return f.ReadInt32(param1_);
    case 3: return f.ReadInt32(param2_);
    case 4: return f.ReadInt32(param3_);
    case 5: return f.ReadInt32(param4_);
    default: return Super::MergeField(f);
    }
}

void ConfEnterConditionItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "param1", std::to_string(param1_));
    AppendField(out, "param2", std::to_string(param2_));
    AppendField(out, "param3", std::to_string(param3_));
    AppendField(out, "param4", std::to_string(param4_));
}

ZT_CONF_RECORD_CLASS(ConfEnterCondition, "ConfRuntime.ConfEnterCondition", &ConfEnterConditionItem::StaticClass())

bool ConfEnterCondition::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(condition_);
    default: return Super::MergeField(f);
    }
}

void ConfEnterCondition::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // list2string uses the lambda to turn an item into text through the item's own ToString().
    // Taking the item by const reference avoids copying a record per element.
    AppendField(out, "condition", list2string(condition_, [](const ConfEnterConditionItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPlayerHP, "ConfRuntime.ConfPlayerHP")

bool ConfPlayerHP::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(hpPercent_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerHP::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "hp_percent", std::to_string(hpPercent_));
}

ZT_CONF_RECORD_CLASS(ConfMove, "ConfRuntime.ConfMove")

bool ConfMove::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(showBtn_);
    case 2: return f.ReadInt32(isCanMove_);
    default: return Super::MergeField(f);
    }
}

void ConfMove::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "show_btn", std::to_string(showBtn_));
    AppendField(out, "is_can_move", std::to_string(isCanMove_));
}

ZT_CONF_RECORD_CLASS(ConfShowSkill, "ConfRuntime.ConfShowSkill")

bool ConfShowSkill::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(showBtn_);
    default: return Super::MergeField(f);
    }
}

void ConfShowSkill::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "show_btn", std::to_string(showBtn_));
}

ZT_CONF_RECORD_CLASS(ConfNeedCamp, "ConfRuntime.ConfNeedCamp")

bool ConfNeedCamp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(camp_);
    default: return Super::MergeField(f);
    }
}

void ConfNeedCamp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "camp", std::to_string(camp_));
}

ZT_CONF_RECORD_CLASS(ConfPlayerCamp, "ConfRuntime.ConfPlayerCamp", &ConfNeedCamp::StaticClass())

bool ConfPlayerCamp::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(defaultIdx_);
    // default_idx and need_camp are merged independently and in either order, so nothing here ties
    // default_idx to the length of the list.
    case 2: return f.AppendMessage(needCamp_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerCamp::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "default_idx", std::to_string(defaultIdx_));
    AppendField(out, "need_camp", list2string(needCamp_, [](const ConfNeedCamp& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPetEntity, "ConfRuntime.ConfPetEntity")

bool ConfPetEntity::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(summon_);
    case 2: return f.ReadInt32(defaultSummon_);
    default: return Super::MergeField(f);
    }
}

void ConfPetEntity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "summon", std::to_string(summon_));
    AppendField(out, "default_summon", std::to_string(defaultSummon_));
}

ZT_CONF_RECORD_CLASS(ConfTrumpEntity, "ConfRuntime.ConfTrumpEntity")

bool ConfTrumpEntity::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(summon_);
    case 2: return f.ReadInt32(defaultSummon_);
    default: return Super::MergeField(f);
    }
}

void ConfTrumpEntity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "summon", std::to_string(summon_));
    AppendField(out, "default_summon", std::to_string(defaultSummon_));
}

ZT_CONF_RECORD_CLASS(ConfMountEntity, "ConfRuntime.ConfMountEntity")

bool ConfMountEntity::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(summon_);
    case 2: return f.ReadInt32(defaultSummon_);
    default: return Super::MergeField(f);
    }
}

void ConfMountEntity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "summon", std::to_string(summon_));
    AppendField(out, "default_summon", std::to_string(defaultSummon_));
}

ZT_CONF_RECORD_CLASS(ConfOtherEntity, "ConfRuntime.ConfOtherEntity", &ConfPetEntity::StaticClass(), &ConfTrumpEntity::StaticClass(), &ConfMountEntity::StaticClass())

bool ConfOtherEntity::MergeField(const WireField& f) {
    switch (f.number) {
    // The three nested records have the same layout, so swapping two of these numbers would still
    // compile and read, and would just put a pet's values into trump or mount.
    case 1: return f.ReadMessage(pet_);
    case 2: return f.ReadMessage(trump_);
    case 3: return f.ReadMessage(mount_);
    default: return Super::MergeField(f);
    }
}

void ConfOtherEntity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // For a record with only a pet, pet gets its ToString() text while trump and mount get empty
    // strings; all three names are passed to AppendField either way.
    AppendField(out, "pet", pet_ ? pet_->ToString() : std::string());
    AppendField(out, "trump", trump_ ? trump_->ToString() : std::string());
    AppendField(out, "mount", mount_ ? mount_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfReviveType, "ConfRuntime.ConfReviveType")

bool ConfReviveType::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(param1_);
    case 3: return f.ReadInt32(param2_);
    case 4: return f.ReadInt32(param3_);
    case 5: return f.ReadInt32(param4_);
    default: return Super::MergeField(f);
    }
}

void ConfReviveType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "param1", std::to_string(param1_));
    AppendField(out, "param2", std::to_string(param2_));
    AppendField(out, "param3", std::to_string(param3_));
    AppendField(out, "param4", std::to_string(param4_));
}

ZT_CONF_RECORD_CLASS(ConfRevive, "ConfRuntime.ConfRevive", &ConfReviveType::StaticClass())

bool ConfRevive::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(reviveType_);
    default: return Super::MergeField(f);
    }
}

void ConfRevive::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "revive_type", list2string(reviveType_, [](const ConfReviveType& e) { return e.ToString(); }));
}

// Lists the direct children only. ConfNeedCamp is named by ConfPlayerCamp, the pet, trump and
// mount classes by ConfOtherEntity, and ConfReviveType by ConfRevive, so they are not repeated
// here.
ZT_CONF_RECORD_CLASS(ConfPlayerAction, "ConfRuntime.ConfPlayerAction", &ConfPlayerHP::StaticClass(), &ConfMove::StaticClass(), &ConfShowSkill::StaticClass(), &ConfPlayerCamp::StaticClass(), &ConfOtherEntity::StaticClass(), &ConfRevive::StaticClass())

bool ConfPlayerAction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(playerHp_);
    case 2: return f.ReadMessage(move_);
    // The number, the member and the text name must agree for all six parts: 3 fills skill_, which
    // is written as "skill", though its type is ConfShowSkill.
    case 3: return f.ReadMessage(skill_);
    case 4: return f.ReadMessage(playerCamp_);
    case 5: return f.ReadMessage(otherEntity_);
    case 6: return f.ReadMessage(revive_);
    default: return Super::MergeField(f);
    }
}

void ConfPlayerAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "player_hp", playerHp_ ? playerHp_->ToString() : std::string());
    AppendField(out, "move", move_ ? move_->ToString() : std::string());
    AppendField(out, "skill", skill_ ? skill_->ToString() : std::string());
    AppendField(out, "player_camp", playerCamp_ ? playerCamp_->ToString() : std::string());
    AppendField(out, "other_entity", otherEntity_ ? otherEntity_->ToString() : std::string());
    AppendField(out, "revive", revive_ ? revive_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfLeaveWayTpl, "ConfRuntime.ConfLeaveWayTpl")

bool ConfLeaveWayTpl::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(toScene_);
    case 3: return f.ReadInt32(toScenePoint_);
    default: return Super::MergeField(f);
    }
}

void ConfLeaveWayTpl::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "to_scene", std::to_string(toScene_));
    AppendField(out, "to_scene_point", std::to_string(toScenePoint_));
}

// ConfLeaveWayTpl is named once although three fields use it, because the list goes by type, not
// by field.
ZT_CONF_RECORD_CLASS(ConfLeaveDungeonWay, "ConfRuntime.ConfLeaveDungeonWay", &ConfLeaveWayTpl::StaticClass())

bool ConfLeaveDungeonWay::MergeField(const WireField& f) {
    switch (f.number) {
    // complete, failed and tacit carry the same record type and are told apart only by these
    // numbers. Each is optional on its own, so a row may give one and leave the others out.
    case 1: return f.ReadMessage(complete_);
    case 2: return f.ReadMessage(failed_);
    case 3: return f.ReadMessage(tacit_);
    default: return Super::MergeField(f);
    }
}

void ConfLeaveDungeonWay::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "complete", complete_ ? complete_->ToString() : std::string());
    AppendField(out, "failed", failed_ ? failed_->ToString() : std::string());
    AppendField(out, "tacit", tacit_ ? tacit_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfInviteTpl, "ConfRuntime.ConfInviteTpl")

bool ConfInviteTpl::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(needInvite_);
    case 2: return f.ReadInt32(overTime_);
    case 3: return f.ReadInt32(overTimeDo_);
    default: return Super::MergeField(f);
    }
}

void ConfInviteTpl::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "need_invite", std::to_string(needInvite_));
    AppendField(out, "over_time", std::to_string(overTime_));
    AppendField(out, "over_time_do", std::to_string(overTimeDo_));
}

ZT_CONF_RECORD_CLASS(ConfSceneExpand, "ConfRuntime.ConfSceneExpand", &ConfEnterCondition::StaticClass(), &ConfPlayerAction::StaticClass(), &ConfLeaveDungeonWay::StaticClass(), &ConfInviteTpl::StaticClass())

bool ConfSceneExpand::MergeField(const WireField& f) {
    switch (f.number) {
    // Own numbers are 12 to 16, so 11 goes to PBIEntitySheet here, whereas ConfScene takes it for
    // scene_name. A row has to be merged into the right class, since 14 is player_action here and
    // scene_info there.
    case 12: return f.ReadInt32(enterDefaultPoint_);
    case 13: return f.ReadMessage(enterCondition_);
    case 14: return f.ReadMessage(playerAction_);
    case 15: return f.ReadMessage(leaveDungeonWay_);
    case 16: return f.ReadMessage(invite_);
    default: return Super::MergeField(f);
    }
}

void ConfSceneExpand::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "enter_default_point", std::to_string(enterDefaultPoint_));
    AppendField(out, "enter_condition", enterCondition_ ? enterCondition_->ToString() : std::string());
    // Nested text builds up level by level: ConfPlayerAction's AppendFields in turn uses
    // ToString() on its own nested records. A missing part passes an empty string and ends that
    // branch.
    AppendField(out, "player_action", playerAction_ ? playerAction_->ToString() : std::string());
    AppendField(out, "leave_dungeon_way", leaveDungeonWay_ ? leaveDungeonWay_->ToString() : std::string());
    AppendField(out, "invite", invite_ ? invite_->ToString() : std::string());
}

}  // namespace zt::ConfRuntime
