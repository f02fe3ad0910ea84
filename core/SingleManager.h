#pragma once

#include <memory>

#include "core/Singleton.h"

namespace zt {

// A manager initialised by its owner (start-up, LogicManager, the main game
// object) and updated only where its owner puts it.
class SingleManager {
public:
    virtual ~SingleManager() = default;

    virtual void Init() = 0;
    virtual void DoUpdate(float deltaTime) {}
    virtual void OnReConnect() {}
    virtual void Clear() {}

    // Finished initialising; set by the manager's own Init.
    bool inited() const { return inited_; }
    void SetInited(bool value) { inited_ = value; }
    // Initialisation started; set by the caller before Init, never cleared.
    bool initing() const { return initing_; }
    void SetIniting(bool value) { initing_ = value; }

private:
    bool inited_ = false;
    bool initing_ = false;
};

// One lazily created instance of a SingleManager; never calls Init itself.
template <class T>
class SingleBase : public SingleManager {
public:
    static T* GetInstance() {
        if (!instance_) {
            detail::EnsureResetHook<SingleBase<T>>();
            instance_.reset(new T());
        }
        return instance_.get();
    }
    static T* instance() { return GetInstance(); }
    static bool HasInstance() { return instance_ != nullptr; }
    static void ResetInstance() { instance_.reset(); }

private:
    inline static std::unique_ptr<T> instance_;
};

}  // namespace zt
