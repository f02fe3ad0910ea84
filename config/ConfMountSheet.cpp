/*
 * Decodes mount, model, character creation and occupation records from numbered wire fields and
 * renders them as labelled text. MergeField takes one field, stores it in the member its number
 * selects and passes back the result of the read; a number the class does not list goes to the
 * base class. AppendFields writes the base fields first, then its own, with nested records
 * rendered through their ToString. Tag numbers are scoped to a class: 12 is mountLayerType_ in
 * ConfMountSheet but scale_ in ConfMountClientInfo. They are the data contract, so renumbering a
 * case puts loaded values into the wrong member.
 */
#include "config/ConfMountSheet.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Gives the enum's name for text output, or the decimal number when the value names no member. The
// validity test comes first because protobuf's _Name returns an empty string for an unknown
// number, which would hide the value; an unlisted 999 comes out as "999".
std::string EFashionPosName(std::int32_t value) {
    if (!pb::EFashionPos_IsValid(value)) return std::to_string(value);
    return pb::EFashionPos_Name(static_cast<pb::EFashionPos>(value));
}

// Same fallback for the layer type, which MergeField stores as a raw int32 without checking it, so
// a number the enum does not list still has to print.
std::string EMountLayerTypeName(std::int32_t value) {
    if (!pb::EMountLayerType_IsValid(value)) return std::to_string(value);
    return pb::EMountLayerType_Name(static_cast<pb::EMountLayerType>(value));
}

}  // namespace

// The trailing arguments name the record classes held in message fields, here the controlInfo type
// of tag 16. These lists match the types passed to ReadMessage and AppendMessage in each class;
// keep them in step when adding a nested field.
ZT_CONF_RECORD_CLASS(ConfMountClientInfo, "ConfMountClientInfo", &ConfCharacterControlInfo::StaticClass())

bool ConfMountClientInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(showName_);
    case 2: return f.ReadString(prefabName_);
    case 3: return f.ReadString(material_);
    case 4: return f.ReadInt32(modeColorId_);
    case 5: return f.ReadString(headIcon_);
    // Tags 6 and 7 fill the raw text keys. Loading does not touch the resolved text, which is
    // looked up when desContent() or details() is read.
    case 6: return f.ReadString(desContent_);
    case 7: return f.ReadString(details_);
    case 8: return f.ReadString(mountStickbone_);
    case 9: return f.ReadString(characterStickbone_);
    case 10: return f.ReadInt32(highStatus_);
    case 11: return f.ReadInt32(rideType_);
    case 12: return f.ReadFloat(scale_);
    case 13: return f.ReadInt32(avatarId_);
    case 14: return f.ReadInt32(animationSpeedId_);
    case 15: return f.ReadInt32(attachFxId_);
    case 16: return f.ReadMessage(controlInfo_);
    case 17: return f.ReadInt32(zoneEffectId_);
    default: return Super::MergeField(f);
    }
}

void ConfMountClientInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "showName", showName_);
    AppendField(out, "prefabName", prefabName_);
    AppendField(out, "material", material_);
    AppendField(out, "modeColorId", std::to_string(modeColorId_));
    AppendField(out, "headIcon", headIcon_);
    // Goes through the accessor, so the output shows the resolved text and not the key. Rendering
    // a record can therefore be its first read: if the lookup succeeds, the text is kept, and a
    // key set afterwards no longer changes what desContent() returns. The details line below
    // behaves the same way.
    AppendField(out, "desContent", desContent());
    AppendField(out, "details", details());
    AppendField(out, "mount_stickbone", mountStickbone_);
    AppendField(out, "character_stickbone", characterStickbone_);
    AppendField(out, "high_status", std::to_string(highStatus_));
    AppendField(out, "ride_type", std::to_string(rideType_));
    // The {} format gives a float its short form, so 2.5 is written as 2.5 where std::to_string
    // would give 2.500000.
    AppendField(out, "scale", fmt::format("{}", scale_));
    AppendField(out, "avatar_id", std::to_string(avatarId_));
    AppendField(out, "animationSpeedId", std::to_string(animationSpeedId_));
    AppendField(out, "attachFxId", std::to_string(attachFxId_));
    // Tests the optional first because dereferencing an empty one is undefined behaviour. A row
    // without control info gets an empty value under its label.
    AppendField(out, "controlInfo", controlInfo_ ? controlInfo_->ToString() : std::string());
    AppendField(out, "zoneEffectId", std::to_string(zoneEffectId_));
}

ZT_CONF_RECORD_CLASS(ConfMountSheet, "ConfMountSheet", &ConfMountClientInfo::StaticClass(), &ConfPreloadAnimation::StaticClass())

bool ConfMountSheet::MergeField(const WireField& f) {
    switch (f.number) {
    // The class's own tags start at 11, leaving 1 and 2 to reach PBIEntitySheet through the
    // default branch. A case added here for 1 or 2 would keep that field from the base.
    case 11: return f.ReadInt32(type_);
    case 12: return f.ReadInt32(mountLayerType_);
    case 21: return f.ReadInt32(level_);
    case 22: return f.ReadFloat(speed_);
    case 23: return f.ReadFloat(height_);
    case 24: return f.ReadFloat(upSpeed_);
    case 25: return f.ReadFloat(upAcceleratedSpeed_);
    case 26: return f.ReadFloat(downSpeed_);
    case 27: return f.ReadFloat(downAcceleratedSpeed_);
    case 28: return f.ReadFloat(upShow_);
    case 29: return f.ReadFloat(downStay_);
    case 30: return f.ReadFloat(downHide_);
    case 102: return f.ReadMessage(clientInfo_);
    // Takes the list rather than one record, so repeated occurrences of tag 103 build up
    // animation_, while tag 102 fills a single optional.
    case 103: return f.AppendMessage(animation_);
    default: return Super::MergeField(f);
    }
}

