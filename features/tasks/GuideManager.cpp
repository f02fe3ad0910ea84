/*
 * Turns client events and touches into progress of the beginner guides. Init fills the unfinished
 * list; a tracked event that meets a guide's condition moves the guide to waiting, ReorderGuides
 * lifts the highest priority to preparing, and SetProcessingGuide gives one guide the processing
 * slot. Update drives the guides and frees the slot of a finished one, while CheckTouch hands
 * matching touches to the current step. GetGuideTarget finds objects by id in a registry that
 * GuideTarget components fill. Pushed events can lead back into these methods, so guides are held
 * by shared pointer and indexes are checked again.
 */
#include "features/tasks/GuideManager.h"

#include <algorithm>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "core/services/GameHost.h"
#include "features/tasks/GuideDataManager.h"
#include "features/tasks/GuideTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

UICamera* InterfaceCamera() {
    engine::GameObject* root = engine::GameObject::Find(ZtUIManager::UIRootName);
    if (!root) return nullptr;
    auto* camera = root->GetComponentInChildren<engine::Camera>(true);
    return camera ? camera->gameObject()->GetComponent<UICamera>() : nullptr;
}

// CheckTouch compares these with BaseStep::TouchType(), so a new kind needs the same number on
// both sides.
constexpr int TouchClick = 1, TouchDoubleClick = 2, TouchDrag = 3;
}  // namespace

bool GuideManager::GameRunning() { return services::GameHost().running(); }

bool GuideManager::Holds(const std::vector<GuidePtr>& list, const Guide* guide) {
    return std::any_of(list.begin(), list.end(), [guide](const GuidePtr& g) { return g.get() == guide; });
}

void GuideManager::Init(const google::protobuf::RepeatedPtrField<pb::PBGuideInfo>& guides) {
    ++inits_;
    auto* data = Singleton<GuideDataManager>::GetInstance();
    data->LoadConfig();
    // Replaces the whole unfinished list; if it comes out empty, this call hooks up neither events
    // nor touches.
    listUnfinishedGuides_ = data->LoadUnfinishedGuides(&guides);
    if (!listUnfinishedGuides_.empty()) StartGuide();
}

void GuideManager::StartGuide() {
    RegisterEvent();
    RegisterUICameraPressHolder(true);
}

void GuideManager::RegisterEvent() {
    ClientEventManager* events = Events();
    const EventDelegate track(ZT_DELEGATE(this, &GuideManager::TrackGuideConditionChange));
    for (int id : {BaseCondition::EventLevelChanged, BaseCondition::EventTaskChanged, BaseCondition::EventTaskRemoved,
                   BaseCondition::EventBagItems, BaseCondition::EventSceneLoaded, BaseCondition::EventCutsceneEnded,
                   EventEnterArea, BaseCondition::EventHudTrigger})
        events->RegisterEvent(id, track);
    // Health loss has its own handler: once guide 10106 has left the unfinished list, a hit no
    // longer tests the conditions.
    events->RegisterEvent(BaseCondition::EventHpLost,
                          EventDelegate(ZT_DELEGATE(this, &GuideManager::TrackHPGuideConditionChange)));
    events->RegisterEvent(EventSceneLoading, EventDelegate(ZT_DELEGATE(this, &GuideManager::ClearCurGuide)));
}

void GuideManager::RegisterUICameraPressHolder(bool add) {
    UICamera* camera = InterfaceCamera();
    if (!camera) return;
    const UICamera::PressHolder holder(ZT_DELEGATE(this, &GuideManager::TrackUICameraHolderEvent));
    // Appended at every log-in: a later touch is seen once per log-in, and
    // the second sight finds the step already done.
    if (add)
        camera->CanPress += holder;
    else
        camera->CanPress -= holder;
}

void GuideManager::TrackGuideConditionChange(const ClientEvent& event) { IfGuideConditionMatch(event); }

void GuideManager::TrackHPGuideConditionChange(const ClientEvent& event) {
    if (IsHaveGuide(HpGuideId)) IfGuideConditionMatch(event);
}

void GuideManager::IfGuideConditionMatch(const ClientEvent& event) {
    if (listUnfinishedGuides_.empty() || !Singleton<EntityManager>::GetInstance()->get_userEntity()) return;
    // Adding a guide raises 8000, whose listeners may raise tracked events
    // and change the list under this walk: the index is kept within it.
    for (size_t i = listUnfinishedGuides_.size(); i-- > 0;) {
        // With 6 guides the walk may stand at 4 when a listener has cut the list to 2: i becomes 2
        // and the loop test brings it to 1, the last valid index.
        if (i >= listUnfinishedGuides_.size()) {
            i = listUnfinishedGuides_.size();
            continue;
        }
        const Guide* asked = listUnfinishedGuides_[i].get();
        if (!asked->condition || !asked->condition->IfConditionMatch(event)) continue;
        // The copy keeps the guide alive across the erase, and the guide leaves the list before
        // AddGuide, so a nested walk cannot match it a second time. Going from the end, the erase
        // shifts only guides already asked.
        const GuidePtr guide = listUnfinishedGuides_[i];
        listUnfinishedGuides_.erase(listUnfinishedGuides_.begin() + static_cast<std::ptrdiff_t>(i));
        AddGuide(guide);
    }
}

