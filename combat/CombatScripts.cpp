#include "combat/CombatScripts.h"

#include "combat/render/FxSetting.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(FxSetting, engine::MonoBehaviour) { t.Field("mFxConfList", &FxSetting::mFxConfList); }

void RegisterCombatScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, FxSetting);
    ZT_USE_SCRIPT(r, FootEffectTrigger);
    ZT_USE_SCRIPT(r, FootEffectMeshTrigger);
    ZT_USE_SCRIPT(r, GrassAnimation);
    ZT_USE_SCRIPT(r, GrassVertexAnimation);
}

}  // namespace zt
