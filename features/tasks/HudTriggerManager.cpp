/*
 * Decides which HUD entries are revealed and plays the reveals one after another. Events on level,
 * task, scene and guide become a trigger type with values; HandleTriggerInfo looks up the matching
 * rows, marks them in states_, queues them in waiting_ and saves. TriggerAction sends the front
 * row out, and TriggerEffectEnd, called when a reveal is over, asks for the next. InitClientData
 * fills the states from the configuration and the stored progress. waiting_ holds plain pointers
 * to configuration rows, so these must outlive the queue.
 */
#include "features/tasks/HudTriggerManager.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/services/ClientData.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/Guide.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

}  // namespace

void HudTriggerManager::Init() {
    // Member delegates, so a second Init registers nothing twice.
    auto* events = Events();
    events->RegisterEvent(EventLevelChanged, EventDelegate(this, &HudTriggerManager::HandleLevelEvent));
    events->RegisterEvent(EventTaskChanged, EventDelegate(this, &HudTriggerManager::HandleTaskCompleteEvent));
    events->RegisterEvent(EventTaskRemoved, EventDelegate(this, &HudTriggerManager::HandleTaskCompleteEvent));
    events->RegisterEvent(EventSceneLoaded, EventDelegate(this, &HudTriggerManager::HandleCopyEvent));
    events->RegisterEvent(EventGuideChanged, EventDelegate(this, &HudTriggerManager::HandleGuideEvent));
    events->RegisterEvent(EventHudType, EventDelegate(this, &HudTriggerManager::ClientEventHandler));
    events->RegisterEvent(EventLevelTest, EventDelegate(this, &HudTriggerManager::HandleLevelTestEvent));
    SetInited(true);
    events->RegisterEvent(EventTriggerDone, EventDelegate(this, &HudTriggerManager::TriggerEffectEnd));
}

void HudTriggerManager::Clear() {
    waiting_.clear();
    // The HUD that played a reveal is gone; one left marked as playing would
    // hold every later reveal back.
    IsTriggerState = false;
}

std::int32_t HudTriggerManager::PlayerLevel() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_Attributes()->get_level() : 0;
}

void HudTriggerManager::HandleLevelEvent(const ClientEvent&) {
    if (!Singleton<EntityManager>::GetInstance()->get_userEntity()) return;
    const std::int32_t level[] = {PlayerLevel()};
    // One level event can reveal rows of both types; when the second call finds rows, what the
    // first left waiting goes out as a list.
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::Level), level);
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::Activity), level);
}

void HudTriggerManager::HandleTaskCompleteEvent(const ClientEvent& event) {
    const std::int32_t taskId = event.GetParameter<std::int32_t>(0);
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    // A task no longer found, as after its removal, is looked up with status 0.
    const std::int32_t values[] = {taskId, task ? task->status() : 0};
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::TaskComplete), values);
}

void HudTriggerManager::HandleCopyEvent(const ClientEvent& event) {
    const std::int32_t values[] = {event.GetParameter<std::int32_t>(0)};
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::Copy), values);
}

void HudTriggerManager::HandleGuideEvent(const ClientEvent&) {
    if (!GuideManager::HasInstance()) return;
    GuideManager* guides = GuideManager::GetInstance();
    const Guide* guide = guides->processingGuide();
    // Without a processing guide the front preparing one speaks, so a guide can match rows before
    // it takes the slot.
    if (!guide && !guides->listPreparingGuides().empty()) guide = guides->listPreparingGuides().front().get();
    if (!guide) return;
    const std::int32_t values[] = {guide->guideID, guide->stepCursor};
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::Guide), values);
}

void HudTriggerManager::ClientEventHandler(const ClientEvent& event) {
    std::int32_t type = 0;
    if (event.GetParameter(0, type)) HudType = type;
}

void HudTriggerManager::HandleLevelTestEvent(const ClientEvent& event) {
    const std::int32_t values[] = {event.GetParameter<std::int32_t>(0)};
    HandleTriggerInfo(static_cast<std::int32_t>(EHudTriggerType::Level), values);
}

void HudTriggerManager::TriggerEffectEnd(const ClientEvent&) {
    ++revealsDone_;
    TriggerAction();
}

const bool* HudTriggerManager::FindState(std::int32_t id) const {
    const auto it = stateIndex_.find(id);
    return it == stateIndex_.end() ? nullptr : &states_[it->second].second;
}

void HudTriggerManager::SetState(std::int32_t id, bool state) {
    if (const auto it = stateIndex_.find(id); it != stateIndex_.end()) {
        states_[it->second].second = state;
        return;
    }
    // The index is the size before the append: ids 7 and then 3 get places 0 and 1. Entries are
    // not moved here, so places stay right and the saved list keeps this order.
    stateIndex_.emplace(id, states_.size());
    states_.emplace_back(id, state);
}

bool HudTriggerManager::TriggerIsShow(const ConfHudTriggerInfo& info) const {
    return std::none_of(waiting_.begin(), waiting_.end(),
                        [&](const ConfHudTriggerInfo* row) { return row->id() == info.id(); });
}

bool HudTriggerManager::GetHudTriggerShow(std::int32_t id) const {
    if (const bool* state = FindState(id)) return *state;
    // An id with no state is hidden if it is configured, and shown if the configuration does not
    // know it.
    return !ConfHudTriggerDataEx::GetTriggerInfo(id);
}

