#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Tracked.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A height field: resolution × resolution samples (0..1, rows along z),
// scaled to `size` (x and z extent, y the greatest height).
class TerrainData final : public Object {
public:
    Vector3 size = Vector3(1000.0f, 600.0f, 1000.0f);

    int heightmapResolution() const { return resolution_; }
    // `heights` has resolution × resolution samples; anything else is refused.
    bool SetHeights(int resolution, std::vector<float> heights);
    // World height above the terrain's origin at normalized (x, z), bilinear.
    float GetInterpolatedHeight(float x, float z) const;

private:
    int resolution_ = 0;
    std::vector<float> heights_;
};

class Terrain final : public Behaviour, public detail::Tracked<Terrain> {
public:
    static constexpr bool CopyOnInstantiate = true;

    // The first enabled terrain on an active object, in creation order.
    static Terrain* activeTerrain();
    static std::vector<Terrain*> activeTerrains();

    std::shared_ptr<TerrainData> terrainData;
    // Height at a world position, relative to the terrain's own height;
    // positions beside the terrain read its nearest edge.
    float SampleHeight(const Vector3& worldPosition) const;
};

// The collider of a height field: the terrain data placed at the object's
// position (terrains take neither rotation nor scale). Rays meet its surface
// from above; from below there is nothing to hit.
class TerrainCollider final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;
    std::shared_ptr<TerrainData> terrainData;

    // The box the field spans, for bounds.
    detail::Shape WorldShape() const override;
    bool IntersectRay(const Vector3& origin, const Vector3& direction, float& distance,
                      Vector3& normal) const override;
    bool IsSurfaceOnly() const override { return true; }
};

}  // namespace engine
