#include "world/camera/Helper.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace zt {

float Helper::ClampAngle(float angle, float min, float max) {
    // Turns are counted off one by one, which never ends where 360 is lost
    // in the float's precision: such angles drop their whole turns at once.
    if (!std::isfinite(angle)) return engine::Mathf::Clamp(angle, min, max);
    if (std::fabs(angle) > 1.0e6f) angle = std::fmod(angle, 360.0f);
    do {
        if (angle < -360.0f) angle += 360.0f;
        if (angle > 360.0f) angle -= 360.0f;
    } while (angle < -360.0f || angle > 360.0f);
    return engine::Mathf::Clamp(angle, min, max);
}

std::array<engine::Vector3, 4> Helper::ClipPlaneAtNear(const engine::Vector3& pos) {
    std::array<engine::Vector3, 4> corners{};
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return corners;
    const float near = camera->nearClipPlane;
    const float h = near * std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float w = h * camera->aspect();
    engine::Transform* t = camera->transform();
    const engine::Vector3 centre = pos + t->forward() * near;
    const engine::Vector3 right = t->right() * w;
    const engine::Vector3 up = t->up() * h;
    corners[0] = centre - right + up;
    corners[1] = centre + right + up;
    corners[2] = centre - right - up;
    corners[3] = centre + right - up;
    return corners;
}

}  // namespace zt
