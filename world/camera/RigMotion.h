#pragma once

// The movement the game camera (`TPCamera`) and the person camera
// (`PersonCamera`) share. The two rigs carry the same fields under the same
// names over their own state records, so the rules are written once here and
// each rig keeps only what differs (collider sizing, its state blend, its
// angle clamp).

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt::rigmotion {

// The settings a rig's content may give; the rest is the movement's own state.
template <class Rig>
void RegisterFields(engine::ScriptTypeBuilder<Rig>& t) {
    t.Field("lookAtTarget", &Rig::lookAtTarget);
    t.Field("yawAngle", &Rig::yawAngle);
    t.Field("pitchAngle", &Rig::pitchAngle);
    t.Field("distance", &Rig::distance);
    t.Field("X_MouseSensitivity", &Rig::X_MouseSensitivity);
    t.Field("Y_MouseSensitivity", &Rig::Y_MouseSensitivity);
    t.Field("S_MouseSensitivity", &Rig::S_MouseSensitivity);
    t.Field("SmoothBetweenState", &Rig::SmoothBetweenState);
    t.Field("SmoothCameraRotation", &Rig::SmoothCameraRotation);
    t.Field("followSmooth", &Rig::followSmooth);
    t.Field("pitchMinLimit", &Rig::pitchMinLimit);
    t.Field("pitchMaxLimit", &Rig::pitchMaxLimit);
    t.Field("cullingMinHeight", &Rig::cullingMinHeight);
    t.Field("cullingLayer", &Rig::cullingLayer);
    t.Field("useCullingRay", &Rig::useCullingRay);
    t.Field("cameraView", &Rig::cameraView);
    t.Field("CameraStateList", &Rig::CameraStateList);
}

// The state whose name matches (the first when none does) becomes the lerp
// target, and the current state too unless the change is smooth.
template <class Rig, class CopyState>
void ChangeState(Rig& r, const std::string& name, bool smooth, CopyState copy) {
    // Without a state there is nothing to change to.
    if (!r.CameraStateList || r.CameraStateList->tpCameraStates.empty() || !r.lerpState) return;
    const auto& states = r.CameraStateList->tpCameraStates;
    size_t chosen = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == name) {
            chosen = i;
            break;
        }
    copy(*r.lerpState, states[chosen]);
    if (r.currentState && !smooth) copy(*r.currentState, states[chosen]);
    if (engine::Camera* camera = r.mainCamera.get()) camera->fieldOfView = states[chosen].fov;
    r.index = static_cast<int>(chosen);
}

// The lock-view lerp: yaw wrapped into [-180, 180] first, then yaw, pitch
// and distance towards the lerp state's lock values; done within 0.1 degree.
template <class Rig>
void LerpToLockView(Rig& r, float t) {
    r.yawAngle = std::fmod(r.yawAngle, 360.0f);
    if (r.yawAngle < -180.0f)
        r.yawAngle += 360.0f;
    else if (r.yawAngle > 180.0f)
        r.yawAngle -= 360.0f;
    r.yawAngle = engine::Mathf::Lerp(r.yawAngle, r.lerpState->lockYaw, t);
    r.pitchAngle = engine::Mathf::Lerp(r.pitchAngle, r.lerpState->lockPitch, t);
    r.distance = engine::Mathf::Lerp(r.distance, r.lerpState->lockDistance, t);
    if (std::fabs(r.yawAngle - r.lerpState->lockYaw) < 0.1f) r.isLerping = false;
}

// After the state blend: the state's height, and the camera direction from
// the pivot.
template <class Rig>
engine::Vector3 StateDirection(Rig& r) {
    r.targetHeight = r.currentState->height;
    engine::Transform* pivot = r.TargetLookAt.get();
    return (pivot->forward() * r.currentState->forward + pivot->right() * r.currentState->right).normalized();
}

// The look point above the followed target, lowered toward the culling
// minimum height when an obstacle stands between it and the rig: by where the
// obstacle stands between the minimum and the full distance (all the way with
// no room between the two).
template <class Rig>
engine::Vector3 CulledLook(Rig& r, const engine::Transform& followed, const engine::Vector3& direction, float margin) {
    const engine::Vector3 look = r.targetPos + engine::Vector3(0, r.targetHeight, 0);
    engine::RaycastHit hit;
    if (!r.useCullingRay || !engine::Physics::Raycast(look, direction, hit, r.distance, r.cullingLayer)) return look;
    const float span = r.distance - r.currentState->minDistance;
    const float share =
        span <= 0.0f ? 0.0f : engine::Mathf::Clamp01((hit.distance - margin - r.currentState->minDistance) / span);
    r.targetHeight = engine::Mathf::Lerp(r.cullingMinHeight, r.targetHeight, share);
    return followed.position() + engine::Vector3(0, r.targetHeight, 0);
}

