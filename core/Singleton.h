#pragma once

#include <memory>

#include "core/MgrBase.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace detail {
// Registers, once per closed type, a reset hook that drops the instance.
template <class Holder>
void EnsureResetHook() {
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { Holder::ResetInstance(); });
        return true;
    }();
    (void)registered;
}
}  // namespace detail

// A plain feature manager with one lazily created instance, initialised at
// creation and kept in MgrBase's list for the per-frame update.
//   class ShopDataManager : public Singleton<ShopDataManager> { ... };
template <class T>
class Singleton : public MgrBase {
public:
    static T* GetInstance() {
        if (instance_) return instance_.get();
        detail::EnsureResetHook<Singleton<T>>();
        // Stored before OnInit, so OnInit may ask for its own instance.
        instance_.reset(new T());
        T* created = instance_.get();
        created->OnInit();  // an exception leaves it the instance, but unregistered
        managers().push_back(created);
        return created;
    }
    static T* instance() { return GetInstance(); }
    static bool HasInstance() { return instance_ != nullptr; }

    void OnInit() override {}
    void OnUpdate(float deltaTime) override {}
    void OnReConnect() override {}
    void Clear() override {}

    static void ResetInstance() { instance_.reset(); }

private:
    inline static std::unique_ptr<T> instance_;
};

}  // namespace zt
