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
        return Adopt(std::unique_ptr<T>(new T()));
    }
    static T* instance() { return GetInstance(); }
    // Puts a made instance, a subclass standing in for the manager (a test's
    // recorder), where GetInstance would create one, initialised and
    // registered alike. Only before the first GetInstance: null once there
    // is an instance, which stays.
    static T* Install(std::unique_ptr<T> made) {
        if (instance_ || !made) return nullptr;
        return Adopt(std::move(made));
    }
    static bool HasInstance() { return instance_ != nullptr; }

    void OnInit() override {}
    void OnUpdate(float deltaTime) override {}
    void OnReConnect() override {}
    void Clear() override {}

    static void ResetInstance() { instance_.reset(); }

private:
    static T* Adopt(std::unique_ptr<T> made) {
        detail::EnsureResetHook<Singleton<T>>();
        // Stored before OnInit, so OnInit may ask for its own instance.
        instance_ = std::move(made);
        T* adopted = instance_.get();
        adopted->OnInit();  // an exception leaves it the instance, but unregistered
        managers().push_back(adopted);
        return adopted;
    }

    inline static std::unique_ptr<T> instance_;
};

}  // namespace zt
