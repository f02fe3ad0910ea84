/*
 * Assigns one lightmap index and scale-offset to the mesh renderers just below a root. The search
 * goes down two levels at most and does nothing for a null root or inactive info.
 */
#include "world/environment/TerrainLightmapData.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace zt {

ZT_SCRIPT(TerrainLightmapData, engine::MonoBehaviour) { t.Field("lightmapInfo", &TerrainLightmapData::lightmapInfo); }

namespace {
bool Apply(engine::Transform* t, const TerrainLightmapData::LightmapInfo& info) {
    engine::MeshRenderer* renderer = t->GetComponent<engine::MeshRenderer>();
    if (!renderer) return false;
    renderer->lightmapIndex = info.index;
    renderer->lightmapScaleOffset = info.scaleOffset;
    return true;
}
}  // namespace

void TerrainLightmapData::LoadLightmapData(engine::Transform* root, const LightmapInfo& info) {
    if (!root || !info.active) return;
    for (engine::Transform* child : root->children()) {
        // A child with its own renderer ends the search there; its children are visited only when
        // it has none.
        if (Apply(child, info)) continue;
        for (engine::Transform* grandchild : child->children()) Apply(grandchild, info);
    }
}

}  // namespace zt
