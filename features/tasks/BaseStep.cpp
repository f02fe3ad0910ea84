/*
 * Carries a guide's steps from waiting to finished. FactoryStepList makes a step for each
 * configured entry, and Init gives it an ordered chain of checks. Update runs that chain up to the
 * first failure and reacts to a change of outcome by releasing the target or claiming the guide,
 * then notifying GuideManager. The checks share state through their step: the target check stores
 * guideTarget, which later checks and the release code read, so chain order matters. A step ends
 * in CompleteStep, reached by a tap through TriggerStepReach or by the last check's skip rule.
 */
#include "features/tasks/BaseStep.h"

#include <algorithm>
#include <cstring>

#include "core/Singleton.h"
#include "features/cutscene/CinemaManager.h"
#include "features/pets/MountManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "features/tasks/Guide.h"
#include "features/tasks/GuideDataManager.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/HudTriggerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIPanel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {
constexpr float GiveUpSeconds = 5.0f;
constexpr float FirstCopyWaitSeconds = 3.0f;

// Checks use this to evaluate on some frames and repeat their stored answer on the rest: with n =
// 3, frames 9 and 12 evaluate, 10 and 11 do not.
bool FrameDivisibleBy(int n) { return engine::Time::frameCount() % n == 0; }

template <size_t N>
bool OneOf(const std::string& text, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return text == name; });
}

int PanelDepth(const std::string& name) {
    const ZtUIManager::PanelInfo* info = ZtUIManager::GetInstance()->GetPanelInfo(name);
    if (!info || !info->panelObj) return 0;
    const auto* panel = info->panelObj->GetComponent<UIPanel>();
    return panel ? panel->depth() : 0;
}
}  // namespace

// ---- readiness checks ----

void BaseStepPrepare::Tick() {
    elapsed += engine::Time::deltaTime();
}

// A guide that is not processing is left to wait, however long its step's checks have been
// failing.
void BaseStepPrepare::TryAutoFinishGuide() {
    if (guide && guide->isProcessing && !guide->IsFinished) guide->AutoSkip();
}

void BaseStepPrepare::TryCleanDirtyPanel(const std::string& rootId) {
    if (!OneOf(rootId, GuideDefines::MainPanels)) return;
    ZtUIManager* ui = ZtUIManager::GetInstance();
    const int rootDepth = PanelDepth(rootId);
    // Names are gathered first and closed afterwards, so ShowPanel cannot disturb the loop over
    // panelInfos.
    std::vector<std::string> covering;
    for (const ZtUIManager::PanelInfo& info : ui->panelInfos) {
        if (!info.isShow || info.name == GuideManager::GuidePanelName || info.name == rootId ||
            OneOf(info.name, GuideDefines::KeptPanels))
            continue;
        // Strictly above: with a root depth of 10, a panel at 20 is closed and one at 10 stays.
        if (PanelDepth(info.name) > rootDepth) covering.push_back(info.name);
    }
    for (const std::string& name : covering) ui->ShowPanel(name, false);
}

bool StepPrepareEnv::IfStepPrepareOK() {
    Tick();
    ++evaluations;
    isReady = !SingleBase<CinemaManager>::GetInstance()->IsPlaying() && !LoadingController::isShowing();
    return isReady;
}

// With no parent path the root panel's initialisation decides. A path that resolves to nothing
// sets missing, which tells it apart from a panel that exists but is inactive or not initialised.
bool StepPrepareTargetParent::Evaluate(bool& missing) {
    const std::string& targetId = step->GuideTargetId();
    if (targetId.empty()) return true;
    ZtUIManager* ui = ZtUIManager::GetInstance();
    const std::string& panelPath = step->GuideTargetParentId();
    if (panelPath.empty()) return ui->IsInitOver(step->GuideTargetRootID());
    engine::GameObject* object = ui->GetUIObjForPath(panelPath);
    if (!object) {
        missing = true;
        return false;
    }
    auto* panel = object->GetComponent<UIPanelBase>();
    if (!panel) return true;
    if (!panel->isActiveAndEnabled()) return false;
    return targetId == GuideDefines::ReadyTargetId || panel->IsInit();
}

