#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Box.h"

namespace zt {

class UIAnimationEffects;
class UIPanel;

using OpenUIEffectMode = runtime::Delegate<void()>;
using CloseUIEffectMode = runtime::Delegate<void()>;

// Base of every panel. The engine's callbacks run the hooks: the first
// enabling runs OnStart, OnRegisterEvent and OnShow at Start; later ones
// OnShow; disabling OnClose; destroying OnClose then OnRemove. Each callback
// runs under one guard that logs what a hook throws. Event handlers are held
// for the panel's lifetime (kind 1) or while it is shown (kind 2).
class UIPanelBase : public engine::MonoBehaviour {
public:
    using EventList = std::vector<std::pair<int, EventDelegate>>;

    // The parameters of the latest show request, written by the panel
    // manager before the object is enabled and read by OnShow.
    runtime::BoxArray args;
    bool IsActive = false;
    bool isAnimationOver = false;
    float removeTime = 0.0f;
    bool autoRemove = true;
    float deleteTime = 0.0f;

    virtual void initLua() {}
    // Started, and any opening animation of the panel played to its end.
    virtual bool IsInit();
    // What the panel wants back when the back stack reopens it; none by default.
    virtual void GetRollbackData(runtime::BoxArray& data) {}
    virtual void OnStart() {}
    virtual void OnRemove() {}
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnRegisterEvent() {}

    // Kind 1: for the panel's lifetime; kind 2: while it is shown. The first
    // handler of an id wins.
    void RegisterEvent(int kind, int id, const EventDelegate& handler);
    void RegisterAllEvent(int kind);
    void UnRegisterAllEvent(int kind, bool clear);
    const EventList* GetEventList(int kind) const;

    void OnCloseClick();
    void InitAnimator();
    void PlayOpenUIEffect();
    void OnUIClosed();
    // Moves the panel's own widget panel to `depth` (its offset layer).
    void SetDepth(int depth);
    int depth() const { return depth_; }
    bool isStarted() const { return isStarted_; }

    engine::GameObject* obj() const { return obj_.get(); }
    float instantiateTime() const { return instantiateTime_; }
    UIPanel* uiPanel();
    UIAnimationEffects* AnimEffect();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    EventList* ListOf(int kind);
    void EnableSteps();
    template <class Steps>
    void Guarded(const char* callback, Steps&& steps);

    EventList lifeEventList;
    EventList showEventList;
    bool isStarted_ = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> obj_;
    int depth_ = 0;
    float instantiateTime_ = -1.0f;
    engine::Ref<UIPanel> uiPanel_;
    engine::Ref<UIAnimationEffects> animEffect_;
};

}  // namespace zt
