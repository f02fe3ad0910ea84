/*
 * Hands out pooled components from an array of slots, each either empty or owning one item that is
 * shown or hidden. Spawn first lets AllocateMore create or enlarge the array, then shows the first
 * hidden item; Despawn hides it again and stamps the time. The timer started by the first
 * allocation calls Update, which drops items idle too long and shrinks the array. freeCount_
 * covers hidden items and empty slots alike, so it must change together with capacity_ and the
 * inUse marks.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/timer/vp_Timer.h"

namespace zt {

// One filled slot. inUse is 1 while the object is handed out and 0 while it is hidden; only items
// at 0 can be spawned or swept.
template <class T>
struct MemoryPoolItem {
    engine::Ref<T> obj;
    float lastUsedTime = 0.0f;  // tick count in ms when last hidden
    int inUse = 0;
};

// Engine components shown and hidden (by scale, never by deactivation)
// instead of created and destroyed. The array starts at `initialSize` slots,
// grows by `growFactor` when no slot is free, and a sweep every 1200 s of
// game time releases items idle for more than 12 minutes.
template <class T>
class MemoryPool {
public:
    using InitializationItem = runtime::Delegate<engine::GameObject*()>;
    using ActiveCallBack = runtime::Delegate<void(T*, bool)>;
    using ReleaseItem = runtime::Delegate<void(T*)>;
    using ForEachFunc = runtime::Delegate<bool(T*)>;

    static constexpr float SweepSeconds = 1200.0f;
    static constexpr float IdleMilliseconds = 720000.0f;

    MemoryPool(int initialSize, int maxSize, bool limited, float growFactor)
        : growFactor_(growFactor), maxSize_(maxSize), capacity_(initialSize), limited_(limited),
          initialSize_(initialSize) {}
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    // The sweep timer must not outlive the pool.
    ~MemoryPool() { vp_Timer::Cancel(SweepCallback()); }

    // Returns nullptr when the pool is exhausted and may not grow. The search runs from the front,
    // so low slots are reused first and items further back are left to grow idle.
    T* Spawn() {
        AllocateMore();
        if (freeCount_ == 0) return nullptr;
        for (auto& slot : items_) {
            if (!slot || slot->inUse != 0) continue;
            --freeCount_;
            SetActive(slot.get(), true);
            return slot->obj.get();
        }
        // Free slots can be empty ones, where no component could be created, so the search may
        // find nothing to show.
        return nullptr;
    }

    // An object that is not handed out (or already despawned) is ignored, so
    // a second despawn cannot count a slot free twice.
    void Despawn(T* object) {
        for (auto& slot : items_) {
            if (!slot || slot->obj.get() != object) continue;
            if (slot->inUse == 0) return;
            ++freeCount_;
            SetActive(slot.get(), false);
            return;
        }
    }

    void AllocateMore() {
        if (freeCount_ > 0) return;
        if (!allocated_) {
            // Cancelling first keeps a single sweep pending for this pool.
            vp_Timer::Cancel(SweepCallback());
            vp_Timer::In(SweepSeconds, SweepCallback());
            items_.clear();
            items_.resize(static_cast<size_t>(std::max(capacity_, 0)));
            allocated_ = true;
            freeCount_ = capacity_;
        } else {
            int newCapacity = capacity_;
            if (capacity_ >= maxSize_) {
                if (limited_) return;
                // An unlimited pool may grow past maxSize_. A limited one stops there: 10 slots
                // with factor 1.5 and maximum 12 ask for 15 and get 12, leaving 2 free. The
                // product is truncated, so 1 slot with factor 1.5 stays at 1.
                newCapacity = static_cast<int>(static_cast<float>(capacity_) * growFactor_);
            } else {
                newCapacity = static_cast<int>(static_cast<float>(capacity_) * growFactor_);
                if (limited_) newCapacity = std::min(newCapacity, maxSize_);
            }
            // A factor of 1 or less cannot grow the pool.
            if (newCapacity <= capacity_) return;
            items_.resize(static_cast<size_t>(newCapacity));
            freeCount_ = newCapacity - capacity_;
            capacity_ = newCapacity;
        }
        // Visits the whole array, so slots left empty by an earlier failed creation are tried
        // again along with the new ones.
        for (auto& slot : items_) {
            if (slot) continue;
            engine::GameObject* created = initializationItem ? initializationItem() : nullptr;
            T* component = created ? created->GetComponent<T>() : nullptr;
            if (component == nullptr) continue;
            slot = std::make_unique<MemoryPoolItem<T>>();
            slot->obj = component;
            // Hiding a new item also stamps its time, so one that is never spawned still ages
            // towards the sweep.
            SetActive(slot.get(), false);
        }
    }

    void SetActive(MemoryPoolItem<T>* item, bool show) {
        if (item == nullptr || item->obj == nullptr) return;
        T* obj = item->obj.get();
        if (!show) item->lastUsedTime = TickCount();
        // With a callback set, showing and hiding are left to it and the scale is not touched. The
        // mark is updated before the call, so the callback already sees the new state in the pool.
        if (activeCallBack) {
            item->inUse = show ? 1 : 0;
            activeCallBack(obj, show);
            return;
        }
        engine::Transform* transform = obj->transform();
        // The first object handled supplies the shown scale for the whole pool. It has to be read
        // before that object is hidden, or the stored scale would be zero.
        if (firstScale_) {
            shownScale_ = transform->localScale();
            firstScale_ = false;
        }
        if (show) {
            item->inUse = 1;
            if (transform->localScale() != shownScale_) transform->SetLocalScale(shownScale_);
        } else {
            item->inUse = 0;
            if (transform->localScale() != engine::Vector3::zero()) transform->SetLocalScale(engine::Vector3::zero());
        }
    }

    // The idle sweep. It keeps running while the pool holds slots, also
    // after a sweep that released nothing.
    void Update() {
        const float now = TickCount();
        // Marks the slots emptied by this sweep, which could not otherwise be told from slots that
        // were empty before.
        std::vector<bool> released(items_.size(), false);
        int releasedCount = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            auto& slot = items_[i];
            if (!slot || slot->inUse != 0 || !(now - slot->lastUsedTime > IdleMilliseconds)) continue;
            if (releaseItem && slot->obj != nullptr) releaseItem(slot->obj.get());
            slot.reset();
            released[i] = true;
            ++releasedCount;
        }
        if (releasedCount == 0) {
            vp_Timer::In(SweepSeconds, SweepCallback());
            return;
        }
        // When every slot was released, the pool returns to its unallocated state and no timer is
        // set; the next Spawn allocates again and restarts the sweep.
        if (releasedCount >= capacity_) {
            CleanUp();
            return;
        }
        // Released slots go; the rest (items and empty slots) keep their order.
        std::vector<std::unique_ptr<MemoryPoolItem<T>>> kept;
        kept.reserve(items_.size() - static_cast<size_t>(releasedCount));
        for (size_t i = 0; i < items_.size(); ++i)
            if (!released[i]) kept.push_back(std::move(items_[i]));
        items_ = std::move(kept);
        // Released items were all hidden and so counted free, which is why both numbers drop
        // equally: 15 slots with 5 free, less 4 released, become 11 with 1 free. The capacity may
        // fall below initialSize_.
        capacity_ -= releasedCount;
        freeCount_ -= releasedCount;
        vp_Timer::In(SweepSeconds, SweepCallback());
    }

    // Gives up shown items as well as hidden ones, passing each live object to releaseItem before
    // its slot is cleared. CleanUp and the destructor do not call releaseItem.
    void Release() {
        for (auto& slot : items_) {
            if (!slot || slot->obj == nullptr) continue;
            if (releaseItem) releaseItem(slot->obj.get());
            slot.reset();
        }
        CleanUp();
    }

    void CleanUp() {
        vp_Timer::Cancel(SweepCallback());
        freeCount_ = 0;
        capacity_ = initialSize_;
        items_.clear();
        allocated_ = false;
    }

    // True when a limited pool is at its maximum with nothing free, not when it holds no items.
    bool isEmpty() const { return limited_ && capacity_ == maxSize_ && freeCount_ == 0; }
    // Before the first allocation capacity_ already holds the planned size, so nothing may be
    // counted as used yet.
    int use_size() const { return allocated_ ? capacity_ - freeCount_ : 0; }
    int capacity() const { return capacity_; }
    int freeCount() const { return freeCount_; }

    // Supplies the object for each empty slot; without it, or when the object lacks a T, the slot
    // stays empty.
    InitializationItem initializationItem;
    // Set this before the first Spawn: objects already hidden by zero scale would not get their
    // scale back from the pool.
    ActiveCallBack activeCallBack;
    ReleaseItem releaseItem;

private:
    static float TickCount() { return static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0); }
    // Built from the same object and method for every In and Cancel, so no timer handle is stored.
    vp_Timer::Callback SweepCallback() { return ZT_DELEGATE(this, &MemoryPool::Update); }

    std::vector<std::unique_ptr<MemoryPoolItem<T>>> items_;
    int freeCount_ = 0;
    float growFactor_;
    int maxSize_;
    int capacity_;
    bool limited_;
    int initialSize_;
    bool allocated_ = false;
    bool firstScale_ = true;
    engine::Vector3 shownScale_;
};

}  // namespace zt