bool StepPrepareTargetParent::IfStepPrepareOK() {
    Tick();
    bool missing = false;
    if (evaluateEveryFrame || FrameDivisibleBy(3)) {
        ++evaluations;
        const bool was = isReady;
        isReady = Evaluate(missing);
        // Cleaning runs only on the change to ready; panels opened later over the root are left
        // alone until the check fails and passes again.
        if (!was && isReady)
            TryCleanDirtyPanel(step->GuideTargetRootID());
        else if (was && !isReady)
            TryAutoFinishGuide();  // the target's panel closed under a running guide
    }
    if (!isReady && !missing && elapsed > GiveUpSeconds) TryAutoFinishGuide();
    return isReady;
}

bool StepPrepareTarget::IfStepPrepareOK() {
    Tick();
    const std::string& targetId = step->GuideTargetId();
    if (targetId.empty()) {
        isReady = true;
        return true;
    }
    // The flag on StepPrepareTargetParent governs this check and StepPrepareFuncUnlock too.
    if (StepPrepareTargetParent::evaluateEveryFrame || FrameDivisibleBy(2)) {
        ++evaluations;
        GuideTarget* found = GuideManager::GetInstance()->GetGuideTarget(targetId);
        step->guideTarget = found;
        if (!found) {
            isReady = false;
            if (!warned_) {
                warned_ = true;
                engine::Debug::LogWarning("Guide " + std::to_string(guide ? guide->guideID : 0) + ": target path \"" +
                                          targetId + "\" names nothing under its panel; the step waits");
            }
        } else if (!targetSeen) {
            // A newly found object passes once through not ready before it is drawn.
            targetSeen = true;
            isReady = false;
        } else {
            // Found first on frame 10, a target gets here on frame 12. targetSeen is not cleared,
            // so one lost and found again is ready at once.
            isReady = true;
        }
    }
    // Since elapsed is not reset, a target lost after 8 ready seconds ends a processing guide at
    // the evaluation that notices it.
    if (!isReady && elapsed > GiveUpSeconds) TryAutoFinishGuide();
    return isReady;
}

bool StepPrepareFuncUnlock::IfStepPrepareOK() {
    Tick();
    if (step->GuideTargetId().empty()) return isReady;
    if (!step->target()) return false;
    if (StepPrepareTargetParent::evaluateEveryFrame || FrameDivisibleBy(2)) {
        ++evaluations;
        isReady = !HudTriggerManager::GetInstance()->IsTriggerState;
    }
    return isReady;
}

// Unlike the other checks, this one can finish the step itself. A step without a target id returns
// before the skip rule and so is not skipped here.
bool StepPrepareLast::IfStepPrepareOK() {
    Tick();
    if (step->GuideTargetId().empty()) return true;
    if (!step->target()) return false;
    ++evaluations;
    if (step->IsFinished) return true;
    bool skip = false;
    switch (step->AutoSkipStep()) {
        case static_cast<std::int32_t>(EAutoSkipType::check_pet_skip_step): {
            const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
            skip = pet && pet->get_isFight();
            break;
        }
        case static_cast<std::int32_t>(EAutoSkipType::check_fight_skip_step): {
            const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
            skip = user && user->get_IsAutoFight();
            break;
        }
        case static_cast<std::int32_t>(EAutoSkipType::check_mount_skip_step):
            skip = Singleton<MountManager>::GetInstance()->HasActivateMount();
            break;
        case static_cast<std::int32_t>(EAutoSkipType::next_step_skip_step): {
            // The target path is looked up first, so the next step's chain runs only once its
            // object exists. CheckPrepare is not a pure query: it advances that step's timers and
            // can set its guideTarget.
            BaseStep* next = guide ? guide->GetNextStep() : nullptr;
            skip = next && ZtUIManager::GetInstance()->GetUIObjForPath(next->GuideTargetId()) &&
                   next->CheckPrepare() == -1;
            break;
        }
        default: break;
    }
    // True is still returned after a skip, so the running Update goes on through its ready branch
    // with IsFinished already set.
    if (skip) step->CompleteStep();
    return true;
}