bool HudTriggerManager::GetHudTriggerInfo(const ConfHudTriggerInfo& info, std::int32_t& show) {
    show = info.trigger_show();
    if (const bool* state = FindState(info.id())) return *state;
    // The first question about a row stores false, so that TriggerHudButton and the next save know
    // the id.
    SetState(info.id(), false);
    return false;
}

void HudTriggerManager::FireTrigger(const ConfHudTriggerInfo* info) {
    if (!info) return;
    // Marks and queues only: nothing is sent or saved until a later call does so.
    SetState(info->id(), true);
    if (TriggerIsShow(*info)) waiting_.push_back(info);
}

void HudTriggerManager::HandleTriggerInfo(std::int32_t type, std::span<const std::int32_t> values) {
    // Copied: the look-up's list is refilled by the next look-up, which a
    // listener of 7020 may make.
    const std::vector<const ConfHudTriggerInfo*> matches = ConfHudTriggerDataEx::GetConfHudTriggerInfo(type, values);
    if (matches.empty()) return;
    const bool showedWaiting = !waiting_.empty();
    if (showedWaiting) {
        std::vector<const ConfHudTriggerInfo*> shown;
        // waiting_ is emptied before the push, so a listener that triggers again starts with an
        // empty queue. Rows still pending are sent together as a list and get no reveal of their
        // own.
        shown.swap(waiting_);
        Events()->PushEvent(EventTriggerList, true, 0.0f, shown);
    }
    for (const ConfHudTriggerInfo* info : matches) {
        if (const auto it = stateIndex_.find(info->id()); it != stateIndex_.end()) {
            bool& state = states_[it->second].second;
            if (state) continue;
            state = true;
        }
        if (TriggerIsShow(*info)) waiting_.push_back(info);
    }
    // Saved before the reveals play: a row still in the queue is already stored as triggered.
    SaveTriggerData();
    // A reveal still playing hands over to the next one at its 7023; only a
    // batch that has just shown the pending ones starts its own at once.
    if (!IsTriggerState || showedWaiting) TriggerAction();
}

void HudTriggerManager::TriggerAction() {
    if (waiting_.empty()) {
        IsTriggerState = false;
        return;
    }
    const ConfHudTriggerInfo* next = waiting_.front();
    // Row and flag are settled before the push, so a reveal that ends inside it goes on with the
    // next row.
    waiting_.erase(waiting_.begin());
    IsTriggerState = true;
    Events()->PushEvent(EventTrigger, true, 0.0f, next);
}

void HudTriggerManager::ReadDic() {
    const ConfHudTriggerData* data = ConfHudTriggerDataEx::GetConfHudTriggerData();
    if (!data) return;
    const std::int32_t level = PlayerLevel();
    // A row counts as revealed from the start if its type is Invalid or the level is high enough:
    // auto level 10 is true at level 12, false at 9. Without a player the level is 0.
    for (const ConfHudTriggerInfo& info : data->trigger_list())
        SetState(info.id(), info.trigger_type_enum() == EHudTriggerType::Invalid || level >= info.auto_trigger_level());
}

void HudTriggerManager::InitClientData(const google::protobuf::RepeatedPtrField<pb::PBHudTriggerInfo>& triggers) {
    clientTriggers_.assign(triggers.begin(), triggers.end());
    // Configuration first, then the stored marks: a stored true can only switch a row on, a stored
    // false does not undo an automatic one, and ids without a state are left out.
    ReadDic();
    for (const pb::PBHudTriggerInfo& saved : triggers)
        if (saved.istrigger() && FindState(saved.id())) SetState(saved.id(), true);
}

void HudTriggerManager::SaveTriggerData() {
    std::vector<pb::PBHudTriggerInfo> snapshot;
    snapshot.reserve(states_.size());
    for (const auto& [id, state] : states_) {
        pb::PBHudTriggerInfo& entry = snapshot.emplace_back();
        entry.set_id(id);
        entry.set_istrigger(state);
    }
    // The whole table is handed over each time, false entries included.
    savedStates_ = snapshot;
    services::ClientData().SetHudTriggerData(savedStates_);
}

void HudTriggerManager::TriggerHudButton(std::int32_t id) {
    // An id without a state raises no event, but the states are saved all the same.
    if (FindState(id)) {
        SetState(id, true);
        singleTrigger_.clear();
        if (const ConfHudTriggerInfo* info = ConfHudTriggerDataEx::GetTriggerInfo(id)) singleTrigger_.push_back(info);
        Events()->PushEvent(EventTriggerList, true, 0.0f, singleTrigger_);
    }
    SaveTriggerData();
}

void HudTriggerManager::TriggerAllHudButtons() {
    std::vector<const ConfHudTriggerInfo*> all;
    if (const ConfHudTriggerData* data = ConfHudTriggerDataEx::GetConfHudTriggerData()) {
        for (const ConfHudTriggerInfo& info : data->trigger_list()) {
            SetState(info.id(), true);
            all.push_back(&info);
        }
    }
    // The rows go out as one list beside the queue: waiting_ and a reveal in play are not touched
    // here.
    Events()->PushEvent(EventTriggerList, true, 0.0f, all);
    SaveTriggerData();
}

}  // namespace zt
