#pragma once

#include <type_traits>

#include "ui/framework/PanelParts.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

// How the HUD obtains a sub-panel at its path: the script the prefab put on
// the child, or a component it adds to the child itself.
enum class HudPartSource { Found, Added };

namespace detail {
template <class M>
struct HudMemberTarget;
template <class T>
struct HudMemberTarget<engine::Ref<T> UIHudPanel::*> {
    using type = T;
};
}  // namespace detail

// The part held in one of the HUD's typed members. Instantiated by the folder
// that owns the type, where it is complete; the HUD sees it only through the
// interfaces the type has.
template <auto Member, const char* const& Path, HudPartSource Source>
PanelPart<UIHudPanel> HudMemberPart() {
    using T = typename detail::HudMemberTarget<decltype(Member)>::type;
    PanelPart<UIHudPanel> part;
    part.attach = [](UIHudPanel& hud) {
        if constexpr (Source == HudPartSource::Found)
            hud.*Member = hud.InitRefScriptObj<T>(Path);
        else
            hud.*Member = ObjectCommon::AddChildComponent<T>(hud.gameObject(), Path);
    };
    if constexpr (std::is_base_of_v<UIPanelBase, T>)
        part.panel = [](const UIHudPanel& hud) -> UIPanelBase* { return (hud.*Member).get(); };
    if constexpr (std::is_base_of_v<IHudPanelToggleChange, T>)
        part.toggle = [](const UIHudPanel& hud) -> IHudPanelToggleChange* { return (hud.*Member).get(); };
    if constexpr (std::is_base_of_v<IHudTrigger, T>)
        part.trigger = [](const UIHudPanel& hud) -> IHudTrigger* { return (hud.*Member).get(); };
    return part;
}

}  // namespace zt