bool GuideManager::IsHaveGuide(std::int32_t id) const {
    return std::any_of(listUnfinishedGuides_.begin(), listUnfinishedGuides_.end(),
                       [id](const GuidePtr& g) { return g->guideID == id; });
}

// A guide whose id is already processing, waiting or preparing is dropped; otherwise it joins the
// waiting list last and ReorderGuides decides at once whether it moves on.
void GuideManager::AddGuide(const GuidePtr& guide) {
    if (!guide || IsGuideHasTriggered(guide->guideID)) return;
    listWaitingGuides_.push_back(guide);
    ReorderGuides();
}

bool GuideManager::IsGuideHasTriggered(std::int32_t id) const {
    auto has = [id](const GuidePtr& g) { return g && g->guideID == id; };
    return (processingGuide_ && processingGuide_->guideID == id) ||
           std::any_of(listWaitingGuides_.begin(), listWaitingGuides_.end(), has) ||
           std::any_of(listPreparingGuides_.begin(), listPreparingGuides_.end(), has);
}

// Preparing guides come first in the joined list and the sort is stable, so an equal priority does
// not displace them. With A (5) preparing and B (5), C (9) waiting, C is on top: preparing becomes
// C and waiting becomes B, A. The processing guide takes no part.
void GuideManager::ReorderGuides() {
    std::vector<GuidePtr> all = listPreparingGuides_;
    all.insert(all.end(), listWaitingGuides_.begin(), listWaitingGuides_.end());
    if (!all.empty()) {
        std::stable_sort(all.begin(), all.end(),
                         [](const GuidePtr& a, const GuidePtr& b) { return a->Priority() > b->Priority(); });
        const GuidePtr top = all.front();
        if (!Holds(listPreparingGuides_, top.get())) {
            auto waiting = std::find(listWaitingGuides_.begin(), listWaitingGuides_.end(), top);
            if (waiting != listWaitingGuides_.end()) {
                listWaitingGuides_.erase(waiting);
                listWaitingGuides_.insert(listWaitingGuides_.end(), listPreparingGuides_.begin(),
                                          listPreparingGuides_.end());
                listPreparingGuides_.assign(1, top);
            }
        }
    }
    // Announced even when nothing moved or both lists are empty, so listeners also learn that a
    // guide has ended.
    DispatchEvent();
}

// Refuses while another guide holds the slot. The guide must already be owned by a shared pointer,
// which shared_from_this needs. True means that it left the preparing list, so the guides behind
// it moved down one index.
bool GuideManager::SetProcessingGuide(Guide* guide) {
    if (!guide || processingGuide_) return false;
    processingGuide_ = guide->shared_from_this();
    guide->isProcessing = true;
    auto at = std::find_if(listPreparingGuides_.begin(), listPreparingGuides_.end(),
                           [guide](const GuidePtr& g) { return g.get() == guide; });
    if (at == listPreparingGuides_.end()) return false;
    listPreparingGuides_.erase(at);
    return true;
}

void GuideManager::ShowGuideUI(bool show) { ZtUIManager::GetInstance()->ShowPanel(GuidePanelName, show); }

void GuideManager::DispatchEvent() {
    if (!ZtUIManager::GetInstance()->IsPanelVisible(GuidePanelName)) ShowGuideUI(true);
    Events()->PushEvent(EventGuideChanged, true, 0.0f);
}

void GuideManager::DispatchSkipEvent() {
    if (!ZtUIManager::GetInstance()->IsPanelVisible(GuidePanelName)) ShowGuideUI(true);
    Events()->PushEvent(EventSkipAvailable, true, 0.0f);
}

// Bound to event 36 in RegisterEvent; only the processing guide is skipped, the preparing and
// waiting ones are not touched here.
void GuideManager::ClearCurGuide(const ClientEvent&) {
    if (processingGuide_) processingGuide_->AutoSkip();
}

