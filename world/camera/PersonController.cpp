/*
 * Sets up the player's controls and camera, then moves the character from keys or the virtual
 * joystick. Awake makes the joystick and touch objects, finds or builds the pivot and the camera
 * rig, and subscribes to the joystick events. Both inputs take the same path: CoverLookAt turns
 * the character relative to the camera, MoveForward moves it along its new facing and
 * PlayAnimation shows the run. Mouse or touch drags outside the UI turn the rig.
 */
#include "world/camera/PersonController.h"

#include <cmath>

#include "combat/render/BloomOptimized.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/Cursor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/touch/VirtualScreen.h"
#include "platform/widgets/UICamera.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/TPCamera.h"

namespace zt {

using engine::Input;
using engine::Quaternion;
using engine::Vector3;

ZT_SCRIPT(PersonController, engine::MonoBehaviour) {
    t.Field("m_Speed", &PersonController::m_Speed);
    t.Field("m_Gravity", &PersonController::m_Gravity);
    // Local to the character and read once in Awake, so a later change does not move the pivot.
    t.Field("m_PiovtPosition", &PersonController::m_PiovtPosition);
}

void PersonController::Awake() {
    engine::GameObject* stick = engine::GameObject::Create(JoystickObjectName);
    EasyJoystick* kit = stick->AddComponent<EasyJoystick>();
    joystick = kit;
    engine::GameObject* touch = engine::GameObject::Create(TouchObjectName);
    touch->AddComponent<EasyTouch>();
    kit->interactionType = 2;
    kit->joystickName = JoystickObjectName;
    kit->zoneRadius = 100.0f;
    kit->touchSize = 30.0f;
    kit->enable = true;
    kit->areaTexture = engine::Resources::Load<engine::Texture2D>(JoystickTextures[0]);
    kit->touchTexture = engine::Resources::Load<engine::Texture2D>(JoystickTextures[1]);
    kit->deadTexture = engine::Resources::Load<engine::Texture2D>(JoystickTextures[2]);
    VirtualScreen::ComputeVirtualScreen();
    // Both input objects stand outside the scene's own objects and are kept when another scene
    // loads.
    engine::Object::DontDestroyOnLoad(stick);
    engine::Object::DontDestroyOnLoad(touch);

    // A pivot already placed under the character is reused; either way its local position is set
    // from the field.
    engine::Transform* pivot = transform()->Find(PivotName);
    if (!pivot) {
        pivot = engine::GameObject::Create(PivotName)->transform();
        // Parented first, so that the position set below is measured from the character.
        pivot->SetParent(transform(), false);
    }
    pivot->SetLocalPosition(m_PiovtPosition);

    engine::GameObject* rig = engine::GameObject::Find(RigName);
    // A missing rig is built whole, with the camera as a tagged child. An existing rig is tagged
    // itself, gets a TPCamera if it has none and starts from a fixed view.
    if (!rig) {
        rig = engine::GameObject::Create(RigName);
        engine::GameObject* view = engine::GameObject::Create(CameraObjectName);
        view->AddComponent<engine::Camera>();
        view->AddComponent<CameraCollider>();
        view->SetTag(CameraTag);
        view->transform()->SetParent(rig->transform(), false);
        view->AddComponent<BloomOptimized>()->SetEnabled(true);
        TPCamera* rigCamera = rig->AddComponent<TPCamera>();
        rigCamera->target = pivot;
        camera = rigCamera;
    } else {
        rig->SetTag(CameraTag);
        TPCamera* rigCamera = rig->GetComponent<TPCamera>();
        if (!rigCamera) rigCamera = rig->AddComponent<TPCamera>();
        // Only an existing rig gets these starting values; a new one keeps the defaults of
        // TPCamera.
        rigCamera->yawAngle = -45.0f;
        rigCamera->pitchAngle = 45.0f;
        rigCamera->distance = 10.0f;
        rigCamera->target = pivot;
        rigCamera->SetEnabled(true);
        camera = rigCamera;
    }

    EasyJoystick::On_JoystickMoveStart += EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMoveStart);
    EasyJoystick::On_JoystickMove += EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMove);
    EasyJoystick::On_JoystickMoveEnd += EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMoveEnd);

    // Either component may be absent: the movement and animation methods test for null before
    // using them.
    characterController = GetComponent<engine::CharacterController>();
    engine::Animator* anim = GetComponent<engine::Animator>();
    animator = anim;
    // Each clip present is set to loop, so a run or idle state keeps playing until another one is
    // asked for.
    if (anim && anim->runtimeAnimatorController())
        for (const engine::AnimationClipPtr& clip : anim->runtimeAnimatorController()->animationClips())
            if (clip) clip->wrapMode = engine::WrapMode::Loop;
}

