/*
 * Shared helpers for widgets: they add children and colliders, set layers down a subtree, find the
 * camera that draws a layer, and turn a camera's viewport into corner or side points. PlaySound
 * only appends an entry to one list, which playedSounds exposes and a static-state reset empties.
 * The corner and side functions need a non-null camera.
 */
#include "platform/widgets/NGUITools.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

namespace {
// The reset hook is registered once, on the first call. It clears the list in place, so a
// reference handed out earlier stays valid and simply sees an empty list.
std::vector<NGUITools::PlayedSound>& Played() {
    static std::vector<NGUITools::PlayedSound> played;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { played.clear(); });
        return true;
    }();
    (void)hooked;
    return played;
}
}  // namespace

void NGUITools::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) return;
    Played().push_back({clip->name(), volume, pitch});
}

const std::vector<NGUITools::PlayedSound>& NGUITools::playedSounds() { return Played(); }

engine::GameObject* NGUITools::AddChild(engine::GameObject* parent, std::string name) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        // Cameras are matched by layer mask, so sharing the parent's layer lets the same camera
        // draw the child.
        go->SetLayer(parent->layer());
    }
    return go;
}

// An existing collider keeps its trigger setting; only a newly added one is made a trigger. The
// widget, if present, updates the collider in both cases.
engine::BoxCollider* NGUITools::AddWidgetCollider(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* box = go->GetComponent<engine::BoxCollider>();
    if (!box) {
        box = go->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
    }
    if (auto* widget = go->GetComponent<UIWidget>()) widget->UpdateWidgetCollider();
    return box;
}

// Position and layer are set only under a parent, and only on the copy's root.
engine::GameObject* NGUITools::AddChild(engine::GameObject* parent, const engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, parent ? parent->transform() : nullptr);
    if (go && parent) {
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->SetLayer(parent->layer());
    }
    return go;
}

void NGUITools::SetActive(engine::GameObject* go, bool state) {
    if (go) go->SetActive(state);
}

void NGUITools::SetLayer(engine::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

void NGUITools::DestroyChildren(engine::Transform* t) {
    if (!t) return;
    // Walks a copy of the child list, since destroying a child may alter the original.
    for (engine::Transform* child : std::vector<engine::Transform*>(t->children())) engine::Object::Destroy(child->gameObject());
}

float RealTime::time() { return engine::Time::realtimeSinceStartup(); }

engine::Camera* NGUITools::FindCameraForLayer(int layer) {
    // Layer 5 gives mask 32. The & 31 keeps the shift in range, so layer 32 wraps to 0. UI cameras
    // are tried first, then the main camera, then the rest; the first match wins.
    const int mask = 1 << (layer & 31);
    for (UICamera* ui : UICamera::list())
        if (engine::Camera* cam = ui->cachedCamera(); cam && (cam->cullingMask & mask) != 0) return cam;
    if (engine::Camera* main = engine::Camera::main(); main && (main->cullingMask & mask) != 0) return main;
    for (engine::Camera* cam : engine::Camera::allCameras())
        if ((cam->cullingMask & mask) != 0) return cam;
    return nullptr;
}

namespace {

// Results are in world space, or in relativeTo's local space when it is given.
std::array<engine::Vector3, 4> ViewPoints(const engine::Camera* cam, float depth, engine::Transform* relativeTo,
                                          const std::array<engine::Vector2, 4>& viewport) {
    std::array<engine::Vector3, 4> points;
    for (size_t i = 0; i < 4; ++i) {
        points[i] = cam->ViewportToWorldPoint(engine::Vector3(viewport[i].x, viewport[i].y, depth));
        if (relativeTo) points[i] = relativeTo->InverseTransformPoint(points[i]);
    }
    return points;
}

}  // namespace

std::array<engine::Vector3, 4> NGUITools::GetWorldCorners(const engine::Camera* cam, float depth,
                                                          engine::Transform* relativeTo) {
    // Clockwise from the bottom left, with viewport y upwards.
    return ViewPoints(cam, depth, relativeTo, {{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}});
}

std::array<engine::Vector3, 4> NGUITools::GetSides(const engine::Camera* cam, float depth,
                                                   engine::Transform* relativeTo) {
    // Edge midpoints: left, top, right, bottom.
    return ViewPoints(cam, depth, relativeTo, {{{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}}});
}

std::array<engine::Vector3, 4> NGUITools::GetSides(const engine::Camera* cam, engine::Transform* relativeTo) {
    // Halfway between the clip planes: near 1 and far 9 give depth 5.
    return GetSides(cam, engine::Mathf::Lerp(cam->nearClipPlane, cam->farClipPlane, 0.5f), relativeTo);
}

}  // namespace zt
