#include "combat/ui/CombatHudParts.h"

#include "combat/ui/UISkillbarView.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/framework/PanelParts.h"
#include "ui/hud/HudMemberPart.h"
#include "ui/hud/UIHudPanel.h"

namespace zt {

void RegisterCombatHudParts() {
    using P = UIHudPanel::Paths;
    PanelParts<UIHudPanel>::Register(P::SkillBar,
                                     HudMemberPart<&UIHudPanel::skillbarView, P::SkillBar, HudPartSource::Found>());
    // The field's traits need the bar's type, which only combat sees.
    UIHudPanel::SetExtraScriptFields(
        [](engine::ScriptTypeBuilder<UIHudPanel>& t) { t.Field("skillbarView", &UIHudPanel::skillbarView); });
}

}  // namespace zt
