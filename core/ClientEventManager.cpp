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
    if (engine::Application::isEditor() &&
        std::find(deliveringIds_.begin(), deliveringIds_.end(), eventId) != deliveringIds_.end())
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

ClientEventManager::Slot* ClientEventManager::TakeEvent() {
    if (!eventPool_.empty()) {
        Slot* slot = eventPool_.back();
        eventPool_.pop_back();
        return slot;
    }
    return NewSlot();
}

// Storage grows a chunk at a time, each twice the last, and the pool is
// sized for every event there is, so giving one back never allocates.
ClientEventManager::Slot* ClientEventManager::NewSlot() {
    if (chunkUsed_ == chunkSize_) {
        chunkSize_ = chunkSize_ == 0 ? 32 : chunkSize_ * 2;
        chunks_.push_back(std::make_unique<Slot[]>(chunkSize_));
        chunkUsed_ = 0;
        slotCount_ += chunkSize_;
        eventPool_.reserve(slotCount_);
    }
    return &chunks_.back()[chunkUsed_++];
}

// An event taken but never posted (its arguments failed to box) goes back
// where it came from, so the pool looks as if it had never been taken.
void ClientEventManager::GiveBackUnused(Slot* slot) {
    slot->event.Reset();
    if (!slot->posted)
        --chunkUsed_;  // never posted, so the last one made
    else
        eventPool_.push_back(slot);
}

void ClientEventManager::PushEventArray(int eventId, bool immediate, float delay, runtime::BoxArray arms) {
    Slot* slot = TakeEvent();
    slot->event.arms_ = std::move(arms);
    Post(slot, eventId, immediate, delay);
}

void ClientEventManager::Post(Slot* slot, int eventId, bool immediate, float delay) {
    slot->posted = true;
    ClientEvent& event = slot->event;
    event.eventId_ = eventId;
    event.hasArms_ = true;
    event.timelock_ = delay;
    if (immediate) {
        Deliver(slot, false);
        return;
    }
    Enqueue(slot);
}

void ClientEventManager::Enqueue(Slot* slot) {
    slot->prev = delayedTail_;
    slot->next = nullptr;
    if (delayedTail_)
        delayedTail_->next = slot;
    else
        delayedHead_ = slot;
    delayedTail_ = slot;
    ++delayedCount_;
}

void ClientEventManager::Unlink(Slot* slot) {
    (slot->prev ? slot->prev->next : delayedHead_) = slot->next;
    (slot->next ? slot->next->prev : delayedTail_) = slot->prev;
    slot->prev = slot->next = nullptr;
    --delayedCount_;
}

// A queued event stays in the queue, and counted, until its delivery ends.
void ClientEventManager::Deliver(Slot* slot, bool queued) {
    ClientEvent* event = &slot->event;
    const int eventId = event->eventId();
    // Each delivery walks its own copy of the listeners taken when it starts,
    // so a nested delivery of the same id cannot cut this one short.
    if (static_cast<int>(snapshots_.size()) <= depth_) snapshots_.emplace_back();
    auto& snapshot = snapshots_[static_cast<size_t>(depth_)];
    snapshot.clear();
    if (auto it = listeners_.find(eventId); it != listeners_.end())
        snapshot.assign(it->second.begin(), it->second.end());
    ++depth_;
    deliveringIds_.push_back(eventId);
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
    deliveringIds_.pop_back();
    --depth_;
    snapshots_[static_cast<size_t>(depth_)].clear();
    if (queued) Unlink(slot);
    Recycle(slot);
}

// A live event always carries its argument list (Post); only a reset one,
// already in the pool, has none. So an event given back twice still goes in
// once, and the pool is not searched on every delivery. Reset keeps the
// list's capacity for the next push.
void ClientEventManager::Recycle(Slot* slot) {
    ClientEvent& event = slot->event;
    if (event.eventId() == -1 && !event.hasArms()) return;
    event.Reset();
    eventPool_.push_back(slot);
}

// The next event is taken before a delivery: one queued during the delivery
// of the last is seen next frame, one queued earlier in the pass in this one.
void ClientEventManager::Update() {
    const int frame = engine::Time::frameCount();
    const float delta = frame == lastCountedFrame_ ? 0.0f : engine::Time::deltaTime();
    lastCountedFrame_ = frame;
    for (Slot* slot = delayedHead_; slot;) {
        Slot* next = slot->next;
        ClientEvent& event = slot->event;
        event.SetTimelock(event.timelock() - delta);
        if (event.timelock() <= 0.0f) Deliver(slot, true);
        slot = next;
    }
}

}  // namespace zt
