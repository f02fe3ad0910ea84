/*
 * Measures the box that interface content takes up by moving corner points into one transform's
 * space and keeping the extremes. The main path is Fold: Visit walks the transform tree and
 * decides at each node what adds its world corners, and Result turns the extremes into bounds. The
 * collider form sends four corners, held in the shared colliderCorners, through the same Fold. The
 * CalculateRelative functions gather pivot-placed unit squares instead, and the remaining helpers
 * constrain rectangles and shift positions by half a pixel. A missing transform gives default
 * bounds.
 */
#include "ui/widgets/ExNGUIMath.h"

#include <limits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleAdapterResolution.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

std::array<engine::Vector3, 4> ExNGUIMath::colliderCorners;

namespace {

constexpr float Largest = std::numeric_limits<float>::max();

// What a component class is to the walk. Asked once per class and call, as
// a failed dynamic_cast compares type names all the way up the hierarchy and
// every node would otherwise pay several of them.
struct Kinds {
    struct Entry {
        const std::type_info* type;
        bool isPanel, isWidget, isParticle;
    };
    std::vector<Entry> known;

    // The component must not be null, as typeid on a null dereference throws. The entry is
    // returned by value because a later push_back may move the stored ones.
    Entry Of(engine::Component* component) {
        // Keyed by the type_info's address: a class seen under two addresses
        // only costs a second entry.
        const std::type_info* type = &typeid(*component);
        for (const Entry& e : known)
            if (e.type == type) return e;
        known.push_back({type, dynamic_cast<UIPanel*>(component) != nullptr,
                         dynamic_cast<UIWidget*>(component) != nullptr,
                         dynamic_cast<UIParticleAdapterResolution*>(component) != nullptr});
        return known.back();
    }
};

struct Fold {
    Kinds kinds;
    engine::Matrix4x4 toLocal;
    // The extremes start inverted so that the first point replaces both; isSet tells Result
    // whether any point arrived.
    engine::Vector3 lo{Largest, Largest, Largest};
    engine::Vector3 hi{-Largest, -Largest, -Largest};
    bool isSet = false;
    bool considerInactive = false;

    void Add(const std::array<engine::Vector3, 4>& corners) {
        for (const engine::Vector3& corner : corners) {
            // Converting before comparing aligns the box with the target's axes, so a rotated
            // widget counts with the box around its turned corners.
            const engine::Vector3 p = toLocal.MultiplyPoint3x4(corner);
            lo = engine::Vector3::Min(lo, p);
            hi = engine::Vector3::Max(hi, p);
        }
        isSet = true;
    }

    // Depth-first walk. considerChildren matters only at the root, since children are visited with
    // true, and only if the root has an enabled widget; a root without one is still descended
    // into.
    void Visit(engine::Transform* node, bool isRoot, bool considerChildren) {
        if (!node) return;
        engine::GameObject* go = node->gameObject();
        // An inactive node ends its whole branch. considerInactive lifts this test only: disabled
        // widgets and panels are still treated as disabled.
        if (!considerInactive && !go->activeInHierarchy()) return;
        // The first live panel and widget, as GetComponent finds them.
        UIPanel* panel = nullptr;
        UIWidget* widget = nullptr;
        bool isParticle = false;
        for (const auto& component : go->components()) {
            if (panel && widget) break;
            // A component already being destroyed must not hide a live one further down the list.
            if (component->IsDestroying()) continue;
            const Kinds::Entry kind = kinds.Of(component.get());
            // The static_cast relies on Of having confirmed the class with a dynamic_cast.
            if (!panel && kind.isPanel) panel = static_cast<UIPanel*>(component.get());
            if (!widget && kind.isWidget) {
                widget = static_cast<UIWidget*>(component.get());
                isParticle = kind.isParticle;
            }
        }
        if (!isRoot) {
            if (panel) {
                if (!panel->enabled()) return;
                // A nested clipping panel shows no more than its window.
                if (panel->clipping() != UIPanel::None) {
                    Add(panel->worldCorners());
                    return;
                }
            }
        }
        // A disabled widget adds nothing, but the walk goes on to its children, even when it is a
        // particle widget.
        if (widget && widget->enabled()) {
            if (isParticle) return;
            Add(widget->worldCorners());
            if (!considerChildren) return;
        }
        for (engine::Transform* child : node->children()) Visit(child, false, true);
    }

