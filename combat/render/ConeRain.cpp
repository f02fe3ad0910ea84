/*
 * Fetches the rain mesh's shared material once at Start; without a mesh renderer rainMaterial
 * stays null.
 */
#include "combat/render/ConeRain.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(ConeRain, engine::MonoBehaviour) {}

void ConeRain::Start() {
    if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>()) rainMaterial = renderer->sharedMaterial();
}

}  // namespace zt
