#pragma once

#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's wild-boss damage entry: one button, shown while the player
// stands within the damage range of a wild boss, that opens the damage
// window. Hiding it drops the manager's ranking.
class UIDamageStatePanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* DamageBtnPath = "BtnDamage";

    void OnStart() override;
    // The HUD's call on event 118; the second argument is unused.
    void WildBossState(bool show, const void* = nullptr);
    void OnWildBossDamageClick();

    engine::Ref<engine::GameObject> damageBtn;
};

}  // namespace zt