void PersonController::OnDestroy() {
    // The kit's events are class-wide: a destroyed controller must not be called.
    EasyJoystick::On_JoystickMoveStart -= EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMoveStart);
    EasyJoystick::On_JoystickMove -= EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMove);
    EasyJoystick::On_JoystickMoveEnd -= EasyJoystick::JoystickHandler(this, &PersonController::On_JoystickMoveEnd);
}

void PersonController::Start() { engine::Cursor::set_visible(true); }

// Goes along the current facing, so callers turn the character with CoverLookAt first.
void PersonController::MoveForward() {
    if (engine::CharacterController* mover = characterController.get())
        mover->Move(transform()->forward() * (engine::Time::deltaTime() * m_Speed));
}

void PersonController::Update() {
    const float dt = engine::Time::deltaTime();
    // The fall has a constant speed, with no build-up: at m_Gravity 10 a 0.02 s frame moves 0.2
    // units down. It is applied with or without input.
    if (engine::CharacterController* mover = characterController.get()) mover->Move(Vector3(0, -1, 0) * (dt * m_Gravity));
    if (Input::GetButton(ForwardButton) || Input::GetButton(SidewaysButton)) {
        const float sideways = Input::GetAxis(SidewaysButton);
        const float forward = Input::GetAxis(ForwardButton);
        const Vector3 at = transform()->position();
        // The keys become a point beside the character at its own height, so the direction stays
        // level.
        CoverLookAt(Vector3(at.x + sideways, at.y, at.z + forward));
        MoveForward();
        PlayAnimation(RunState);
    }
    // Releasing either key asks for idle; if the other is still held, the next frame asks for the
    // run again.
    if (Input::GetButtonUp(ForwardButton) || Input::GetButtonUp(SidewaysButton)) PlayAnimation(IdleState);
    if (Input::GetKeyDown(engine::KeyCode::KeypadPlus)) m_Speed += 5.0f;
    // Stepping down only above 5 keeps the speed positive: 10 goes to 5 and stays there, and 7
    // goes to 2.
    if (Input::GetKeyDown(engine::KeyCode::KeypadMinus) && m_Speed > 5.0f) m_Speed -= 5.0f;
    CameraInput();
}

void PersonController::CoverLookAt(const Vector3& point) {
    const Vector3 d = point - transform()->position();
    // Takes the forward axis onto the wanted direction but leaves the roll open. For a point
    // straight behind, the half turn may run over the top and leave up pointing down.
    const Quaternion q = Quaternion::FromToRotation(Vector3::forward(), d);
    const Vector3 f = q * Vector3::forward();
    const Vector3 up = Vector3::up();
    // World up made square to the direction: where the character's up should point without roll.
    const Vector3 u = (up - f * Vector3::Dot(up, f)).normalized();
    // Rounding can push the product just past 1, where acos gives no number, hence the clamp.
    const float cosine = engine::Mathf::Clamp(Vector3::Dot(u, q * up), -1.0f, 1.0f);
    // Takes the roll out by turning about the direction itself; in the upside-down case the angle
    // is 180 degrees.
    const Quaternion r = Quaternion::AngleAxis(std::acos(cosine) * engine::Mathf::Rad2Deg, f);
    engine::Camera* view = engine::Camera::main();
    const Quaternion seen = view ? view->transform()->rotation() : Quaternion::identity();
    // With the heading on the left, a level direction turns about world up and adds to the
    // camera's yaw: a camera at yaw 30 and input to the right, 90, give 120. Without a main camera
    // the input counts in world axes.
    const Quaternion facing = r * q * seen;
    // Only the yaw is kept, so the camera's downward tilt does not tip the character over.
    transform()->SetEulerAngles(Vector3(0.0f, facing.eulerAngles().y, 0.0f));
}

void PersonController::PlayAnimation(const std::string& name) {
    engine::Animator* anim = animator.get();
    if (!anim) return;
    // A name other than the run or idle state falls back to idle.
    anim->Play(name == RunState || name == IdleState ? name : std::string(IdleState));
}

void PersonController::On_JoystickMove(const MovingJoystick& move) {
    const float x = move.joystickAxis.x;
    const float y = move.joystickAxis.y;
    // A centred stick gives no direction to face, so the character neither turns nor moves.
    if (x == 0.0f && y == 0.0f) return;
    CoverLookAt(transform()->position() + Vector3(x, 0.0f, y));
    MoveForward();
    PlayAnimation(RunState);
}

void PersonController::CameraInput() {
    if (!Input::GetMouseButton(0) && !Input::GetMouseButton(1)) return;
    // With several fingers down only the newest is asked, and it has to be moving for the rig to
    // turn.
    if (Input::touchCount() > 0 && Input::GetTouch(Input::touchCount() - 1).phase != engine::TouchPhase::Moved) return;
    // A drag that is over the UI belongs to the UI and must not turn the camera as well.
    if (UICamera::isOverUI()) return;
    if (TPCamera* rigCamera = camera.get()) rigCamera->SetRotation(Input::GetAxis(MouseX), Input::GetAxis(MouseY));
}

}  // namespace zt
