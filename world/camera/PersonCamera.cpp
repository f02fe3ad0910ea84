#include "world/camera/PersonCamera.h"

#include <cmath>

#include "combat/effects/ShadowRender.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "world/camera/PersonCameraHelper.h"

namespace zt {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

ZT_SCRIPT(PersonCamera, engine::MonoBehaviour) {
    t.Field("lookAtTarget", &PersonCamera::lookAtTarget);
    t.Field("yawAngle", &PersonCamera::yawAngle);
    t.Field("pitchAngle", &PersonCamera::pitchAngle);
    t.Field("distance", &PersonCamera::distance);
    t.Field("X_MouseSensitivity", &PersonCamera::X_MouseSensitivity);
    t.Field("Y_MouseSensitivity", &PersonCamera::Y_MouseSensitivity);
    t.Field("S_MouseSensitivity", &PersonCamera::S_MouseSensitivity);
    t.Field("SmoothBetweenState", &PersonCamera::SmoothBetweenState);
    t.Field("SmoothCameraRotation", &PersonCamera::SmoothCameraRotation);
    t.Field("followSmooth", &PersonCamera::followSmooth);
    t.Field("pitchMinLimit", &PersonCamera::pitchMinLimit);
    t.Field("pitchMaxLimit", &PersonCamera::pitchMaxLimit);
    t.Field("cullingMinHeight", &PersonCamera::cullingMinHeight);
    t.Field("cullingLayer", &PersonCamera::cullingLayer);
    t.Field("useCullingRay", &PersonCamera::useCullingRay);
    t.Field("cameraView", &PersonCamera::cameraView);
    t.Field("CameraStateList", &PersonCamera::CameraStateList);
}

namespace {
const bool registered = [] {
    engine::StaticState::AddResetHook([] { PersonCamera::ResetStatics(); });
    return true;
}();
}  // namespace

void PersonCamera::ResetStatics() {
    instance = nullptr;
    IsOnJoystickGUI = false;
}

PersonCamera* PersonCamera::get_instance() {
    if (PersonCamera* cached = instance.get()) return cached;
    PersonCamera* found = engine::FindObjectOfType<PersonCamera>();
    if (!found) return nullptr;
    instance = found;
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

void PersonCamera::Init() {
    if (!lerpState) lerpState = std::make_unique<PersonCameraState>(LerpStateName);
    if (!currentState) currentState = std::make_unique<PersonCameraState>(std::string());
    if (!CameraStateList) CameraStateList = std::make_shared<PersonCameraListData>();
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);

    engine::GameObject* pivot = engine::GameObject::Create(PivotName);
    TargetLookAt = pivot->transform();
    pivot->transform()->SetPosition(Vector3(1, 1, 1));
    pivot->transform()->SetRotation(Quaternion::identity());
    engine::Object::DontDestroyOnLoad(pivot);
    engine::Object::DontDestroyOnLoad(gameObject());

    ChangeState(DefaultStateName, false);
    shadowRender = gameObject()->GetComponentInChildren<ShadowRender>();
}

void PersonCamera::ChangeState(const std::string& name, bool smooth) {
    if (!CameraStateList || CameraStateList->tpCameraStates.empty() || !lerpState) return;
    const auto& states = CameraStateList->tpCameraStates;
    size_t chosen = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == name) {
            chosen = i;
            break;
        }
    PersonCameraMethods::CopyState(*lerpState, states[chosen]);
    if (currentState && !smooth) PersonCameraMethods::CopyState(*currentState, states[chosen]);
    if (engine::Camera* camera = mainCamera.get()) camera->fieldOfView = states[chosen].fov;
    index = static_cast<int>(chosen);
}

void PersonCamera::LateUpdate() {
    if (!TargetLookAt) return;
    if (isLerping) LerpCamera(engine::Time::deltaTime());
    CameraMovement();
}

void PersonCamera::LerpCamera(float t) {
    yawAngle = std::fmod(yawAngle, 360.0f);
    if (yawAngle < -180.0f)
        yawAngle += 360.0f;
    else if (yawAngle > 180.0f)
        yawAngle -= 360.0f;
    yawAngle = Mathf::Lerp(yawAngle, lerpState->lockYaw, t);
    pitchAngle = Mathf::Lerp(pitchAngle, lerpState->lockPitch, t);
    distance = Mathf::Lerp(distance, lerpState->lockDistance, t);
    if (std::fabs(yawAngle - lerpState->lockYaw) < 0.1f) isLerping = false;
}

Vector3 PersonCamera::BlendAndDirection() {
    PersonCameraMethods::Slerp(*currentState, *lerpState, SmoothBetweenState);
    targetHeight = currentState->height;
    engine::Transform* pivot = TargetLookAt.get();
    return (pivot->forward() * currentState->forward + pivot->right() * currentState->right).normalized();
}

float PersonCamera::CullingShare(float hit, float margin) const {
    const float span = distance - currentState->minDistance;
    if (span <= 0.0f) return 0.0f;
    return Mathf::Clamp01((hit - margin - currentState->minDistance) / span);
}

