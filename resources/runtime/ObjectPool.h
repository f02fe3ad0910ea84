/*
 * Hands out shared objects from an idle list and tracks the rented ones in an active list until
 * they are given back. A rent takes the object that has been idle longest, or builds one with the
 * stored creator when none is idle. Shrinking and disposal take objects out of these lists for
 * good. Two events tell subscribers about a finished shrink and a failed creation, and their lists
 * have a lock separate from the one for renting. `Initialize` must come before the first rent,
 * because the creator is empty until then.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

// Plain objects of one type kept for reuse: at least `MinObjCount` made up
// front, rented and given back under the pool's lock. The maximum is advisory
// (a warning, never a refusal). Objects with a `Dispose()` are disposed when
// they leave the pool. A give-back is matched by object identity.
template <class T>
class ObjectPool {
public:
    using CallBackObjPool = std::function<void()>;
    static constexpr bool Disposable = requires(T& t) { t.Dispose(); };

    // The constructor arguments are copied and used for every object made.
    template <class... Args>
    bool Initialize(int min, int max, Args... ctorArgs) {
        // The arguments live in the creator and reach the constructor as const references, so no
        // creation can move them away from the next one.
        create_ = [args = std::make_tuple(std::move(ctorArgs)...)] {
            return std::apply([](const auto&... a) { return std::make_shared<T>(a...); }, args);
        };
        // Both bounds are raised to a floor but not compared with each other: `Initialize(0, 1)`
        // ends up with 1 and 2, while `Initialize(5, 3)` keeps 5 and 3.
        minObjCount = min <= 0 ? 1 : min;
        maxObjCount = max < 2 ? 2 : max;
        InitObjects();
        return true;
    }
    // `minObjCount` more attempts (at least one).
    void InitObjects() {
        // Attempts are counted, not successes: with a minimum of 3 and one failing constructor,
        // two objects become idle. A further call adds to what is already there.
        int attempt = 0;
        do CreateOneObject();
        while (++attempt < minObjCount);
    }

    // Failure becomes a result here: a missing creator and a constructor's `std::exception` both
    // end in the same handler, which logs, raises the event and returns false. Other exception
    // types pass through to the caller.
    bool CreateOneObject() {
        try {
            if (!create_) throw std::logic_error("the pool was not initialised");
            idleObjects.push_back(create_());
            return true;
        } catch (const std::exception& e) {
            engine::Debug::LogError(runtime::Format("ObjectPool: cannot create {1} ({2}); {0}", PrintPoolStatus(),
                                                    std::string(typeid(T).name()), std::string(e.what())));
            // During a rent this runs with `mutex_` held. The mutex is recursive, so a subscriber
            // may rent or give back on the same thread.
            Raise(memoryUseOut_);
            return false;
        }
    }
    // An index past the end is ignored. Disposal comes before the erase, while the list still owns
    // the object.
    void DistroyOneObject(std::size_t index) {
        if (index >= idleObjects.size()) return;
        if constexpr (Disposable) {
            if (idleObjects[index]) idleObjects[index]->Dispose();
        }
        idleObjects.erase(idleObjects.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::shared_ptr<T> RentObject() {
        std::lock_guard lock(mutex_);
        if (idleObjects.empty() && !CreateOneObject()) return nullptr;
        // Taken from the front, while give-backs join at the back, so reuse goes round the idle
        // objects in turn.
        std::shared_ptr<T> object = idleObjects.front();
        idleObjects.erase(idleObjects.begin());
        activeObjects.push_back(object);
        // Moving an object between the lists leaves the sum unchanged, so only a creation can push
        // it over. With a maximum of 2, the rent that makes the third object warns, and so does
        // each later rent while three remain.
        if (AllPoolObject() > maxObjCount)
            engine::Debug::LogWarning(runtime::Format("ObjectPool: {0} objects out of an advised {1}", AllPoolObject(),
                                                      maxObjCount));
        return object;
    }
    // Null, a foreign object and a second give-back are ignored silently, so an object cannot
    // enter the idle list twice by this route.
    void GiveBackObject(const std::shared_ptr<T>& object) {
        if (!object) return;
        std::lock_guard lock(mutex_);
        if (activeObjects.empty()) return;
        auto it = std::find(activeObjects.begin(), activeObjects.end(), object);
        if (it == activeObjects.end()) return;
        // The copy into the idle list comes before the erase, because `object` may refer to the
        // very element being erased.
        idleObjects.push_back(object);
        activeObjects.erase(it);
    }

    // Idle objects go from the last, the first before any comparison, until
    // no more than the minimum are left.
    void Shrink() {
        // Rented objects count towards the minimum. With a minimum of 2, three idle and one
        // rented, two idle objects go and one of each is left.
        for (std::size_t i = idleObjects.size(); i-- > 0;) {
            if (i < idleObjects.size()) DistroyOneObject(i);
            if (ActiveObjCount() + IdleObjCount() <= minObjCount) break;
        }
        Raise(poolShrinked_);
    }
    void RestPool() { Shrink(); }
    void Dispose() {
        if constexpr (Disposable) {
            // Rented objects join the idle ones so that one loop disposes both; whoever still
            // holds one then has a disposed object. The creator and the bounds stay, so a later
            // rent builds anew.
            idleObjects.insert(idleObjects.end(), activeObjects.begin(), activeObjects.end());
            for (const auto& object : idleObjects)
                if (object) object->Dispose();
        }
        idleObjects.clear();
        activeObjects.clear();
    }

    bool CheckObjectStatus(const std::shared_ptr<T>& object) const { return object && Holds(activeObjects, object); }
    bool isInPool(const std::shared_ptr<T>& object) const {
        return object && (Holds(activeObjects, object) || Holds(idleObjects, object));
    }
    // A rented object gives a plain false, while null or a foreign object gives false with an
    // error in the log.
    bool isIdle(const std::shared_ptr<T>& object) const {
        if (isInPool(object)) return Holds(idleObjects, object);
        engine::Debug::LogError("ObjectPool: the object asked about is not in the pool");
        return false;
    }

    std::string PrintPoolStatus() const {
        return runtime::Format("ObjectPool<{0}>: {1} active, {2} idle, at most {3}", std::string(typeid(T).name()),
                               ActiveObjCount(), IdleObjCount(), maxObjCount);
    }
    std::string SeeEveryNode() const {
        std::string text;
        for (std::size_t i = 0; i < idleObjects.size(); ++i)
            text = runtime::Format("{0}idle[{1}] {2}\n", text, static_cast<int>(i), Describe(idleObjects[i]));
        for (std::size_t i = 0; i < activeObjects.size(); ++i)
            text = runtime::Format("{0}active[{1}] {2}\n", text, static_cast<int>(i), Describe(activeObjects[i]));
        return text;
    }

    int ActiveObjCount() const { return static_cast<int>(activeObjects.size()); }
    int IdleObjCount() const { return static_cast<int>(idleObjects.size()); }
    int AllPoolObject() const { return ActiveObjCount() + IdleObjCount(); }
    int MinObjCount() const { return minObjCount; }
    int MaxObjCount() const { return maxObjCount; }

    // Subscribing gives a handle for unsubscribing; the list is swapped whole.
    int add_PoolShrinked(CallBackObjPool callback) { return Add(poolShrinked_, std::move(callback)); }
    void remove_PoolShrinked(int handle) { Remove(poolShrinked_, handle); }
    int add_MemoryUseOut(CallBackObjPool callback) { return Add(memoryUseOut_, std::move(callback)); }
    void remove_MemoryUseOut(int handle) { Remove(memoryUseOut_, handle); }

    int minObjCount = 1;
    int maxObjCount = 2;
    std::vector<std::shared_ptr<T>> idleObjects;
    std::vector<std::shared_ptr<T>> activeObjects;

private:
    using Callbacks = std::vector<std::pair<int, CallBackObjPool>>;

    static bool Holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    }
    static std::string Describe(const std::shared_ptr<T>& object) {
        // Only a `ToString` callable on a const object counts; other types show their type name.
        if constexpr (requires(const T& t) { t.ToString(); }) {
            if (object) return object->ToString();
        }
        return object ? std::string(typeid(T).name()) : std::string("null");
    }
    // Builds a changed copy and swaps it in, so a `Raise` already walking the old list is
    // undisturbed. Handles start at 1 and are numbered across both events, so a handle from one
    // matches nothing in the other.
    int Add(std::shared_ptr<const Callbacks>& list, CallBackObjPool callback) {
        std::lock_guard lock(eventMutex_);
        auto next = std::make_shared<Callbacks>(list ? *list : Callbacks{});
        next->emplace_back(++lastHandle_, std::move(callback));
        list = std::move(next);
        return lastHandle_;
    }
    void Remove(std::shared_ptr<const Callbacks>& list, int handle) {
        std::lock_guard lock(eventMutex_);
        if (!list) return;
        auto next = std::make_shared<Callbacks>(*list);
        std::erase_if(*next, [handle](const auto& entry) { return entry.first == handle; });
        // An emptied list goes back to null, the state `Raise` leaves early on.
        list = next->empty() ? nullptr : std::shared_ptr<const Callbacks>(std::move(next));
    }
    // The lock covers only taking the snapshot, so a callback may subscribe or unsubscribe without
    // deadlock. A callback removed after the snapshot can still run once.
    void Raise(const std::shared_ptr<const Callbacks>& source) {
        std::shared_ptr<const Callbacks> list;
        {
            std::lock_guard lock(eventMutex_);
            list = source;
        }
        if (!list) return;
        for (const auto& entry : *list)
            if (entry.second) entry.second();
    }

    std::function<std::shared_ptr<T>()> create_;
    std::recursive_mutex mutex_;
    std::mutex eventMutex_;
    std::shared_ptr<const Callbacks> poolShrinked_;
    std::shared_ptr<const Callbacks> memoryUseOut_;
    int lastHandle_ = 0;
};

}  // namespace zt
