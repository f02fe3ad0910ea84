/*
 * Runs the third-person rig by handing its fields to the shared rigmotion templates and adding
 * what is its own: setup, the cached instance and collider sizing. Init must succeed first,
 * because it makes the two state records and the pivot the movement reads. In each late update
 * currentState is blended toward lerpState, the direction is taken from the pivot, the rig is
 * placed and the pivot is turned last. The zoom and orbit calls change only angles, distance and
 * collider size, so the rig itself moves at the next late update.
 */
#include "world/camera/TPCamera.h"

#include "combat/effects/ShadowRender.h"
#include "core/ExtensionMethods.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/CameraShake.h"
#include "world/camera/Helper.h"
#include "world/camera/RigMotion.h"

namespace zt {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

ZT_SCRIPT(TPCamera, engine::MonoBehaviour) { rigmotion::RegisterFields(t); }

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
    // A failed search caches nothing, so the next call searches the scene again.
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
    // Returning here leaves TargetLookAt unset, which LateUpdate and SetCameraInfo take as not
    // ready.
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

    // Comes after the camera lookup because it also writes the state's field of view. Without
    // smoothing both records get the same state, so the first blend has no gap to close.
    ChangeState(DefaultStateName, false);
    shadowRender = gameObject()->GetComponentInChildren<ShadowRender>();
}

void TPCamera::ChangeState(const std::string& name, bool smooth) {
    rigmotion::ChangeState(*this, name, smooth, [](TPCameraState& to, const TPCameraState& from) {
        ExtensionMethods::CopyState(to, from);
    });
}

void TPCamera::LateUpdate() {
    if (!TargetLookAt) return;
    if (isLerping) LerpCamera(engine::Time::deltaTime());
    CameraMovement();
}

void TPCamera::LerpCamera(float t) {
    rigmotion::LerpToLockView(*this, t);
    SizeCollider();
}

Vector3 TPCamera::BlendAndDirection() {
    // The blend goes first because the direction and height are read from currentState. With
    // forward -1 and right 0.35 the normalized direction is about 0.94 backward and 0.33 to the
    // right of the pivot.
    ExtensionMethods::Slerp(*currentState, *lerpState, SmoothBetweenState);
    return rigmotion::StateDirection(*this);
}

void TPCamera::CameraMovement() { rigmotion::Follow(*this, BlendAndDirection()); }

void TPCamera::SetCameraInfo() {
    if (!TargetLookAt || !currentState || !lerpState) return;
    rigmotion::Place(*this, BlendAndDirection());
}

void TPCamera::SetDistance(float delta) {
    if (IsOnJoystickGUI || !currentState || !lerpState) return;
    if (cameraView == 2)
        SetLockViewDistance(delta);
    else
        SetFreeViewDistance(delta);
}

void TPCamera::SetFreeViewDistance(float delta) {
    // With sensitivity 0.05, a delta of 10 takes distance 5 to 4.5. The limits come from
    // currentState, so they shift while a smooth state change is blending.
    distance = Mathf::Clamp(distance - S_MouseSensitivity * delta, currentState->minDistance, currentState->maxDistance);
    SizeCollider();
}

void TPCamera::SetLockViewDistance(float delta) {
    // Only the sign of delta counts. In the default tilt zone (6 up to 10), a positive delta at
    // distance 8, yaw 78 and pitch 30 gives 7.8, 76.45 and 29.75.
    rigmotion::LockViewZoom(*this, delta);
    SizeCollider();
}

void TPCamera::SetRotation(float x, float y) { rigmotion::Rotate(*this, x, y, &Helper::ClampAngle); }

void TPCamera::set_cameraView(int view) {
    cameraView = view;
    // LateUpdate then eases yaw, pitch and distance to the lock values until yaw is within 0.1
    // degree.
    if (view == 2) isLerping = true;
}

bool TPCamera::get_EnableCamera() const { return gameObject()->activeInHierarchy(); }

void TPCamera::set_EnableCamera(bool enable) {
    if (get_EnableCamera() != enable) gameObject()->SetActive(enable);
}

void TPCamera::ModifyS_MouseSensitivity(bool reset, float delta) {
    // A reset ignores delta and restores the field's initial value, not one set by the prefab.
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

// The settings go to the shared instance, which may differ from this object; when there is none,
// the placeholder stays switched on.
void TPCamera::CopyDummySetting() { rigmotion::CopyDummySetting(*this, get_instance()); }

void TPCamera::SizeCollider() {
    if (CameraCollider* collider = cameraCollider.get()) collider->SetColliderSize(distance);
}

}  // namespace zt