// One frame of following along `direction`: the smoothed target, the culling
// rays, the rig's place and turn, the pivot and the field of view; then the
// rig's extra-movement event.
template <class Rig>
void Follow(Rig& r, const engine::Vector3& direction) {
    using engine::Quaternion;
    using engine::Vector3;
    r.cullingDistance = r.distance;
    engine::Transform* followed = r.target.get();
    if (!followed) return;
    const float dt = engine::Time::deltaTime();
    r.targetPos = Vector3::Slerp(r.targetPos, followed->position(), r.followSmooth * dt);
    const Vector3 look = CulledLook(r, *followed, direction, 0.5f);
    if (engine::RaycastHit hit;
        r.useCullingRay && engine::Physics::Raycast(look, direction, hit, r.distance + 0.2f, r.cullingLayer))
        r.cullingDistance = hit.distance - 0.5f;
    engine::Transform* rig = r.transform();
    rig->SetPosition(look + direction * r.cullingDistance);
    if (engine::Transform* lookAt = r.lookAtTarget.get()) {
        const Vector3 towards = lookAt->position() - rig->position();
        if (towards != Vector3::zero())
            rig->SetRotation(
                Quaternion::Slerp(rig->rotation(), Quaternion::LookRotation(towards), dt * Rig::LookTurnSpeed));
    } else {
        rig->LookAt(look);
    }
    engine::Transform* pivot = r.TargetLookAt.get();
    pivot->SetPosition(look);
    pivot->SetRotation(Quaternion::Slerp(pivot->rotation(), Quaternion::Euler(r.pitchAngle, r.yawAngle, 0),
                                         r.SmoothCameraRotation * dt));
    if (engine::Camera* camera = r.mainCamera.get(); camera && camera->fieldOfView != r.currentState->fov)
        camera->fieldOfView = r.currentState->fov;
    if (r.cameraExtraMovement) r.cameraExtraMovement(&r);
}

// The rig placed at once along `direction`, without smoothing or the second
// culling ray.
template <class Rig>
void Place(Rig& r, const engine::Vector3& direction) {
    using engine::Vector3;
    r.cullingDistance = r.distance;
    engine::Transform* followed = r.target.get();
    if (!followed) return;
    r.targetPos = followed->position();
    const Vector3 look = CulledLook(r, *followed, direction, 0.2f);
    engine::Transform* rig = r.transform();
    rig->SetPosition(look + direction * r.distance);
    if (engine::Transform* lookAt = r.lookAtTarget.get()) {
        const Vector3 towards = lookAt->position() - rig->position();
        if (towards == Vector3::zero()) return;
        rig->SetRotation(engine::Quaternion::LookRotation(towards));
    } else {
        rig->LookAt(look);
    }
}

// The lock view's zoom by zones of the lerp state: far and near zones step
// the distance, the tilt zone steps pitch, yaw and distance; all clamped.
template <class Rig>
void LockViewZoom(Rig& r, float delta) {
    const auto& l = *r.lerpState;
    float d = r.distance;
    const bool far = l.tiltZoneFar <= d && d <= l.maxDistance;
    const bool tilt = !far && l.tiltZoneNear <= d && d < l.tiltZoneFar;
    const bool near = !far && !tilt && l.minDistance <= d && d < l.tiltZoneNear;
    const float sign = delta > 0.0f ? -1.0f : 1.0f;
    if (far || near) {
        d += sign * l.zoomStep;
    } else if (tilt) {
        r.pitchAngle += sign * l.tiltPitchStep;
        r.yawAngle += sign * l.tiltYawStep;
        d += sign * l.zoomStep;
    }
    r.yawAngle = engine::Mathf::Clamp(r.yawAngle, l.lockAngleMin.x, l.lockAngleMax.x);
    r.pitchAngle = engine::Mathf::Clamp(r.pitchAngle, l.lockAngleMin.y, l.lockAngleMax.y);
    r.distance = engine::Mathf::Clamp(d, r.currentState->minDistance, r.currentState->maxDistance);
}

// A drag turns the free view: the larger axis wins; the lock view ignores it.
template <class Rig, class ClampAngle>
void Rotate(Rig& r, float x, float y, ClampAngle clamp) {
    if (r.cameraView == 2) return;
    r.isLerping = false;
    if (std::fabs(x) > std::fabs(y))
        r.yawAngle += x * r.X_MouseSensitivity;
    else
        r.pitchAngle -= y * r.Y_MouseSensitivity;
    r.pitchAngle = clamp(r.pitchAngle, r.pitchMinLimit, r.pitchMaxLimit);
}

// The scene's placeholder camera gives the rig its place, turn and field of
// view, and is switched off.
template <class Rig>
void CopyDummySetting(Rig& self, Rig* rig) {
    if (!self.dummyCameraObject) self.dummyCameraObject = engine::GameObject::Find(Rig::DummyCameraName);
    engine::GameObject* dummy = self.dummyCameraObject.get();
    if (!dummy) return;
    engine::Camera* placeholder = dummy->GetComponent<engine::Camera>();
    engine::Camera* own = rig ? rig->mainCamera.get() : nullptr;
    if (!placeholder || !own) return;
    placeholder->SetEnabled(false);
    dummy->SetActive(false);
    rig->transform()->SetLocalPosition(dummy->transform()->localPosition());
    rig->transform()->SetLocalEulerAngles(dummy->transform()->localEulerAngles());
    own->fieldOfView = placeholder->fieldOfView;
}

}  // namespace zt::rigmotion
