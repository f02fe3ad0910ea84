/*
 * Drives the HUD entry: it chooses between the guide window and the popup, mirrors the push option
 * in a toggle and follows two signals from outside. The option itself lives in EvolutionManager,
 * so the button, the toggle and the effect all go by one state. Event 121 drives the effect and
 * the HUD trigger drives the scale; neither touches the popup. InitComponents looks the children
 * up at start, and the code that uses the popup, toggle, list or effect passes over one that was
 * not found.
 */
#include "features/growth/evolution/UIEvolutionHudPanel.h"

#include <functional>
#include <utility>

#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/evolution/UIStrongItem.h"
#include "features/growth/evolution/UIevolution_panel.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIEvolutionHudPanel, UIPanelBase) {}

namespace {

EvolutionManager* Guide() { return SingleBase<EvolutionManager>::GetInstance(); }

// A missing child simply gets no handler. The action is moved into the delegate, which keeps it
// alive as long as the listener holds it.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (go)
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIEvolutionHudPanel::OnStart() { InitComponents(); }

void UIEvolutionHudPanel::InitComponents() {
    engine::GameObject* go = gameObject();
    OnClick(ObjectCommon::GetChild(go, "EntryBtn"), [this] { OnEvolutionBtnClick(); });
    OnClick(ObjectCommon::GetChild(go, "Popup/HideBtn"), [this] { OnHideBtnClick(); });
    popup = ObjectCommon::GetChild(go, "Popup");
    if (popup) popup->SetActive(false);
    pushToggle = ObjectCommon::GetChildComponent<UIToggle>(go, "Popup/PushToggle");
    if (pushToggle)
        kit::EventDelegate::Add(pushToggle->onChange, kit::EventDelegate::Callback([this] { OnPuchChangeClick(); }));
    functionList = UIevolution_panel::FindList(go, "Popup/List");
    effect = ObjectCommon::GetChildComponent<UIParticleController>(go, "Effect");
}

void UIEvolutionHudPanel::OnRegisterEvent() {
    RegisterEvent(2, EvolutionManager::EventFunctionPushChange,
                  EventDelegate([this](const ClientEvent& event) { OnFunctionPushChange(event); }));
}

void UIEvolutionHudPanel::OnEvolutionBtnClick() {
    // With the option on, exactly one id bypasses the popup: {5, 99, 1} shows the popup, {1} opens
    // the window, and an empty list still shows the popup.
    if (Guide()->get_pushState() && functionIds.size() != 1) {
        if (!popup) return;
        popup->SetActive(true);
        // The option can be set without going through the toggle, so the toggle is brought into
        // line on each opening.
        SetPushState(Guide()->get_pushState());
        ShowStrongView();
        return;
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIevolution_panel::PanelName, true);
}

void UIEvolutionHudPanel::OnHideBtnClick() {
    if (popup) popup->SetActive(false);
}

void UIEvolutionHudPanel::OnPuchChangeClick() {
    if (pushToggle) Guide()->set_pushState(pushToggle->value());
}

void UIEvolutionHudPanel::OnFunctionPushChange(const ClientEvent& event) {
    // A first parameter of true plays the effect and false stops it. With the option off the event
    // is dropped, not remembered, so switching the option on later starts nothing until the next
    // event.
    if (Guide()->get_pushState()) SetEffectState(event.GetParameter<bool>(0));
}

void UIEvolutionHudPanel::SetPushState(bool on) {
    if (pushToggle) pushToggle->set_value(on);
}

void UIEvolutionHudPanel::SetEffectState(bool on) {
    if (!effect) return;
    if (on)
        effect->Play();
    else
        effect->Stop();
}

void UIEvolutionHudPanel::ShowStrongView() {
    if (!functionList) return;
    functionList->Clear();
    auto* functions = SingletonBase<OpenFunctionManager>::GetInstance();
    // An id without a configured function is skipped, so the popup can hold fewer rows than there
    // are ids.
    for (std::int32_t id : functionIds)
        if (const ConfOpenFunction* function = functions->GetOpenFunctionById(id))
            functionList->AddDataItem<UIStrongItem>(runtime::Box(function));
}

void UIEvolutionHudPanel::SwitchState(int state) {
    hudState = state;
    const ConfHudTriggerInfo* trigger =
        ConfHudTriggerDataEx::GetConfHudTriggerInfoByUIName(std::string(TriggerUiPrefix) + gameObject()->name());
    // An entry with no configured trigger keeps the scale it has and so stays visible.
    if (!trigger) return;
    const bool triggered = SingleBase<HudTriggerManager>::GetInstance()->GetHudTriggerInfo(*trigger);
    // Scaling instead of deactivating leaves the object active while it cannot be seen.
    const float scale = triggered ? 1.0f : HiddenScale;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// The trigger passed in may belong to another button, so both arguments are ignored and the
// entry's own trigger is looked up and tested again.
void UIEvolutionHudPanel::HandleHudTrigger(const ConfHudTriggerInfo*, bool) { SwitchState(hudState); }

}  // namespace zt
