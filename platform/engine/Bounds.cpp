#include "platform/engine/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' slab.
    Vector3 lo = min();
    Vector3 hi = max();
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis];
        float d = ray.direction[axis];
        if (d == 0.0f) {
            // Parallel to this slab: inside it everywhere or nowhere.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;
    // Only a zero direction from inside the box leaves tNear unbounded.
    distance = tNear == Mathf::NegativeInfinity ? 0.0f : tNear;
    return true;
}

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

}  // namespace engine
