#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/services/GameHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace zt {

// A sub-page inside a panel with panel-like hooks: start once, show on every
// enable after that, close on disable and remove on destroy while the game
// runs. Each hook runs under its own guard.
class UIChildBase : public engine::MonoBehaviour {
public:
    bool started = false;

    void Awake() override { started = false; }
    // A start hook that throws leaves the child unstarted: its show hook
    // never runs on later enables.
    void Start() override {
        if (!Guard([this] { OnChildStart(); })) return;
        started = true;
        if (enabled()) OnEnable();
    }
    void OnEnable() override {
        if (started) Guard([this] { OnChildShow(); });
    }
    void OnDisable() override {
        if (services::GameHost().running()) Guard([this] { OnChildClose(); });
    }
    void OnDestroy() override {
        if (services::GameHost().running()) Guard([this] { OnChildRemove(); });
    }
    // The object's state changes first, so a started child runs the hook
    // twice: once here and once through OnEnable or OnDisable.
    void Show() {
        gameObject()->SetActive(true);
        Guard([this] { OnChildShow(); });
    }
    void Hide() {
        gameObject()->SetActive(false);
        Guard([this] { OnChildClose(); });
    }

protected:
    virtual void OnChildClose() = 0;
    virtual void OnChildRemove() = 0;
    virtual void OnChildShow() = 0;
    virtual void OnChildRefresh() = 0;
    virtual void OnChildStart() = 0;

private:
    static bool Guard(const std::function<void()>& hook) {
        try {
            hook();
            return true;
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("UIChildBase: ") + error.what());
            return false;
        }
    }
};

}  // namespace zt
