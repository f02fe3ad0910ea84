#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfMail.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "platform/engine/Vector3.h"
#include "protocol/enums/task.pb.h"

// NPC behaviour and NPC function records; Random name, NPC behaviour and NPC function records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ELimitType : std::int32_t {
    Commited_Task = 1,
    Accepted_Task = 2,
    Npc_Camp = 3,
};
// Member name, or the number for a value without a member.
std::string ELimitTypeName(std::int32_t value);

// configuration enumeration, the kinds of NPC action. Fields of this type are stored as int32 so any stored value survives.
enum class EStateEvent : std::int32_t {
    Active = 1,
    BubbleTalk = 2,
    PlayAnim = 3,
    Create = 4,
    Follow = 5,
    UnFollow = 6,
    Destory = 7,
    Reset = 8,
};
// Member name, or the number for a value without a member.
std::string EStateEventName(std::int32_t value);

// Nested row, one action of an NPC reaction.
class ConfStateAction : public ConfRecord {
    ZT_CONF_RECORD(ConfStateAction, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    EStateEvent type_enum() const { return static_cast<EStateEvent>(type_); }
    std::int32_t map_id() const { return mapId_; }
    void set_map_id(std::int32_t v) { mapId_ = v; }
    const std::vector<float>& _position() const { return position_; }
    std::vector<float>* mutable__position() { return &position_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 position() const { return position_.size() == 3 ? engine::Vector3{position_[0], position_[1], position_[2]} : engine::Vector3{}; }
    void set_position(const engine::Vector3& v) { position_ = {v.x, v.y, v.z}; }
    float angle() const { return angle_; }
    void set_angle(float v) { angle_ = v; }
    bool active() const { return active_; }
    void set_active(bool v) { active_ = v; }
    std::int32_t talk_id() const { return talkId_; }
    void set_talk_id(std::int32_t v) { talkId_ = v; }
    std::int32_t animationfx_id() const { return animationfxId_; }
    void set_animationfx_id(std::int32_t v) { animationfxId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t mapId_ = 0;
    std::vector<float> position_;
    float angle_ = 0;
    bool active_ = false;
    std::int32_t talkId_ = 0;
    std::int32_t animationfxId_ = 0;
};

// Nested row, the reaction of one NPC to one state of one task.
class ConfTaskState : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskState, ConfRecord)
public:
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }
    std::int32_t task_state() const { return taskState_; }
    void set_task_state(std::int32_t v) { taskState_ = v; }
    // Typed view; the stored number may name no member.
    pb::ETaskStatus task_state_enum() const { return static_cast<pb::ETaskStatus>(taskState_); }
    const std::vector<ConfStateAction>& action() const { return action_; }
    std::vector<ConfStateAction>* mutable_action() { return &action_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t taskId_ = 0;
    std::int32_t taskState_ = 0;
    std::vector<ConfStateAction> action_;
};

// Nested row (element of field npc of ConfNPCBehaviourConfig).
class ConfNPCBehaviour : public ConfRecord {
    ZT_CONF_RECORD(ConfNPCBehaviour, ConfRecord)
public:
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    const std::string& map_ids() const { return mapIds_; }
    void set_map_ids(std::string v) { mapIds_ = std::move(v); }
    const std::vector<ConfTaskState>& task() const { return task_; }
    std::vector<ConfTaskState>* mutable_task() { return &task_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t npcId_ = 0;
    std::string mapIds_;
    std::vector<ConfTaskState> task_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfNPCBehaviourConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfNPCBehaviourConfig, PBEntityXml)
public:
    const std::vector<ConfNPCBehaviour>& npc() const { return npc_; }
    std::vector<ConfNPCBehaviour>* mutable_npc() { return &npc_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfNPCBehaviour> npc_;
};

// Nested row (element of field limits of ConfFunctionItem).
class ConfFunctionLimit : public ConfRecord {
    ZT_CONF_RECORD(ConfFunctionLimit, ConfRecord)
public:
    std::int32_t limit_type() const { return limitType_; }
    void set_limit_type(std::int32_t v) { limitType_ = v; }
    // Typed view; the stored number may name no member.
    ELimitType limit_type_enum() const { return static_cast<ELimitType>(limitType_); }
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t limitType_ = 0;
    std::int32_t taskId_ = 0;
};

// Nested row (element of field functions of ConfNpcFunction).
class ConfFunctionItem : public ConfRecord {
    ZT_CONF_RECORD(ConfFunctionItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    bool open() const { return open_; }
    void set_open(bool v) { open_ = v; }
    const std::string& atlas() const { return atlas_; }
    void set_atlas(std::string v) { atlas_ = std::move(v); }
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string v) { sprite_ = std::move(v); }
    const std::string& events() const { return events_; }
    void set_events(std::string v) { events_ = std::move(v); }
    const std::vector<ConfFunctionLimit>& limits() const { return limits_; }
    std::vector<ConfFunctionLimit>* mutable_limits() { return &limits_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    bool open_ = false;
    std::string atlas_;
    std::string sprite_;
    std::string events_;
    std::vector<ConfFunctionLimit> limits_;
};

// Nested row, the function menu of one NPC.
class ConfNpcFunction : public ConfRecord {
    ZT_CONF_RECORD(ConfNpcFunction, ConfRecord)
public:
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    const std::string& _npc_name() const { return npcName_; }
    void set__npc_name(std::string v) { npcName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string npc_name() const { return npcNameText_.Get(npcName_); }
    void set_npc_name(std::string v) { npcName_ = std::move(v); }
    const std::string& _npc_desc() const { return npcDesc_; }
    void set__npc_desc(std::string v) { npcDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string npc_desc() const { return npcDescText_.Get(npcDesc_); }
    void set_npc_desc(std::string v) { npcDesc_ = std::move(v); }
    std::int32_t audio() const { return audio_; }
    void set_audio(std::int32_t v) { audio_ = v; }
    const std::vector<ConfFunctionItem>& functions() const { return functions_; }
    std::vector<ConfFunctionItem>* mutable_functions() { return &functions_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t npcId_ = 0;
    std::string npcName_;
    LocalizedText npcNameText_;
    std::string npcDesc_;
    LocalizedText npcDescText_;
    std::int32_t audio_ = 0;
    std::vector<ConfFunctionItem> functions_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfNpcConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfNpcConfig, PBEntityXml)
public:
    const std::vector<ConfNpcFunction>& npc() const { return npc_; }
    std::vector<ConfNpcFunction>* mutable_npc() { return &npc_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfNpcFunction> npc_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfRandomName : public PBEntityXml {
    ZT_CONF_RECORD(ConfRandomName, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfName* first_name() const { return firstName_ ? &*firstName_ : nullptr; }
    bool has_first_name() const { return firstName_.has_value(); }
    ConfName* mutable_first_name() {
        if (!firstName_) firstName_.emplace();
        return &*firstName_;
    }
    // Null when the row carries none.
    const ConfName* last_name() const { return lastName_ ? &*lastName_ : nullptr; }
    bool has_last_name() const { return lastName_.has_value(); }
    ConfName* mutable_last_name() {
        if (!lastName_) lastName_.emplace();
        return &*lastName_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfName> firstName_;
    std::optional<ConfName> lastName_;
};

}  // namespace zt
