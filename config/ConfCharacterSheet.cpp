/*
 * Moves character rows from tagged wire fields into typed members and from there into text.
 * ConfCharacterSheet is the top row: it holds optional blocks for gathering, teleport, client
 * display and dynamic block data plus a list of animations, and the client block in turn holds
 * optional control and icon blocks. A MergeField switch handles the tags of its own class and
 * hands the rest to its base; the matching AppendFields prints the base fields first, then its own
 * in tag order. A new field therefore touches both methods, and a new nested type also goes into
 * the class registration line.
 */
#include "config/ConfCharacterSheet.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// A byte field keeps the low eight bits of the stored varint.
bool ReadByte(const WireField& f, std::uint8_t& out) {
    // Has no value until ReadUInt32 succeeds, so the early return must stay ahead of the cast. On
    // failure out keeps what it held before.
    std::uint32_t v;
    if (!f.ReadUInt32(v)) return false;
    // Higher bits are dropped without an error: 300 becomes 44 and 256 becomes 0.
    out = static_cast<std::uint8_t>(v);
    return true;
}

std::string PBCreatureAttackTypeName(std::int32_t value) {
    // The check has to precede the cast and the lookup, so that a number the protocol enum does
    // not know prints as digits instead of losing its value.
    if (!pb::PBCreatureAttackType_IsValid(value)) return std::to_string(value);
    return pb::PBCreatureAttackType_Name(static_cast<pb::PBCreatureAttackType>(value));
}

std::string PBCreatureTypeName(std::int32_t value) {
    // Same fallback as for the attack type: an unknown creature type stays visible as its number.
    if (!pb::PBCreatureType_IsValid(value)) return std::to_string(value);
    return pb::PBCreatureType_Name(static_cast<pb::PBCreatureType>(value));
}

}  // namespace

// Serves the attack type of the client block. The sheet row's own attack type goes through
// PBCreatureAttackTypeName, so the two must not be swapped, although both are printed under the
// label attack_type.
std::string EAttackTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "PHYSICAL_ATTACK";
    case 1: return "MAGIC_ATTACK";
    // A code without a name stays readable: 2 prints as 2 and -1 as -1.
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfCharacterControlInfo, "ConfCharacterControlInfo")

bool ConfCharacterControlInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadFloat(height_);
    // center and size are kept as float lists, and the values are added to the list rather than
    // assigned to fixed x, y and z members.
    case 3: return f.AppendFloats(center_);
    case 4: return f.AppendFloats(size_);
    default: return Super::MergeField(f);
    }
}

void ConfCharacterControlInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "height", fmt::format("{}", height_));
    // Goes through the accessor because the member is a bare list of floats, which has no ToString
    // of its own.
    AppendField(out, "center", center().ToString());
    AppendField(out, "size", size().ToString());
}

ZT_CONF_RECORD_CLASS(ConfIconInfo, "ConfIconInfo")

bool ConfIconInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(defautlIconId_);
    case 2: return f.ReadInt32(camp1IconId_);
    case 3: return f.ReadInt32(camp2IconId_);
    case 4: return f.ReadBool(minimapIsShow_);
    default: return Super::MergeField(f);
    }
}

void ConfIconInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The labels are plain strings with no tie to the member names, so renaming a member leaves
    // the printed text as it was.
    AppendField(out, "defautl_icon_id", std::to_string(defautlIconId_));
    AppendField(out, "camp1_icon_id", std::to_string(camp1IconId_));
    AppendField(out, "camp2_icon_id", std::to_string(camp2IconId_));
    AppendField(out, "minimap_is_show", minimapIsShow_ ? "true" : "false");
}

// The classes after the name belong to the two nested record types held here, in controlInfo_ and
// iconInfo_.
ZT_CONF_RECORD_CLASS(ConfCharacterClientInfo, "ConfCharacterClientInfo", &ConfCharacterControlInfo::StaticClass(), &ConfIconInfo::StaticClass())

