#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/CameraShake.h"
#include "testing/PrefabBuilder.h"
#include "world/camera/TPCamera.h"

namespace zt::testing {

// The rig's state list as the application's resources hold it (at
// TPCamera::StateListPath): each state a record of its fields by name, e.g.
// PrefabValue::Record({{"Name", "Normal"}, {"fov", 45.0f}}).
void WriteCameraStateList(const std::string& name, const std::vector<PrefabValue>& states);

struct CameraRigParts {
    bool collider = false;
    bool shake = false;
};

// The game camera rig as its prefab brings it: the rig with its state list
// (one default state unless given), a camera child and, when asked, the
// occluder collider on the camera and a shake child. Built inactive and then
// activated, so the rig wakes with everything in place.
inline TPCamera* MakeCameraRig(std::vector<TPCameraState> states = {}, CameraRigParts parts = {}) {
    auto* rig = engine::GameObject::Create("TPCameraRig");
    rig->SetActive(false);
    auto* camera = rig->AddComponent<TPCamera>();
    auto list = std::make_shared<TPCameraListData>();
    if (!states.empty()) list->tpCameraStates = std::move(states);
    camera->CameraStateList = list;
    auto* view = engine::GameObject::Create("Camera");
    view->transform()->SetParent(rig->transform());
    view->AddComponent<engine::Camera>();
    if (parts.collider) view->AddComponent<CameraCollider>();
    if (parts.shake) {
        auto* shake = engine::GameObject::Create("Shake");
        shake->transform()->SetParent(rig->transform());
        shake->AddComponent<CameraShake>();
    }
    rig->SetActive(true);
    return camera;
}

}  // namespace zt::testing
