#include "platform/engine/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

bool TerrainData::SetHeights(int resolution, std::vector<float> heights) {
    if (resolution < 2 || resolution > 4097 ||
        heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) {
        Debug::LogError("TerrainData.SetHeights: the heights do not match the resolution");
        return false;
    }
    resolution_ = resolution;
    heights_ = std::move(heights);
    return true;
}

float TerrainData::GetInterpolatedHeight(float x, float z) const {
    if (resolution_ < 2) return 0.0f;
    const float last = static_cast<float>(resolution_ - 1);
    const float gx = std::clamp(x, 0.0f, 1.0f) * last;
    const float gz = std::clamp(z, 0.0f, 1.0f) * last;
    const int x0 = std::min(static_cast<int>(gx), resolution_ - 2);
    const int z0 = std::min(static_cast<int>(gz), resolution_ - 2);
    const float fx = gx - x0, fz = gz - z0;
    auto at = [&](int ix, int iz) { return heights_[static_cast<size_t>(iz) * resolution_ + ix]; };
    const float near = at(x0, z0) * (1 - fx) + at(x0 + 1, z0) * fx;
    const float far = at(x0, z0 + 1) * (1 - fx) + at(x0 + 1, z0 + 1) * fx;
    return (near * (1 - fz) + far * fz) * size.y;
}

std::vector<Terrain*> Terrain::activeTerrains() {
    std::vector<Terrain*> found;
    for (Terrain* terrain : Instances())
        if (terrain->gameObject() && !terrain->IsDestroying() && terrain->isActiveAndEnabled()) found.push_back(terrain);
    return found;
}

Terrain* Terrain::activeTerrain() {
    auto all = activeTerrains();
    return all.empty() ? nullptr : all.front();
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    if (!terrainData || !transform()) return 0.0f;
    const Vector3 local = worldPosition - transform()->position();
    const Vector3& size = terrainData->size;
    return terrainData->GetInterpolatedHeight(size.x > 0 ? local.x / size.x : 0.0f,
                                              size.z > 0 ? local.z / size.z : 0.0f);
}

}  // namespace engine
