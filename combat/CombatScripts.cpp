/*
 * Hands the combat script types to the engine's script registry. Both functions take the caller's
 * registration object and pass it on with one script type per line, the first for effect, camera,
 * light and rendering scripts, the second for the combat interface. Neither calls the other, so a
 * caller that needs both sets must call both. The field description of FxSetting is also kept
 * here.
 */
#include "combat/CombatScripts.h"

#include "combat/render/FxSetting.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// The string is the name the field is described under, and the member pointer says where its value
// lives. Renaming the member does not change the string, so the two can be changed apart.
ZT_SCRIPT(FxSetting, engine::MonoBehaviour) { t.Field("mFxConfList", &FxSetting::mFxConfList); }

void RegisterCombatScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, FxSetting);
    ZT_USE_SCRIPT(r, FootEffectTrigger);
    ZT_USE_SCRIPT(r, FootEffectMeshTrigger);
    ZT_USE_SCRIPT(r, GrassAnimation);
    ZT_USE_SCRIPT(r, GrassVertexAnimation);
    ZT_USE_SCRIPT(r, ShadowRender);
    // The camera's image effects, the scene light and reflection scripts,
    // the model blend control and the portrait framing tool.
    ZT_USE_SCRIPT(r, PostEffectsBase);
    ZT_USE_SCRIPT(r, PostEffects_Base);
    ZT_USE_SCRIPT(r, CameraEffectBase);
    ZT_USE_SCRIPT(r, BloomOptimized);
    ZT_USE_SCRIPT(r, BloomSetting);
    ZT_USE_SCRIPT(r, ColorCorrectionLut);
    ZT_USE_SCRIPT(r, Flashscale);
    ZT_USE_SCRIPT(r, ShaderTimer);
    ZT_USE_SCRIPT(r, CameraComboEffect);
    ZT_USE_SCRIPT(r, RendererControl);
    ZT_USE_SCRIPT(r, WaterRefl);
    ZT_USE_SCRIPT(r, Clight);
    ZT_USE_SCRIPT(r, ConeRain);
    ZT_USE_SCRIPT(r, CameraRender);
    ZT_USE_SCRIPT(r, CameraRenderProperty);
    ZT_USE_SCRIPT(r, CharacterLight);
    ZT_USE_SCRIPT(r, CharacterRendererInfo);
}

void RegisterCombatUiScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, SkillBarItem);
    ZT_USE_SCRIPT(r, UISkillbarView);
    ZT_USE_SCRIPT(r, UIBuffIconManager);
    ZT_USE_SCRIPT(r, UIBuffIcon);
    ZT_USE_SCRIPT(r, UIBuffTipsPanel);
    ZT_USE_SCRIPT(r, COneBuffTips);
    ZT_USE_SCRIPT(r, UIRuneCaseView);
    ZT_USE_SCRIPT(r, UIRuneCaseViewItem);
    ZT_USE_SCRIPT(r, UIRuneItem);
    ZT_USE_SCRIPT(r, UIRuneTipsPanel);
    ZT_USE_SCRIPT(r, UISkillItem);
    ZT_USE_SCRIPT(r, UISkillItemMono);
    ZT_USE_SCRIPT(r, UISkillMoreInfo);
    ZT_USE_SCRIPT(r, UISkillIntroducePanel);
    ZT_USE_SCRIPT(r, UISkillTipsPanel);
    ZT_USE_SCRIPT(r, UISkillRuneBoardPanel);
    ZT_USE_SCRIPT(r, UISkillPanel);
    ZT_USE_SCRIPT(r, UIScreenFxControl);
}

}  // namespace zt
