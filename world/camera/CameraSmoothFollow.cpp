/*
 * Turns drags, pinches and joystick moves into goals for distance, yaw and pitch, then eases the
 * current values towards them to place the camera around its target's pivot. The touch handlers
 * only change goals and flags; Update reads the drag, sets the mode, smooths and computes
 * cameraPosition, and LateUpdate applies it. The ground test therefore works on the position last
 * applied, not the one just computed. Lock mode ignores drags and pinches, though the yaw may
 * still follow the character.
 */
#include "world/camera/CameraSmoothFollow.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/touch/VirtualScreen.h"
#include "world/camera/PersonController.h"

namespace zt {

using engine::Input;
using engine::Mathf;
using engine::Vector3;

// These are fields that Awake leaves alone; the sensitivities, the pitch and zoom limits and the
// ground height are taken from the DataHolder instead.
ZT_SCRIPT(CameraSmoothFollow, engine::MonoBehaviour) {
    t.Field("lockCamera", &CameraSmoothFollow::lockCamera);
    t.Field("followTarget", &CameraSmoothFollow::followTarget);
    t.Field("distanceSmoothTime", &CameraSmoothFollow::distanceSmoothTime);
    t.Field("angleSmoothTime", &CameraSmoothFollow::angleSmoothTime);
    t.Field("groundZoomFactor", &CameraSmoothFollow::groundZoomFactor);
    t.Field("recoverSpeed", &CameraSmoothFollow::recoverSpeed);
    t.Field("singleAxisDrag", &CameraSmoothFollow::singleAxisDrag);
    t.Field("followEnabled", &CameraSmoothFollow::followEnabled);
    t.Field("followSmoothTime", &CameraSmoothFollow::followSmoothTime);
    t.Field("followAngleMin", &CameraSmoothFollow::followAngleMin);
    t.Field("followAngleMax", &CameraSmoothFollow::followAngleMax);
}

namespace {
const bool registered = [] {
    engine::StaticState::AddResetHook([] { CameraSmoothFollow::ResetStatics(); });
    return true;
}();
}  // namespace

void CameraSmoothFollow::ResetStatics() { instance = nullptr; }

CameraSmoothFollow* CameraSmoothFollow::get_instance() {
    if (CameraSmoothFollow* cached = instance.get()) return cached;
    engine::GameObject* tagged = engine::GameObject::FindWithTag(PersonController::CameraTag);
    if (!tagged) return nullptr;
    CameraSmoothFollow* found = tagged->GetComponent<CameraSmoothFollow>();
    if (!found) found = tagged->AddComponent<CameraSmoothFollow>();
    instance = found;
    // The reference is class-wide, so its object is kept across scene loads and does not go stale
    // with the scene it was found in.
    engine::Object::DontDestroyOnLoad(tagged);
    return found;
}

void CameraSmoothFollow::Awake() {
    instance = this;
    own = transform();
    engine::GameObject* stick = engine::GameObject::Find(PersonController::JoystickObjectName);
    // Without the joystick object nothing is subscribed or loaded: the camera still smooths and
    // follows with its field defaults, but its own handlers get no drag or pinch.
    if (!stick) return;
    joystick = stick->GetComponent<EasyJoystick>();
    Subscribe(true);
    dataHolder = engine::Resources::Load<DataHolder>(DataHolderPath);
    DataHolder* settings = dataHolder.get();
    if (!settings) return;
    dragSensitivity = settings->dragSensitivity;
    pitchMax = settings->pitchMax;
    pitchMin = settings->pitchMin;
    zoomMin = settings->zoomMin;
    scaleSensitivity = settings->scaleSensitivity;
    zoomMax = settings->zoomMax;
    groundHeight = settings->groundHeight;
    cameraMode = settings->cameraMode;
    // Current and goal values start equal, so the camera does not sweep in from the zero defaults
    // in its first frames.
    curDistance = goalDistance = settings->lastDistance;
    curYaw = goalYaw = settings->lastYaw;
    curPitch = goalPitch = settings->lastPitch;
}

void CameraSmoothFollow::Subscribe(bool on) {
    // The flag keeps a handler from being added twice, and makes OnDestroy a no-op when Awake
    // returned before subscribing.
    if (on == subscribed) return;
    subscribed = on;
    const EasyJoystick::JoystickHandler start(this, &CameraSmoothFollow::On_JoystickMoveStart);
    const EasyJoystick::JoystickHandler end(this, &CameraSmoothFollow::On_JoystickMoveEnd);
    const EasyJoystick::JoystickHandler move(this, &CameraSmoothFollow::On_JoystickMove);
    const EasyTouch::GestureHandler pinchIn(this, &CameraSmoothFollow::On_PinchIn);
    const EasyTouch::GestureHandler pinchOut(this, &CameraSmoothFollow::On_PinchOut);
    const EasyTouch::GestureHandler pinchEnd(this, &CameraSmoothFollow::On_PinchEnd);
    const OnCustomDragDelegate drag(this, &CameraSmoothFollow::OnCustomDrag_Event);
    if (on) {
        EasyJoystick::On_JoystickMoveStart += start;
        EasyJoystick::On_JoystickMoveEnd += end;
        EasyJoystick::On_JoystickMove += move;
        EasyTouch::On_PinchIn += pinchIn;
        EasyTouch::On_PinchOut += pinchOut;
        EasyTouch::On_PinchEnd += pinchEnd;
        OnCustomDragEvent += drag;
    } else {
        EasyJoystick::On_JoystickMoveStart -= start;
        EasyJoystick::On_JoystickMoveEnd -= end;
        EasyJoystick::On_JoystickMove -= move;
        EasyTouch::On_PinchIn -= pinchIn;
        EasyTouch::On_PinchOut -= pinchOut;
        EasyTouch::On_PinchEnd -= pinchEnd;
        OnCustomDragEvent -= drag;
    }
}

// The kits' events are class-wide: a destroyed camera must not be called.
void CameraSmoothFollow::OnDestroy() { Subscribe(false); }

void CameraSmoothFollow::set_EnableCamera(bool enable) {
    if (gameObject()->activeSelf() != enable) gameObject()->SetActive(enable);
}

void CameraSmoothFollow::On_JoystickMove(const MovingJoystick& move) {
    canFollow = IsCanFallow(move.joystickAxis.x, move.joystickAxis.y);
}

bool CameraSmoothFollow::IsCanFallow(float x, float y) const {
    // With x passed first the angle is measured from straight up: (0, 1) gives 0, (1, 1) gives 45
    // and (1, 0) gives 90, which the default limits of -80 and 80 refuse.
    const float a = std::atan2(x, y) * Mathf::Rad2Deg;
    return followAngleMin <= a && a <= followAngleMax;
}

void CameraSmoothFollow::On_PinchIn(const Gesture& gesture) {
    if (joystickMoving || !IsTriggerScaleEvent2()) return;
    // A positive s moves the camera closer, so pinching in passes the negated delta to move it
    // away.
    OnCustomScale_Event2(-gesture.deltaPinch);
}

void CameraSmoothFollow::On_PinchOut(const Gesture& gesture) {
    if (joystickMoving || !IsTriggerScaleEvent2()) return;
    OnCustomScale_Event2(gesture.deltaPinch);
}

void CameraSmoothFollow::Update() {
    GetInput();
    LockCamera();
    SetCamera();
    if (recovering) RecoverGroundDistance();
}

void CameraSmoothFollow::LateUpdate() {
    // Without a target the camera stays where it is; the position computed around the zero pivot
    // is not applied.
    if (!followTarget) return;
    transform()->SetPosition(cameraPosition);
    transform()->LookAt(PivotPosition());
}

void CameraSmoothFollow::GetInput() {
    if (!Input::GetMouseButton(0) && !Input::GetMouseButton(1)) return;
    // On a touch screen the newest touch must be moving, so a finger that only rests turns
    // nothing.
    if (Input::touchCount() > 0 && Input::GetTouch(Input::touchCount() - 1).phase != engine::TouchPhase::Moved) return;
    if (!IsTriggerDragEvent()) return;
    // The drag goes through the event rather than straight to OnCustomDrag_Event, so handlers
    // added from outside see the same deltas.
    if (OnCustomDragEvent)
        OnCustomDragEvent(Input::GetAxis(PersonController::MouseX), Input::GetAxis(PersonController::MouseY));
}

void CameraSmoothFollow::LockCamera() {
    DataHolder* settings = dataHolder.get();
    if (lockCamera) {
        cameraMode = lockModeName;
        if (settings) {
            // Goals are stored, not the values still being smoothed, so the next Awake starts at
            // the view the camera was heading for.
            settings->lastDistance = goalDistance;
            settings->lastYaw = goalYaw;
            settings->lastPitch = goalPitch;
        }
    } else {
        cameraMode = freeModeName;
    }
    // Without the asset there is nowhere to keep the mode: the frame goes on.
    if (settings) settings->cameraMode = cameraMode;
}

void CameraSmoothFollow::SetCamera() {
    const float dt = engine::Time::deltaTime();
    // The follow step moves goalYaw and so has to come before the smoothing that reads it.
    if (followEnabled && joystickMoving && canFollow) FollowMe();
    // Plain smoothing suits the yaw because it is not wrapped: going from 350 to 370 turns 20
    // degrees on, not 340 back.
    curYaw = Mathf::SmoothDamp(curYaw, goalYaw, yawVelocity, angleSmoothTime, dt);
    curPitch = Mathf::SmoothDamp(curPitch, goalPitch, pitchVelocity, angleSmoothTime, dt);
    curDistance = Mathf::SmoothDamp(curDistance, goalDistance, distanceVelocity, distanceSmoothTime, dt);
    cameraPosition = PivotPosition() + engine::Quaternion::Euler(curPitch, curYaw, 0.0f) * Vector3(0, 0, -curDistance);
}

engine::Transform* CameraSmoothFollow::PivotParent() const {
    engine::Transform* pivot = followTarget.get();
    if (!pivot) return nullptr;
    return pivot->parent() ? pivot->parent() : pivot;
}

Vector3 CameraSmoothFollow::PivotPosition() const {
    engine::Transform* pivot = followTarget.get();
    if (!pivot) return Vector3::zero();
    if (!pivot->parent()) return pivot->position();
    // The local offset is added without the parent's rotation, so the point looked at does not
    // swing around as the character turns.
    return pivot->parent()->position() + pivot->localPosition();
}

void CameraSmoothFollow::FollowMe() {
    engine::Transform* body = PivotParent();
    if (!body) return;
    const float e = body->localEulerAngles().y;
    const float y = goalYaw;
    // The whole turns are set aside and added back at the end, so goalYaw does not jump by 360
    // against curYaw.
    const float k = std::trunc(y / 360.0f);
    const float r = std::fmod(y, 360.0f);
    const float m = r < 0.0f ? r + 360.0f : r;
    float goal;
    // The goal is the body's yaw shifted by whole turns to lie near r. For goalYaw 710 and body
    // yaw 10, k is 1 and r is 350; they differ by 340, so the goal is 370 and goalYaw heads for
    // 730. For goalYaw -10 the remainder is -10, m is 350 and the goal is 10, again 20 degrees
    // away.
    if (std::fabs(m - e) <= 180.0f)
        goal = y > 0.0f ? e : e - 360.0f;
    else if (y > 0.0f)
        goal = m > e ? e + 360.0f : e - 360.0f;
    else
        goal = m > e ? e : e - 720.0f;
    goalYaw = 360.0f * k + Mathf::SmoothDamp(r, goal, followVelocity, followSmoothTime, engine::Time::deltaTime());
}

void CameraSmoothFollow::OnCustomDrag_Event(float dx, float dy) {
    if (IsLockMode()) return;
    // A delta of 20 or more on either axis drops the whole drag, so a jump of the pointer cannot
    // spin the camera.
    if (std::fabs(dx) >= 20.0f || std::fabs(dy) >= 20.0f) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The step grows with the screen width: sensitivity 10, dx 0.1 and 1800 pixels give 10 * 0.1 *
    // 1800 / 360 = 5 degrees.
    float yawStep = dragSensitivity * dx * w / 360.0f;
    float f = dragSensitivity * dy * h / (pitchMax - pitchMin);
    if (singleAxisDrag) {
        // Only the stronger axis counts; on a tie the yaw wins.
        if (std::fabs(dx) >= std::fabs(dy))
            f = 0.0f;
        else
            yawStep = 0.0f;
    }
    goalYaw += yawStep;
    const bool ground = IsGround();
    // A raising drag (f below zero) changes the pitch even near the ground, which is how the
    // camera gets clear of it again.
    if (f < 0.0f || !ground) {
        // Recovery starts only if a ground drag has shortened the distance and the goal is still
        // below the saved one.
        recovering = savedDistance != Unset && savedDistance > goalDistance;
        goalPitch -= f * dragSensitivity;
        while (goalPitch < -360.0f) goalPitch += 360.0f;
        while (goalPitch > 360.0f) goalPitch -= 360.0f;
        // Near the ground the lower bound is goalPitch itself, so only pitchMax can change the
        // value there.
        goalPitch = Mathf::Clamp(goalPitch, ground ? goalPitch : pitchMin, pitchMax);
        return;
    }
    // Only the first ground drag saves the distance. Going from 10 to 7.5 and then to 5 keeps 10
    // as the one to recover.
    if (savedDistance == Unset) savedDistance = goalDistance;
    // With the default factor of 5, an f of 0.5 brings the goal 2.5 units closer, but not below
    // zoomMin.
    goalDistance = Mathf::Clamp(goalDistance - f * groundZoomFactor, zoomMin, zoomMax);
}

void CameraSmoothFollow::OnCustomScale_Event2(float s) {
    if (IsLockMode()) return;
    // Near the ground only a positive s, which moves closer, has an effect; a request to move away
    // is ignored.
    if (IsGround()) {
        if (s > 0.0f) goalDistance -= scaleSensitivity * s;
    } else {
        goalDistance -= engine::Time::deltaTime() * s * scaleSensitivity;
    }
    goalDistance = Mathf::Clamp(goalDistance, zoomMin, zoomMax);
}

void CameraSmoothFollow::RecoverGroundDistance() {
    if (savedDistance != Unset && savedDistance > goalDistance) {
        // Recovery waits while the camera is still near the ground. The speed is negated to move
        // away: with the field defaults a 0.02 s frame adds 0.02 * 25 * 20 = 10 units, held to
        // zoomMax.
        if (!IsGround()) OnCustomScale_Event2(-recoverSpeed);
        return;
    }
    // Forgetting the saved distance lets the next ground drag record a new one.
    savedDistance = Unset;
}

bool CameraSmoothFollow::IsGround() const {
    engine::Transform* body = PivotParent();
    if (!body) return false;
    return transform()->position().y - body->position().y < groundHeight;
}

bool CameraSmoothFollow::NotInJoyStickArea(const engine::Vector2& point) const {
    EasyJoystick* stick = joystick.get();
    if (!stick) return true;
    const engine::Rect area = stick->GetAreaRect();
    const engine::Vector2 ratio = VirtualScreen::GetRatio();
    // Only the far edges are tested, after scaling to screen pixels: everything between the screen
    // origin and that corner counts as joystick area. With x 10, width 100 and ratio 2 the edge is
    // at 220.
    const float x = (area.x + area.width) * ratio.x;
    const float y = (area.y + area.height) * ratio.y;
    return point.x > x || point.y > y;
}

bool CameraSmoothFollow::IsTriggerScaleEvent() const {
    const int count = Input::touchCount();
    // The thumb on the joystick uses up one touch, so a pinch needs three touches while it moves
    // and two otherwise.
    return joystickMoving ? count > 2 : count > 1;
}

bool CameraSmoothFollow::IsTriggerDragEvent() const {
    if (!joystickMoving) {
        const Vector3 pointer = Input::mousePosition();
        return NotInJoyStickArea(engine::Vector2(pointer.x, pointer.y)) && !IsTriggerScaleEvent();
    }
    // While the joystick moves, exactly two touches make a drag: the thumb and the dragging
    // finger.
    return Input::touchCount() == 2 && !IsTriggerScaleEvent();
}

bool CameraSmoothFollow::IsTriggerScaleEvent2() const {
    // With the joystick at rest, scaling is allowed exactly when dragging is not, so one touch
    // cannot do both.
    if (!joystickMoving) return !IsTriggerDragEvent();
    int inside = 0;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (!NotInJoyStickArea(Input::GetTouch(i).position)) ++inside;
    return inside < 2;
}

}  // namespace zt
