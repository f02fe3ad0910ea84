/*
 * Plugs the prefab's screen effect control into the prompt panel as one registered part made of
 * four callbacks. Attaching looks the control up and stores it on the panel; adding, closing and
 * removing all go through that stored reference and do nothing when the lookup found no control.
 */
#include "combat/ui/CombatScreenPromptParts.h"

#include <string>

#include "combat/ui/UIScreenFxControl.h"
#include "core/ClientEventManager.h"
#include "ui/framework/PanelParts.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

namespace {

using Panel = CScreenPromptPanel;

// The prefab's screen effects are only looked up.
void FindScreenFx(Panel& p) {
    p.screenFxControl = ObjectCommon::GetChildComponent<UIScreenFxControl>(p.gameObject(), Panel::ScreenFxPath);
}

void AddScreenFx(Panel& p, const ClientEvent& event) {
    if (!p.screenFxControl) return;
    Panel::ShowPart(p.screenFxControl.get());
    // The event carries its values by position: the effect text, the place as an int, then two
    // bools. Whoever pushes it must keep this order and these types.
    p.screenFxControl->AddUIScreenFxInfo(event.GetParameter<std::string>(0),
                                         static_cast<ScreenUIEffectPos>(event.GetParameter<int>(1)),
                                         event.GetParameter<bool>(2), event.GetParameter<bool>(3));
}

void CloseScreenFx(Panel& p) {
    if (p.screenFxControl) p.screenFxControl->OnClose();
}

void RemoveScreenFx(Panel& p) {
    if (p.screenFxControl) p.screenFxControl->OnRemove();
}

}  // namespace

void RegisterCombatScreenPromptParts() {
    PanelParts<Panel>::Register(Panel::ScreenFxPath, PanelPart<Panel>{.attach = &FindScreenFx,
                                                                      .close = &CloseScreenFx,
                                                                      .remove = &RemoveScreenFx,
                                                                      .handle = &AddScreenFx});
}

}  // namespace zt
