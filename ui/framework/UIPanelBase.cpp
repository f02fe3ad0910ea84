/*
 * Drives a panel's life from the engine callbacks and keeps its event handlers in step with it.
 * Start sets the panel up and then runs the enable steps itself; later enables repeat only those
 * steps. Handlers sit in two lists, one for life and one for the shown time, and the callbacks
 * register or remove them with the shared ClientEventManager.
 */
#include "ui/framework/UIPanelBase.h"

#include <algorithm>
#include <exception>

#include "core/SingleManager.h"
#include "core/services/GameHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/tween/UIAnimationEffects.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

// Exceptions stop here, so a failing hook ends its own callback but does not reach the engine. The
// steps after the throw are skipped.
template <class Steps>
void UIPanelBase::Guarded(const char* callback, Steps&& steps) {
    try {
        steps();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(callback) + " of panel " + gameObject()->name() + ": " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string(callback) + " of panel " + gameObject()->name() + " failed");
    }
}

void UIPanelBase::Awake() {
    instantiateTime_ = engine::Time::time();
    obj_ = gameObject();
    InitAnimator();
}

void UIPanelBase::EnableSteps() {
    // An enable that comes before Start does nothing, because Start calls OnEnable once the hooks
    // have run.
    if (!isStarted_) return;
    // Handlers go in before OnShow, so the panel already hears events that OnShow raises.
    RegisterAllEvent(2);
    OnShow();
}

void UIPanelBase::OnEnable() {
    Guarded("OnEnable", [this] { EnableSteps(); });
}

void UIPanelBase::Start() {
    Guarded("Start", [this] {
        OnStart();
        OnRegisterEvent();
        // Set only after both hooks return: if one throws, the flag stays false, later enables do
        // nothing and IsInit never reports true.
        isStarted_ = true;
        if (enabled()) OnEnable();
    });
}

void UIPanelBase::OnDisable() {
    if (!services::GameHost().running()) return;
    Guarded("OnDisable", [this] {
        // The list is kept here, so the next enable can register the same handlers again;
        // OnDestroy clears it.
        UnRegisterAllEvent(2, false);
        OnClose();
    });
}

void UIPanelBase::OnDestroy() {
    if (!services::GameHost().running()) return;
    Guarded("OnDestroy", [this] {
        StopAllCoroutines();
        UnRegisterAllEvent(1, true);
        UnRegisterAllEvent(2, true);
        OnRemove();
    });
}

UIPanelBase::EventList* UIPanelBase::ListOf(int kind) {
    if (kind == 1) return &lifeEventList;
    if (kind == 2) return &showEventList;
    return nullptr;
}

const UIPanelBase::EventList* UIPanelBase::GetEventList(int kind) const {
    return const_cast<UIPanelBase*>(this)->ListOf(kind);
}

void UIPanelBase::RegisterEvent(int kind, int id, const EventDelegate& handler) {
    EventList* list = ListOf(kind);
    if (!list || !handler) return;
    // A repeated id returns before the event manager is called, so the second handler is neither
    // stored nor registered.
    if (std::any_of(list->begin(), list->end(), [id](const auto& entry) { return entry.first == id; })) return;
    list->emplace_back(id, handler);
    ClientEventManager::GetInstance()->RegisterEvent(id, handler);
}

void UIPanelBase::RegisterAllEvent(int kind) {
    EventList* list = ListOf(kind);
    if (!list) return;
    auto* events = ClientEventManager::GetInstance();
    for (const auto& [id, handler] : *list) events->RegisterEvent(id, handler);
}

void UIPanelBase::UnRegisterAllEvent(int kind, bool clear) {
    EventList* list = ListOf(kind);
    if (!list) return;
    auto* events = ClientEventManager::GetInstance();
    for (const auto& [id, handler] : *list) events->UnRegisterEvent(id, handler, true);
    if (clear) list->clear();
}

void UIPanelBase::OnCloseClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false, {}, {});
}

void UIPanelBase::InitAnimator() { animator = gameObject()->GetComponentInChildren<engine::Animator>(true); }

bool UIPanelBase::IsInit() {
    if (!animator || !animator->runtimeAnimatorController()) {
        isAnimationOver = true;
        return isStarted_;
    }
    // The time is a fraction of the state's length: 0.4 means still playing, 1.0 or more means
    // played once through.
    if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        isAnimationOver = true;
        return isStarted_;
    }
    isAnimationOver = false;
    return false;
}

UIPanel* UIPanelBase::uiPanel() {
    if (!uiPanel_) uiPanel_ = gameObject()->GetComponent<UIPanel>();
    return uiPanel_.get();
}

UIAnimationEffects* UIPanelBase::AnimEffect() {
    if (!animEffect_) animEffect_ = gameObject()->GetComponent<UIAnimationEffects>();
    return animEffect_.get();
}

void UIPanelBase::PlayOpenUIEffect() {
    if (UIAnimationEffects* effects = gameObject()->GetComponent<UIAnimationEffects>()) effects->PlayOpenUIEffect();
}

// With an effects component the object is not deactivated here; the closing effect is started
// instead.
void UIPanelBase::OnUIClosed() {
    if (UIAnimationEffects* effects = gameObject()->GetComponent<UIAnimationEffects>())
        effects->PlayCloseUIEffect();
    else
        gameObject()->SetActive(false);
}

void UIPanelBase::SetDepth(int depth) {
    depth_ = depth;
    if (UIPanel* panel = gameObject()->GetComponent<UIPanel>()) panel->set_offsetLayer(depth);
}

}  // namespace zt
