/*
 * Turns a model's position and a rotation into the four corners of its ground quad, then hands the
 * component to the shadow manager for the frame. OnUpdate refreshes the size factor and takes the
 * flat path; the ground-following path shares the same corners, plane and last position. Corners
 * are recomputed only when the position differs from the last one used, while registration is
 * repeated on every successful call because the merged mesh empties its list each frame.
 */
#include "combat/effects/ProjectorShadow.h"

#include <cmath>

#include "combat/effects/ShadowManager.h"
#include "core/MathGUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace zt {

void ProjectorShadow::Awake() {
    maxDistance = 10.0f;
    scaleFactor = 0.0f;
    heightOffset = 0.12f;
    vertices = {};
    cornersBuilt = false;
    cornerScale = scaleFactor;
    // A position no model is expected to stand at, so the first calculation sees a move and fills
    // the corners.
    lastPosition = engine::Vector3(99999.0f, 99999.0f, 99999.0f);
    Normal = engine::Vector3::zero();
    corners = {};
    setScaleFactor();
}

void ProjectorShadow::OnDestroy() {
    // Looks the root up without creating it, unlike Manager(), so destroying a shadow during
    // shutdown makes no new manager object.
    engine::GameObject* root = ShadowManager::get_shadowRoot();
    if (ShadowManager* manager = root ? root->GetComponent<ShadowManager>() : nullptr) manager->RemoveGeometry(this);
}

void ProjectorShadow::setScaleFactor() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const float x = parent->localScale().x;
    // Only the factor: the corners follow it at their next build.
    scaleFactor = x > 0.0f ? 0.8f / x : 0.8f;
}

void ProjectorShadow::OnUpdate(const engine::Quaternion& rotation) {
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    setScaleFactor();
    CalculateShadowGeometryEx(rotation);
}

void ProjectorShadow::BuildCorners() {
    // Rebuilt only for a new factor. With a parent x scale of 2 the factor is 0.8 / 2 = 0.4, and
    // each corner lies 0.4 from the centre.
    if (cornersBuilt && scaleFactor == cornerScale) return;
    cornersBuilt = true;
    cornerScale = scaleFactor;
    const float s = scaleFactor;
    corners = {engine::Vector3::left() * s, engine::Vector3::forward() * s, engine::Vector3::right() * s,
               engine::Vector3::back() * s};
}

void ProjectorShadow::CalculateShadowGeometryEx(const engine::Quaternion& rotation) {
    const engine::Vector3 p = transform()->position();
    if (!MathGUtils::Vector3Equal(p, lastPosition)) {
        BuildCorners();
        ray.direction = engine::Vector3::down();
        plane = engine::Plane(engine::Vector3::up(), p + engine::Vector3::up() * heightOffset);
        // The corners are two opposite pairs (left and right, forward and
        // back), so two rotations turn all four.
        const engine::Vector3 side = rotation * corners[0];
        const engine::Vector3 ahead = rotation * corners[1];
        const std::array<engine::Vector3, 4> turned = {side, ahead, -side, -ahead};
        for (int k = 0; k < 4; ++k) {
            engine::Vector3 v = p + turned[k];
            // Even corners are projected onto the plane, and each odd one copies the height of the
            // even corner before it. The plane is level, so all agree: a model at y 5 with an
            // offset of 0.12 gets corners at 5.12.
            if (k % 2 == 0)
                v = v - plane.normal * plane.GetDistanceToPoint(v);
            else
                v.y = vertices[k - 1].y;
            vertices[k] = v;
        }
        lastPosition = p;
    }
    ShadowManager::Manager()->RegisterGeometry(this);
}

void ProjectorShadow::CalculateShadowGeometry(const engine::Quaternion& rotation) {
    const engine::Vector3 p = transform()->position();
    if (!MathGUtils::Vector3Equal(p, lastPosition)) {
        BuildCorners();
        if (maxDistance <= 0.0f) return;
        ray = engine::Ray(p, engine::Vector3::down());
        // A miss returns before lastPosition is stored and before registering, so no shadow is
        // drawn for this call and the next one casts again.
        if (!engine::Physics::Raycast(ray, hit, maxDistance, groundLayers)) return;
        Normal = hit.normal;
        plane = engine::Plane(hit.normal, hit.point + engine::Vector3::up() * heightOffset);
        for (int k = 0; k < 4; ++k) {
            const engine::Vector3 origin = p + rotation * corners[k];
            const engine::Ray down(origin, engine::Vector3::down());
            // A near-vertical surface gives a downward ray no usable crossing, so the call ends
            // unregistered, as after a miss.
            if (std::fabs(engine::Vector3::Dot(down.direction, plane.normal)) < 1e-6f) return;
            float distance = 0.0f;
            plane.Raycast(down, distance);
            vertices[k] = origin + engine::Vector3::down() * distance;
        }
        lastPosition = p;
    }
    ShadowManager::Manager()->RegisterGeometry(this);
}

}  // namespace zt
