#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Tracked.h"
#include "platform/engine/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
struct RayIndexSlot;

// A collider placed in the world: an oriented box, a sphere, or a capsule
// (a segment with a radius).
struct Shape {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box: unit axes
    Vector3 half;                                                            // box: half-size per axis
    float radius = 0.0f;                                                     // sphere, capsule
    Vector3 a, b;                                                            // capsule segment

    Bounds bounds() const;
};
bool Overlaps(const Shape& first, const Shape& second);
// Distance along the ray to where it enters the shape, with the surface
// normal there; false when it misses or starts inside.
bool Intersect(const Shape& shape, const Vector3& origin, const Vector3& direction, float& distance,
               Vector3& normal);
}  // namespace detail

// Base of the colliders. Colliders are placed by their object's transform
// (position, rotation and lossy scale). Physics queries and the trigger
// pass see only enabled colliders on active objects.
class Collider : public Component, public detail::Tracked<Collider> {
public:
    static constexpr bool CopyOnInstantiate = true;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger = false;

    // Axis-aligned world bounds.
    Bounds bounds() const { return WorldShape().bounds(); }
    Rigidbody* attachedRigidbody() const;
    // Takes part in queries and the trigger pass.
    bool IsLive() const;

    virtual detail::Shape WorldShape() const = 0;
    // Distance along the unit ray to where it enters the collider, with the
    // surface normal there; false when it misses or starts inside.
    virtual bool IntersectRay(const Vector3& origin, const Vector3& direction, float& distance,
                              Vector3& normal) const {
        return detail::Intersect(WorldShape(), origin, direction, distance, normal);
    }
    // A surface without a volume (a height field) answers rays only: it
    // neither blocks character controllers nor overlaps other shapes.
    virtual bool IsSurfaceOnly() const { return false; }

    // The frame it was made in: ray casts test it as it stands in that frame.
    int madeInFrame() const { return madeInFrame_; }

protected:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

private:
    friend struct detail::RayIndexSlot;
    bool enabled_ = true;
    int madeInFrame_ = 0;
    int rayIndexSlot_ = -1;  // the ray index's entry (Physics.cpp)
};

// A box: `center` and `size` in the object's frame.
class BoxCollider final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;
    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();
    detail::Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;
    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    detail::Shape WorldShape() const override;
};

// A capsule along the object's X (0), Y (1) or Z (2) axis.
class CapsuleCollider final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;
    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    detail::Shape WorldShape() const override;
};

// A mesh collider stands for its mesh's bounds (an oriented box).
class MeshCollider final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;
    MeshPtr sharedMesh;
    bool convex = false;
    detail::Shape WorldShape() const override;
};

}  // namespace engine
