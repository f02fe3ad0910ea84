#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "world/MoveHandlers.h"

namespace zt {

// The input component on the user entity's body: binds itself to the input
// hub, turns a drag into a ground direction relative to the camera's yaw,
// keeps the camera's follow pivot on the body and turns a tap on a player or
// NPC into a target and an interaction.
class UserController : public engine::MonoBehaviour {
public:
    static constexpr const char* PivotName = "CameraPivot";
    // How far a tap looks for characters.
    static constexpr float TapDistance = 100.0f;

    MoveStartHandler onMoveStart;
    MoveHandler onMove;
    MoveEndHandler onMoveEnd;
    SpeedModiferHandle onSpeedModifer;

    void Awake() override { OnInit(); }
    void Update() override;
    void OnDestroy() override { Dispose(); }

    void OnInit();
    // Stops the per-frame work, lets go of the hub and the user's callbacks
    // (the body is pooled and may carry another character next) and of the camera.
    void Dispose();
    void RefCameraSmoothFollow();
    void SetPivotTran(engine::Transform* parent, float height);
    engine::Transform* get_pivotTran() const { return pivotTran.get(); }
    bool get_inited() const { return inited; }
    const engine::Vector3& get_moveDir() const { return moveDir; }

    void On_JoystickMoveStart();
    void On_JoystickMove(const engine::Vector3& vector);
    void On_JoystickMoveEnd();
    void On_SpeedModifer(float delta);
    void Raycast();

    // Each component of the unit drag truncated toward zero to a tenth.
    static engine::Vector3 Quantise(const engine::Vector3& vector);

private:
    engine::Ref<engine::Transform> pivotTran;
    engine::Ref<engine::Transform> camTran;
    engine::Vector3 moveDir;
    engine::Quaternion camYaw = engine::Quaternion::identity();
    bool inited = false;
};

}  // namespace zt
