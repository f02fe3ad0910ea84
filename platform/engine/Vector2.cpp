#include "platform/engine/Vector2.h"

namespace engine {

std::string Vector2::ToString() const {
    // Appended, not "(" + text: GCC 12 warns falsely (-Wrestrict) on a literal before a temporary.
    return std::string("(").append(detail::FormatFixed(x, 1)).append(", ").append(detail::FormatFixed(y, 1)).append(")");
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 const& targetIn, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Same spring as Mathf::SmoothDamp, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    Vector2 target = current - change;

    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
