#include "features/tasks/HudTriggerManager.h"

#include <algorithm>

#include "features/tasks/ConfHudTriggerDataEx.h"

namespace zt {

void HudTriggerManager::Init() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(EventHudType, EventDelegate([this](const ClientEvent& e) {
                              int type = 0;
                              if (e.GetParameter(0, type)) HudType = type;
                          }));
    events->RegisterEvent(EventTriggerDone, EventDelegate([this](const ClientEvent&) {
                              ++revealsDone_;
                              TriggerAction();
                          }));
    SetInited(true);
}

bool HudTriggerManager::TriggerIsShow(const ConfHudTriggerInfo& info) const {
    return std::none_of(waiting_.begin(), waiting_.end(),
                        [&](const ConfHudTriggerInfo* row) { return row->id() == info.id(); });
}

bool HudTriggerManager::GetHudTriggerShow(int id) const {
    const ConfHudTriggerInfo* info = ConfHudTriggerDataEx::GetTriggerInfo(id);
    return !info || (GetHudTriggerInfo(*info) && TriggerIsShow(*info));
}

void HudTriggerManager::FireTrigger(const ConfHudTriggerInfo* info) {
    if (!info) return;
    fired_.insert(info->id());
    waiting_.push_back(info);
}

void HudTriggerManager::TriggerAction() {
    if (waiting_.empty()) return;
    const ConfHudTriggerInfo* next = waiting_.front();
    waiting_.pop_front();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventTrigger, true, 0.0f, next);
}

}  // namespace zt
