#include "core/ClientEventManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Time.h"

namespace zt {

namespace {
std::string Describe(const void* target) {
    if (!target) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%p", target);
    return text;
}
}  // namespace

void ClientEventManager::RegisterEvent(int eventId, const EventDelegate& listener) {
    if (listener.IsEmpty()) return;
    auto& list = listeners_[eventId];
    if (std::find(list.begin(), list.end(), listener) != list.end()) return;
    if (engine::Application::isEditor() && deliveryDepth_[eventId] > 0)
        engine::Debug::LogWarning("ClientEventManager: listener registered during a delivery of event " +
                                  std::to_string(eventId));
    list.push_back(listener);
    CountTargets(listener, 1);
}

void ClientEventManager::UnRegisterEvent(int eventId, const EventDelegate& listener, bool) {
    if (listener.IsEmpty()) return;
    auto& list = listeners_[eventId];
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) {
        CountTargets(*it, -1);
        list.erase(it);
    }
}

void ClientEventManager::CountTargets(const EventDelegate& listener, int step) {
    for (const EventDelegate& entry : listener.GetInvocationList()) {
        const void* target = entry.Target();
        if (!target) continue;
        if ((targets_[target] += step) <= 0) targets_.erase(target);
    }
}

void ClientEventManager::OnInit() {
    destroyObserver_ =
        engine::FrameDriver::AddDestroyObserver([this](const engine::Component* c) { DropHandlersOf(c); });
}

void ClientEventManager::OnDestroy() {
    engine::FrameDriver::RemoveDestroyObserver(destroyObserver_);
    destroyObserver_ = 0;
}

void ClientEventManager::DropHandlersOf(const engine::Component* component) {
    if (targets_.empty()) return;
    // A handler's target is the pointer it was bound with: the component as
    // its own class, which may sit at another address than its base.
    const void* asBase = component;
    const void* asWhole = dynamic_cast<const void*>(component);
    if (!targets_.count(asBase) && !targets_.count(asWhole)) return;
    auto boundToIt = [&](const EventDelegate& listener) {
        for (const EventDelegate& entry : listener.GetInvocationList())
            if (entry.Target() == asBase || entry.Target() == asWhole) return true;
        return false;
    };
    for (auto& [eventId, list] : listeners_)
        std::erase_if(list, [&](const EventDelegate& listener) {
            if (!boundToIt(listener)) return false;
            CountTargets(listener, -1);
            return true;
        });
    // A delivery under way skips it too.
    for (auto& snapshot : snapshots_)
        for (EventDelegate& listener : snapshot)
            if (boundToIt(listener)) listener = EventDelegate();
}

size_t ClientEventManager::ListenerCount(int eventId) const {
    auto it = listeners_.find(eventId);
    return it == listeners_.end() ? 0 : it->second.size();
}

ClientEvent* ClientEventManager::TakeEvent() {
    if (!eventPool_.empty()) {
        ClientEvent* event = eventPool_.front();
        eventPool_.pop_front();
        return event;
    }
    allEvents_.push_back(std::make_unique<ClientEvent>());
    return allEvents_.back().get();
}

void ClientEventManager::PushEventArray(int eventId, bool immediate, float delay, runtime::BoxArray arms) {
    ClientEvent* event = TakeEvent();
    event->SetEvent(eventId, std::move(arms), delay);
    if (immediate) {
        Deliver(event);
        return;
    }
    delayedEvents_.push_back(event);
}

void ClientEventManager::Deliver(ClientEvent* event) {
    const int eventId = event->eventId();
    // Each delivery walks its own copy of the listeners taken when it starts,
    // so a nested delivery of the same id cannot cut this one short.
    if (static_cast<int>(snapshots_.size()) <= depth_) snapshots_.emplace_back();
    auto& snapshot = snapshots_[static_cast<size_t>(depth_)];
    snapshot.clear();
    if (auto it = listeners_.find(eventId); it != listeners_.end())
        snapshot.assign(it->second.begin(), it->second.end());
    ++depth_;
    ++deliveryDepth_[eventId];
    for (size_t i = 0; i < snapshots_[static_cast<size_t>(depth_ - 1)].size(); ++i) {
        // Re-index every step: a nested delivery may grow snapshots_.
        const EventDelegate listener = snapshots_[static_cast<size_t>(depth_ - 1)][i];
        if (listener.IsEmpty()) continue;
        std::string failure;
        try {
            listener(*event);
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        if (!failure.empty())
            engine::Debug::LogError("ClientEventManager: listener of event " + std::to_string(eventId) +
                                    " failed (target " + Describe(listener.Target()) + ", method " +
                                    std::string(listener.HasMethodName() ? listener.MethodName() : "<anonymous>") +
                                    "): " + failure);
    }
    --deliveryDepth_[eventId];
    --depth_;
    snapshots_[static_cast<size_t>(depth_)].clear();
    Recycle(event);
}

// A live event always carries its argument list (SetEvent); only a reset
// one, already in the pool, has none. So an event given back twice still
// goes in once, and the pool, as large as the most events a frame ever
// queued, is not searched on every delivery.
void ClientEventManager::Recycle(ClientEvent* event) {
    if (event->eventId() == -1 && !event->hasArms()) return;
    event->Reset();
    eventPool_.push_back(event);
}

void ClientEventManager::Update() {
    const int frame = engine::Time::frameCount();
    const float delta = frame == lastCountedFrame_ ? 0.0f : engine::Time::deltaTime();
    lastCountedFrame_ = frame;
    for (auto it = delayedEvents_.begin(); it != delayedEvents_.end();) {
        auto next = std::next(it);
        ClientEvent* event = *it;
        if (!event) {
            delayedEvents_.erase(it);
        } else {
            event->SetTimelock(event->timelock() - delta);
            if (event->timelock() <= 0.0f) {
                Deliver(event);
                delayedEvents_.erase(it);
            }
        }
        it = next;
    }
}

}  // namespace zt
