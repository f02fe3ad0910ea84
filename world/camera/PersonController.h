#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace zt {

class EasyJoystick;
struct MovingJoystick;
class TPCamera;

// A stand-alone test controller for a character in a scene: it builds a
// joystick, a touch object, a camera pivot and a game camera rig, walks the
// character by joystick or keys relative to the camera, plays run or idle,
// changes speed on the keypad and orbits the camera on a drag.
class PersonController : public engine::MonoBehaviour {
public:
    // Shared with the smooth follow camera (joystick object, camera tag) and
    // the player's own controller (pivot).
    static constexpr const char* JoystickObjectName = "PersonJoystick";
    static constexpr const char* TouchObjectName = "PersonEasyTouch";
    static constexpr const char* PivotName = "CameraPivot";
    static constexpr const char* RigName = "PersonCameraRig";
    static constexpr const char* CameraObjectName = "PersonCamera";
    static constexpr const char* CameraTag = "MainCamera";
    static constexpr const char* RunState = "Run";
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* ForwardButton = "Vertical";
    static constexpr const char* SidewaysButton = "Horizontal";
    static constexpr const char* MouseX = "Mouse X";
    static constexpr const char* MouseY = "Mouse Y";
    static constexpr const char* JoystickTextures[3] = {"Joystick/Area", "Joystick/Touch", "Joystick/Dead"};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Turns the character (yaw only) toward the point seen through the main camera.
    void CoverLookAt(const engine::Vector3& point);
    void PlayAnimation(const std::string& name);
    void CameraInput();
    void On_JoystickMoveStart(const MovingJoystick&) {}
    void On_JoystickMove(const MovingJoystick& move);
    void On_JoystickMoveEnd(const MovingJoystick&) { PlayAnimation(IdleState); }

    float speed() const { return m_Speed; }
    void set_speed(float value) {
        if (m_Speed != value) m_Speed = value;
    }
    float gravity() const { return m_Gravity; }
    void set_gravity(float value) {
        if (m_Gravity != value) m_Gravity = value;
    }
    engine::Vector3 piovtPosition() const { return m_PiovtPosition; }
    void set_piovtPosition(const engine::Vector3& value) {
        if (m_PiovtPosition != value) m_PiovtPosition = value;
    }

    float m_Speed = 8.0f;
    engine::Ref<engine::CharacterController> characterController;
    float m_Gravity = 5.0f;
    engine::Ref<engine::Animator> animator;
    engine::Vector3 m_PiovtPosition{-0.1f, 1.6f, 0.0f};
    engine::Ref<EasyJoystick> joystick;
    engine::Ref<TPCamera> camera;

private:
    void MoveForward();
};

}  // namespace zt
