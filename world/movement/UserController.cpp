/*
 * Relays joystick events from the input hub to the four callbacks set on the controller, and
 * resolves taps by casting a ray into the scene. OnInit binds four methods to the hub and Dispose
 * unbinds the same four; Update does nothing outside that span. Each frame first points the camera
 * at the pivot, which exists once SetPivotTran has run, and then looks for a tap.
 */
#include "world/movement/UserController.h"

#include <cmath>
#include <limits>

#include "core/LayerUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UICamera.h"
#include "world/CustomManager.h"
#include "world/avatar/CharacterInstance.h"
#include "world/camera/TPCamera.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

namespace {
CustomManager* Hub() { return SingleBase<CustomManager>::GetInstance(); }
}  // namespace

void UserController::OnInit() {
    CustomManager* hub = Hub();
    hub->BindMoveStart(ZT_DELEGATE(this, &UserController::On_JoystickMoveStart));
    hub->BindMove(ZT_DELEGATE(this, &UserController::On_JoystickMove));
    hub->BindMoveEnd(ZT_DELEGATE(this, &UserController::On_JoystickMoveEnd));
    hub->BindSpeedModifer(ZT_DELEGATE(this, &UserController::On_SpeedModifer));
    inited = true;
}

void UserController::Dispose() {
    // The flag lets Dispose run twice, say by hand and then from OnDestroy, without unbinding a
    // second time.
    if (inited) {
        CustomManager* hub = Hub();
        hub->UnBindMoveStart(ZT_DELEGATE(this, &UserController::On_JoystickMoveStart));
        hub->UnBindMove(ZT_DELEGATE(this, &UserController::On_JoystickMove));
        hub->UnBindMoveEnd(ZT_DELEGATE(this, &UserController::On_JoystickMoveEnd));
        hub->UnBindSpeedModifer(ZT_DELEGATE(this, &UserController::On_SpeedModifer));
    }
    inited = false;
    onMoveStart = {};
    onMove = {};
    onMoveEnd = {};
    onSpeedModifer = {};
    // The camera lets go before the pivot it follows is destroyed below.
    if (TPCamera* camera = TPCamera::get_instance()) camera->target = nullptr;
    // Every enter-game answer makes a new controller on a pooled body, which
    // keeps its children: the pivot goes with the controller that made it.
    if (pivotTran) engine::Object::Destroy(pivotTran->gameObject());
    pivotTran = nullptr;
}

void UserController::Update() {
    if (!inited) return;
    RefCameraSmoothFollow();
    Raycast();
}

void UserController::RefCameraSmoothFollow() {
    if (!inited || !pivotTran) return;
    // Set again every frame, so a camera that appears after the pivot still gets its target.
    if (TPCamera* camera = TPCamera::get_instance()) camera->target = pivotTran.get();
}

void UserController::SetPivotTran(engine::Transform* parent, float height) {
    // The pivot is made once; a later call only moves it to the new parent and height.
    if (!pivotTran) pivotTran = engine::GameObject::Create(PivotName)->transform();
    engine::Transform* pivot = pivotTran.get();
    pivot->SetParent(parent, false);
    pivot->SetLocalPosition(engine::Vector3(0, height, 0));
    pivot->SetLocalRotation(engine::Quaternion::identity());
}

void UserController::On_JoystickMoveStart() {
    if (onMoveStart) onMoveStart();
}

void UserController::On_JoystickMoveEnd() {
    if (onMoveEnd) onMoveEnd();
}

void UserController::On_SpeedModifer(float delta) {
    if (onSpeedModifer) onSpeedModifer(delta);
}

engine::Vector3 UserController::Quantise(const engine::Vector3& vector) {
    const engine::Vector3 unit = vector.normalized();
    // The cast to int cuts the fraction: a drag of (1, 0, 1) has unit parts of 0.707, which become
    // 7 and then 0.7. Parts smaller than 0.1 become zero, and the result is in general no longer
    // of unit length.
    auto tenth = [](float v) { return static_cast<float>(static_cast<int>(v * 10.0f)) * 0.1f; };
    return {tenth(unit.x), tenth(unit.y), tenth(unit.z)};
}

void UserController::On_JoystickMove(const engine::Vector3& vector) {
    moveDir = Quantise(vector);
    // The camera's transform is looked up only while the cached reference is empty. Without a main
    // camera the drag is taken along the world axes.
    if (!camTran)
        if (engine::Camera* main = engine::Camera::main()) camTran = main->transform();
    engine::Quaternion rotation = camTran ? camTran->rotation() : engine::Quaternion::identity();
    // Only the yaw turns the drag; the quaternion is left unnormalised, as the
    // direction always was.
    rotation.x = 0;
    rotation.z = 0;
    camYaw = rotation;
    moveDir = camYaw * moveDir;
    moveDir.y = 0;
    if (onMove) onMove(engine::Vector3(moveDir.x, 0, moveDir.z));
}

void UserController::Raycast() {
    // The count is tested first because GetTouch(0) needs a touch to exist. Only the first finger
    // counts, and its position replaces the mouse position below.
    const bool touched = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (!touched && !engine::Input::GetMouseButtonDown(0)) return;
    if (UICamera::isOverUI()) return;
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    if (touched) {
        const engine::Vector2 at = engine::Input::GetTouch(0).position;
        pointer = engine::Vector3(at.x, at.y, 0);
    }
    const auto hits = engine::Physics::RaycastAll(main->ScreenPointToRay(pointer), TapDistance);

    ShortcutOptionManager* options = Singleton<ShortcutOptionManager>::GetInstance();
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    // Emptied for every tap that reaches the scene, even one that hits nobody; a tap on the UI has
    // returned earlier and leaves the list as it was.
    options->ClearList();
    int nearestId = -1;
    CharacterEntity* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    const int playerLayer = LayerUtils::PlayerLayer(), npcLayer = LayerUtils::NpcLayer();
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || !hit.collider->gameObject()) continue;
        const int layer = hit.collider->gameObject()->layer();
        if (layer != playerLayer && layer != npcLayer) continue;
        auto* instance = hit.collider->gameObject()->GetComponent<CharacterInstance>();
        if (!instance) continue;
        const int id = instance->get_entityId();
        CharacterEntity* entity = entities->GetEntity<CharacterEntity>(id);
        if (entity) {
            // The list takes every fitting character along the ray, near or far: target players,
            // and task NPCs that are not enemies.
            if (options->IsTargetPlayer(entity))
                options->AddList(entity);
            else if (entity->get_confCharacterSheet() && options->IsTaskNpc(entity) &&
                     entities->GetRelationType(entity) != pb::RELATION_ENEMY)
                options->AddList(entity);
        }
        // The nearest is chosen among the characters hit, listed or not. An id without an entity
        // competes too, so nearest can be null while nearestId is set.
        if (hit.distance < nearestDistance) {
            nearestDistance = hit.distance;
            nearestId = id;
            nearest = entity;
        }
    }
    if (nearestId != -1 && options->IsHanderTarget(nearest)) Hub()->HandleTouchEntity(nearest);
    // Asked after every tap in the scene; the id is -1 when no character was hit.
    if (options->IfShowPanel(nearestId)) options->ShowPanel();
}

}  // namespace zt
