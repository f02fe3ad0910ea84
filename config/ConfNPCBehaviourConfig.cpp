/*
 * Reads NPC behaviour, NPC function and random name configuration from wire fields and prints it
 * as text. The records share one pattern: MergeField stores its own tags and hands others to the
 * base, and AppendFields writes the base fields first and then its own. They nest, so a
 * ConfNPCBehaviourConfig holds NPCs, these hold task states and these hold actions, while
 * ConfNpcConfig goes down through NPCs and function items to limits. Enum fields stay plain
 * integers in the records and are turned into names for the dump by the helper functions at the
 * top.
 */
#include "config/ConfNPCBehaviourConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Validity is tested first because the generated ETaskStatus_Name returns an empty string for a
// number without a member, which would lose the value in the dump.
std::string ETaskStatusName(std::int32_t value) {
    if (!pb::ETaskStatus_IsValid(value)) return std::to_string(value);
    return pb::ETaskStatus_Name(static_cast<pb::ETaskStatus>(value));
}

}  // namespace

// The case numbers repeat ELimitType and must change with it. A limit that was never given a type
// has 0, which matches no case and prints as "0".
std::string ELimitTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Commited_Task";
    case 2: return "Accepted_Task";
    case 3: return "Npc_Camp";
    default: return std::to_string(value);
    }
}

// Same scheme for EStateEvent: 5 gives "Follow", while 9 has no member and gives "9", so a new
// kind still shows up in a dump before it is added here.
std::string EStateEventName(std::int32_t value) {
    switch (value) {
    case 1: return "Active";
    case 2: return "BubbleTalk";
    case 3: return "PlayAnim";
    case 4: return "Create";
    case 5: return "Follow";
    case 6: return "UnFollow";
    case 7: return "Destory";
    case 8: return "Reset";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfStateAction, "ConfStateAction")

bool ConfStateAction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadInt32(mapId_);
    case 3: return f.AppendFloats(position_);
    case 4: return f.ReadFloat(angle_);
    case 10: return f.ReadBool(active_);
    case 11: return f.ReadInt32(talkId_);
    case 12: return f.ReadInt32(animationfxId_);
    default: return Super::MergeField(f);
    }
}

void ConfStateAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", EStateEventName(type_));
    AppendField(out, "map_id", std::to_string(mapId_));
    // Prints the typed vector, not the stored floats: with 2 or 4 values in position_ the output
    // is the zero vector, while _position() still returns them.
    AppendField(out, "position", position().ToString());
    AppendField(out, "angle", fmt::format("{}", angle_));
    AppendField(out, "active", active_ ? "true" : "false");
    AppendField(out, "talk_id", std::to_string(talkId_));
    AppendField(out, "animationfx_id", std::to_string(animationfxId_));
}

// The last argument names the class of the records in action_; the records below that hold nested
// records pass theirs in the same way.
ZT_CONF_RECORD_CLASS(ConfTaskState, "ConfTaskState", &ConfStateAction::StaticClass())

bool ConfTaskState::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(taskId_);
    case 2: return f.ReadInt32(taskState_);
    case 3: return f.AppendMessage(action_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskState::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_id", std::to_string(taskId_));
    AppendField(out, "task_state", ETaskStatusName(taskState_));
    // The lambda takes the action by reference, so neither the element nor its position vector is
    // copied for printing.
    AppendField(out, "action", list2string(action_, [](const ConfStateAction& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNPCBehaviour, "ConfNPCBehaviour", &ConfTaskState::StaticClass())

bool ConfNPCBehaviour::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(npcId_);
    case 2: return f.ReadString(mapIds_);
    case 3: return f.AppendMessage(task_);
    default: return Super::MergeField(f);
    }
}

void ConfNPCBehaviour::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc_id", std::to_string(npcId_));
    AppendField(out, "map_ids", mapIds_);
    AppendField(out, "task", list2string(task_, [](const ConfTaskState& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNPCBehaviourConfig, "ConfNPCBehaviourConfig", &ConfNPCBehaviour::StaticClass())

bool ConfNPCBehaviourConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Tag 1 is the name in PBEntityXml, so this class must not use it: a case here would keep the
    // field from reaching the base.
    case 11: return f.AppendMessage(npc_);
    default: return Super::MergeField(f);
    }
}

void ConfNPCBehaviourConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc", list2string(npc_, [](const ConfNPCBehaviour& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfFunctionLimit, "ConfFunctionLimit")

bool ConfFunctionLimit::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(limitType_);
    case 2: return f.ReadInt32(taskId_);
    default: return Super::MergeField(f);
    }
}

void ConfFunctionLimit::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "limit_type", ELimitTypeName(limitType_));
    AppendField(out, "task_id", std::to_string(taskId_));
}

ZT_CONF_RECORD_CLASS(ConfFunctionItem, "ConfFunctionItem", &ConfFunctionLimit::StaticClass())

bool ConfFunctionItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadBool(open_);
    case 4: return f.ReadString(atlas_);
    case 5: return f.ReadString(sprite_);
    case 6: return f.ReadString(events_);
    case 7: return f.AppendMessage(limits_);
    default: return Super::MergeField(f);
    }
}

void ConfFunctionItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Dumping reads the resolved name, and once that succeeds the text is kept, so a set_name()
    // after a dump no longer shows in name().
    AppendField(out, "name", name());
    AppendField(out, "open", open_ ? "true" : "false");
    AppendField(out, "atlas", atlas_);
    AppendField(out, "sprite", sprite_);
    AppendField(out, "events", events_);
    AppendField(out, "limits", list2string(limits_, [](const ConfFunctionLimit& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNpcFunction, "ConfNpcFunction", &ConfFunctionItem::StaticClass())

bool ConfNpcFunction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(npcId_);
    case 2: return f.ReadString(npcName_);
    case 3: return f.ReadString(npcDesc_);
    case 4: return f.ReadInt32(audio_);
    case 5: return f.AppendMessage(functions_);
    default: return Super::MergeField(f);
    }
}

void ConfNpcFunction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc_id", std::to_string(npcId_));
    // Name and description each have their own kept text, so one can be resolved while the other
    // is not.
    AppendField(out, "npc_name", npc_name());
    AppendField(out, "npc_desc", npc_desc());
    AppendField(out, "audio", std::to_string(audio_));
    AppendField(out, "functions", list2string(functions_, [](const ConfFunctionItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfNpcConfig, "ConfNpcConfig", &ConfNpcFunction::StaticClass())

bool ConfNpcConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(npc_);
    default: return Super::MergeField(f);
    }
}

void ConfNpcConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc", list2string(npc_, [](const ConfNpcFunction& e) { return e.ToString(); }));
}

// ConfName is listed once although two members use it.
ZT_CONF_RECORD_CLASS(ConfRandomName, "ConfRandomName", &ConfName::StaticClass())

bool ConfRandomName::MergeField(const WireField& f) {
    switch (f.number) {
    // Single messages held in optionals, unlike the lists above: a row without tag 11 leaves
    // firstName_ empty and first_name() null.
    case 11: return f.ReadMessage(firstName_);
    case 12: return f.ReadMessage(lastName_);
    default: return Super::MergeField(f);
    }
}

void ConfRandomName::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The test comes first because dereferencing an empty optional is undefined; a missing name is
    // passed on as an empty string.
    AppendField(out, "first_name", firstName_ ? firstName_->ToString() : std::string());
    AppendField(out, "last_name", lastName_ ? lastName_->ToString() : std::string());
}

}  // namespace zt
