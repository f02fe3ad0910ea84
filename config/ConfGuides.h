#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Guide records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ETriggerType : std::int32_t {
    task_accept = 1,
    task_completed = 2,
    task_commited = 3,
    level = 4,
    item = 5,
    invalid = 6,
    firstcopy = 7,
    cinema = 8,
    hud_trigger = 9,
    hp_change = 10,
};
// Member name, or the number for a value without a member.
std::string ETriggerTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EStepType : std::int32_t {
    force_type = 1,
    no_force_type = 2,
};
// Member name, or the number for a value without a member.
std::string EStepTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EAutoSkipType : std::int32_t {
    no_auto_skip = 1,
    check_pet_skip_step = 2,
    check_fight_skip_step = 3,
    check_mount_skip_step = 4,
    next_step_skip_step = 5,
};
// Member name, or the number for a value without a member.
std::string EAutoSkipTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ETouchType : std::int32_t {
    click = 1,
    doubleclick = 2,
    drag = 3,
};
// Member name, or the number for a value without a member.
std::string ETouchTypeName(std::int32_t value);

// Nested row (element of ConfGuide.step).
class ConfGuideStep : public ConfRecord {
    ZT_CONF_RECORD(ConfGuideStep, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    bool is_key_step() const { return isKeyStep_; }
    void set_is_key_step(bool v) { isKeyStep_ = v; }
    const std::string& guide_target_id() const { return guideTargetId_; }
    void set_guide_target_id(std::string v) { guideTargetId_ = std::move(v); }
    const std::string& guide_target_panel_id() const { return guideTargetPanelId_; }
    void set_guide_target_panel_id(std::string v) { guideTargetPanelId_ = std::move(v); }
    const std::string& effect() const { return effect_; }
    void set_effect(std::string v) { effect_ = std::move(v); }
    const std::vector<float>& _effect_position() const { return effectPosition_; }
    std::vector<float>* mutable__effect_position() { return &effectPosition_; }
    bool is_show_hand() const { return isShowHand_; }
    void set_is_show_hand(bool v) { isShowHand_ = v; }
    const std::vector<float>& _hand_position() const { return handPosition_; }
    std::vector<float>* mutable__hand_position() { return &handPosition_; }
    std::int32_t hand_type() const { return handType_; }
    void set_hand_type(std::int32_t v) { handType_ = v; }
    bool is_show_talk() const { return isShowTalk_; }
    void set_is_show_talk(bool v) { isShowTalk_ = v; }
    const std::vector<float>& _talk_position() const { return talkPosition_; }
    std::vector<float>* mutable__talk_position() { return &talkPosition_; }
    const std::string& _talk_text() const { return talkText_; }
    void set__talk_text(std::string v) { talkText_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string talk_text() const { return talkTextText_.Get(talkText_); }
    void set_talk_text(std::string v) { talkText_ = std::move(v); }
    const std::string& sound() const { return sound_; }
    void set_sound(std::string v) { sound_ = std::move(v); }
    const std::string& info() const { return info_; }
    void set_info(std::string v) { info_ = std::move(v); }
    const std::vector<float>& _hand_rotation() const { return handRotation_; }
    std::vector<float>* mutable__hand_rotation() { return &handRotation_; }
    const std::vector<float>& _trigger_pos() const { return triggerPos_; }
    std::vector<float>* mutable__trigger_pos() { return &triggerPos_; }
    float trigger_radius() const { return triggerRadius_; }
    void set_trigger_radius(float v) { triggerRadius_ = v; }
    const std::string& anim_name() const { return animName_; }
    void set_anim_name(std::string v) { animName_ = std::move(v); }
    std::int32_t auto_skip_step() const { return autoSkipStep_; }
    void set_auto_skip_step(std::int32_t v) { autoSkipStep_ = v; }
    // Typed view; the stored number may name no member.
    EAutoSkipType auto_skip_step_enum() const { return static_cast<EAutoSkipType>(autoSkipStep_); }
    std::int32_t touch_type() const { return touchType_; }
    void set_touch_type(std::int32_t v) { touchType_ = v; }
    // Typed view; the stored number may name no member.
    ETouchType touch_type_enum() const { return static_cast<ETouchType>(touchType_); }
    std::int32_t step_type() const { return stepType_; }
    void set_step_type(std::int32_t v) { stepType_ = v; }
    // Typed view; the stored number may name no member.
    EStepType step_type_enum() const { return static_cast<EStepType>(stepType_); }
    std::int32_t audio() const { return audio_; }
    void set_audio(std::int32_t v) { audio_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    bool isKeyStep_ = false;
    std::string guideTargetId_;
    std::string guideTargetPanelId_;
    std::string effect_;
    std::vector<float> effectPosition_;
    bool isShowHand_ = false;
    std::vector<float> handPosition_;
    std::int32_t handType_ = 0;
    bool isShowTalk_ = false;
    std::vector<float> talkPosition_;
    std::string talkText_;
    LocalizedText talkTextText_;
    std::string sound_;
    std::string info_;
    std::vector<float> handRotation_;
    std::vector<float> triggerPos_;
    float triggerRadius_ = 0;
    std::string animName_;
    std::int32_t autoSkipStep_ = 0;
    std::int32_t touchType_ = 0;
    std::int32_t stepType_ = 0;
    std::int32_t audio_ = 0;
};

// Nested row (element of ConfGuides.guide); looked up by id.
class ConfGuide : public ConfRecord {
    ZT_CONF_RECORD(ConfGuide, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& info() const { return info_; }
    void set_info(std::string v) { info_ = std::move(v); }
    bool is_skip() const { return isSkip_; }
    void set_is_skip(bool v) { isSkip_ = v; }
    float skip_delay_time() const { return skipDelayTime_; }
    void set_skip_delay_time(float v) { skipDelayTime_ = v; }
    std::int32_t priority() const { return priority_; }
    void set_priority(std::int32_t v) { priority_ = v; }
    const std::vector<ConfGuideStep>& step() const { return step_; }
    std::vector<ConfGuideStep>* mutable_step() { return &step_; }
    std::int32_t trigger_value() const { return triggerValue_; }
    void set_trigger_value(std::int32_t v) { triggerValue_ = v; }
    std::int32_t trigger_type() const { return triggerType_; }
    void set_trigger_type(std::int32_t v) { triggerType_ = v; }
    // Typed view; the stored number may name no member.
    ETriggerType trigger_type_enum() const { return static_cast<ETriggerType>(triggerType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string info_;
    bool isSkip_ = false;
    float skipDelayTime_ = 0;
    std::int32_t priority_ = 0;
    std::vector<ConfGuideStep> step_;
    std::int32_t triggerValue_ = 0;
    std::int32_t triggerType_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGuides : public PBEntityXml {
    ZT_CONF_RECORD(ConfGuides, PBEntityXml)
public:
    const std::vector<ConfGuide>& guide() const { return guide_; }
    std::vector<ConfGuide>* mutable_guide() { return &guide_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGuide> guide_;
};

}  // namespace zt
