#include "world/camera/TPCamera.h"

#include <cmath>

#include "combat/effects/ShadowRender.h"
#include "core/ExtensionMethods.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/CameraShake.h"
#include "world/camera/Helper.h"

namespace zt {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The settings a rig's content may give; the rest is the movement's own state.
ZT_SCRIPT(TPCamera, engine::MonoBehaviour) {
    t.Field("lookAtTarget", &TPCamera::lookAtTarget);
    t.Field("yawAngle", &TPCamera::yawAngle);
    t.Field("pitchAngle", &TPCamera::pitchAngle);
    t.Field("distance", &TPCamera::distance);
    t.Field("X_MouseSensitivity", &TPCamera::X_MouseSensitivity);
    t.Field("Y_MouseSensitivity", &TPCamera::Y_MouseSensitivity);
    t.Field("S_MouseSensitivity", &TPCamera::S_MouseSensitivity);
    t.Field("SmoothBetweenState", &TPCamera::SmoothBetweenState);
    t.Field("SmoothCameraRotation", &TPCamera::SmoothCameraRotation);
    t.Field("followSmooth", &TPCamera::followSmooth);
    t.Field("pitchMinLimit", &TPCamera::pitchMinLimit);
    t.Field("pitchMaxLimit", &TPCamera::pitchMaxLimit);
    t.Field("cullingMinHeight", &TPCamera::cullingMinHeight);
    t.Field("cullingLayer", &TPCamera::cullingLayer);
    t.Field("useCullingRay", &TPCamera::useCullingRay);
    t.Field("cameraView", &TPCamera::cameraView);
    t.Field("CameraStateList", &TPCamera::CameraStateList);
}

namespace {
const bool registered = [] {
    engine::StaticState::AddResetHook([] { TPCamera::ResetStatics(); });
    return true;
}();
}  // namespace

void TPCamera::ResetStatics() {
    instance = nullptr;
    IsOnJoystickGUI = false;
}

TPCamera* TPCamera::get_instance() {
    if (TPCamera* cached = instance.get()) return cached;
    TPCamera* found = engine::FindObjectOfType<TPCamera>();
    if (!found) return nullptr;
    instance = found;
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

void TPCamera::Init() {
    if (!lerpState) lerpState = std::make_unique<TPCameraState>(LerpStateName);
    if (!currentState) currentState = std::make_unique<TPCameraState>(std::string());
    if (!CameraStateList) CameraStateList = engine::Resources::Load<TPCameraListData>(StateListPath);
    if (!CameraStateList) {
        engine::Debug::LogError(std::string("TPCamera: no camera state list at ") + StateListPath);
        return;
    }
    // The rig wakes before its children are marked active: look at all of them.
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    cameraCollider = gameObject()->GetComponentInChildren<CameraCollider>(true);
    if (CameraCollider* collider = cameraCollider.get()) collider->SetColliderSize(distance);
    cameraShake = gameObject()->GetComponentInChildren<CameraShake>(true);

    engine::GameObject* pivot = engine::GameObject::Create(PivotName);
    TargetLookAt = pivot->transform();
    pivot->transform()->SetPosition(Vector3(1, 1, 1));
    pivot->transform()->SetRotation(Quaternion::identity());
    engine::Object::DontDestroyOnLoad(pivot);
    engine::Object::DontDestroyOnLoad(gameObject());

    ChangeState(DefaultStateName, false);
    shadowRender = gameObject()->GetComponentInChildren<ShadowRender>();
}

void TPCamera::ChangeState(const std::string& name, bool smooth) {
    // Without a state there is nothing to change to.
    if (!CameraStateList || CameraStateList->tpCameraStates.empty() || !lerpState) return;
    const auto& states = CameraStateList->tpCameraStates;
    size_t chosen = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == name) {
            chosen = i;
            break;
        }
    ExtensionMethods::CopyState(*lerpState, states[chosen]);
    if (currentState && !smooth) ExtensionMethods::CopyState(*currentState, states[chosen]);
    if (engine::Camera* camera = mainCamera.get()) camera->fieldOfView = states[chosen].fov;
    index = static_cast<int>(chosen);
}

void TPCamera::LateUpdate() {
    if (!TargetLookAt) return;
    if (isLerping) LerpCamera(engine::Time::deltaTime());
    CameraMovement();
}

void TPCamera::LerpCamera(float t) {
    yawAngle = std::fmod(yawAngle, 360.0f);
    if (yawAngle < -180.0f)
        yawAngle += 360.0f;
    else if (yawAngle > 180.0f)
        yawAngle -= 360.0f;
    yawAngle = Mathf::Lerp(yawAngle, lerpState->lockYaw, t);
    pitchAngle = Mathf::Lerp(pitchAngle, lerpState->lockPitch, t);
    distance = Mathf::Lerp(distance, lerpState->lockDistance, t);
    if (std::fabs(yawAngle - lerpState->lockYaw) < 0.1f) isLerping = false;
    SizeCollider();
}

Vector3 TPCamera::BlendAndDirection() {
    ExtensionMethods::Slerp(*currentState, *lerpState, SmoothBetweenState);
    targetHeight = currentState->height;
    engine::Transform* pivot = TargetLookAt.get();
    return (pivot->forward() * currentState->forward + pivot->right() * currentState->right).normalized();
}

float TPCamera::CullingShare(float hit, float margin) const {
    const float span = distance - currentState->minDistance;
    // An obstacle with no room between the minimum and the full distance
    // drops the look point all the way.
    if (span <= 0.0f) return 0.0f;
    return Mathf::Clamp01((hit - margin - currentState->minDistance) / span);
}

void TPCamera::CameraMovement() {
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

void TPCamera::SetCameraInfo() {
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

void TPCamera::SetDistance(float delta) {
    if (IsOnJoystickGUI || !currentState || !lerpState) return;
    if (cameraView == 2)
        SetLockViewDistance(delta);
    else
        SetFreeViewDistance(delta);
}

void TPCamera::SetFreeViewDistance(float delta) {
    distance = Mathf::Clamp(distance - S_MouseSensitivity * delta, currentState->minDistance, currentState->maxDistance);
    SizeCollider();
}

void TPCamera::SetLockViewDistance(float delta) {
    const TPCameraState& l = *lerpState;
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
    SizeCollider();
}

void TPCamera::SetRotation(float x, float y) {
    if (cameraView == 2) return;
    isLerping = false;
    if (std::fabs(x) > std::fabs(y))
        yawAngle += x * X_MouseSensitivity;
    else
        pitchAngle -= y * Y_MouseSensitivity;
    pitchAngle = Helper::ClampAngle(pitchAngle, pitchMinLimit, pitchMaxLimit);
}

void TPCamera::set_cameraView(int view) {
    cameraView = view;
    if (view == 2) isLerping = true;
}

bool TPCamera::get_EnableCamera() const { return gameObject()->activeInHierarchy(); }

void TPCamera::set_EnableCamera(bool enable) {
    if (get_EnableCamera() != enable) gameObject()->SetActive(enable);
}

void TPCamera::ModifyS_MouseSensitivity(bool reset, float delta) {
    if (reset)
        S_MouseSensitivity = 0.05f;
    else
        S_MouseSensitivity += delta;
}

ShadowRender* TPCamera::GetShadowRender() {
    if (!shadowRender) shadowRender = gameObject()->GetComponentInChildren<ShadowRender>(true);
    return shadowRender.get();
}

CameraShake* TPCamera::GetCameraShake() const { return cameraShake.get(); }
CameraCollider* TPCamera::GetCameraCollider() const { return cameraCollider.get(); }

void TPCamera::Clear() {
    if (CameraCollider* collider = cameraCollider.get()) collider->Clear();
}

void TPCamera::CopyDummySetting() {
    if (!dummyCameraObject) dummyCameraObject = engine::GameObject::Find(DummyCameraName);
    engine::GameObject* dummy = dummyCameraObject.get();
    if (!dummy) return;
    TPCamera* rig = get_instance();
    engine::Camera* placeholder = dummy->GetComponent<engine::Camera>();
    engine::Camera* own = rig ? rig->mainCamera.get() : nullptr;
    if (!placeholder || !own) return;
    placeholder->SetEnabled(false);
    dummy->SetActive(false);
    rig->transform()->SetLocalPosition(dummy->transform()->localPosition());
    rig->transform()->SetLocalEulerAngles(dummy->transform()->localEulerAngles());
    own->fieldOfView = placeholder->fieldOfView;
}

void TPCamera::SizeCollider() {
    if (CameraCollider* collider = cameraCollider.get()) collider->SetColliderSize(distance);
}

}  // namespace zt
