/*
 * Finds where a ray meets a plane by dividing the origin's signed distance by the ray's speed
 * along the normal.
 */
#include "platform/engine/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
