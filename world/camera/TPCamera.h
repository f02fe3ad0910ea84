#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/camera/TPCameraListData.h"
#include "world/camera/TPCameraState.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zt {

class CameraCollider;
class CameraShake;
class ShadowRender;
class TPCamera;

using CameraExtraMovementDelegate = runtime::Delegate<void(TPCamera*)>;

// The game world's one camera rig, orbiting the player's character in third
// person. It follows `target` with smoothing, keeps a pivot (TargetLookAt)
// whose rotation carries yaw and pitch, looks at a point above the target,
// shortens itself and lowers the look point when scenery is in the way
// (useCullingRay), zooms and orbits on input, and switches between the named
// states of its state list. cameraView 1 is the free view, 2 the lock view.
// The rig comes with the loaded content; get_instance finds it once and it
// then survives level loads. It moves in the engine's late update.
class TPCamera : public engine::MonoBehaviour {
public:
    static constexpr const char* LerpStateName = "LerpState";
    static constexpr const char* DefaultStateName = TPCameraListData::DefaultStateName;
    static constexpr const char* StateListPath = "Camera/TPCameraList";
    static constexpr const char* PivotName = "TPCameraPivot";
    static constexpr const char* DummyCameraName = "DummyCamera";
    static constexpr float LookTurnSpeed = 3.5f;

    // The cached rig, else the first one among the loaded objects (which is
    // then kept across level loads); null when there is none.
    static TPCamera* get_instance();
    static bool get_IsOnJoystickGUI() { return IsOnJoystickGUI; }
    static void set_IsOnJoystickGUI(bool on) { IsOnJoystickGUI = on; }
    static void ResetStatics();

    void Awake() override { Init(); }
    void LateUpdate() override;

    void Init();
    // Chooses the state of that name (the first state when none has it);
    // without smoothing the working state takes it at once.
    void ChangeState(const std::string& name, bool smooth = false);
    // Places the rig behind the target at once (after a level load or a cutscene).
    void SetCameraInfo();
    // Zoom: a positive delta brings the camera closer.
    void SetDistance(float delta);
    void SetFreeViewDistance(float delta);
    void SetLockViewDistance(float delta);
    // Free-view orbit input; only the larger axis counts.
    void SetRotation(float x, float y);
    void LerpCamera(float t);
    void CameraMovement();

    int get_cameraView() const { return cameraView; }
    void set_cameraView(int view);
    bool get_EnableCamera() const;
    void set_EnableCamera(bool enable);
    bool get_isLockCamera() const { return isLockCamera; }
    void set_isLockCamera(bool locked) { isLockCamera = locked; }
    void ModifyS_MouseSensitivity(bool reset, float delta);
    CameraShake* GetCameraShake() const;
    ShadowRender* GetShadowRender();
    CameraCollider* GetCameraCollider() const;
    void Clear();
    void CopyDummySetting();
    void add_cameraExtraMovement(const CameraExtraMovementDelegate& handler) { cameraExtraMovement += handler; }
    void remove_cameraExtraMovement(const CameraExtraMovementDelegate& handler) { cameraExtraMovement -= handler; }

    const TPCameraState* get_currentState() const { return currentState.get(); }
    const TPCameraState* get_lerpState() const { return lerpState.get(); }
    engine::Transform* get_TargetLookAt() const { return TargetLookAt.get(); }

    // Serialized settings (the rig prefab may override them) and the state
    // the movement keeps, in the order the rig declares them.
    engine::Ref<engine::Transform> lookAtTarget;
    float yawAngle = 0.0f;
    float pitchAngle = 0.0f;
    float distance = 5.0f;
    float X_MouseSensitivity = 3.0f;
    float Y_MouseSensitivity = 3.0f;
    float S_MouseSensitivity = 0.05f;
    float SmoothBetweenState = 0.05f;
    float SmoothCameraRotation = 12.0f;
    float followSmooth = 10.0f;
    float pitchMinLimit = -40.0f;
    float pitchMaxLimit = 80.0f;
    float cullingMinHeight = 1.0f;
    int cullingLayer = 1;
    bool useCullingRay = false;
    bool isLerping = false;
    int cameraView = 2;
    bool isLockCamera = false;
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetPos;
    std::shared_ptr<TPCameraListData> CameraStateList;
    int index = 0;
    engine::Ref<engine::Transform> TargetLookAt;
    std::unique_ptr<TPCameraState> currentState;
    std::unique_ptr<TPCameraState> lerpState;
    float targetHeight = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraCollider> cameraCollider;
    engine::Ref<CameraShake> cameraShake;
    CameraExtraMovementDelegate cameraExtraMovement;
    engine::Ref<ShadowRender> shadowRender;
    float cullingDistance = 0.0f;
    engine::Ref<engine::GameObject> dummyCameraObject;

private:
    // Steps 1 to 3 of a movement: blend the state, take its height and the
    // camera direction from the pivot.
    engine::Vector3 BlendAndDirection();
    void SizeCollider();

    inline static engine::Ref<TPCamera> instance;
    inline static bool IsOnJoystickGUI = false;
};

}  // namespace zt
