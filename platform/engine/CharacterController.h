#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Bits of what a move touched, combined as ints.
struct CollisionFlags {
    enum : int { None = 0, Sides = 1, Above = 2, Below = 4 };
};

// A capsule standing upright, moved by Move. Headless movement is simple and
// predictable: the horizontal part slides along the axis that is free when a
// wall (anything taller than stepOffset above the feet) is in the way; the
// vertical part settles the feet on the highest ground below them (solid
// colliders and the active terrain), or stops the head under a ceiling.
// No slopes are walked; obstacles are taken by their bounds.
class CharacterController final : public Collider {
public:
    static constexpr bool CopyOnInstantiate = true;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units), returning what was touched.
    int Move(const Vector3& motion);
    // Moves at `speed` units per second for this frame under gravity; true when grounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }

    detail::Shape WorldShape() const override;

private:
    float FeetOffset() const { return center.y - height * 0.5f; }
    bool Blocked(const Vector3& position) const;

    bool grounded_ = false;
    int flags_ = CollisionFlags::None;
    Vector3 velocity_ = Vector3::zero();
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
