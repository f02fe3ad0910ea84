#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Animation speed, entity action and animation state machine records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class eActionParamsType : std::int32_t {
    eEffect = 1,
    eAudio = 2,
};
// Member name, or the number for a value without a member.
std::string eActionParamsTypeName(std::int32_t value);

// Nested row (element of field Animation of ConfAnimationSpeed).
class ConfAniSpeed : public ConfRecord {
    ZT_CONF_RECORD(ConfAniSpeed, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    float speed() const { return speed_; }
    void set_speed(float v) { speed_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    float speed_ = 0;
};

// Sheet row keyed by the animation-speed id (base PBIEntitySheet, tags 1-2 in the base).
class ConfAnimationSpeed : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfAnimationSpeed, PBIEntitySheet)
public:
    const std::vector<ConfAniSpeed>& animation() const { return animation_; }
    std::vector<ConfAniSpeed>* mutable_animation() { return &animation_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfAniSpeed> animation_;
};

// Nested row (element of field actionList of ConfEntityAction).
class ConfActionParams : public ConfRecord {
    ZT_CONF_RECORD(ConfActionParams, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    eActionParamsType type_enum() const { return static_cast<eActionParamsType>(type_); }
    std::int32_t value() const { return value_; }
    void set_value(std::int32_t v) { value_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::int32_t value_ = 0;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base); no feature reads it.
class ConfEntityAction : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfEntityAction, PBIEntitySheet)
public:
    const std::vector<ConfActionParams>& actionlist() const { return actionList_; }
    std::vector<ConfActionParams>* mutable_actionlist() { return &actionList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfActionParams> actionList_;
};

// Nested row (element of field stateList of ConfFSMInfo).
class ConfFSMStateInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfFSMStateInfo, ConfRecord)
public:
    std::int32_t statetype() const { return stateType_; }
    void set_statetype(std::int32_t v) { stateType_ = v; }
    const std::string& animation() const { return animation_; }
    void set_animation(std::string v) { animation_ = std::move(v); }
    const std::string& audio() const { return audio_; }
    void set_audio(std::string v) { audio_ = std::move(v); }
    std::int32_t nextstatetype() const { return nextStateType_; }
    void set_nextstatetype(std::int32_t v) { nextStateType_ = v; }
    std::int32_t leveltype() const { return levelType_; }
    void set_leveltype(std::int32_t v) { levelType_ = v; }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    bool allowbrk() const { return allowBrk_; }
    void set_allowbrk(bool v) { allowBrk_ = v; }
    std::int32_t allowmovetype() const { return allowMoveType_; }
    void set_allowmovetype(std::int32_t v) { allowMoveType_ = v; }
    std::int32_t randomweight() const { return randomWeight_; }
    void set_randomweight(std::int32_t v) { randomWeight_ = v; }
    const std::vector<std::int32_t>& optionalstatetype() const { return optionalStateType_; }
    std::vector<std::int32_t>* mutable_optionalstatetype() { return &optionalStateType_; }
    std::int32_t crossfadetime() const { return crossFadeTime_; }
    void set_crossfadetime(std::int32_t v) { crossFadeTime_ = v; }
    const std::string& mount_animation() const { return mountAnimation_; }
    void set_mount_animation(std::string v) { mountAnimation_ = std::move(v); }
    const std::string& audioname() const { return audioName_; }
    void set_audioname(std::string v) { audioName_ = std::move(v); }
    const std::vector<std::string>& ride_animations() const { return rideAnimations_; }
    std::vector<std::string>* mutable_ride_animations() { return &rideAnimations_; }
    std::int32_t looptimes() const { return loopTimes_; }
    void set_looptimes(std::int32_t v) { loopTimes_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t stateType_ = 0;
    std::string animation_;
    std::string audio_;
    std::int32_t nextStateType_ = 0;
    std::int32_t levelType_ = 0;
    std::int32_t level_ = 0;
    bool allowBrk_ = false;
    std::int32_t allowMoveType_ = 0;
    std::int32_t randomWeight_ = 0;
    std::vector<std::int32_t> optionalStateType_;
    std::int32_t crossFadeTime_ = 0;
    std::string mountAnimation_;
    std::string audioName_;
    std::vector<std::string> rideAnimations_;
    std::int32_t loopTimes_ = 0;
};

// Sheet row keyed by the state-machine id (base PBIEntitySheet, tags 1-2 in the base).
class ConfFSMInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfFSMInfo, PBIEntitySheet)
public:
    const std::vector<ConfFSMStateInfo>& statelist() const { return stateList_; }
    std::vector<ConfFSMStateInfo>* mutable_statelist() { return &stateList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfFSMStateInfo> stateList_;
};

}  // namespace zt
