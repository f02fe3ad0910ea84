/*
 * Runs the person camera by holding its state and handing the motion to the shared rigmotion
 * routines. Init makes the states, a state list if none is set and the pivot, then enters the
 * default state. Each LateUpdate runs the lock-view lerp if it is on, blends currentState towards
 * lerpState and follows along the resulting direction. Zoom and rotation calls change the rig's
 * values between frames.
 */
#include "world/camera/PersonCamera.h"

#include "combat/effects/ShadowRender.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "world/camera/PersonCameraHelper.h"
#include "world/camera/RigMotion.h"

namespace zt {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

ZT_SCRIPT(PersonCamera, engine::MonoBehaviour) { rigmotion::RegisterFields(t); }

namespace {
const bool registered = [] {
    engine::StaticState::AddResetHook([] { PersonCamera::ResetStatics(); });
    return true;
}();
}  // namespace

void PersonCamera::ResetStatics() {
    // Both statics outlive any one camera, so a reset clears the joystick flag along with the
    // reference.
    instance = nullptr;
    IsOnJoystickGUI = false;
}

PersonCamera* PersonCamera::get_instance() {
    if (PersonCamera* cached = instance.get()) return cached;
    // The cache is filled here on the first request, not in Awake; no camera is created when none
    // is found.
    PersonCamera* found = engine::FindObjectOfType<PersonCamera>();
    if (!found) return nullptr;
    instance = found;
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

void PersonCamera::Init() {
    // What was set before Init is kept, so a scene can bring its own state list.
    if (!lerpState) lerpState = std::make_unique<PersonCameraState>(LerpStateName);
    if (!currentState) currentState = std::make_unique<PersonCameraState>(std::string());
    if (!CameraStateList) CameraStateList = std::make_shared<PersonCameraListData>();
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);

    engine::GameObject* pivot = engine::GameObject::Create(PivotName);
    TargetLookAt = pivot->transform();
    pivot->transform()->SetPosition(Vector3(1, 1, 1));
    pivot->transform()->SetRotation(Quaternion::identity());
    // The pivot is an object of its own, not a child of the rig, so each has to be kept across
    // scene loads.
    engine::Object::DontDestroyOnLoad(pivot);
    engine::Object::DontDestroyOnLoad(gameObject());

    // This comes after the states and the list are made, because the change works on them.
    ChangeState(DefaultStateName, false);
    shadowRender = gameObject()->GetComponentInChildren<ShadowRender>();
}

void PersonCamera::ChangeState(const std::string& name, bool smooth) {
    // The copy routine is handed in so that the shared code can fill a PersonCameraState; it
    // leaves the state's name alone.
    rigmotion::ChangeState(*this, name, smooth, [](PersonCameraState& to, const PersonCameraState& from) {
        PersonCameraMethods::CopyState(to, from);
    });
}

void PersonCamera::LateUpdate() {
    // The pivot is made in Init after both states, so this one test also covers them.
    if (!TargetLookAt) return;
    if (isLerping) LerpCamera(engine::Time::deltaTime());
    CameraMovement();
}

void PersonCamera::LerpCamera(float t) { rigmotion::LerpToLockView(*this, t); }

Vector3 PersonCamera::BlendAndDirection() {
    // The blend advances by a fixed factor per call, not by time, so a SetCameraInfo call between
    // frames moves it one step further.
    PersonCameraMethods::Slerp(*currentState, *lerpState, SmoothBetweenState);
    return rigmotion::StateDirection(*this);
}

void PersonCamera::CameraMovement() { rigmotion::Follow(*this, BlendAndDirection()); }

void PersonCamera::SetCameraInfo() {
    if (!TargetLookAt || !currentState || !lerpState) return;
    rigmotion::Place(*this, BlendAndDirection());
}

void PersonCamera::SetDistance(float delta) {
    if (IsOnJoystickGUI || !currentState || !lerpState) return;
    if (cameraView == 2)
        SetLockViewDistance(delta);
    else
        SetFreeViewDistance(delta);
}

void PersonCamera::SetFreeViewDistance(float delta) {
    // A positive delta moves closer: at the default 0.05 a delta of 10 takes distance 5 to 4.5,
    // held to the current state's limits.
    distance = Mathf::Clamp(distance - S_MouseSensitivity * delta, currentState->minDistance, currentState->maxDistance);
}

void PersonCamera::SetLockViewDistance(float delta) { rigmotion::LockViewZoom(*this, delta); }

void PersonCamera::SetRotation(float x, float y) {
    rigmotion::Rotate(*this, x, y, &PersonCameraHelper::ClampAngle);
}

void PersonCamera::set_cameraView(int view) {
    cameraView = view;
    // Choosing view 2 starts the lerp, even if it was already chosen; another view does not stop
    // one that is running.
    if (view == 2) isLerping = true;
}

void PersonCamera::set_EnableCamera(bool enable) {
    // The test includes the parents: under an inactive parent, enabling still calls SetActive
    // although the camera stays hidden.
    if (gameObject()->activeInHierarchy() != enable) gameObject()->SetActive(enable);
}

ShadowRender* PersonCamera::GetShadowRender() {
    // The search is repeated on each call until it succeeds, so a renderer added after Init is
    // still found.
    if (!shadowRender) shadowRender = gameObject()->GetComponentInChildren<ShadowRender>(false);
    return shadowRender.get();
}

void PersonCamera::CopyDummySetting() { rigmotion::CopyDummySetting(*this, get_instance()); }

}  // namespace zt