    engine::Bounds Result() const {
        engine::Bounds b;
        // With no points the inverted extremes would make a nonsensical box, so the default bounds
        // are returned.
        if (isSet) b.SetMinMax(lo, hi);
        return b;
    }
};

}  // namespace

engine::Bounds ExNGUIMath::NewCalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content,
                                                            bool considerInactive, bool considerChildren) {
    if (!relativeTo || !content) return {};
    Fold fold;
    fold.toLocal = relativeTo->worldToLocalMatrix();
    fold.considerInactive = considerInactive;
    fold.Visit(content, true, considerChildren);
    return fold.Result();
}

engine::Bounds ExNGUIMath::NewCalculateRelativeWidgetBounds(engine::Transform* relativeTo,
                                                            engine::Transform* content) {
    return NewCalculateRelativeWidgetBounds(relativeTo, content, false, true);
}

engine::Bounds ExNGUIMath::NewCalculateRelativeWidgetBounds(engine::Transform* trans, bool considerInactive) {
    return NewCalculateRelativeWidgetBounds(trans, trans, considerInactive, true);
}

engine::Bounds ExNGUIMath::NewCalculateRelativeBoxColliderBounds(engine::Transform* relativeTo,
                                                                 engine::Transform* content) {
    if (!content || !relativeTo) return {};
    auto* box = content->gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) return {};
    const engine::Vector3 e = box->bounds().extents;
    const engine::Vector3 c = relativeTo->position();
    // Corners are the position plus or minus the half sizes: extents of 50 and 20 around (100, 0)
    // span x 50 to 150 and y -20 to 20. Their order is irrelevant, as Fold keeps only minimum and
    // maximum.
    colliderCorners = {c + engine::Vector3(-e.x, e.y, 0.0f), c + engine::Vector3(e.x, -e.y, 0.0f),
                       c + engine::Vector3(e.x, e.y, 0.0f), c + engine::Vector3(-e.x, -e.y, 0.0f)};
    Fold fold;
    fold.toLocal = relativeTo->worldToLocalMatrix();
    fold.Add(colliderCorners);
    return fold.Result();
}

engine::Bounds ExNGUIMath::NewCalculateRelativeBoxColliderBounds(engine::Transform* trans) {
    return NewCalculateRelativeBoxColliderBounds(trans, trans);
}

// Returns the move that brings content back into its area. Oversized content may overhang by the
// excess on either side: with an area of 0 to 100 and content from -80 to 70, diff is 50, the
// limits become -50 and 150, and the offset is +30, which puts the right edge at 100.
engine::Vector2 ExNGUIMath::ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                          engine::Vector2 maxArea) {
    engine::Vector2 offset;
    const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
    const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
    if (contentX > areaX) {
        const float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
        if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
        if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    } else {
        // Content that fits is aligned to the minimum x; on the y axis below it is aligned to the
        // maximum instead.
        offset.x = minArea.x - minRect.x;
    }
    if (contentY > areaY) {
        const float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
        if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
        if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    } else {
        offset.y = maxArea.y - maxRect.y;
    }
    return offset;
}

// The result is not a point: x is how far the content can still move down and y how far up. With
// an area of 0 to 100 and content from -50 to 100, d is 50 and the result is (0, 50).
engine::Vector2 ExNGUIMath::ConstrainHeight(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                            engine::Vector2 maxArea) {
    const float d = (maxRect.y - minRect.y) - (maxArea.y - minArea.y);
    // Written as a negation so that a NaN difference also returns zero.
    if (!(d > 0.0f)) return {};
    const float low = minRect.y - (minArea.y - d);
    const float high = (maxArea.y + d) - maxRect.y;
    return {low > 0.0f ? low : 0.0f, high > 0.0f ? high : 0.0f};
}

namespace {

// A unit square placed by the pivot in the widget's own space, shrunk by a
// border given in the same units.
std::array<engine::Vector3, 4> PivotSquare(const engine::Vector2& p, float left, float bottom, float right, float top) {
    // The square spans p.x to p.x + 1 and p.y - 1 to p.y, so a pivot offset of (-0.5, 0.5) centres
    // it on the origin; a left border of 0.1 then moves x0 to -0.4.
    const float x0 = p.x + left, x1 = p.x + 1.0f - right;
    const float y0 = p.y - 1.0f + bottom, y1 = p.y - top;
    return {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f), engine::Vector3(x1, y1, 0.0f),
            engine::Vector3(x1, y0, 0.0f)};
}

