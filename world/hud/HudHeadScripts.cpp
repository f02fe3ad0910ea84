/*
 * Hands the script classes of the head panels, the target list and the option pop-up to the
 * engine's script registration in a single call. The entries are bare class names, so no class
 * header is included here; SelectPlayersTagItem, for example, has its matching ZT_SCRIPT line in
 * its own source.
 */
#include "world/hud/HudHeadScripts.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

void RegisterHudHeadScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, CHeadNamePanel);
    ZT_USE_SCRIPT(r, UIHeadDynamicInfo);
    ZT_USE_SCRIPT(r, FloatTextAnimController);
    ZT_USE_SCRIPT(r, FixAnimation);
    ZT_USE_SCRIPT(r, UIRoamHeadInfoBase);
    ZT_USE_SCRIPT(r, UIHeadConciseNamePanel);
    ZT_USE_SCRIPT(r, UIBloodHeadInfoPanel);
    ZT_USE_SCRIPT(r, UIMonsterHeadInfo);
    ZT_USE_SCRIPT(r, UINpcHeadInfo);
    ZT_USE_SCRIPT(r, UIRareEnemieHeadInfo);
    ZT_USE_SCRIPT(r, UINameHeadInfoPanel);
    ZT_USE_SCRIPT(r, UIRoleHeadInfo);
    ZT_USE_SCRIPT(r, UIHeadInfoPanelEx);
    ZT_USE_SCRIPT(r, ZtAvatarView);
    ZT_USE_SCRIPT(r, ZtGuideAvatar);
    ZT_USE_SCRIPT(r, UIRevivePanel);
    ZT_USE_SCRIPT(r, UITargetHPPanel);
    ZT_USE_SCRIPT(r, SelectPlayersTagItem);
    ZT_USE_SCRIPT(r, UIShortcutOption_panel);
    ZT_USE_SCRIPT(r, ShortcutOptionItem);
}

}  // namespace zt