void PersonCamera::CameraMovement() {
    const Vector3 direction = BlendAndDirection();
    cullingDistance = distance;
    engine::Transform* followed = target.get();
    if (!followed) return;
    const float dt = engine::Time::deltaTime();
    targetPos = Vector3::Slerp(targetPos, followed->position(), followSmooth * dt);
    Vector3 look = targetPos + Vector3(0, targetHeight, 0);
    if (useCullingRay) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(look, direction, hit, distance, cullingLayer)) {
            targetHeight = Mathf::Lerp(cullingMinHeight, targetHeight, CullingShare(hit.distance, 0.5f));
            look = followed->position() + Vector3(0, targetHeight, 0);
        }
        if (engine::Physics::Raycast(look, direction, hit, distance + 0.2f, cullingLayer))
            cullingDistance = hit.distance - 0.5f;
    }
    engine::Transform* rig = transform();
    rig->SetPosition(look + direction * cullingDistance);
    if (engine::Transform* lookAt = lookAtTarget.get()) {
        const Vector3 towards = lookAt->position() - rig->position();
        if (towards != Vector3::zero())
            rig->SetRotation(Quaternion::Slerp(rig->rotation(), Quaternion::LookRotation(towards), dt * LookTurnSpeed));
    } else {
        rig->LookAt(look);
    }
    engine::Transform* pivot = TargetLookAt.get();
    pivot->SetPosition(look);
    pivot->SetRotation(
        Quaternion::Slerp(pivot->rotation(), Quaternion::Euler(pitchAngle, yawAngle, 0), SmoothCameraRotation * dt));
    if (engine::Camera* camera = mainCamera.get(); camera && camera->fieldOfView != currentState->fov)
        camera->fieldOfView = currentState->fov;
    if (cameraExtraMovement) cameraExtraMovement(this);
}

void PersonCamera::SetCameraInfo() {
    if (!TargetLookAt || !currentState || !lerpState) return;
    const Vector3 direction = BlendAndDirection();
    cullingDistance = distance;
    engine::Transform* followed = target.get();
    if (!followed) return;
    targetPos = followed->position();
    Vector3 look = targetPos + Vector3(0, targetHeight, 0);
    if (useCullingRay) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(look, direction, hit, distance, cullingLayer)) {
            targetHeight = Mathf::Lerp(cullingMinHeight, targetHeight, CullingShare(hit.distance, 0.2f));
            look = followed->position() + Vector3(0, targetHeight, 0);
        }
    }
    engine::Transform* rig = transform();
    rig->SetPosition(look + direction * distance);
    if (engine::Transform* lookAt = lookAtTarget.get()) {
        const Vector3 towards = lookAt->position() - rig->position();
        if (towards == Vector3::zero()) return;
        rig->SetRotation(Quaternion::LookRotation(towards));
    } else {
        rig->LookAt(look);
    }
}

void PersonCamera::SetDistance(float delta) {
    if (IsOnJoystickGUI || !currentState || !lerpState) return;
    if (cameraView == 2)
        SetLockViewDistance(delta);
    else
        SetFreeViewDistance(delta);
}

void PersonCamera::SetFreeViewDistance(float delta) {
    distance = Mathf::Clamp(distance - S_MouseSensitivity * delta, currentState->minDistance, currentState->maxDistance);
}

void PersonCamera::SetLockViewDistance(float delta) {
    const PersonCameraState& l = *lerpState;
    float d = distance;
    const bool far = l.tiltZoneFar <= d && d <= l.maxDistance;
    const bool tilt = !far && l.tiltZoneNear <= d && d < l.tiltZoneFar;
    const bool near = !far && !tilt && l.minDistance <= d && d < l.tiltZoneNear;
    const float sign = delta > 0.0f ? -1.0f : 1.0f;
    if (far || near) {
        d += sign * l.zoomStep;
    } else if (tilt) {
        pitchAngle += sign * l.tiltPitchStep;
        yawAngle += sign * l.tiltYawStep;
        d += sign * l.zoomStep;
    }
    yawAngle = Mathf::Clamp(yawAngle, l.lockAngleMin.x, l.lockAngleMax.x);
    pitchAngle = Mathf::Clamp(pitchAngle, l.lockAngleMin.y, l.lockAngleMax.y);
    distance = Mathf::Clamp(d, currentState->minDistance, currentState->maxDistance);
}

void PersonCamera::SetRotation(float x, float y) {
    if (cameraView == 2) return;
    isLerping = false;
    if (std::fabs(x) > std::fabs(y))
        yawAngle += x * X_MouseSensitivity;
    else
        pitchAngle -= y * Y_MouseSensitivity;
    pitchAngle = PersonCameraHelper::ClampAngle(pitchAngle, pitchMinLimit, pitchMaxLimit);
}

void PersonCamera::set_cameraView(int view) {
    cameraView = view;
    if (view == 2) isLerping = true;
}

void PersonCamera::set_EnableCamera(bool enable) {
    if (gameObject()->activeInHierarchy() != enable) gameObject()->SetActive(enable);
}

ShadowRender* PersonCamera::GetShadowRender() {
    if (!shadowRender) shadowRender = gameObject()->GetComponentInChildren<ShadowRender>(false);
    return shadowRender.get();
}

void PersonCamera::CopyDummySetting() {
    if (!dummyCameraObject) dummyCameraObject = engine::GameObject::Find(DummyCameraName);
    engine::GameObject* dummy = dummyCameraObject.get();
    if (!dummy) return;
    PersonCamera* rig = get_instance();
    engine::Camera* placeholder = dummy->GetComponent<engine::Camera>();
    engine::Camera* own = rig ? rig->mainCamera.get() : nullptr;
    if (!placeholder || !own) return;
    placeholder->SetEnabled(false);
    dummy->SetActive(false);
    rig->transform()->SetLocalPosition(dummy->transform()->localPosition());
    rig->transform()->SetLocalEulerAngles(dummy->transform()->localEulerAngles());
    own->fieldOfView = placeholder->fieldOfView;
}

}  // namespace zt
