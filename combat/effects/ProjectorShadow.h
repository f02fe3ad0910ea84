#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The blob shadow of one character: a diamond of four world-space corners
// under the model, recomputed when the model moves and registered with the
// shadow manager in every frame its entity updates, so a shadow is drawn
// only while its entity is.
class ProjectorShadow : public engine::MonoBehaviour {
public:
    void Awake() override;
    // Leaves the frame's registrations, which hold it by plain pointer.
    void OnDestroy() override;
    // The half-diagonal: 0.8 over the model parent's x scale (0.8 for a
    // scale of 0 or below); nothing without a parent.
    void setScaleFactor();
    // Only while the object is active and the component enabled.
    void OnUpdate(const engine::Quaternion& rotation);
    // Flat: the corners at the model's height plus heightOffset, whatever the ground.
    void CalculateShadowGeometryEx(const engine::Quaternion& rotation);
    // Ground-following: the corners on the plane of the ground hit below.
    void CalculateShadowGeometry(const engine::Quaternion& rotation);
    void Dispose() {}

    const engine::Vector3& get_Normal() const { return Normal; }
    const std::array<engine::Vector3, 4>& get_vertices() const { return vertices; }

    float maxDistance = 10.0f;
    float scaleFactor = 0.0f;
    float heightOffset = 0.12f;
    int groundLayers = 0;

private:
    void BuildCorners();

    std::array<engine::Vector3, 4> vertices{};
    bool cornersBuilt = false;
    float cornerScale = 0.0f;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Vector3 lastPosition = engine::Vector3(99999.0f, 99999.0f, 99999.0f);
    engine::Vector3 Normal = engine::Vector3::zero();
    engine::Plane plane;
    std::array<engine::Vector3, 4> corners{};
};

}  // namespace zt
