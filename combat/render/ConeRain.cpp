#include "combat/render/ConeRain.h"

#include "platform/engine/Renderer.h"

namespace zt {

void ConeRain::Start() {
    if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>()) rainMaterial = renderer->sharedMaterial();
}

}  // namespace zt