engine::Matrix4x4 SpaceOf(engine::Transform* root, const engine::Transform* widget) {
    // A root measured against itself uses its parent's space. In its own space the scale that
    // holds its size would cancel out and leave a unit square. Without a parent, world space
    // serves.
    if (widget != root) return root->worldToLocalMatrix();
    engine::Transform* up = root->parent();
    return up ? up->worldToLocalMatrix() : engine::Matrix4x4::identity();
}

}  // namespace

engine::Bounds ExNGUIMath::CalculateRelativeWidgetBounds(engine::Transform* root, engine::Transform* child) {
    if (!root || !child) return {};
    bool any = false;
    engine::Bounds b;
    for (UIWidget* widget : child->gameObject()->GetComponentsInChildren<UIWidget>()) {
        // Unlike Visit, this loop pays no heed to clipping panels or particle widgets.
        if (!widget->enabled()) continue;
        engine::Transform* t = widget->transform();
        const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
        const engine::Matrix4x4 toRoot = SpaceOf(root, t);
        for (const engine::Vector3& corner : PivotSquare(widget->pivotOffset(), 0, 0, 0, 0)) {
            const engine::Vector3 q = toRoot.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(corner));
            if (!any) {
                // The first point seeds the box, because growing default bounds would draw in the
                // origin.
                b = engine::Bounds(q, engine::Vector3::zero());
                any = true;
            } else {
                b.Encapsulate(q);
            }
        }
    }
    return b;
}

engine::Bounds ExNGUIMath::CalculateRelativeInnerBounds(engine::Transform* root, UISprite* sprite) {
    if (!sprite) return {};
    const UISpriteData* data = sprite->GetAtlasSprite();
    // Without slicing or atlas data there is no border to take off, so the sprite is measured
    // whole, along with the widgets under it.
    if (sprite->type() != UIBasicSprite::Sliced || !data) return CalculateRelativeWidgetBounds(root, sprite->transform());
    if (!root) return {};
    engine::Transform* t = sprite->transform();
    const engine::Vector3 scale = t->localScale();
    // The scale holds the size, so dividing turns a border into a share of the unit square: 10 on
    // a width of 200 is 0.05. A zero scale leaves the border undivided.
    auto per = [](float border, float s) { return s != 0.0f ? border / s : border; };
    const auto corners = PivotSquare(sprite->pivotOffset(), per(static_cast<float>(data->borderLeft), scale.x),
                                     per(static_cast<float>(data->borderBottom), scale.y),
                                     per(static_cast<float>(data->borderRight), scale.x),
                                     per(static_cast<float>(data->borderTop), scale.y));
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    const engine::Matrix4x4 toRoot = SpaceOf(root, t);
    engine::Bounds b(toRoot.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(corners[0])), engine::Vector3::zero());
    for (int i = 1; i < 4; ++i) b.Encapsulate(toRoot.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(corners[static_cast<size_t>(i)])));
    return b;
}

namespace {
// Only the Windows targets sample texels half a pixel off.
bool ShiftsHalfPixel() { return engine::Application::platform() == engine::RuntimePlatform::WindowsEditor; }
}  // namespace

engine::Vector3 ExNGUIMath::ApplyHalfPixelOffset(const engine::Vector3& pos) {
    if (!ShiftsHalfPixel()) return pos;
    return {pos.x - 0.5f, pos.y + 0.5f, pos.z};
}

engine::Vector3 ExNGUIMath::ApplyHalfPixelOffset(const engine::Vector3& pos, const engine::Vector3& scale) {
    if (!ShiftsHalfPixel()) return pos;
    engine::Vector3 out = pos;
    // Each axis shifts only if its rounded size is even: at (10, 10) a scale of (101, 64) gives
    // (10, 10.5).
    if (engine::Mathf::RoundToInt(scale.x) % 2 == 0) out.x -= 0.5f;
    if (engine::Mathf::RoundToInt(scale.y) % 2 == 0) out.y += 0.5f;
    return out;
}

}  // namespace zt
