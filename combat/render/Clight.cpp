/*
 * Copies the scene light's direction, colour and intensity into global shader values on each
 * Update. With no light set it writes nothing.
 */
#include "combat/render/Clight.h"

#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(Clight, engine::MonoBehaviour) { t.Field("sceneLight", &Clight::sceneLight); }

void Clight::Update() {
    engine::Light* light = sceneLight.get();
    if (!light) return;
    // Reversed to point towards the light: one shining along (0, -1, 0) is published as (0, 1, 0).
    const engine::Vector3 direction = (light->transform()->forward() * -1.0f).normalized();
    engine::Shader::SetGlobalVector(DirectionName, engine::Vector4(direction.x, direction.y, direction.z, 0.0f));
    const engine::Color& c = light->color;
    engine::Shader::SetGlobalVector(ColorName, engine::Vector4(c.r, c.g, c.b, c.a));
    engine::Shader::SetGlobalFloat(IntensityName, light->intensity);
}

}  // namespace zt