bool StepPrepareFirstCopy::IfStepPrepareOK() {
    Tick();
    if (isReady) return true;
    ++evaluations;
    switch (step->StepID()) {
        case 1: isReady = true; break;
        case 2:
        case 3: {
            const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
            const engine::Vector3 position = user ? user->get_position() : engine::Vector3();
            const float radius = step->TriggerRadius();
            // Comparing squares avoids a square root. The edge is excluded, so radius 3 accepts a
            // squared distance of 8 but not 9, and radius 0 accepts nothing.
            isReady = (position - step->TriggerPos()).sqrMagnitude() < radius * radius;
            break;
        }
        case 4:
        // The wait starts when the checks before this one pass, and pauses while they fail.
        case 5: isReady = elapsed > FirstCopyWaitSeconds; break;
        default: break;
    }
    return isReady;
}

// ---- steps ----

std::vector<std::unique_ptr<BaseStep>> BaseStep::FactoryStepList(Guide* guide) {
    std::vector<std::unique_ptr<BaseStep>> steps;
    if (!guide || !guide->confGuide) return steps;
    const bool firstCopy = guide->confGuide->trigger_type() == static_cast<std::int32_t>(ETriggerType::firstcopy);
    for (const ConfGuideStep& conf : guide->confGuide->step()) {
        std::unique_ptr<BaseStep> step = firstCopy ? std::make_unique<StepFirstCopy>() : std::make_unique<BaseStep>();
        // Init keeps this entry's address, so the configuration's step list must stay in place
        // while the steps live.
        step->Init(guide, &conf);
        steps.push_back(std::move(step));
    }
    return steps;
}

void BaseStep::Init(Guide* owner, const ConfGuideStep* conf) {
    guide = owner;
    confGuideStep = conf;
    // Built here rather than in a constructor, where the StepFirstCopy override would not be
    // reached. guide must be set first because the checks copy it.
    BuildChain();
}

// CheckPrepare returns positions in this list. StepPrepareTarget must come before the two checks
// after it, which fail while a step with a target id has no target.
void BaseStep::BuildChain() {
    stepReach = std::make_unique<BaseStepReach>(this);
    listPrepare.clear();
    listPrepare.push_back(std::make_unique<StepPrepareEnv>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareTargetParent>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareTarget>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareFuncUnlock>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareLast>(guide, this));
}

void StepFirstCopy::BuildChain() {
    stepReach = std::make_unique<StepReachFirstCopy>(this);
    listPrepare.clear();
    listPrepare.push_back(std::make_unique<StepPrepareEnv>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareTargetParent>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareTarget>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareFirstCopy>(guide, this));
    listPrepare.push_back(std::make_unique<StepPrepareLast>(guide, this));
}

// Only the listed targets depend on readiness; a null object, one without a GuideTarget or one
// with another id is accepted.
bool StepFirstCopy::IsTrackCameraHolder(engine::GameObject* touched) {
    if (!touched) return true;
    const auto* target = touched->GetComponent<GuideTarget>();
    if (!target || !OneOf(target->targetID, GuideDefines::FirstCopyTargets)) return true;
    return IsStepPrepareOK;
}

void BaseStep::Update() {
    if (IsFinished) return;
    const ConfGuide* conf = guide ? guide->confGuide : nullptr;
    // Uses the readiness left by the previous Update. The timer pauses while the step is not ready
    // but keeps its total: with a delay of 3, two ready seconds, a gap and one more are enough.
    if (conf && conf->is_skip() && isForceStep() && IsStepPrepareOK) {
        skipTimer += engine::Time::deltaTime();
        if (!isShowSkip && skipTimer >= conf->skip_delay_time() && guide->isProcessing) {
            isShowSkip = true;
            GuideManager::GetInstance()->DispatchSkipEvent();
        }
    }
    const bool ready = CheckPrepare() == -1;
    if (!ready) {
        if (!IsStepPrepareOK) return;
        IsStepPrepareOK = false;
        WhenStepPrepareNotOk();
        GuideManager::GetInstance()->DispatchEvent();
        return;
    }
    if (!IsStepPrepareOK) {
        // Set before the calls below so that code they run sees the step as ready.
        IsStepPrepareOK = true;
        WhenStepPrepareOK();
        GuideManager::GetInstance()->DispatchEvent();
    }
    if (IsStepPrepareOK && stepReach) stepReach->Update();
}

