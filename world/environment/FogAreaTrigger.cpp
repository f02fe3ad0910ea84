/*
 * Writes the global fog settings, either over time through the base class's fade or directly from
 * the player's distance. It works with three sets of values: the area's own, the scene's saved at
 * the start, and those in force when a fade begins. Timed fades run from the third set to one of
 * the others, while distance mode blends the first two.
 */
#include "world/environment/FogAreaTrigger.h"
#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Vector3.h"

namespace zt {

ZT_SCRIPT(FogAreaTrigger, BaseAreaTrigger) {
    t.Field("inDensity", &FogAreaTrigger::inDensity);
    t.Field("inColor", &FogAreaTrigger::inColor);
    t.Field("inStart", &FogAreaTrigger::inStart);
    t.Field("inEnd", &FogAreaTrigger::inEnd);
}

using engine::RenderSettings;

// Taken once, before this area changes anything, because leaving fades back to these values.
void FogAreaTrigger::onInit() {
    outColor = RenderSettings::fogColor;
    outDensity = RenderSettings::fogDensity;
    outStart = RenderSettings::fogStartDistance;
    outEnd = RenderSettings::fogEndDistance;
}

// Starting from the fog as it stands lets a fade reversed halfway carry on without a jump.
void FogAreaTrigger::onBeginFade() {
    fromColor = RenderSettings::fogColor;
    fromDensity = RenderSettings::fogDensity;
    fromStart = RenderSettings::fogStartDistance;
    fromEnd = RenderSettings::fogEndDistance;
}

void FogAreaTrigger::onFading(float t) {
    if (fadeIn)
        Apply(fromColor, fromDensity, fromStart, fromEnd, inColor, inDensity, inStart, inEnd, t);
    else
        Apply(fromColor, fromDensity, fromStart, fromEnd, outColor, outDensity, outStart, outEnd, t);
}

void FogAreaTrigger::OnTriggerStay(engine::Collider* other) {
    if (!TriggerDef::isColliderUser(other) || fadeMode != 1) return;
    const float d = engine::Vector3::Distance(other->transform()->position(), transform()->position());
    if (d > outerRadius) return;
    if (d > innerRadius) {
        // Gives 1 at the inner radius and 0 at the outer: with radii 2 and 4, a distance of 2.5
        // gives 0.75. The two tests above ensure that the divisor is positive here.
        const float h = 1.0f - (d - innerRadius) / (outerRadius - innerRadius);
        Apply(outColor, outDensity, outStart, outEnd, inColor, inDensity, inStart, inEnd, h);
        return;
    }
    // The colour is assigned whole here, alpha included, unlike the blended case.
    RenderSettings::fogColor = inColor;
    RenderSettings::fogDensity = inDensity;
    RenderSettings::fogStartDistance = inStart;
    RenderSettings::fogEndDistance = inEnd;
}

// The result is built in curColor, so each call overwrites the one before.
engine::Color FogAreaTrigger::Lerp(const engine::Color& from, const engine::Color& to, float t) {
    curColor.r = from.r + (to.r - from.r) * t;
    curColor.g = from.g + (to.g - from.g) * t;
    curColor.b = from.b + (to.b - from.b) * t;
    return curColor;
}

void FogAreaTrigger::Apply(const engine::Color& colourFrom, float densityFrom, float startFrom, float endFrom,
                           const engine::Color& colourTo, float densityTo, float startTo, float endTo, float t) {
    RenderSettings::fogColor = Lerp(colourFrom, colourTo, t);
    RenderSettings::fogDensity = engine::Mathf::Lerp(densityFrom, densityTo, t);
    RenderSettings::fogStartDistance = engine::Mathf::Lerp(startFrom, startTo, t);
    RenderSettings::fogEndDistance = engine::Mathf::Lerp(endFrom, endTo, t);
}

}  // namespace zt
