#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A flat box collider of 2D physics: `offset` and `size` in the object's
// local x-y plane. A ray hits it where it meets that plane inside the box.
class BoxCollider2D : public Behaviour {
public:
    Vector2 offset;
    Vector2 size = Vector2(1.0f, 1.0f);

    // The distance along the ray to the plane point inside the box; false
    // when the ray runs parallel to the plane, meets it behind its origin or
    // outside the box.
    bool Raycast(const Ray& ray, float& distance) const;
    // The box's centre in world space.
    Vector3 worldCenter() const;
};

struct RaycastHit2D {
    Vector3 point;
    float distance = 0.0f;
    BoxCollider2D* collider = nullptr;
};

class Physics2D {
public:
    // Every enabled box on an active object of a layer in the mask that the
    // ray meets within maxDistance, nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float maxDistance, int layerMask = ~0);
};

}  // namespace engine
