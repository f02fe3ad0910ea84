/*
 * Registers the HUD's script classes with the given registry: the head scripts through their own
 * function, six more directly by macro.
 */
#include "world/WorldUiScripts.h"

#include "platform/engine/ScriptRegistry.h"
#include "world/hud/HudHeadScripts.h"

namespace zt {

void RegisterWorldUiScripts(engine::ScriptRegistration& r) {
    RegisterHudHeadScripts(r);
    ZT_USE_SCRIPT(r, LoadUIEntity);
    ZT_USE_SCRIPT(r, UIHeadInfo);
    ZT_USE_SCRIPT(r, UIHeadPanel);
    ZT_USE_SCRIPT(r, ZtUIAvatar);
    ZT_USE_SCRIPT(r, UIAutoBattlePanel);
    ZT_USE_SCRIPT(r, UIAutoBattleItem);
}

}  // namespace zt
