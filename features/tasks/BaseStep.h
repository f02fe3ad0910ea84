#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfGuides.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

class Guide;
class BaseStep;
class GuideTarget;
class UserEntity;

// Panel names the dirty-panel clean-up knows.
struct GuideDefines {
    // Main-interface panels above which other panels are closed.
    static constexpr const char* MainPanels[] = {"UIHudPanel", "UIMainPanel"};
    // Panels the clean-up never closes.
    static constexpr const char* KeptPanels[] = {"UIConfirmDialogPanel", "UIWaitPanel", "UITipsPanel",
                                                 "UINoticePanel", "UILoadingPanel"};
    // Accepted by the target-parent check as soon as its panel is active.
    static constexpr const char* ReadyTargetId = "UIHudPanel/JoyStick";
    // Targets of first-dungeon steps that count only once the step is ready.
    static constexpr const char* FirstCopyTargets[] = {"UIHudPanel/JoyStick/TouchArea",
                                                       "UIHudPanel/SkillBar/Attack", "UIHudPanel/SkillBar/Skill1"};
    static constexpr const char* TalkSeparator = "|";
};

// One readiness check of a step; `elapsed` grows at each evaluation and is
// never reset.
class BaseStepPrepare {
public:
    BaseStepPrepare(Guide* owner, BaseStep* ownerStep) : guide(owner), step(ownerStep) {}
    virtual ~BaseStepPrepare() = default;
    virtual bool IfStepPrepareOK() { return isReady; }
    virtual void FinishPrepare() {}
    // Ends the guide (stored as finished) when it is processing.
    void TryAutoFinishGuide();
    // Closes the panels opened above a main-interface root panel.
    void TryCleanDirtyPanel(const std::string& rootId);

    Guide* guide = nullptr;
    BaseStep* step = nullptr;
    float elapsed = 0.0f;
    bool isReady = false;
    // Evaluations made (not the frames that repeat the last answer).
    int evaluations = 0;

protected:
    void Tick();
};

// No cutscene and no loading screen.
class StepPrepareEnv : public BaseStepPrepare {
public:
    using BaseStepPrepare::BaseStepPrepare;
    bool IfStepPrepareOK() override;
};

// The panel holding the target open and initialised; every third frame.
class StepPrepareTargetParent : public BaseStepPrepare {
public:
    using BaseStepPrepare::BaseStepPrepare;
    bool IfStepPrepareOK() override;
    // When set, each frame re-evaluates (the caching's baseline).
    static inline bool evaluateEveryFrame = false;

private:
    bool Evaluate(bool& missing);
};

// The target found through the registry; every second frame, and not ready
// once more after it is first found.
class StepPrepareTarget : public BaseStepPrepare {
public:
    using BaseStepPrepare::BaseStepPrepare;
    bool IfStepPrepareOK() override;
    bool targetSeen = false;

private:
    bool warned_ = false;
};

// No HUD button reveal playing; every second frame.
class StepPrepareFuncUnlock : public BaseStepPrepare {
public:
    StepPrepareFuncUnlock(Guide* owner, BaseStep* ownerStep) : BaseStepPrepare(owner, ownerStep) { isReady = true; }
    bool IfStepPrepareOK() override;
};

// The step's automatic skip rule; always ready once the target is there.
class StepPrepareLast : public BaseStepPrepare {
public:
    using BaseStepPrepare::BaseStepPrepare;
    bool IfStepPrepareOK() override;
};

// First-dungeon steps: ready by step id (at once, within a radius, after
// three seconds); once ready, stays ready.
class StepPrepareFirstCopy : public BaseStepPrepare {
public:
    using BaseStepPrepare::BaseStepPrepare;
    bool IfStepPrepareOK() override;
};

class BaseStepReach {
public:
    explicit BaseStepReach(BaseStep* owner) : step(owner) {}
    virtual ~BaseStepReach() = default;
    virtual void Update() {}
    BaseStep* step = nullptr;
};

class StepReachFirstCopy : public BaseStepReach {
public:
    using BaseStepReach::BaseStepReach;
};

// One configured step of a guide: its readiness chain, the touch that
// completes it and what completing stores.
class BaseStep {
public:
    virtual ~BaseStep() = default;

    static std::vector<std::unique_ptr<BaseStep>> FactoryStepList(Guide* guide);

    virtual void Init(Guide* owner, const ConfGuideStep* conf);
    virtual void EnterStep() { IsFinished = false; }
    virtual void Update();
    virtual void WhenStepPrepareNotOk();
    virtual void WhenStepPrepareOK();
    virtual void CompleteStep();
    virtual bool IsTrackCameraHolder(engine::GameObject* touched) { return true; }
    virtual void WhenCameraPressOnTarget() {}
    virtual bool WhenCameraTapOnTarget() { return TriggerStepReach(); }
    virtual bool TriggerStepReach();
    // The index of the first check that fails, or -1.
    int CheckPrepare();

    std::int32_t TouchType() const;
    std::int32_t AutoSkipStep() const;
    std::int32_t StepID() const { return confGuideStep ? confGuideStep->id() : -1; }
    bool isKeyStep() const { return confGuideStep && confGuideStep->is_key_step(); }
    bool isForceStep() const;
    const std::string& GuideTargetId() const {
        return confGuideStep ? confGuideStep->guide_target_id() : EmptyText();
    }
    const std::string& GuideTargetParentId() const {
        return confGuideStep ? confGuideStep->guide_target_panel_id() : EmptyText();
    }
    // The panel name: the target id's part before its first '/'.
    std::string GuideTargetRootID() const;
    engine::Vector3 TriggerPos() const { return confGuideStep ? confGuideStep->trigger_pos() : engine::Vector3(); }
    float TriggerRadius() const { return confGuideStep ? confGuideStep->trigger_radius() : 0.0f; }
    engine::Vector3 TalkPosition() const {
        return confGuideStep ? confGuideStep->talk_position() : engine::Vector3();
    }
    std::string AnimName() const { return confGuideStep ? confGuideStep->anim_name() : std::string(); }
    bool IsShowTalk() const;
    // The talk text split at its separator without empty parts.
    const std::vector<std::string>& TalkTextArray();
    GuideTarget* target() const;

    Guide* guide = nullptr;
    const ConfGuideStep* confGuideStep = nullptr;
    std::unique_ptr<BaseStepReach> stepReach;
    engine::Ref<GuideTarget> guideTarget;
    bool isShowSkip = false;
    std::vector<std::unique_ptr<BaseStepPrepare>> listPrepare;
    float skipTimer = 0.0f;
    bool IsFinished = false;
    bool IsStepPrepareOK = false;

protected:
    virtual void BuildChain();

private:
    static const std::string& EmptyText() {
        static const std::string empty;
        return empty;
    }
    std::vector<std::string> talkTexts_;
    bool talkSplit_ = false;
};

// A step of the first-dungeon guide: its own readiness check in place of the
// function-reveal one, and three targets that count only once it is ready.
class StepFirstCopy : public BaseStep {
public:
    bool IsTrackCameraHolder(engine::GameObject* touched) override;

protected:
    void BuildChain() override;
};

}  // namespace zt