void GuideManager::Update() {
    if (processingGuide_) {
        if (!processingGuide_->IsFinished) {
            // Hold it: a step may end the guide and clear it from inside.
            const GuidePtr running = processingGuide_;
            running->Update();
        } else {
            // The id is read before the reset, which may free the guide, and the slot is empty
            // before ReorderGuides announces the change, so listeners do not see a finished guide
            // as processing.
            const std::int32_t id = processingGuide_->guideID;
            processingGuide_.reset();
            WhenGuideFinish(id);
        }
        return;
    }
    for (size_t i = 0; i < listPreparingGuides_.size();) {
        const GuidePtr guide = listPreparingGuides_[i];
        if (!guide || guide->IsFinished) {
            listPreparingGuides_.erase(listPreparingGuides_.begin() + static_cast<std::ptrdiff_t>(i));
            ReorderGuides();
            return;
        }
        guide->Update();
        // An Update may take its guide out of the list, and the next one then sits at i; the index
        // moves on only if the same guide is still there.
        if (i < listPreparingGuides_.size() && listPreparingGuides_[i] == guide) ++i;
    }
}

void GuideManager::WhenGuideFinish(std::int32_t) { ReorderGuides(); }

// A click counts at release, not at press: PressDown reaches no step.
bool GuideManager::TrackUICameraHolderEvent(int kind, engine::GameObject* touched) {
    switch (kind) {
        case UICamera::PressDown: return false;
        case UICamera::PressRelease: return CheckTouch(touched, TouchClick, false);
        case UICamera::PressDragStart: return CheckTouch(touched, TouchDrag, true);
        case UICamera::PressDoubleClick: return CheckTouch(touched, TouchDoubleClick, false);
        default: return true;
    }
}

bool GuideManager::CheckTouch(engine::GameObject* touched, int touchType, bool isDrag) {
    UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    if (IsFilterGuideTarget(touched) || !touch) return false;
    // The pressed object must be the target's own object, and the touch must have become a drag
    // exactly when a drag is asked for.
    auto onTarget = [&](BaseStep* step) {
        GuideTarget* target = step->target();
        return target && touch->pressed.get() == target->gameObject() && touch->dragStarted == isDrag;
    };
    // While the processing guide has a current step, that step alone judges the touch and
    // preparing guides do not see it.
    if (processingGuide_ && processingGuide_->currStep) {
        // Hold the guide: completing a step may end it.
        const GuidePtr running = processingGuide_;
        BaseStep* step = running->currStep;
        if (step->TouchType() != touchType) return true;
        if (!step->IsTrackCameraHolder(touched)) return false;
        // A step with a target is completed only by a touch on it. One without a target, whose
        // target id is empty, takes any touch that IsTrackCameraHolder lets through once it is
        // prepared.
        if (step->target()) {
            if (onTarget(step)) step->WhenCameraTapOnTarget();
            return true;
        }
        if (step->IsStepPrepareOK && step->GuideTargetId().empty()) {
            step->WhenCameraTapOnTarget();
            return false;
        }
        return true;
    }
    for (size_t i = 0; i < listPreparingGuides_.size();) {
        const GuidePtr guide = listPreparingGuides_[i];
        BaseStep* step = guide ? guide->currStep : nullptr;
        // A guide taken out of the list for processing leaves its index to the next one.
        const bool left = step && step->TouchType() == touchType && onTarget(step) && step->WhenCameraTapOnTarget();
        if (!left) ++i;
    }
    return true;
}

bool GuideManager::IsFilterGuideTarget(engine::GameObject* touched) const {
    if (!touched) return false;
    auto* target = touched->GetComponent<GuideTarget>();
    return target && !target->targetID.empty() && target->targetID.find(FilterTargetText) != std::string::npos;
}

// The first target under an id stays; a later one with the same id is not entered.
void GuideManager::EnableGuideTarget(GuideTarget* target) {
    if (!target || target->targetID.empty()) return;
    guideTargets_.try_emplace(target->targetID, target);
}

void GuideManager::DisableGuideTarget(GuideTarget* target) {
    if (!target || target->targetID.empty()) return;
    guideTargets_.erase(target->targetID);
}

void GuideManager::RemoveItem(const std::string& id) {
    if (!id.empty()) guideTargets_.erase(id);
}

GuideTarget* GuideManager::GetGuideTarget(const std::string& id) {
    if (id.empty()) return nullptr;
    if (auto it = guideTargets_.find(id); it != guideTargets_.end()) {
        // The registry does not own its targets: a destroyed one reads as null here, its entry is
        // dropped and the path is looked up again.
        if (it->second) return it->second.get();
        guideTargets_.erase(it);  // its object is gone
    }
    engine::GameObject* object = ZtUIManager::GetInstance()->GetUIObjForPath(id);
    if (!object) return nullptr;
    auto* target = object->GetComponent<GuideTarget>();
    if (!target) {
        target = object->AddComponent<GuideTarget>();
        // Path keeps the key used here, which can differ from the targetID the component builds
        // itself; OnDestroy removes the entry by it.
        target->Path = id;
    }
    guideTargets_[id] = target;
    return target;
}

}  // namespace zt