bool ConfCharacterClientInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The string goes into the member as it arrives. AppendFields later asks showName() and so
    // prints what the accessor returns.
    case 1: return f.ReadString(showName_);
    case 2: return f.ReadString(showTitle_);
    case 3: return f.ReadString(bone_);
    case 4: return f.ReadInt32(modeId_);
    case 5: return f.ReadInt32(modeColorId_);
    case 6: return f.ReadString(headIcon_);
    case 7: return f.ReadString(desTitle_);
    case 8: return f.ReadString(desContent_);
    case 9: return f.ReadInt32(difficulty_);
    case 10: return f.ReadFloat(scale_);
    case 11: return f.ReadInt32(attachFxId_);
    // A nested block is filled only when its tag occurs. Without it controlInfo_ stays absent,
    // which is why the printing code tests it first.
    case 12: return f.ReadMessage(controlInfo_);
    case 13: return f.ReadFloat(deathExpressionTime_);
    case 14: return f.ReadInt32(avatarId_);
    case 15: return f.ReadInt32(animationSpeedId_);
    case 16: return f.ReadInt32(bornAttachFxId_);
    case 17: return f.ReadInt32(deathAttachFxId_);
    case 18: return f.ReadInt32(zoneEffectId_);
    case 19: return f.ReadInt32(hpUiNum_);
    case 20: return f.ReadString(animator_);
    // Stored as an integer without a range check, so a code that EAttackTypeName does not know
    // survives parsing.
    case 21: return f.ReadInt32(attackType_);
    case 22: return f.ReadFloat(speedLimit_);
    case 23: return f.ReadString(prefabName_);
    case 24: return f.ReadString(material_);
    case 25: return f.ReadString(material1_);
    case 26: return f.ReadString(material2_);
    case 27: return f.ReadString(material3_);
    case 28: return f.ReadString(element_);
    case 29: return f.ReadInt32(markId_);
    case 30: return f.ReadMessage(iconInfo_);
    case 31: return f.ReadInt32(driveHeight_);
    // The tags jump from 31 to 101, and a number in the gap reaches the base class through the
    // default case.
    case 101: return f.ReadInt32(fsmId_);
    default: return Super::MergeField(f);
    }
}

void ConfCharacterClientInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // showName, showTitle, desTitle, desContent and element are printed through accessors, while
    // the other strings come straight from their members. Putting the member in place of the call
    // would print the stored string instead of the accessor's result.
    AppendField(out, "showName", showName());
    AppendField(out, "showTitle", showTitle());
    AppendField(out, "bone", bone_);
    AppendField(out, "modeId", std::to_string(modeId_));
    AppendField(out, "modeColorId", std::to_string(modeColorId_));
    AppendField(out, "headIcon", headIcon_);
    AppendField(out, "desTitle", desTitle());
    AppendField(out, "desContent", desContent());
    AppendField(out, "difficulty", std::to_string(difficulty_));
    // Floats go through fmt, which prints 1.2 as 1.2 where std::to_string would give 1.200000.
    AppendField(out, "scale", fmt::format("{}", scale_));
    AppendField(out, "attachFxId", std::to_string(attachFxId_));
    // The test guards the dereference; an absent block passes an empty string to AppendField.
    AppendField(out, "controlInfo", controlInfo_ ? controlInfo_->ToString() : std::string());
    AppendField(out, "deathExpressionTime", fmt::format("{}", deathExpressionTime_));
    AppendField(out, "avatar_id", std::to_string(avatarId_));
    AppendField(out, "animationSpeedId", std::to_string(animationSpeedId_));
    AppendField(out, "bornAttachFxId", std::to_string(bornAttachFxId_));
    AppendField(out, "deathAttachFxId", std::to_string(deathAttachFxId_));
    AppendField(out, "zoneEffectId", std::to_string(zoneEffectId_));
    AppendField(out, "hpUiNum", std::to_string(hpUiNum_));
    AppendField(out, "animator", animator_);
    AppendField(out, "attack_type", EAttackTypeName(attackType_));
    AppendField(out, "speedLimit", fmt::format("{}", speedLimit_));
    AppendField(out, "prefabName", prefabName_);
    AppendField(out, "material", material_);
    AppendField(out, "material1", material1_);
    AppendField(out, "material2", material2_);
    AppendField(out, "material3", material3_);
    AppendField(out, "element", element());
    AppendField(out, "mark_id", std::to_string(markId_));
    AppendField(out, "iconInfo", iconInfo_ ? iconInfo_->ToString() : std::string());
    AppendField(out, "drive_height", std::to_string(driveHeight_));
    AppendField(out, "fsmId", std::to_string(fsmId_));
}

ZT_CONF_RECORD_CLASS(ConfCharacterGatherData, "ConfCharacterGatherData")

bool ConfCharacterGatherData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(dropId_);
    case 2: return f.ReadFloat(gatherTime_);
    case 3: return f.ReadInt32(taskId_);
    case 4: return f.ReadInt32(harvestTimes_);
    // consume is kept as the text it arrives in; nothing in this class splits or checks it.
    case 5: return f.ReadString(consume_);
    case 6: return f.ReadString(gatherDesc_);
    default: return Super::MergeField(f);
    }
}

void ConfCharacterGatherData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "drop_id", std::to_string(dropId_));
    AppendField(out, "gather_time", fmt::format("{}", gatherTime_));
    AppendField(out, "task_id", std::to_string(taskId_));
    AppendField(out, "harvest_times", std::to_string(harvestTimes_));
    AppendField(out, "consume", consume_);
    // Uses the accessor, as the display texts of the client block do, whereas consume prints as
    // stored.
    AppendField(out, "gather_desc", gather_desc());
}

ZT_CONF_RECORD_CLASS(ConfDynamicBlockInfo, "ConfDynamicBlockInfo")

