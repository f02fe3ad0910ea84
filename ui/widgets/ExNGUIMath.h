#pragma once

#include <array>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

class UISprite;

// Measures interface content: the box a tree of widgets, or an object's box
// collider, takes up seen from a transform. Particle widgets and everything
// under them are left out, so effects inside a list never grow its scroll
// area.
class ExNGUIMath {
public:
    // The widgets under `content` in the local space of `relativeTo`. An
    // enabled child panel that clips counts as its clip rectangle only; a
    // disabled one hides its subtree. The root's own panel is never looked
    // at, so a scroll view measuring itself is not cut to its clip area.
    static engine::Bounds NewCalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content,
                                                           bool considerInactive, bool considerChildren);
    static engine::Bounds NewCalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content);
    static engine::Bounds NewCalculateRelativeWidgetBounds(engine::Transform* trans, bool considerInactive);

    // The box of `content`'s box collider in the local space of `relativeTo`,
    // centred on relativeTo's position (callers read only its size).
    static engine::Bounds NewCalculateRelativeBoxColliderBounds(engine::Transform* relativeTo,
                                                                engine::Transform* content);
    static engine::Bounds NewCalculateRelativeBoxColliderBounds(engine::Transform* trans);

    // Rectangle helpers kept for content written against them.
    static engine::Vector2 ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                         engine::Vector2 maxArea);
    static engine::Vector2 ConstrainHeight(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                           engine::Vector2 maxArea);
    // Widgets that keep their size in their scale: a unit square at the pivot.
    static engine::Bounds CalculateRelativeWidgetBounds(engine::Transform* root, engine::Transform* child);
    static engine::Bounds CalculateRelativeInnerBounds(engine::Transform* root, UISprite* sprite);
    static engine::Vector3 ApplyHalfPixelOffset(const engine::Vector3& pos);
    static engine::Vector3 ApplyHalfPixelOffset(const engine::Vector3& pos, const engine::Vector3& scale);

private:
    // The collider form's corner points, shared as the kit kept them.
    static std::array<engine::Vector3, 4> colliderCorners;
};

}  // namespace zt
