#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/Singleton.h"

namespace zt {

// One instance created under a double-checked lock; initialised by its users.
template <class T>
class SingletonBase {
public:
    static T* GetInstance() {
        T* current = instance_.load(std::memory_order_acquire);
        if (current) return current;
        std::lock_guard lock(mutex_);
        current = instance_.load(std::memory_order_relaxed);
        if (!current) {
            detail::EnsureResetHook<SingletonBase<T>>();
            current = new T();  // a throwing constructor releases the lock and propagates
            instance_.store(current, std::memory_order_release);
        }
        return current;
    }
    static T* instance() { return GetInstance(); }
    static bool HasInstance() { return instance_.load() != nullptr; }
    static void ResetInstance() {
        std::lock_guard lock(mutex_);
        delete instance_.exchange(nullptr);
    }

private:
    inline static std::atomic<T*> instance_{nullptr};
    inline static std::mutex mutex_;
};

// Same creation rule as SingletonBase; a separate name for callers that use it.
template <class T>
class SimpleSingleton : public SingletonBase<T> {};

}  // namespace zt
