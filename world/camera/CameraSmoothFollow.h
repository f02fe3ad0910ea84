#pragma once

#include <limits>
#include <memory>
#include <string>

#include "net/DataHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class EasyJoystick;
struct Gesture;
struct MovingJoystick;

using OnCustomDragDelegate = runtime::Delegate<void(float dx, float dy)>;

// An orbit camera for touch screens with a virtual joystick: a one-finger
// drag turns it, a pinch zooms, everything is smoothed, its yaw follows the
// character while the joystick points ahead, and near the ground a lowering
// drag zooms in instead and the distance comes back once it is clear again.
// Its tuning comes from the DataHolder settings asset; in lock mode it keeps
// its goal distance and angles there.
class CameraSmoothFollow : public engine::MonoBehaviour {
public:
    static constexpr const char* DataHolderPath = "Camera/DataHolder";
    static constexpr const char* LockModeName = "LockMode";
    static constexpr float Unset = std::numeric_limits<float>::max();

    // The cached camera, else the tagged camera object's (added when missing).
    static CameraSmoothFollow* get_instance();
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void set_EnableCamera(bool enable);
    void add_OnCustomDragEvent(const OnCustomDragDelegate& handler) { OnCustomDragEvent += handler; }
    void remove_OnCustomDragEvent(const OnCustomDragDelegate& handler) { OnCustomDragEvent -= handler; }

    void On_JoystickMoveStart(const MovingJoystick&) { joystickMoving = true; }
    void On_JoystickMoveEnd(const MovingJoystick&) { joystickMoving = false; }
    void On_JoystickMove(const MovingJoystick& move);
    // Whether a joystick direction (0 = straight up) lets the yaw follow.
    bool IsCanFallow(float x, float y) const;
    void On_PinchIn(const Gesture& gesture);
    void On_PinchOut(const Gesture& gesture);
    void On_PinchEnd(const Gesture&) {}

    void GetInput();
    void LockCamera();
    void SetCamera();
    void FollowMe();
    void OnCustomDrag_Event(float dx, float dy);
    void OnCustomScale_Event2(float s);
    void RecoverGroundDistance();
    bool IsGround() const;
    bool NotInJoyStickArea(const engine::Vector2& point) const;
    bool IsTriggerScaleEvent() const;
    bool IsTriggerDragEvent() const;
    bool IsTriggerScaleEvent2() const;
    // The pivot's parent's position plus the pivot's local position; zero without a pivot.
    engine::Vector3 PivotPosition() const;

    bool lockCamera = true;
    engine::Ref<engine::Transform> followTarget;
    float curDistance = 0.0f;
    float curYaw = 0.0f;
    float curPitch = 0.0f;
    float goalDistance = 0.0f;
    float goalYaw = 0.0f;
    float goalPitch = 0.0f;
    engine::Vector3 cameraPosition;
    float distanceVelocity = 20.0f;
    float distanceSmoothTime = 0.1f;
    OnCustomDragDelegate OnCustomDragEvent;
    float dragSensitivity = 10.0f;
    float groundHeight = 0.0f;
    float angleSmoothTime = 0.08f;
    float yawVelocity = 0.0f;
    float pitchVelocity = 0.0f;
    float pitchMax = 89.5f;
    float pitchMin = -89.5f;
    float groundZoomFactor = 5.0f;
    float scaleSensitivity = 20.0f;
    float zoomMin = 3.0f;
    float zoomMax = 30.0f;
    float savedDistance = Unset;
    bool recovering = false;
    float recoverSpeed = 25.0f;
    bool singleAxisDrag = true;
    bool followEnabled = true;
    bool canFollow = false;
    float followSmoothTime = 2.0f;
    float followVelocity = 0.0f;
    float followAngleMin = -80.0f;
    float followAngleMax = 80.0f;
    engine::Ref<EasyJoystick> joystick;
    bool joystickMoving = false;
    std::shared_ptr<DataHolder> dataHolder;
    std::string cameraMode;
    std::string lockModeName = LockModeName;
    std::string freeModeName = DataHolder::FreeModeName;

private:
    engine::Transform* PivotParent() const;
    bool IsLockMode() const { return cameraMode == lockModeName; }
    void Subscribe(bool on);

    engine::Ref<engine::Transform> own;
    bool subscribed = false;
    inline static engine::Ref<CameraSmoothFollow> instance;
};

}  // namespace zt
