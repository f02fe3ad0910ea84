/*
 * Keeps the HUD's wild-boss button hidden until WildBossState shows it, wires its click to the
 * damage window, and clears the manager's damage data with each hide.
 */
#include "features/pvp/UIDamageStatePanel.h"

#include "features/pvp/UIWildBossDamagePanel.h"
#include "features/pvp/WildBossManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIDamageStatePanel, UIPanelBase) {}

void UIDamageStatePanel::OnStart() {
    damageBtn = ObjectCommon::GetChild(gameObject(), DamageBtnPath);
    if (engine::GameObject* button = damageBtn.get())
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnWildBossDamageClick(); });
    // The first hide goes through WildBossState too, so damage data the manager still holds from
    // earlier is cleared at start-up as well.
    WildBossState(false);
}

void UIDamageStatePanel::WildBossState(bool show, const void*) {
    if (engine::GameObject* button = damageBtn.get()) button->SetActive(show);
    if (!show) SingleBase<WildBossManager>::GetInstance()->ClearDamageData();
}

void UIDamageStatePanel::OnWildBossDamageClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIWildBossDamagePanel::PanelName, true);
}

}  // namespace zt