bool ConfDynamicBlockInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The type and its three parameters are read independently. No combination of them is checked
    // here, so a reader has to interpret the parameters by the type.
    case 1: return f.ReadInt32(dynamicBlockType_);
    case 2: return f.ReadInt32(param1_);
    case 3: return f.ReadInt32(param2_);
    case 4: return f.ReadInt32(param3_);
    default: return Super::MergeField(f);
    }
}

void ConfDynamicBlockInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "dynamic_block_type", std::to_string(dynamicBlockType_));
    AppendField(out, "param1", std::to_string(param1_));
    AppendField(out, "param2", std::to_string(param2_));
    AppendField(out, "param3", std::to_string(param3_));
}

// Lists one class for each nested type in the row: those of gatherData_, teleportData_,
// clientInfo_ and dynamicBlockInfo_, and that of the elements of animation_.
ZT_CONF_RECORD_CLASS(ConfCharacterSheet, "ConfCharacterSheet", &ConfCharacterGatherData::StaticClass(), &ConfTeleportInfo::StaticClass(), &ConfCharacterClientInfo::StaticClass(), &ConfDynamicBlockInfo::StaticClass(), &ConfPreloadAnimation::StaticClass())

bool ConfCharacterSheet::MergeField(const WireField& f) {
    switch (f.number) {
    // The row's own tags start at 11 and leave gaps, such as 12 to 20, which fall to the default
    // case. Using a tag twice in this switch would not compile, but taking one that the base reads
    // would compile and keep that field from reaching the base.
    case 11: return f.ReadInt32(type_);
    case 21: return f.ReadInt32(level_);
    case 22: return f.ReadFloat(walkSpeed_);
    case 23: return f.ReadFloat(runSpeed_);
    case 24: return f.ReadInt32(creatureType_);
    case 25: return ReadByte(f, monsterType_);
    // Both monster fields are single bytes and need ReadByte, since ReadInt32 fills a 32-bit
    // integer by reference and cannot bind to a byte member.
    case 26: return ReadByte(f, monsterSpecies_);
    case 27: return f.ReadInt32(highStatus_);
    case 28: return f.ReadFloat(chargeSpeed_);
    case 29: return f.ReadFloat(interviewDis_);
    case 30: return f.ReadFloat(radius_);
    case 31: return f.ReadBool(attackable_);
    case 32: return f.ReadBool(boradcastDamage_);
    case 33: return f.ReadFloat(speedLimit_);
    // The client block has a speedLimit of its own under its tag 22. The two are separate values,
    // and neither is copied to the other here.
    case 34: return f.ReadInt32(starSign_);
    case 40: return f.ReadInt32(attackType_);
    case 41: return f.ReadMessage(gatherData_);
    case 42: return f.ReadMessage(teleportData_);
    case 102: return f.ReadMessage(clientInfo_);
    case 103: return f.ReadMessage(dynamicBlockInfo_);
    // Every occurrence of this tag adds an element to the list, whereas each of the blocks above
    // is held at most once.
    case 104: return f.AppendMessage(animation_);
    default: return Super::MergeField(f);
    }
}

void ConfCharacterSheet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "walk_speed", fmt::format("{}", walkSpeed_));
    AppendField(out, "run_speed", fmt::format("{}", runSpeed_));
    AppendField(out, "creature_type", PBCreatureTypeName(creatureType_));
    // Widened to unsigned, the byte prints as a number from 0 to 255 and not as a character.
    AppendField(out, "monster_type", std::to_string(unsigned{monsterType_}));
    AppendField(out, "monster_species", std::to_string(unsigned{monsterSpecies_}));
    AppendField(out, "high_status", std::to_string(highStatus_));
    AppendField(out, "charge_speed", fmt::format("{}", chargeSpeed_));
    AppendField(out, "interview_dis", fmt::format("{}", interviewDis_));
    AppendField(out, "radius", fmt::format("{}", radius_));
    AppendField(out, "attackable", attackable_ ? "true" : "false");
    AppendField(out, "boradcastDamage", boradcastDamage_ ? "true" : "false");
    AppendField(out, "speedLimit", fmt::format("{}", speedLimit_));
    AppendField(out, "star_sign", std::to_string(starSign_));
    // Takes its name from the protocol enum, unlike the attack_type inside the client block, so
    // equal numbers in the two may print differently.
    AppendField(out, "attack_type", PBCreatureAttackTypeName(attackType_));
    AppendField(out, "gather_data", gatherData_ ? gatherData_->ToString() : std::string());
    AppendField(out, "teleport_data", teleportData_ ? teleportData_->ToString() : std::string());
    AppendField(out, "clientInfo", clientInfo_ ? clientInfo_->ToString() : std::string());
    AppendField(out, "dynamicBlockInfo", dynamicBlockInfo_ ? dynamicBlockInfo_->ToString() : std::string());
    // list2string works on any element type, so the lambda tells it how one animation becomes
    // text.
    AppendField(out, "animation", list2string(animation_, [](const ConfPreloadAnimation& e) { return e.ToString(); }));
}

}  // namespace zt