void ConfMountSheet::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "mount_layer_type", EMountLayerTypeName(mountLayerType_));
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "speed", fmt::format("{}", speed_));
    AppendField(out, "height", fmt::format("{}", height_));
    AppendField(out, "upSpeed", fmt::format("{}", upSpeed_));
    AppendField(out, "upAcceleratedSpeed", fmt::format("{}", upAcceleratedSpeed_));
    AppendField(out, "downSpeed", fmt::format("{}", downSpeed_));
    AppendField(out, "downAcceleratedSpeed", fmt::format("{}", downAcceleratedSpeed_));
    AppendField(out, "upShow", fmt::format("{}", upShow_));
    AppendField(out, "downStay", fmt::format("{}", downStay_));
    AppendField(out, "downHide", fmt::format("{}", downHide_));
    AppendField(out, "clientInfo", clientInfo_ ? clientInfo_->ToString() : std::string());
    AppendField(out, "animation", list2string(animation_, [](const ConfPreloadAnimation& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfModelInfo, "ConfModelInfo")

bool ConfModelInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 12: return f.ReadString(mesh_);
    case 13: return f.ReadString(texture_);
    default: return Super::MergeField(f);
    }
}

void ConfModelInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "mesh", mesh_);
    AppendField(out, "texture", texture_);
}

ZT_CONF_RECORD_CLASS(ConfIdlePlayInfo, "ConfIdlePlayInfo")

bool ConfIdlePlayInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The two bounds are stored independently, in whichever order they arrive, so neither read
    // checks that the minimum stays at or below the maximum.
    case 1: return f.ReadFloat(minIntervalTime_);
    case 2: return f.ReadFloat(maxIntervalTime_);
    case 3: return f.ReadString(idleAnimName_);
    default: return Super::MergeField(f);
    }
}

void ConfIdlePlayInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "minIntervalTime", fmt::format("{}", minIntervalTime_));
    AppendField(out, "maxIntervalTime", fmt::format("{}", maxIntervalTime_));
    AppendField(out, "idle_anim_name", idleAnimName_);
}

ZT_CONF_RECORD_CLASS(ConfInherentFashion, "ConfInherentFashion")

bool ConfInherentFashion::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(pos_);
    case 2: return f.ReadInt32(id_);
    default: return Super::MergeField(f);
    }
}

void ConfInherentFashion::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "pos", EFashionPosName(pos_));
    AppendField(out, "id", std::to_string(id_));
}

ZT_CONF_RECORD_CLASS(ConfInherentFashions, "ConfInherentFashions", &ConfInherentFashion::StaticClass())

bool ConfInherentFashions::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(fashion_);
    default: return Super::MergeField(f);
    }
}

void ConfInherentFashions::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fashion", list2string(fashion_, [](const ConfInherentFashion& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCreateClientInfo, "ConfCreateClientInfo")

bool ConfCreateClientInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Tags 1 to 3 go into lists of floats with no length check here, so a list may end up empty or
    // shorter than a reader expects.
    case 1: return f.AppendFloats(pos_);
    case 2: return f.AppendFloats(euler_);
    case 3: return f.AppendFloats(scale_);
    case 4: return f.ReadString(animation_);
    case 5: return f.ReadInt32(playAudioId_);
    default: return Super::MergeField(f);
    }
}

void ConfCreateClientInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "_pos", list2string(pos_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "_euler", list2string(euler_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "_scale", list2string(scale_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "animation", animation_);
    AppendField(out, "play_audio_id", std::to_string(playAudioId_));
}

ZT_CONF_RECORD_CLASS(ConfAttributePowerNode, "ConfAttributePowerNode")

bool ConfAttributePowerNode::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(attrType_);
    case 2: return f.ReadInt32(rate_);
    default: return Super::MergeField(f);
    }
}

void ConfAttributePowerNode::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "attr_type", std::to_string(attrType_));
    AppendField(out, "rate", std::to_string(rate_));
}

ZT_CONF_RECORD_CLASS(ConfAttributePowerRate, "ConfAttributePowerRate", &ConfAttributePowerNode::StaticClass())

bool ConfAttributePowerRate::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(node_);
    default: return Super::MergeField(f);
    }
}

void ConfAttributePowerRate::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "node", list2string(node_, [](const ConfAttributePowerNode& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCharacterOccupation, "ConfCharacterOccupation", &ConfAttributePowerRate::StaticClass())

bool ConfCharacterOccupation::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(powerRate_);
    default: return Super::MergeField(f);
    }
}

void ConfCharacterOccupation::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An empty value here means that the row carries no power_rate. A record that is present but
    // has no nodes is rendered by its own ToString instead.
    AppendField(out, "power_rate", powerRate_ ? powerRate_->ToString() : std::string());
}

}  // namespace zt
