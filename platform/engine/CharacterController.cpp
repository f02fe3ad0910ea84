/*
 * Moves an upright capsule against the bounds of other colliders and the active terrain. Move
 * settles the horizontal part first, because the searches for ground and ceiling use the footprint
 * at the new place. It then stores the flags, the grounded state and the velocity of that move.
 * SimpleMove turns a speed into a motion for Move and reads the grounded state left by the
 * previous move to decide whether the fall goes on.
 */
#include "platform/engine/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {

constexpr float kContact = 1e-3f;  // feet this close above the ground touch it

template <class F>
void ForObstacles(const CharacterController& self, F&& f) {
    for (Collider* other : Collider::Instances()) {
        // Height fields are the terrain's ground, met below.
        if (other == &self || other->isTrigger || !other->IsLive() || other->IsSurfaceOnly()) continue;
        // Other colliders on the same object move along with it, so they must not block it or
        // serve as its ground.
        if (other->gameObject() == self.gameObject()) continue;
        f(other->bounds());
    }
}

// Treats the footprint as a square of side 2 * radius. The comparisons are strict, so with radius
// 0.5 at x = 0 a wall starting at x = 0.5 does not overlap and the capsule can stand flush against
// it.
bool FootprintOverlaps(const Bounds& b, const Vector3& position, float radius) {
    return b.min().x < position.x + radius && b.max().x > position.x - radius && b.min().z < position.z + radius &&
           b.max().z > position.z - radius;
}

}  // namespace

detail::Shape CharacterController::WorldShape() const {
    detail::Shape shape;
    shape.kind = detail::Shape::Kind::Capsule;
    const Vector3 c = (transform() ? transform()->position() : Vector3::zero()) + center;
    // The height includes both round ends: height 2 with radius 0.5 leaves a segment reaching 0.5
    // each way. A height below twice the radius collapses it to a sphere.
    const float halfSegment = std::max(0.0f, height * 0.5f - radius);
    shape.center = c;
    shape.radius = radius;
    shape.a = c - Vector3::up() * halfSegment;
    shape.b = c + Vector3::up() * halfSegment;
    return shape;
}

bool CharacterController::Blocked(const Vector3& position) const {
    // What starts above the step height is a wall; lower things are climbed.
    const float low = position.y + FeetOffset() + stepOffset;
    const float high = position.y + FeetOffset() + height;
    bool blocked = false;
    ForObstacles(*this, [&](const Bounds& b) {
        if (blocked || !FootprintOverlaps(b, position, radius)) return;
        // With the default sizes and feet at 0, the band runs from 0.3 to 2. A box whose top is
        // exactly 0.3 is still a step, not a wall.
        if (b.max().y > low && b.min().y < high) blocked = true;
    });
    return blocked;
}

int CharacterController::Move(const Vector3& motion) {
    Transform* t = transform();
    if (!t) return CollisionFlags::None;
    const Vector3 start = t->position();
    const float dt = Time::deltaTime();
    int flags = CollisionFlags::None;

    Vector3 position = start;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    if (horizontal.sqrMagnitude() > 0.0f) {
        if (!Blocked(position + horizontal)) {
            position += horizontal;
        } else {
            flags |= CollisionFlags::Sides;
            // x is tried before z, so x wins when either axis alone would be free.
            if (!Blocked(position + Vector3(motion.x, 0.0f, 0.0f))) position.x += motion.x;
            else if (!Blocked(position + Vector3(0.0f, 0.0f, motion.z))) position.z += motion.z;
        }
    }

    const float feetBefore = start.y + FeetOffset();
    float ground = -std::numeric_limits<float>::infinity();
    ForObstacles(*this, [&](const Bounds& b) {
        if (!FootprintOverlaps(b, position, radius)) return;
        const float top = b.max().y;
        // Tops beyond the step height above the starting feet are ignored, or standing beside a
        // tall box would lift the capsule onto its roof.
        if (top <= feetBefore + stepOffset + kContact) ground = std::max(ground, top);
    });
    if (Terrain* terrain = Terrain::activeTerrain(); terrain && terrain->transform()) {
        const float top = terrain->transform()->position().y + terrain->SampleHeight(position);
        if (top <= feetBefore + stepOffset + kContact) ground = std::max(ground, top);
    }

    float feet = feetBefore + motion.y;
    // A step up or a ground higher than the feet lifts them onto it.
    if (feet <= ground + kContact) {
        // With feet at 0, a step of 0.2 and a motion of -0.01, the feet end at 0.2. Feet hovering
        // within kContact keep their height but still count as grounded. Without any ground the
        // value stays at minus infinity and the test fails.
        feet = std::max(feet, ground);
        flags |= CollisionFlags::Below;
    }
    if (motion.y > 0.0f) {
        const float headBefore = feetBefore + height;
        float ceiling = std::numeric_limits<float>::infinity();
        ForObstacles(*this, [&](const Bounds& b) {
            // Only undersides at or above the head as it was before the move count as a ceiling.
            if (FootprintOverlaps(b, position, radius) && b.min().y >= headBefore - kContact)
                ceiling = std::min(ceiling, b.min().y);
        });
        if (feet + height > ceiling) {
            feet = ceiling - height;
            flags |= CollisionFlags::Above;
        }
    }
    position.y = feet - FeetOffset();

    t->SetPosition(position);
    flags_ = flags;
    grounded_ = (flags & CollisionFlags::Below) != 0;
    velocity_ = dt > 0.0f ? (position - start) / dt : Vector3::zero();
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    // The fall speed restarts at zero after a grounded move. The extra 9.81 * dt below still
    // presses the feet down on such a frame, so contact is found again: with dt = 0.1 the motion
    // is -0.0981, and -0.1962 on the next frame if airborne. The y of speed is not used.
    fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + 9.81f * dt;
    Move(Vector3(speed.x * dt, -(fallSpeed_ + 9.81f * dt) * dt, speed.z * dt));
    return grounded_;
}

}  // namespace engine
