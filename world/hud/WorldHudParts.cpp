/*
 * Registers two world-side parts with the HUD panel, tying each path to the member it fills: the
 * main map as a Found part, the behaviour state as an Added one.
 */
#include "world/hud/WorldHudParts.h"

#include "ui/framework/PanelParts.h"
#include "ui/hud/HudMemberPart.h"
#include "ui/hud/UIHudPanel.h"
#include "world/map/UIMainMapPanel.h"
#include "world/states/UIBehaviourState.h"

namespace zt {

void RegisterWorldHudParts() {
    using P = UIHudPanel::Paths;
    using Parts = PanelParts<UIHudPanel>;
    Parts::Register(P::MainMap, HudMemberPart<&UIHudPanel::mainMapPanel, P::MainMap, HudPartSource::Found>());
    Parts::Register(P::Behaviour, HudMemberPart<&UIHudPanel::behaviourState, P::Behaviour, HudPartSource::Added>());
}

}  // namespace zt
