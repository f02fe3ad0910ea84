/*
 * Answers height questions about a grid of samples and casts rays against its surface. Heights go
 * in whole through SetHeights; GetInterpolatedHeight blends them and scales by size.y, and both
 * SampleHeight and the collider's ray test read the field through it, so the two agree on where
 * the ground is. The ray test cuts the ray to the field's rectangle, marches along what remains,
 * and refines the first crossing from above. Terrain and TerrainCollider each hold their own
 * pointer to the data.
 */
#include "platform/engine/Terrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

bool TerrainData::SetHeights(int resolution, std::vector<float> heights) {
    // At least 2 samples a side are needed, since interpolation reads a cell of four. A refusal
    // leaves the earlier field in place.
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
    // The cell index stops one short of the last sample so that x0 + 1 stays in range. With
    // resolution 3 and x = 1, gx is 2, x0 becomes 1 and fx is 1, which reads exactly sample 2.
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
    // A terrain at x = 100 with size.x = 1000 turns world x = 350 into 0.25. A size that is not
    // positive reads the edge at 0 instead of being divided by.
    return terrainData->GetInterpolatedHeight(size.x > 0 ? local.x / size.x : 0.0f,
                                              size.z > 0 ? local.z / size.z : 0.0f);
}

detail::Shape TerrainCollider::WorldShape() const {
    detail::Shape shape;
    const Vector3 origin = transform() ? transform()->position() : Vector3::zero();
    const Vector3 size = terrainData ? terrainData->size : Vector3::zero();
    shape.half = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    // The transform marks the field's low corner, not its middle, so the centre lies half a size
    // away.
    shape.center = origin + shape.half;
    return shape;
}

// Writes distance and normal only on a hit. Distance counts lengths of direction, so it is in
// world units only when direction has length 1.
bool TerrainCollider::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance,
                                   Vector3& normal) const {
    if (!terrainData || terrainData->heightmapResolution() < 2 || !transform()) return false;
    const Vector3 base = transform()->position();
    const Vector3 size = terrainData->size;
    if (size.x <= 0.0f || size.z <= 0.0f) return false;
    const float cell = std::min(size.x, size.z) / static_cast<float>(terrainData->heightmapResolution() - 1);
    auto surface = [&](float x, float z) {
        return base.y + terrainData->GetInterpolatedHeight((x - base.x) / size.x, (z - base.z) / size.z);
    };
    auto normalAt = [&](float x, float z) {
        // Central differences over a hundredth of a cell give the slope; a rise of 1 per unit
        // along x yields (-1, 1, 0) before normalizing.
        const float e = cell * 0.01f;
        const float dx = (surface(x + e, z) - surface(x - e, z)) / (2.0f * e);
        const float dz = (surface(x, z + e) - surface(x, z - e)) / (2.0f * e);
        return Vector3(-dx, 1.0f, -dz).normalized();
    };

    // The stretch of the ray over the field's rectangle.
    constexpr float kFlat = 1e-9f;
    float t0 = 0.0f, t1 = std::numeric_limits<float>::infinity();
    const float o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
    const float lo[2] = {base.x, base.z}, hi[2] = {base.x + size.x, base.z + size.z};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < kFlat) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        // For a field from x = 0 to 100, a ray from x = -50 with direction 1 is inside from 50 to
        // 150. A negative direction meets the high side first, hence the swap.
        float ta = (lo[axis] - o[axis]) / d[axis], tb = (hi[axis] - o[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return false;

    auto above = [&](float t) {
        const Vector3 p = origin + direction * t;
        return p.y - surface(p.x, p.z);
    };
    auto hitAt = [&](float t) {
        const Vector3 p = origin + direction * t;
        distance = t;
        normal = normalAt(p.x, p.z);
        return true;
    };
    // The end is still infinite when neither axis limited it, so marching has no last point; one
    // height under the ray decides.
    if (std::isinf(t1)) {  // straight up or down
        const float gap = above(0.0f);
        if (gap <= 0.0f || direction.y >= 0.0f) return false;
        return hitAt(gap / -direction.y);
    }
    // March in quarter cells along the ground, then halve the last step.
    const float across = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // With cells 1 unit wide, 40 units of ground take 160 steps. The cap bounds the work for huge
    // fields.
    const double steps = std::ceil(static_cast<double>(t1 - t0) * across / (cell * 0.25f));
    const int count = static_cast<int>(std::clamp(steps, 1.0, 1048576.0));
    float before = t0, gapBefore = above(t0);
    if (t0 == 0.0f && gapBefore <= 0.0f) return false;  // starts under the surface
    for (int i = 1; i <= count; ++i) {
        // The last step takes t1 itself, so rounding cannot stop short of the far edge.
        const float at = i == count ? t1 : t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(count);
        const float gap = above(at);
        if (gapBefore > 0.0f && gap <= 0.0f) {
            float a = before, b = at;
            // Each halving keeps a above the surface and b on or under it, so b is the crossing to
            // report.
            for (int k = 0; k < 24; ++k) {
                const float mid = (a + b) * 0.5f;
                (above(mid) > 0.0f ? a : b) = mid;
            }
            return hitAt(b);
        }
        before = at;
        gapBefore = gap;
    }
    return false;
}

}  // namespace engine
