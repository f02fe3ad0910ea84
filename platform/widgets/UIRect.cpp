/*
 * Resolves anchors to the sides of a rect or camera view, and walks the transform tree to find
 * parent rects and pass invalidation down. The target's rect and camera are cached by ResetTarget,
 * and the rect's own camera by ResetAnchors on first use.
 */
#include "platform/widgets/UIRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/widgets/NGUITools.h"

namespace zt {

void AnchorPoint::Set(float relativeValue, float absoluteValue) {
    relative = relativeValue;
    // Rounds halves away from zero, since the cast alone truncates: 2.5 gives 3 and -2.5 gives -3.
    absolute = static_cast<int>(absoluteValue >= 0.0f ? absoluteValue + 0.5f : absoluteValue - 0.5f);
}

void AnchorPoint::Set(engine::Transform* targetValue, float relativeValue, float absoluteValue) {
    target = targetValue;
    // Must follow the assignment, because the lookup reads `target`. Code that assigns `target`
    // directly has to call ResetTarget itself, or GetSides keeps using the old rect or camera.
    ResetTarget();
    Set(relativeValue, absoluteValue);
}

void AnchorPoint::ResetTarget() {
    engine::GameObject* go = target ? target->gameObject() : nullptr;
    rect = go ? go->GetComponent<UIRect>() : nullptr;
    // The camera is looked up only when the object has no rect, so a rect wins where both exist.
    targetCam = go && !rect ? go->GetComponent<engine::Camera>() : nullptr;
}

std::optional<std::array<engine::Vector3, 4>> AnchorPoint::GetSides(engine::Transform* relativeTo) const {
    if (!target) return std::nullopt;
    if (rect) return rect->GetSides(relativeTo);
    if (targetCam) return NGUITools::GetSides(targetCam.get(), relativeTo);
    return std::nullopt;
}

UIRect* UIRect::parent() const {
    const engine::Transform* t = transform();
    for (engine::Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (auto* rect = p->gameObject()->GetComponent<UIRect>()) return rect;
    return nullptr;
}

UIRect* UIRect::root() const {
    UIRect* top = const_cast<UIRect*>(this);
    while (UIRect* up = top->parent()) top = up;
    return top;
}

bool UIRect::LookForAnchors(std::uint64_t now) const {
    const bool anchored = leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
    // Storing the counter lets isAnchored answer without reading the four targets until the next
    // counted assignment. Clearing a target isn't counted, as it can't make a rect anchored.
    if (!anchored) unanchoredAt_ = now;
    return anchored;
}

bool UIRect::isFullyAnchored() const {
    return leftAnchor.target && rightAnchor.target && bottomAnchor.target && topAnchor.target;
}

std::array<engine::Vector3, 4> UIRect::GetSides(engine::Transform* relativeTo) const {
    const auto c = worldCorners();
    std::array<engine::Vector3, 4> sides = {engine::Vector3::Lerp(c[0], c[1], 0.5f),
                                            engine::Vector3::Lerp(c[1], c[2], 0.5f),
                                            engine::Vector3::Lerp(c[2], c[3], 0.5f),
                                            engine::Vector3::Lerp(c[3], c[0], 0.5f)};
    if (relativeTo)
        for (auto& s : sides) s = relativeTo->InverseTransformPoint(s);
    return sides;
}

engine::Camera* UIRect::anchorCamera() const {
    if (!anchorsCached_) const_cast<UIRect*>(this)->ResetAnchors();
    return mCam.get();
}

void UIRect::ResetAnchors() {
    // Set even if no camera is found below, so a null result is also kept until the next reset.
    anchorsCached_ = true;
    for (AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) a->ResetTarget();
    const engine::GameObject* go = gameObject();
    mCam = go ? NGUITools::FindCameraForLayer(go->layer()) : nullptr;
}

float UIRect::cameraRayDistance() const {
    engine::Camera* cam = anchorCamera();
    if (!cam) return 0.0f;
    if (!cam->orthographic) {
        const engine::Transform* t = transform();
        const engine::Transform* ct = cam->transform();
        const engine::Plane plane(t->rotation() * engine::Vector3::back(), t->position());
        const engine::Ray ray(ct->position(), ct->rotation() * engine::Vector3::forward());
        float distance = 0.0f;
        // A plane the view ray doesn't hit falls through to the midpoint used for orthographic
        // cameras: planes at 0 and 10 give 5.
        if (plane.Raycast(ray, distance)) return distance;
    }
    return engine::Mathf::Lerp(cam->nearClipPlane, cam->farClipPlane, 0.5f);
}

// The search returns rects at every depth, so the parent check keeps those directly below this one
// in the rect chain. Deeper rects are reached through their own parent's call, which lets
// overrides run along the way and avoids repeated visits.
void UIRect::Invalidate(bool includeChildren) {
    changed = true;
    if (!includeChildren) return;
    for (engine::Transform* child : transform()->children())
        for (UIRect* rect : child->gameObject()->GetComponentsInChildren<UIRect>(true))
            if (rect->parent() == this) rect->Invalidate(true);
}

}  // namespace zt
