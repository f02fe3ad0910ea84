#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

class UIRect;

// An anchor's target. Every assignment is counted, so a rect that found all
// four of its targets empty keeps that answer until some anchor is set again
// (a target that dies reads as empty and never comes back).
class AnchorTarget : public engine::Ref<engine::Transform> {
public:
    using Ref::Ref;
    AnchorTarget() = default;
    AnchorTarget(const AnchorTarget& other) = default;
    AnchorTarget& operator=(const AnchorTarget& other) {
        Ref::operator=(other);
        ++assignments_;
        return *this;
    }
    AnchorTarget& operator=(const engine::Ref<engine::Transform>& other) {
        Ref::operator=(other);
        ++assignments_;
        return *this;
    }
    AnchorTarget& operator=(engine::Transform* other) { return *this = engine::Ref<engine::Transform>(other); }
    AnchorTarget& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    static std::uint64_t assignments() { return assignments_; }

private:
    static inline std::uint64_t assignments_ = 1;
};

// One side's anchor: a target transform, a relative position on the
// target's side (0 = left or bottom, 1 = right or top) and an offset in units.
class AnchorPoint {
public:
    AnchorPoint() = default;
    explicit AnchorPoint(float relativeValue) : relative(relativeValue) {}

    AnchorTarget target;
    float relative = 0.0f;
    int absolute = 0;
    // Set when the target holds a rect, or a camera for the screen's sides.
    engine::Ref<UIRect> rect;
    engine::Ref<engine::Camera> targetCam;

    void Set(float relativeValue, float absoluteValue);
    void Set(engine::Transform* targetValue, float relativeValue, float absoluteValue);
    // Looks the target's rect and camera up again.
    void ResetTarget();
    // Left, top, right and bottom midpoints of the target (its rect's, or
    // its camera's view), in relativeTo's space; none for a bare transform.
    std::optional<std::array<engine::Vector3, 4>> GetSides(engine::Transform* relativeTo) const;
    // The side of the target's rect at `relative`, in world space along one axis.
    float Lerp(float a, float b) const { return a + (b - a) * relative; }
};

// Base of widgets and panels: the cached object and transform, the parent
// rect, the four anchors and the alpha chain's last value.
class UIRect : public engine::MonoBehaviour {
protected:
    // What the frame reads on every rect comes first, so it shares the line
    // of the engine's own fields (the transform, enabled) rather than one of
    // its own: the anchors below are read only where there are any.
    mutable std::uint64_t unanchoredAt_ = 0;

public:
    // The cumulative alpha as last computed.
    float finalAlpha = 1.0f;
    bool changed = true;

    enum AnchorUpdate { OnEnableUpdate = 0, OnUpdate = 1, OnStartUpdate = 2 };

    AnchorPoint leftAnchor = AnchorPoint(0.0f);
    AnchorPoint rightAnchor = AnchorPoint(1.0f);
    AnchorPoint bottomAnchor = AnchorPoint(0.0f);
    AnchorPoint topAnchor = AnchorPoint(1.0f);
    int updateAnchors = OnUpdate;

    engine::GameObject* cachedGameObject() const { return gameObject(); }
    engine::Transform* cachedTransform() const { return transform(); }
    // The nearest rect above this one.
    UIRect* parent() const;
    // The rect at the top of this one's chain.
    UIRect* root() const;
    // Asked by every rect every frame: the remembered "no targets" answer
    // is read here, the targets themselves only after an assignment.
    bool isAnchored() const { return !knownUnanchored() && LookForAnchors(AnchorTarget::assignments()); }
    // No targets, as remembered since the last anchor assignment anywhere.
    bool knownUnanchored() const { return unanchoredAt_ == AnchorTarget::assignments(); }
    bool isFullyAnchored() const;

    virtual float alpha() const = 0;
    virtual void set_alpha(float value) = 0;
    virtual float CalculateFinalAlpha(int frame) = 0;
    // Bottom-left, top-left, top-right, bottom-right.
    virtual std::array<engine::Vector3, 4> localCorners() const = 0;
    virtual std::array<engine::Vector3, 4> worldCorners() const = 0;
    // Left, top, right and bottom midpoints, in world space or relativeTo's.
    virtual std::array<engine::Vector3, 4> GetSides(engine::Transform* relativeTo) const;
    // Marks the rect for recomputation; children too when asked.
    virtual void Invalidate(bool includeChildren);

    // The camera that draws the object's layer, looked up once after each
    // enable (or ResetAnchors).
    engine::Camera* anchorCamera() const;
    // How far in front of the anchor camera the rect lies: along the view
    // for a perspective camera facing it, else halfway between the planes.
    float cameraRayDistance() const;
    void ResetAnchors();

private:
    bool LookForAnchors(std::uint64_t now) const;

    mutable engine::Ref<engine::Camera> mCam;
    mutable bool anchorsCached_ = false;

protected:
    // The next anchorCamera() looks the camera up again.
    void ForgetAnchorCamera() { anchorsCached_ = false; }
};

}  // namespace zt
