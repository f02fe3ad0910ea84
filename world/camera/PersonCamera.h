/*
 * Declares a camera rig whose tuning, view and state sit in public fields, so that the shared
 * rigmotion templates can work on it directly. Awake calls Init, which has to run before the
 * states and the pivot can be used. After that LateUpdate moves the camera each frame, while
 * callers steer it through the distance, rotation, view and state methods. The joystick flag and
 * the instance are shared by the whole class.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/camera/PersonCameraListData.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zt {

class PersonCamera;
class ShadowRender;

using PersonCameraExtraMovementDelegate = runtime::Delegate<void(PersonCamera*)>;

// A second third-person rig for scenes and tools that bring their own: it
// moves as the game camera does (follow, orbit, zoom, the lock-view lerp,
// named states, culling rays) without occluder fading and shake, and makes
// its own one-state list when none is set, so it never needs an asset.
class PersonCamera : public engine::MonoBehaviour {
public:
    static constexpr const char* LerpStateName = "LerpState";
    // Taken from the list class so that the state entered by Init is the one a newly made list
    // holds.
    static constexpr const char* DefaultStateName = PersonCameraListData::DefaultStateName;
    static constexpr const char* PivotName = "PersonCameraPivot";
    static constexpr const char* DummyCameraName = "DummyCamera";
    static constexpr float LookTurnSpeed = 3.5f;

    static PersonCamera* get_instance();
    static bool get_IsOnJoystickGUI() { return IsOnJoystickGUI; }
    // While this is on, SetDistance does nothing on any person camera.
    static void set_IsOnJoystickGUI(bool on) { IsOnJoystickGUI = on; }
    static void ResetStatics();

    void Awake() override { Init(); }
    void LateUpdate() override;

    void Init();
    void ChangeState(const std::string& name, bool smooth = false);
    // Places the camera at once instead of waiting for LateUpdate; it does nothing before Init has
    // made the pivot and the states.
    void SetCameraInfo();
    void SetDistance(float delta);
    // Reads the limits of currentState without a test, so Init must have run; SetDistance checks
    // this first.
    void SetFreeViewDistance(float delta);
    void SetLockViewDistance(float delta);
    void SetRotation(float x, float y);
    void LerpCamera(float t);
    void CameraMovement();
    void CopyDummySetting();
    ShadowRender* GetShadowRender();

    int get_cameraView() const { return cameraView; }
    void set_cameraView(int view);
    void set_EnableCamera(bool enable);
    bool get_isLockCamera() const { return isLockCamera; }
    void set_isLockCamera(bool locked) { isLockCamera = locked; }
    void add_cameraExtraMovement(const PersonCameraExtraMovementDelegate& handler) { cameraExtraMovement += handler; }
    void remove_cameraExtraMovement(const PersonCameraExtraMovementDelegate& handler) {
        cameraExtraMovement -= handler;
    }

    // These pointers are borrowed from the camera and are null until Init has run.
    const PersonCameraState* get_currentState() const { return currentState.get(); }
    const PersonCameraState* get_lerpState() const { return lerpState.get(); }
    engine::Transform* get_TargetLookAt() const { return TargetLookAt.get(); }

    engine::Ref<engine::Transform> lookAtTarget;
    float yawAngle = 0.0f;
    float pitchAngle = 0.0f;
    float distance = 5.0f;
    float X_MouseSensitivity = 3.0f;
    float Y_MouseSensitivity = 3.0f;
    // Distance change per unit of zoom input in the free view.
    float S_MouseSensitivity = 0.05f;
    // Share of the blend done per call, not per second, so the speed of a state change depends on
    // the frame rate.
    float SmoothBetweenState = 0.05f;
    float SmoothCameraRotation = 12.0f;
    float followSmooth = 10.0f;
    float pitchMinLimit = -40.0f;
    float pitchMaxLimit = 80.0f;
    float cullingMinHeight = 1.0f;
    int cullingLayer = 1;
    bool useCullingRay = false;
    bool isLerping = false;
    // 2 is the lock view and takes its own zoom path. Writing the field directly starts no lerp;
    // set_cameraView does.
    int cameraView = 2;
    bool isLockCamera = false;
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetPos;
    // May be set before Init; when it is null, Init makes a list with one default state.
    std::shared_ptr<PersonCameraListData> CameraStateList;
    int index = 0;
    engine::Ref<engine::Transform> TargetLookAt;
    // The state in effect, blended step by step towards lerpState; its minDistance and maxDistance
    // bound the free zoom.
    std::unique_ptr<PersonCameraState> currentState;
    std::unique_ptr<PersonCameraState> lerpState;
    float targetHeight = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    PersonCameraExtraMovementDelegate cameraExtraMovement;
    engine::Ref<ShadowRender> shadowRender;
    float cullingDistance = 0.0f;
    engine::Ref<engine::GameObject> dummyCameraObject;

private:
    // Changes currentState as well as giving the direction, so it should run once per placement.
    engine::Vector3 BlendAndDirection();

    inline static engine::Ref<PersonCamera> instance;
    inline static bool IsOnJoystickGUI = false;
};

}  // namespace zt
