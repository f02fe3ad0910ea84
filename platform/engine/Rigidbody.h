#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {

enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// A body's settings. No dynamics are simulated: the game moves its bodies
// kinematically, and triggers do not need a body here.
class Rigidbody final : public Component {
public:
    static constexpr bool CopyOnInstantiate = true;
    bool isKinematic = false;
    bool useGravity = true;
    bool detectCollisions = true;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    Vector3 velocity = Vector3::zero();
    Vector3 angularVelocity = Vector3::zero();
    int constraints = static_cast<int>(RigidbodyConstraints::None);

    void MovePosition(const Vector3& position);
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

private:
    bool sleeping_ = false;
};

}  // namespace engine