// Checks behind the failing one are not called, so their timers stand still: during a cutscene the
// result is 0 and only StepPrepareEnv runs.
int BaseStep::CheckPrepare() {
    for (size_t i = 0; i < listPrepare.size(); ++i)
        if (!listPrepare[i]->IfStepPrepareOK()) return static_cast<int>(i);
    return -1;
}

void BaseStep::WhenStepPrepareNotOk() {
    if (GuideTarget* t = target()) {
        t->RecoveryParent();
        t->RemoveGuideScale();
    }
}

void BaseStep::WhenStepPrepareOK() {
    if (guide) guide->SetThisIsProcessingGuide();
}

// The target is released and IsFinished set before DispatchEvent, so listeners find the finished
// state; a key step is stored only after that. Nothing here stops a second call, so callers test
// IsFinished first.
void BaseStep::CompleteStep() {
    for (auto& check : listPrepare) check->FinishPrepare();
    if (GuideTarget* t = target()) {
        t->RecoveryParent();
        t->RemoveGuideScale();
    }
    IsFinished = true;
    GuideManager::GetInstance()->DispatchEvent();
    if (isKeyStep()) Singleton<GuideDataManager>::GetInstance()->SetGuideKeyStepFinished(guide, this);
}

bool BaseStep::TriggerStepReach() {
    if (IsFinished) return false;
    // A false result can mean an already finished step, a missing guide or the guide's own answer,
    // not that completion failed.
    const bool left = guide && guide->SetThisIsProcessingGuide();
    CompleteStep();
    return left;
}

std::int32_t BaseStep::TouchType() const {
    const std::int32_t type = confGuideStep ? confGuideStep->touch_type() : 0;
    return type ? type : static_cast<std::int32_t>(ETouchType::click);
}

std::int32_t BaseStep::AutoSkipStep() const {
    const std::int32_t type = confGuideStep ? confGuideStep->auto_skip_step() : 0;
    return type ? type : static_cast<std::int32_t>(EAutoSkipType::no_auto_skip);
}

bool BaseStep::isForceStep() const {
    return confGuideStep && confGuideStep->step_type() == static_cast<std::int32_t>(EStepType::force_type);
}

// "UIHudPanel/JoyStick" gives "UIHudPanel"; without a slash, find returns npos and the whole id is
// kept.
std::string BaseStep::GuideTargetRootID() const {
    const std::string& id = GuideTargetId();
    if (id.empty()) return id;
    return id.substr(0, id.find('/'));
}

bool BaseStep::IsShowTalk() const {
    return confGuideStep && confGuideStep->is_show_talk() && !confGuideStep->talk_text().empty();
}

const std::vector<std::string>& BaseStep::TalkTextArray() {
    if (!talkSplit_) {
        talkSplit_ = true;
        const std::string text = confGuideStep ? confGuideStep->talk_text() : std::string();
        const std::string separator = GuideDefines::TalkSeparator;
        size_t start = 0;
        // The <= lets a trailing separator end in an empty last part, which is dropped: "a||b|"
        // yields "a" and "b".
        while (start <= text.size()) {
            const size_t end = text.find(separator, start);
            std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!part.empty()) talkTexts_.push_back(std::move(part));
            if (end == std::string::npos) break;
            start = end + separator.size();
        }
    }
    return talkTexts_;
}

GuideTarget* BaseStep::target() const { return guideTarget.get(); }

}  // namespace zt
