/*
 * Keeps released objects for reuse, in pools found through a registry keyed by std::type_index.
 * SimplePool's Create and Destroy look up the pool for T, making a default one if needed, and then
 * work on it with the registry lock already released. A type that needs its own creator, resetter
 * or limit should be registered before its first use, because Register replaces the pool and
 * forgets its free elements.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/TypeInfo.h"

namespace zt {

class PoolBase {
public:
    virtual ~PoolBase() = default;
    // Forgets the free elements.
    virtual void Clear() {}

    bool clearOnSceneChange = true;
};

// Free elements of one type kept for reuse, last in first out. Elements are
// shared handles: a dropped element simply goes away.
template <class T>
class Pool : public PoolBase {
public:
    using Element = std::shared_ptr<T>;
    using Creator = std::function<Element()>;
    using Resetter = std::function<void(const Element&)>;

    // A limit below 1 is raised to 1, so 0 or -5 still keeps one free element.
    Pool(Creator creator, Resetter resetter, int maxSize, bool clearOnSceneChange)
        : creator_(std::move(creator)), resetter_(std::move(resetter)), maxSize_(maxSize < 1 ? 1 : maxSize) {
        this->clearOnSceneChange = clearOnSceneChange;
    }

    Element Create() {
        Element element;
        {
            // The lock covers only the take; the creator runs outside it and may use this pool
            // itself.
            std::lock_guard lock(mutex_);
            if (!items_.empty()) {
                element = std::move(items_.back());
                items_.pop_back();
            }
        }
        if (element) return element;
        if (creator_) return creator_();
        // Compiled even when a creator is set, so T must be default constructible.
        return std::make_shared<T>();
    }

    // Resets the element, then keeps it unless the pool is full.
    void Destroy(const Element& element) {
        if (!element) return;
        // Runs before the size check, so an element the full pool then drops has been reset too.
        if (resetter_) resetter_(element);
        std::lock_guard lock(mutex_);
        // With a limit of 2 and two free elements, a third is not kept. Duplicates are not
        // detected, so hand an element back once, or two Create calls would return the same
        // object.
        if (static_cast<int>(items_.size()) < maxSize_) items_.push_back(element);
    }

    void Clear() override {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

    int maxSize() const { return maxSize_; }
    int FreeCount() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(items_.size());
    }

private:
    Creator creator_;
    Resetter resetter_;
    std::vector<Element> items_;
    int maxSize_;
    mutable std::mutex mutex_;
};

// The process-wide registry of plain-object pools, one per element type.
// Lock order: registry, then pool.
class SimplePool {
public:
    static SimplePool* GetInstance();

    void Init() {}

    template <class T>
    void Register(typename Pool<T>::Creator creator, typename Pool<T>::Resetter resetter, int maxSize,
                  bool clearOnSceneChange) {
        std::lock_guard lock(mutex_);
        auto& slot = pools_[std::type_index(typeid(T))];
        if (slot) slot->Clear();
        slot = std::make_shared<Pool<T>>(std::move(creator), std::move(resetter), maxSize, clearOnSceneChange);
    }

    template <class T>
    std::shared_ptr<Pool<T>> Get() {
        std::lock_guard lock(mutex_);
        auto& slot = pools_[std::type_index(typeid(T))];
        if (slot) {
            // On a mismatch the code logs, then falls through and replaces the slot with a default
            // pool.
            if (auto typed = std::dynamic_pointer_cast<Pool<T>>(slot)) return typed;
            engine::Debug::LogError("SimplePool: the pool registered for this type has another kind: " +
                                    engine::FullTypeName<T>());
        }
        auto created = std::make_shared<Pool<T>>(nullptr, nullptr, 32, true);
        slot = created;
        return created;
    }

    template <class T>
    std::shared_ptr<T> Create() {
        // The returned shared_ptr keeps the pool alive for this call even if Register replaces it
        // meanwhile.
        return Get<T>()->Create();
    }

    template <class T>
    void Destroy(const std::shared_ptr<T>& element) {
        Get<T>()->Destroy(element);
    }

    void OnChangeScene();

private:
    std::unordered_map<std::type_index, std::shared_ptr<PoolBase>> pools_;
    std::mutex mutex_;
};

}  // namespace zt
