#pragma once

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

// An axis-aligned box collider: `center` and `size` in the object's local
// frame, placed at the transform's position and scaled by its lossy scale
// (rotation is not taken into account).
class BoxCollider : public Component {
public:
    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();
    bool enabled = true;

    Bounds bounds() const;
};

struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
};

class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // Every enabled collider on an active object of a layer in the mask that
    // the ray enters within maxDistance; a collider the ray starts inside is
    // not hit, as the engine reported it.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
