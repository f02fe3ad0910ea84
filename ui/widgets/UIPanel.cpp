/*
 * Runs the drawing pass for a set of panels that group widgets into draw calls, and keeps each
 * panel's clip rectangle, alpha, depth and anchoring. Enabled panels sit in a shared list sorted
 * by depth; the first LateUpdate of a frame updates the whole list, then hands out render queues
 * in that order. Setters mostly leave marks (needsRebuild, sizeChanged, or -1 in a frame stamp)
 * that the next pass acts on. Within a pass a panel refreshes its matrix, then its widgets, and
 * only then rebuilds, patches or refills its draw calls, because the widget step decides which of
 * these is needed.
 */
#include "ui/widgets/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Holds plain pointers without ownership: OnEnable adds a panel and OnDisable removes it. Code
// here reads entries without a null check, so a panel must leave the list before it dies.
BetterList<UIPanel*> UIPanel::activePanels;
// Frame of the last shared pass. -1 matches no frame, so storing it lets a pass run again within
// the current frame.
int UIPanel::lastUpdateFrame = -1;

namespace {

// The draw-call total last written to the log; -1 before the first pass.
int loggedDrawCalls = -1;

// The static local runs its initialiser once per process, so Awake and OnEnable can both call this
// for every panel and still register a single hook. The hook puts the shared state back to its
// starting values.
void HookReset() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            UIPanel::activePanels.Release();
            UIPanel::lastUpdateFrame = -1;
            loggedDrawCalls = -1;
        });
        return true;
    }();
    (void)hooked;
}

// Removes every entry for the child and accepts a null target, so callers need not check whether
// the panel had a host.
void Unlist(UIPanel* target, UIPanel* child) {
    if (!target) return;
    std::erase_if(target->childPanelList, [child](const engine::Ref<UIPanel>& p) { return p.get() == child; });
}

// Changes of up to 0.001 count as none. The setters compare with the stored value, so small steps
// add up: a target creeping by 0.0004 per call is taken over on the third call, at 0.0012.
bool Differs(float a, float b) { return std::fabs(a - b) > 0.001f; }

}  // namespace

// ----- depth and order -----

int UIPanel::CompareFunc(const UIPanel* a, const UIPanel* b) {
    // Null or identical panels compare as equal. Otherwise lower depth comes first, and the
    // instance id breaks ties so that two panels of the same depth keep a fixed order between
    // sorts.
    if (a == b || !a || !b) return 0;
    if (a->mDepth < b->mDepth) return -1;
    if (a->mDepth > b->mDepth) return 1;
    return a->GetInstanceID() < b->GetInstanceID() ? -1 : 1;
}

void UIPanel::SortActivePanels() {
    activePanels.Sort([](UIPanel* const& a, UIPanel* const& b) { return CompareFunc(a, b) < 0; });
}

void UIPanel::set_depth(int value) {
    if (value == mDepth) return;
    mDepth = value;
    // Sorted at once, because LateUpdate hands out render queues by position in this list.
    SortActivePanels();
}

int UIPanel::nextUnusedDepth() {
    if (activePanels.size == 0) return 0;
    // Considers enabled panels only. With depths 0, 3 and 10 the result is 11; gaps are not
    // filled.
    int highest = activePanels[0]->mDepth;
    for (int i = 1; i < activePanels.size; ++i) highest = std::max(highest, activePanels[i]->mDepth);
    return highest + 1;
}

void UIPanel::set_sortingOrder(int value) {
    if (value == mSortingOrder) return;
    mSortingOrder = value;
    // Pushed to the existing draw calls right away instead of waiting for the next pass.
    UpdateDrawCalls();
}

void UIPanel::set_offsetLayer(int value) {
    if (value == offsetLayer_) return;
    // Only the difference is added, so the panel's own depth survives repeated changes: depth 15
    // with offset 10 becomes 35 when the offset goes to 30, and returns to 5 when it goes to 0.
    set_depth(mDepth + value - offsetLayer_);
    offsetLayer_ = value;
    // The new offset is stored before this walk, so panels that host each other in a ring stop at
    // the equality test above. The walk uses a copy, which keeps it valid if the list changes on
    // the way.
    for (const engine::Ref<UIPanel>& child : std::vector<engine::Ref<UIPanel>>(childPanelList))
        if (child && !child->IsDestroying()) child->set_offsetLayer(value);
}

void UIPanel::set_targetPanel(UIPanel* value) {
    if (value == targetPanel_) return;
    // Left in the old target's list, a re-hosted panel would keep following
    // the old host's offset layer.
    Unlist(targetPanel_, this);
    // Set before AddChildPaenlList, which registers this panel with whatever targetPanel_ holds at
    // that moment.
    targetPanel_ = value;
    AddChildPaenlList();
}

void UIPanel::AddChildPaenlList() {
    // Called from both Awake and set_targetPanel, so it must tolerate a missing host and a panel
    // that is already listed.
    if (!targetPanel_) return;
    for (const auto& p : targetPanel_->childPanelList)
        if (p.get() == this) return;
    targetPanel_->childPanelList.emplace_back(this);
}

// ----- alpha -----

void UIPanel::set_alpha(float value) {
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    if (value == mAlpha) return;
    alphaFrame_ = -1;
    // Makes the next UpdateWidgets recheck the visibility of all its live widgets, even those that
    // have not moved.
    sizeChanged = true;
    mAlpha = value;
    SetDirty();
}

void UIPanel::SetDirty() {
    needsRebuild = true;
    Invalidate(true);
}

void UIPanel::Invalidate(bool includeChildren) {
    // The panel's own alpha cache has to go along with whatever the base class invalidates, or
    // CalculateFinalAlpha would return the old value for the rest of the frame.
    alphaFrame_ = -1;
    UIRect::Invalidate(includeChildren);
}

float UIPanel::CalculateFinalAlpha(int frame) {
    // Worked out once per frame and then reused by everything that asks. The value is the product
    // up the parent chain: own alpha 0.5 under a parent at 0.8 gives 0.4.
    if (alphaFrame_ == frame) return finalAlpha;
    alphaFrame_ = frame;
    UIRect* up = parent();
    finalAlpha = up ? up->CalculateFinalAlpha(frame) * mAlpha : mAlpha;
    return finalAlpha;
}

// ----- clipping -----

void UIPanel::set_clipping(Clipping value) {
    if (value == mClipping) return;
    sizeChanged = true;
    mClipping = value;
    // The visible rectangle cached beside the matrix depends on the clipping mode, so -1 forces
    // UpdateTransformMatrix to redo both.
    matrixFrame_ = -1;
}

int UIPanel::clipCount() const {
    int count = 0;
    // Counts this panel as well as those above it. UpdateWidgets skips the visibility test when
    // the total is 0.
    for (const UIPanel* p = this; p; p = p->parentPanel)
        if (p->hasClipping()) ++count;
    return count;
}

void UIPanel::set_baseClipRegion(const engine::Vector4& value) {
    // Values within the tolerance return early, so OnAnchor can call this every frame without
    // forcing a visibility recheck or calling the handler.
    if (!Differs(mClipRange.x, value.x) && !Differs(mClipRange.y, value.y) && !Differs(mClipRange.z, value.z) &&
        !Differs(mClipRange.w, value.w))
        return;
    sizeChanged = true;
    mClipRange = value;
    matrixFrame_ = -1;
    if (clippingMovedHandler) clippingMovedHandler(this);
}

void UIPanel::set_clipOffset(const engine::Vector2& value) {
    if (!Differs(mClipOffset.x, value.x) && !Differs(mClipOffset.y, value.y)) return;
    mClipOffset = value;
    // Unlike a change of the base region, a moved offset also invalidates the panels nested inside
    // this one.
    InvalidateClipping();
    if (clippingMovedHandler) clippingMovedHandler(this);
}

void UIPanel::InvalidateClipping() {
    sizeChanged = true;
    matrixFrame_ = -1;
    for (int i = 0; i < activePanels.size; ++i) {
        UIPanel* p = activePanels[i];
        // Recurses through direct children found by their parentPanel link, so deeper panels are
        // reached by way of their own parents. Disabled panels are not in the list and are
        // skipped; OnEnable resets their matrix stamp.
        if (p != this && p->parentPanel == this) p->InvalidateClipping();
    }
}

engine::Vector2 UIPanel::GetViewSize() const {
    // The clip rectangle stores its centre in x and y and its full width and height in z and w.
    // Without clipping the view is the whole screen in pixels.
    if (mClipping != None) return {mClipRange.z, mClipRange.w};
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::Vector2 UIPanel::GetWindowSize() const {
    engine::Vector2 size(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    if (gameObject() && gameObject()->GetComponentInParent<UIRoot>()) {
        const UIRoot* root = gameObject()->GetComponentInParent<UIRoot>();
        // Scales both axes by the factor the root gives for the screen height: 1920 by 1080 with a
        // factor of 0.5 becomes 960 by 540.
        size = size * root->GetPixelSizeAdjustment(engine::Mathf::RoundToInt(size.y));
    }
    return size;
}

engine::Vector4 UIPanel::finalClipRegion() const {
    const engine::Vector2 size = GetViewSize();
    if (mClipping == None) return {0.0f, 0.0f, size.x, size.y};
    // Centre plus scroll offset, with full sizes. A range of (10, 0, 200, 100) with offset (5,
    // -20) gives (15, -20, 200, 100).
    return {mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, size.x, size.y};
}

bool UIPanel::usedForUI() const {
    const engine::Camera* cam = anchorCamera();
    return cam && cam->orthographic;
}

engine::Vector3 UIPanel::drawCallOffset() const {
    const engine::Camera* cam = anchorCamera();
    if (!cam || !cam->orthographic) return engine::Vector3::zero();
    const engine::Vector2 size = GetWindowSize();
    const UIRoot* root = gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr;
    const float adjustment = root ? root->pixelSizeAdjustment() : 1.0f;
    const float scale = adjustment / size.y / cam->orthographicSize;
    const bool oddW = (engine::Mathf::RoundToInt(size.x) & 1) == 1;
    const bool oddH = (engine::Mathf::RoundToInt(size.y) & 1) == 1;
    // A half-pixel correction is applied per axis when exactly one of the two holds: the flag is
    // set, or the size is odd. With the flag off and a 1280 by 721 window, x stays 0 and y moves
    // by scale. The directions are opposite, x negative and y positive.
    return engine::Vector3(useHalfPixelOffset != oddW ? -scale : 0.0f, useHalfPixelOffset != oddH ? scale : 0.0f,
                           0.0f);
}

std::array<engine::Vector3, 4> UIPanel::localCorners() const {
    // localCorners and worldCorners call each other, but on opposite conditions: unclipped corners
    // start in world space, clipped ones in local space. Changing one condition alone would make
    // them recurse without end.
    if (mClipping == None) {
        auto corners = worldCorners();
        for (auto& corner : corners) corner = transform()->InverseTransformPoint(corner);
        return corners;
    }
    const engine::Vector2 size = GetViewSize();
    const float x0 = mClipOffset.x + mClipRange.x - 0.5f * size.x;
    const float y0 = mClipOffset.y + mClipRange.y - 0.5f * size.y;
    const float x1 = x0 + size.x;
    const float y1 = y0 + size.y;
    // Corners run bottom left, top left, top right, bottom right. OnAnchor and the visibility test
    // take them in this kind of fixed order, so keep it.
    return {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f), engine::Vector3(x1, y1, 0.0f),
            engine::Vector3(x1, y0, 0.0f)};
}

std::array<engine::Vector3, 4> UIPanel::worldCorners() const {
    if (mClipping != None) {
        auto corners = localCorners();
        for (auto& corner : corners) corner = transform()->TransformPoint(corner);
        return corners;
    }
    // With a camera the corners are those of its view. Without one they are a screen-sized
    // rectangle around the origin, moved to the panel only when offsetByAnchor is set.
    if (const engine::Camera* cam = anchorCamera()) return NGUITools::GetWorldCorners(cam, cameraRayDistance());
    const engine::Vector2 size = GetViewSize();
    const float x0 = -0.5f * size.x, y0 = -0.5f * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    std::array<engine::Vector3, 4> corners = {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f),
                                              engine::Vector3(x1, y1, 0.0f), engine::Vector3(x1, y0, 0.0f)};
    if (offsetByAnchor) {
        const engine::Vector3 pos = transform()->position();
        for (auto& corner : corners) corner = corner + pos;
    }
    return corners;
}

std::array<engine::Vector3, 4> UIPanel::GetSides(engine::Transform* relativeTo) const {
    if (mClipping == None && offsetByAnchor) {
        // Without a camera this falls through to the base class, which works as it does for a
        // clipped panel.
        if (const engine::Camera* cam = anchorCamera()) {
            auto sides = NGUITools::GetSides(cam, cameraRayDistance());
            const engine::Vector3 pos = transform()->position();
            for (auto& side : sides) {
                side = side + pos;
                if (relativeTo) side = relativeTo->InverseTransformPoint(side);
            }
            return sides;
        }
    }
    // With clipping the corners are the clip rectangle's, so the base's
    // midpoints are its edges' midpoints.
    return UIRect::GetSides(relativeTo);
}

void UIPanel::SetRect(float x, float y, float width, float height) {
    int w = engine::Mathf::FloorToInt(width + 0.5f);
    int h = engine::Mathf::FloorToInt(height + 0.5f);
    // Dropping the lowest bit makes the size even, so that half of it is whole and the edges
    // around a whole centre fall on whole units. 101 becomes 100; 1 becomes 0 and is then raised
    // to the minimum of 2.
    w = std::max((w >> 1) << 1, 2);
    h = std::max((h >> 1) << 1, 2);
    set_baseClipRegion(engine::Vector4(std::floor(x + 0.5f), std::floor(y + 0.5f), static_cast<float>(w),
                                       static_cast<float>(h)));
    if (!isAnchored()) return;
    engine::Transform* up = transform()->parent();
    auto place = [&](AnchorPoint& a, float local, bool horizontal) {
        if (!a.target) return;
        const engine::Vector3 targetPos = up ? up->InverseTransformPoint(a.target->position()) : a.target->position();
        a.relative = 0.0f;
        a.absolute = engine::Mathf::FloorToInt(local - (horizontal ? targetPos.x : targetPos.y) + 0.5f);
    };
    place(leftAnchor, x, true);
    place(rightAnchor, x + width, true);
    place(bottomAnchor, y, false);
    place(topAnchor, y + height, false);
}

void UIPanel::OnAnchor() {
    // Anchors drive the clip rectangle, not the transform, so without clipping there is nothing to
    // resize.
    if (mClipping == None) return;
    engine::Transform* t = transform();
    engine::Transform* up = t->parent();
    const engine::Vector2 size = GetViewSize();
    const engine::Vector2 offset(t->localPosition().x, t->localPosition().y);
    float lt, rt, bt, tt;
    auto sidesOf = [&](const AnchorPoint& a) { return a.GetSides(up); };
    auto positionOf = [&](const AnchorPoint& a) {
        return up ? up->InverseTransformPoint(a.target->position()) : a.target->position();
    };
    auto horizontal = [&](const AnchorPoint& a, const std::array<engine::Vector3, 4>& s) {
        // Sides are edge midpoints in the order left, top, right, bottom. With left at -100, right
        // at 300, relative 0.5 and absolute 10, the result is 100 + 10 = 110.
        return engine::Mathf::Lerp(s[0].x, s[2].x, a.relative) + static_cast<float>(a.absolute);
    };
    auto vertical = [&](const AnchorPoint& a, const std::array<engine::Vector3, 4>& s) {
        return engine::Mathf::Lerp(s[3].y, s[1].y, a.relative) + static_cast<float>(a.absolute);
    };
    // When all four anchors share one target its sides are fetched once instead of four times. The
    // result is the same as treating each side separately.
    const engine::Transform* common = leftAnchor.target.get();
    if (common && bottomAnchor.target.get() == common && rightAnchor.target.get() == common &&
        topAnchor.target.get() == common) {
        // A target that yields no sides is treated as a point: relative is ignored and only the
        // absolute distance from its position counts.
        if (const auto s = sidesOf(leftAnchor)) {
            lt = horizontal(leftAnchor, *s);
            rt = horizontal(rightAnchor, *s);
            bt = vertical(bottomAnchor, *s);
            tt = vertical(topAnchor, *s);
        } else {
            const engine::Vector3 p = positionOf(leftAnchor);
            lt = p.x + leftAnchor.absolute;
            bt = p.y + bottomAnchor.absolute;
            rt = p.x + rightAnchor.absolute;
            tt = p.y + topAnchor.absolute;
        }
    } else {
        auto side = [&](const AnchorPoint& a, bool isHorizontal, float unanchored) {
            if (!a.target) return unanchored;
            if (const auto s = sidesOf(a)) return isHorizontal ? horizontal(a, *s) : vertical(a, *s);
            const engine::Vector3 p = positionOf(a);
            return (isHorizontal ? p.x : p.y) + static_cast<float>(a.absolute);
        };
        // Unanchored sides stay at the current clip edges, in the parent's space.
        lt = side(leftAnchor, true, mClipRange.x - 0.5f * size.x + offset.x + mClipOffset.x);
        rt = side(rightAnchor, true, mClipRange.x + 0.5f * size.x + offset.x + mClipOffset.x);
        bt = side(bottomAnchor, false, mClipRange.y - 0.5f * size.y + offset.y + mClipOffset.y);
        tt = side(topAnchor, false, mClipRange.y + 0.5f * size.y + offset.y + mClipOffset.y);
    }
    // So far the edges are in the parent's space. Taking off the panel's position and the clip
    // offset turns them into base clip coordinates; leaving the offset in would count it twice,
    // since finalClipRegion adds it again.
    lt -= offset.x + mClipOffset.x;
    rt -= offset.x + mClipOffset.x;
    bt -= offset.y + mClipOffset.y;
    tt -= offset.y + mClipOffset.y;
    // Keeps the rectangle from collapsing or turning inside out when the anchors cross. Edges at
    // 40 and 45 with a softness of 10 give a width of 10, still centred on 42.5.
    const float w = std::max(rt - lt, std::max(2.0f, mClipSoftness.x));
    const float h = std::max(tt - bt, std::max(2.0f, mClipSoftness.y));
    set_baseClipRegion(engine::Vector4(engine::Mathf::Lerp(lt, rt, 0.5f), engine::Mathf::Lerp(bt, tt, 0.5f), w, h));
}

engine::Vector3 UIPanel::CalculateConstrainOffset(const engine::Vector2& min, const engine::Vector2& max) const {
    const engine::Vector4 cr = finalClipRegion();
    const float halfX = cr.z * 0.5f, halfY = cr.w * 0.5f;
    engine::Vector2 minArea(cr.x - halfX, cr.y - halfY);
    engine::Vector2 maxArea(cr.x + halfX, cr.y + halfY);
    // The soft edge is taken off on each side, so content comes to rest inside the fully visible
    // part. A 200 by 100 region at the origin with softness (10, 5) leaves x from -90 to 90 and y
    // from -45 to 45.
    if (padSoftBorder && mClipping == SoftClip) {
        minArea = minArea + mClipSoftness;
        maxArea = maxArea - mClipSoftness;
    }
    const engine::Vector2 offset = NGUIMath::ConstrainRect(min, max, minArea, maxArea);
    return engine::Vector3(offset.x, offset.y, 0.0f);
}

// Returns true when the target had to be moved. The caller's bounds are shifted only in the
// immediate case; with a spring they still describe the old place, as the target has yet to
// travel.
bool UIPanel::ConstrainTargetToBounds(engine::Transform* target, engine::Bounds& targetBounds, bool immediate) {
    engine::Vector3 min = targetBounds.min();
    engine::Vector3 max = targetBounds.max();
    float p = 1.0f;
    if (mClipping == None) {
        if (const UIRoot* root = gameObject()->GetComponentInParent<UIRoot>()) p = root->pixelSizeAdjustment();
    }
    // The bounds are divided by the root's factor to match the view size, and the offset is
    // multiplied back. With a factor of 2, an edge at 300 is tested as 150, and a correction of
    // -50 is applied as -100.
    if (p != 1.0f) {
        min = min / p;
        max = max / p;
    }
    const engine::Vector3 offset =
        CalculateConstrainOffset(engine::Vector2(min.x, min.y), engine::Vector2(max.x, max.y)) * p;
    // Written as a negated comparison so that a NaN offset also counts as no movement.
    if (!(offset.sqrMagnitude() > 0.0f)) return false;
    if (immediate) {
        target->SetLocalPosition(target->localPosition() + offset);
        targetBounds.center = targetBounds.center + offset;
        // A spring still running from an earlier call would pull the target away from the place
        // just set.
        if (auto* spring = target->gameObject()->GetComponent<SpringPosition>()) spring->SetEnabled(false);
    } else {
        SpringPosition* spring = SpringPosition::Begin(target->gameObject(), target->localPosition() + offset, 13.0f);
        spring->ignoreTimeScale = true;
        spring->worldSpace = false;
    }
    return true;
}

bool UIPanel::ConstrainTargetToBounds(engine::Transform* target, bool immediate) {
    engine::Bounds bounds = NGUIMath::CalculateRelativeWidgetBounds(transform(), target);
    return ConstrainTargetToBounds(target, bounds, immediate);
}

// ----- visibility -----

void UIPanel::UpdateTransformMatrix() {
    const int frame = engine::Time::frameCount();
    engine::Transform* t = transform();
    // Once per frame is enough, and after that only a moved transform or a stamp of -1 causes new
    // work. Whatever changes the clip rectangle must therefore reset the stamp, because a still
    // transform would otherwise keep the old limits.
    if (matrixFrame_ == frame) return;
    // The panel never clears its transform's flag: its widgets read it too.
    if (matrixFrame_ != -1 && !t->hasChanged()) return;
    matrixFrame_ = frame;
    // The matrix and the limits are refreshed together, since the visibility tests compare points
    // in panel space with visibleMin and visibleMax.
    worldToPanel = t->worldToLocalMatrix();
    const engine::Vector2 half = GetViewSize() * 0.5f;
    const engine::Vector2 centre(mClipOffset.x + mClipRange.x, mClipOffset.y + mClipRange.y);
    visibleMin = centre - half;
    visibleMax = centre + half;
}

bool UIPanel::IsVisible(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                        const engine::Vector3& d) {
    UpdateTransformMatrix();
    const engine::Vector3 pa = worldToPanel.MultiplyPoint3x4(a);
    const engine::Vector3 pb = worldToPanel.MultiplyPoint3x4(b);
    const engine::Vector3 pc = worldToPanel.MultiplyPoint3x4(c);
    const engine::Vector3 pd = worldToPanel.MultiplyPoint3x4(d);
    // Tests the box around the four points, not the quad itself. A rotated widget may pass
    // although only its box overlaps, but one that does overlap is not rejected. Touching the
    // border counts as visible.
    const float minX = std::min({pa.x, pb.x, pc.x, pd.x});
    const float maxX = std::max({pa.x, pb.x, pc.x, pd.x});
    const float minY = std::min({pa.y, pb.y, pc.y, pd.y});
    const float maxY = std::max({pa.y, pb.y, pc.y, pd.y});
    if (maxX < visibleMin.x || maxY < visibleMin.y) return false;
    if (minX > visibleMax.x || minY > visibleMax.y) return false;
    return true;
}

bool UIPanel::IsVisible(const engine::Vector3& worldPosition) {
    // Looks at this panel alone; clipping by the panels above it is not considered here, unlike in
    // the widget overload.
    if (mAlpha < 0.001f) return false;
    if (mClipping == None || mClipping == ConstrainButDontClip) return true;
    UpdateTransformMatrix();
    const engine::Vector3 p = worldToPanel.MultiplyPoint3x4(worldPosition);
    return p.x >= visibleMin.x && p.y >= visibleMin.y && p.x <= visibleMax.x && p.y <= visibleMax.y;
}

bool UIPanel::IsVisible(UIWidget* w) {
    bool fetched = false;
    std::array<engine::Vector3, 4> corners;
    for (UIPanel* p = this; p; p = p->parentPanel) {
        const bool clips = p->mClipping != None && p->mClipping != ConstrainButDontClip;
        // A panel that does not clip still rejects a widget that asks to be culled outside; then
        // the limits are that panel's view size.
        if (!clips && !w->cullWhenOutside) continue;
        // Corners are fetched at most once, and not at all when no panel in the chain needs them.
        if (!fetched) {
            corners = w->worldCorners();
            fetched = true;
        }
        if (!p->IsVisible(corners[0], corners[1], corners[2], corners[3])) return false;
    }
    return true;
}

bool UIPanel::Affects(const UIWidget* w) const {
    if (!w || !w->ownerPanel) return false;
    const UIPanel* target = w->ownerPanel.get();
    for (const UIPanel* p = this; p; p = p->parentPanel) {
        if (p == target) return true;
        // Going further up makes sense only while some panel from here upwards clips; with none
        // left, an outer panel's clipping cannot reach the widget.
        if (p->clipCount() == 0) return false;
    }
    return false;
}

UIPanel* UIPanel::Find(engine::Transform* trans) { return Find(trans, false, -1); }

UIPanel* UIPanel::Find(engine::Transform* trans, bool createIfMissing, int layer) {
    if (!trans) return nullptr;
    if (UIPanel* found = trans->gameObject()->GetComponentInParent<UIPanel>()) return found;
    if (!createIfMissing) return nullptr;
    engine::Transform* top = trans;
    while (top->parent()) top = top->parent();
    // A negative layer means that the hierarchy keeps the layer of its topmost object.
    if (layer < 0) layer = top->gameObject()->layer();
    // A UI root with its panel and an orthographic camera for the layer,
    // with the whole hierarchy moved under it.
    engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
    rootObject->SetLayer(layer);
    rootObject->AddComponent<UIRoot>();
    UIPanel* panel = rootObject->AddComponent<UIPanel>();
    engine::GameObject* camObject = NGUITools::AddChild(rootObject, "Camera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    // A negative near plane lets the orthographic camera, which sits in the same plane as the
    // interface, draw content on both sides of itself.
    cam->nearClipPlane = -10.0f;
    cam->farClipPlane = 10.0f;
    // The mask keeps the shift within 32 bits; layer 33 would select bit 1.
    cam->cullingMask = 1 << (layer & 31);
    cam->clearFlags = engine::CameraClearFlags::Depth;
    camObject->AddComponent<UICamera>();
    top->SetParent(rootObject->transform(), false);
    NGUITools::SetLayer(top->gameObject(), layer);
    // The panel woke before its camera existed.
    panel->ResetAnchors();
    return panel;
}

void UIPanel::FindParent() {
    // The search starts at the parent because GetComponentInParent also looks at the object it is
    // called on and would otherwise return this very panel.
    engine::Transform* up = transform() ? transform()->parent() : nullptr;
    parentPanel = up ? up->gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

// ----- widget membership -----

void UIPanel::Refresh() {
    needsRebuild = true;
    // Lifts the once-per-frame guard, so the pass runs immediately. It covers all the enabled
    // panels, not only this one, and any of them can start it.
    lastUpdateFrame = -1;
    if (activePanels.size > 0 && activePanels[0]) activePanels[0]->LateUpdate();
}

void UIPanel::SortWidgets() {
    // Cleared first; AddWidget relies on a false flag meaning that the list is in order and can
    // take a single insertion.
    widgetsNeedSort = false;
    widgetList.Sort([](UIWidget* const& a, UIWidget* const& b) { return UIWidget::PanelCompareFunc(a, b) < 0; });
}

void UIPanel::AddWidget(UIWidget* w) {
    scrollBarsDirty = true;
    if (widgetList.size == 0) {
        widgetList.Add(w);
    } else if (widgetsNeedSort) {
        widgetList.Add(w);
        SortWidgets();
    } else if (UIWidget::PanelCompareFunc(w, widgetList[0]) == -1) {
        widgetList.Insert(0, w);
    } else {
        // Scans from the back and inserts behind the first entry that does not come after the
        // widget. Depth 4 into 1, 3, 5 passes 5, stops at 3 and lands at index 2.
        for (int i = widgetList.size; i > 0;) {
            if (UIWidget::PanelCompareFunc(w, widgetList[--i]) == -1) continue;
            widgetList.Insert(i + 1, w);
            break;
        }
    }
    FindDrawCall(w);
}

void UIPanel::RemoveWidget(UIWidget* w) {
    if (!widgetList.Remove(w)) return;
    UIDrawCall* dc = w->assignedDrawCall.get();
    if (!dc) return;
    const int depth = w->depth();
    // At either end of the depth range the stored range may no longer be true, which takes a full
    // rebuild. From a draw call spanning 3 to 7, removing depth 5 needs only a refill, while 3 or
    // 7 rebuilds.
    if (depth == dc->depthStart || depth == dc->depthEnd) needsRebuild = true;
    dc->MarkForRefill();
    w->assignedDrawCall.reset();
}

UIDrawCall* UIPanel::FindDrawCall(UIWidget* w) {
    const engine::MaterialPtr mat = w->material();
    const std::shared_ptr<engine::Texture> tex = w->mainTexture();
    const int depth = w->depth();
    for (int i = 0; i < drawCallList.size; ++i) {
        UIDrawCall* dc = drawCallList[i];
        // Each draw call accepts depths up to its neighbours. With ranges 0 to 2 and 5 to 6, the
        // first takes anything up to 4 and so gets depth 3. The lowest int is written as a
        // subtraction because its magnitude does not fit an int literal.
        const int lowest = i == 0 ? -2147483647 - 1 : drawCallList[i - 1]->depthEnd + 1;
        const int highest = i + 1 == drawCallList.size ? 2147483647 : drawCallList[i + 1]->depthStart - 1;
        if (lowest > depth || highest < depth) continue;
        if (dc->baseMaterial() == mat && dc->mainTexture() == tex) {
            // A hidden widget adds no geometry, so it joins nothing and forces no rebuild either.
            if (!w->isVisible()) return nullptr;
            w->assignedDrawCall = dc;
            if (w->hasVertices()) dc->MarkForRefill();
            return dc;
        }
        // Another material or texture at this depth would split the draw call, so the search stops
        // here and leaves the new grouping to FillAllDrawCalls.
        needsRebuild = true;
        return nullptr;
    }
    // Reached when there are no draw calls or the depth fits none. Ranges 0 to 5 and 5 to 8 accept
    // up to 4 and from 6, so depth 5 ends up here.
    needsRebuild = true;
    return nullptr;
}

bool UIPanel::GetCurrentWidgetActive(UIWidget* w) {
    if (w->Active()) {
        w->ActivePreFrame = true;
        return true;
    }
    // A widget that has just gone inactive gets one more update, so its disappearance is
    // processed; after that it is skipped until it is active again.
    if (w->ActivePreFrame) {
        w->ActivePreFrame = false;
        return true;
    }
    return false;
}

// ----- the pass -----

void UIPanel::LateUpdate() {
    const int frame = engine::Time::frameCount();
    // Every enabled panel may arrive here, but the first one does the work for all and the others
    // return.
    if (lastUpdateFrame == frame) return;
    lastUpdateFrame = frame;

    const int n = activePanels.size;
    // Callbacks can enable or disable panels during the loop. The fixed count leaves newly added
    // ones to a later pass, and the live size keeps the index inside a list that has shrunk.
    for (int i = 0; i < n && i < activePanels.size; ++i) activePanels[i]->UpdateSelf();

    int rq = 3000;
    const int m = activePanels.size;
    for (int i = 0; i < m && i < activePanels.size; ++i) {
        UIPanel* p = activePanels[i];
        // Automatic panels take consecutive queues: with 3 and 2 draw calls they start at 3000 and
        // 3003, and the next gets 3005. A panel starting at its own 3100 with 4 draw calls pushes
        // the counter to 3104, and a fixed one at 3200 pushes it to 3201.
        if (p->queueMode == AutoQueue) {
            p->firstRenderQueue = rq;
            p->UpdateDrawCalls();
            rq += p->drawCallList.size;
        } else if (p->queueMode == QueueFromStart) {
            p->UpdateDrawCalls();
            if (p->drawCallList.size > 0) rq = std::max(rq, p->firstRenderQueue + p->drawCallList.size);
        } else {
            p->UpdateDrawCalls();
            if (p->drawCallList.size > 0) rq = std::max(rq, p->firstRenderQueue + 1);
        }
    }

    // Only changes are logged: a steady interface writes nothing per frame.
    int drawCalls = 0;
    for (int i = 0; i < activePanels.size; ++i) drawCalls += activePanels[i]->drawCallList.size;
    if (drawCalls != loggedDrawCalls) {
        loggedDrawCalls = drawCalls;
        engine::Debug::Log("UI draw calls: " + std::to_string(drawCalls) + " in " +
                           std::to_string(activePanels.size) + " panels");
    }
}

void UIPanel::UpdateSelf() {
    UpdateTransformMatrix();
    UpdateLayers();
    UpdateWidgets();
    if (needsRebuild) {
        // Cleared before the fill, so a request raised while it runs is kept for the next pass.
        needsRebuild = false;
        FillAllDrawCalls();
    } else {
        for (int i = 0; i < drawCallList.size;) {
            UIDrawCall* dc = drawCallList[i];
            // Moved widgets are patched first and a refill follows if still asked for. A false
            // from either step means that nothing is left to draw, and the draw call is destroyed;
            // the index then stays, as the next entry has slid into its place.
            const bool stays = (dc->modifiedTransforms.empty() || ModifyDrawCall(dc)) &&
                               (!dc->needsRefill || FillDrawCall(dc));
            if (stays) {
                ++i;
            } else {
                UIDrawCall::Destroy(dc);
                drawCallList.RemoveAt(i);
            }
        }
    }
    if (scrollBarsDirty) {
        scrollBarsDirty = false;
        if (auto* sv = GetComponent<UIScrollView>()) sv->UpdateScrollbars();
    }
}

void UIPanel::UpdateLayers() {
    const int layer = gameObject()->layer();
    if (cachedLayer_ == layer) return;
    cachedLayer_ = layer;
    for (int i = 0; i < widgetList.size; ++i) {
        UIWidget* w = widgetList[i];
        // Only widgets directly under this panel are moved to its layer; a widget with another
        // rect as its parent keeps its own.
        if (w && w->parent() == this) w->gameObject()->SetLayer(layer);
    }
    for (int i = 0; i < drawCallList.size; ++i) drawCallList[i]->gameObject()->SetLayer(layer);
}

void UIPanel::UpdateWidgets() {
    const int clipped = clipCount();
    bool dragging = false;
    if (!cullDuringDrag) {
        if (auto* sv = GetComponent<UIScrollView>()) dragging = sv->isDragging();
    }
    // Both the start and the end of a drag force a recheck of the live widgets: at the start to
    // show everything, at the end to cull again what lies outside.
    if (dragging != forceVisible) {
        forceVisible = dragging;
        sizeChanged = true;
    }
    bool geometryChanged = false;
    const int frame = engine::Time::frameCount();
    const int n = widgetList.size;
    // Counted here and added once, so a steady widget costs no store to the panel.
    int updates = 0;
    auto update = [&](UIWidget* w) {
        // The last test also changes the widget's ActivePreFrame flag, so it stays behind the
        // cheaper checks and runs only for enabled widgets of this panel.
        if (!w || w->ownerPanel.get() != this || !w->enabled() || !GetCurrentWidgetActive(w)) return;
        ++updates;
        // UpdateTransform stands on the left so that it runs for each widget; swapped, sizeChanged
        // would short-circuit it and leave movements unprocessed.
        if (w->UpdateTransform(staticWidgets) || sizeChanged) {
            const float a = w->CalculateCumulativeAlpha(frame);
            const bool byAlpha = forceVisible || a > 0.001f;
            // The corner test is the expensive part and is skipped when no panel in the chain
            // clips and the widget does not ask for culling.
            const bool byPanel = forceVisible || (clipped == 0 && !w->cullWhenOutside) || IsVisible(w);
            w->UpdateVisibility(byAlpha, byPanel, a);
        }
        if (w->UpdateGeometry(frame)) {
            geometryChanged = true;
            // A pending rebuild regroups every widget anyway, so tracking single changes is
            // pointless from then on.
            if (!needsRebuild) {
                if (UIDrawCall* dc = w->assignedDrawCall.get())
                    dc->QueueChangedWidget(w);
                else
                    FindDrawCall(w);
            }
        }
    };
    // The widgets lie scattered over the heap and the pass reads two lines of
    // each (the one after the vtable's, with the transform and the rect's
    // flags, and the widget's own): ask for those of a widget some places
    // ahead, and for the change stamps of a nearer one's transform (its
    // pointer is in a line asked for before). Callbacks run by an update may
    // shorten the list, so its size is read again each time.
    constexpr int WidgetsAhead = 8;
    constexpr int TransformsAhead = 4;
    // Rounds the size of the base class up to the alignment of Transform, to reach what follows
    // the base. A base of 40 bytes with an alignment of 16 gives 55 / 16 * 16 = 48.
    constexpr size_t TransformStamps = (sizeof(engine::Component) + alignof(engine::Transform) - 1) /
                                       alignof(engine::Transform) * alignof(engine::Transform);
    auto prefetchTransform = [](const UIWidget* ahead) {
        if (ahead)
            if (const engine::Transform* t = ahead->transform())
                __builtin_prefetch(reinterpret_cast<const char*>(t) + TransformStamps);
    };
    int i = 0;
    // While a widget lies WidgetsAhead places ahead, both asks are in range.
    for (; i < n && i + WidgetsAhead < widgetList.size; ++i) {
        UIWidget* const* items = widgetList.buffer.data();
        if (const UIWidget* ahead = items[i + WidgetsAhead]) {
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            __builtin_prefetch(&ahead->ownerPanel);
        }
        prefetchTransform(items[i + TransformsAhead]);
        update(items[i]);
    }
    for (; i < n && i < widgetList.size; ++i) {
        if (i + TransformsAhead < widgetList.size) prefetchTransform(widgetList[i + TransformsAhead]);
        update(widgetList[i]);
    }
    work.widgetUpdates += updates;
    if (geometryChanged && geometryUpdatedHandler) geometryUpdatedHandler();
    // Cleared only after the loop, since each widget in it has to see the flag.
    sizeChanged = false;
}

void UIPanel::CloseDrawCall(UIDrawCall*& dc, int& count) {
    drawCallList.Add(dc);
    dc->UpdateGeometry(count);
    // The gathered callbacks move to this draw call and the collector is emptied, so they are not
    // run again with the next one. Clearing dc tells the fill loop to open a new draw call.
    dc->renderCallback = pendingRenderCallbacks;
    pendingRenderCallbacks = nullptr;
    count = 0;
    dc = nullptr;
}

void UIPanel::FillAllDrawCalls() {
    ++work.rebuilds;
    for (int i = 0; i < drawCallList.size; ++i) UIDrawCall::Destroy(drawCallList[i]);
    drawCallList.Clear();
    // Grouping joins neighbours in the list, so the list has to be in order first.
    if (widgetsNeedSort) SortWidgets();
    for (int i = 0; i < widgetList.size; ++i) widgetList[i]->assignedDrawCall.reset();

    UIDrawCall* dc = nullptr;
    engine::MaterialPtr mat;
    std::shared_ptr<engine::Texture> tex;
    engine::ShaderPtr sdr;
    int count = 0;
    BetterList<engine::Vector3>* norms = nullptr;
    BetterList<engine::Vector4>* tans = nullptr;

    for (int i = 0; i < widgetList.size; ++i) {
        UIWidget* w = widgetList[i];
        const bool visible = w->isVisible();
        if (visible && w->hasVertices()) {
            engine::MaterialPtr m = w->material();
            std::shared_ptr<engine::Texture> t = w->mainTexture();
            engine::ShaderPtr s = w->shader();
            // A new draw call starts whenever material, texture or shader differs from the
            // previous widget. Materials A, A, B, A give three draw calls: the last A cannot join
            // the first without being drawn below B.
            if (m != mat || t != tex || s != sdr) {
                if (dc && dc->verts.size != 0) CloseDrawCall(dc, count);
                mat = std::move(m);
                tex = std::move(t);
                sdr = std::move(s);
            }
            if (!mat && !tex && !sdr) continue;
            if (!dc) {
                dc = UIDrawCall::Create(this, mat, tex, sdr);
                ++work.drawCallsMade;
                dc->depthStart = dc->depthEnd = w->depth();
                dc->panel = this;
                norms = writeNormals ? &dc->norms : nullptr;
                tans = writeNormals ? &dc->tans : nullptr;
            } else {
                // The range grows to cover each widget added; FindDrawCall and RemoveWidget depend
                // on it later.
                dc->depthStart = std::min(dc->depthStart, w->depth());
                dc->depthEnd = std::max(dc->depthEnd, w->depth());
            }
            w->assignedDrawCall = dc;
            if (w->WriteToBuffers(dc->verts, dc->uvs, dc->cols, norms, tans, false)) w->NoteWritten(dc);
            ++count;
            if (w->onRender()) pendingRenderCallbacks += w->onRender();
        } else if (visible && customDepth.IsCustomWidget(w)) {
            // Its own renderers draw it; the empty draw call only holds its
            // place in the render queues.
            if (dc) CloseDrawCall(dc, count);
            mat = w->material();
            if (mat) {
                dc = UIDrawCall::Create(this, mat, nullptr, nullptr);
                ++work.drawCallsMade;
                dc->depthStart = dc->depthEnd = w->depth();
                dc->panel = this;
                w->assignedDrawCall = dc;
                if (w->onRender()) pendingRenderCallbacks += w->onRender();
            }
            if (dc) {
                drawCallList.Add(dc);
                if (dc->verts.size != 0) {
                    dc->UpdateGeometry(count);
                } else {
                    dc->ClearCache();
                    dc->set_mainTexture(nullptr);
                    dc->set_shader(nullptr);
                }
                dc->renderCallback = pendingRenderCallbacks;
                pendingRenderCallbacks = nullptr;
                count = 0;
                dc = nullptr;
            }
            tex.reset();
            sdr.reset();
        } else {
            w->assignedDrawCall.reset();
        }
    }
    if (dc && dc->verts.size != 0) CloseDrawCall(dc, count);
}

bool UIPanel::RecolourInPlace(UIDrawCall* dc) {
    // Works from the draw call's queue of changed widgets. Without a usable queue this returns
    // false and FillDrawCall writes everything again.
    const auto* changed = dc->onlyChangedWidgets();
    // Whatever the full write would redo besides the queued slices must be
    // known to come out as it is: no render callbacks to gather, no widget
    // being destroyed to drop, no normals to recompute.
    if (!changed || changed->empty() || writeNormals || pendingRenderCallbacks || dc->renderCallback ||
        !isActiveAndEnabled() || engine::Object::DestroysPending() || !dc->UploadColoursInPlace(0, 0))
        return false;
    // All widgets are checked before the first one is written, so a refusal leaves the buffers
    // untouched for the full write.
    for (const auto& ref : *changed)
        if (const UIWidget* w = ref.get(); !w || !w->CanRecolourInPlace(dc)) return false;
    for (const auto& ref : *changed) {
        UIWidget* w = ref.get();
        dc->UploadColoursInPlace(w->RecolourInPlace(dc), w->geometry.vertexColors.size);
    }
    dc->UpdateMaterials();
    ++work.recolouredInPlace;
    return true;
}

bool UIPanel::FillDrawCall(UIDrawCall* dc) {
    if (!dc) return false;
    ++work.refills;
    // A recolour rewrites its colours where they lie; anything more writes the whole run again.
    const bool recoloured = RecolourInPlace(dc);
    dc->ForgetRefill();
    if (recoloured) return true;
    dc->ResetData();
    int count = 0;
    bool custom = false;
    const bool panelActive = isActiveAndEnabled();
    BetterList<engine::Vector3>* norms = writeNormals ? &dc->norms : nullptr;
    BetterList<engine::Vector4>* tans = writeNormals ? &dc->tans : nullptr;
    for (int i = 0; i < widgetList.size;) {
        UIWidget* w = widgetList[i];
        // The whole widget list is walked to find this draw call's members, and dead entries are
        // dropped on the way; the index stays put after a removal.
        if (!w || w->IsDestroying()) {
            widgetList.RemoveAt(i);
            continue;
        }
        if (w->assignedDrawCall.get() == dc) {
            const bool visible = w->isVisible();
            // Hidden widgets stay out, as a full rebuild leaves them out.
            if (panelActive && visible && w->hasVertices()) {
                ++count;
                if (w->WriteToBuffers(dc->verts, dc->uvs, dc->cols, norms, tans, false)) w->NoteWritten(dc);
                if (w->onRender()) pendingRenderCallbacks += w->onRender();
            } else if (visible && customDepth.IsCustomWidget(w)) {
                custom = true;
            } else {
                w->assignedDrawCall.reset();
            }
        }
        ++i;
    }
    // False makes UpdateSelf destroy the draw call. One held by a custom widget stays although it
    // has no vertices, because it reserves a render queue.
    if (dc->verts.size == 0 && !custom) return false;
    if (!custom) dc->UpdateGeometry(count);
    dc->renderCallback = pendingRenderCallbacks;
    pendingRenderCallbacks = nullptr;
    return true;
}

bool UIPanel::ModifyDrawCall(UIDrawCall* dc) {
    if (!dc) return false;
    ++work.rewrites;
    // Forgotten before the widgets are written, so a refill requested during this rewrite is still
    // seen by UpdateSelf afterwards.
    dc->ForgetRefill();
    const int q = static_cast<int>(dc->modifiedTransforms.size());
    bool wrote = false;
    bool custom = false;
    BetterList<engine::Vector3>* norms = writeNormals ? &dc->norms : nullptr;
    BetterList<engine::Vector4>* tans = writeNormals ? &dc->tans : nullptr;
    for (int j = 0; j < widgetList.size && q > 0;) {
        UIWidget* w = widgetList[j];
        if (!w || w->IsDestroying()) {
            widgetList.RemoveAt(j);
            continue;
        }
        if (w->assignedDrawCall.get() == dc) {
            const auto first = dc->modifiedTransforms.begin();
            // Only members whose transform is listed as modified are written again, over the data
            // already in the buffers; the others are left as they are.
            if (std::find(first, first + q, w->transform()) != first + q) {
                if (w->isVisible() && w->hasVertices()) {
                    // Any rewrite that landed keeps the draw call, not only the last one.
                    if (w->WriteToBuffers(dc->verts, dc->uvs, dc->cols, norms, tans, true)) wrote = true;
                    if (w->onRender()) pendingRenderCallbacks += w->onRender();
                } else if (w->isVisible() && customDepth.IsCustomWidget(w)) {
                    custom = true;
                } else {
                    w->assignedDrawCall.reset();
                }
            }
        }
        ++j;
    }
    dc->modifiedTransforms.clear();
    if (!wrote && !custom) return false;
    // The whole kept buffers go up again; every widget of the draw call is still in them.
    if (!custom) dc->UpdateGeometry(dc->widgetCount);
    dc->renderCallback = pendingRenderCallbacks;
    pendingRenderCallbacks = nullptr;
    return true;
}

void UIPanel::UpdateDrawCalls() {
    if (hasClipping()) {
        const engine::Vector4 r = finalClipRegion();
        // Sizes are halved here: the region (15, -20, 200, 100) becomes (15, -20, 100, 50).
        shaderClipRange = engine::Vector4(r.x, r.y, r.z * 0.5f, r.w * 0.5f);
    } else {
        shaderClipRange = engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // An axis without a size falls back to half the screen, for instance 640 by 360 on a 1280 by
    // 720 screen. This also serves unclipped panels.
    if (shaderClipRange.z == 0.0f) shaderClipRange.z = engine::Screen::width() * 0.5f;
    if (shaderClipRange.w == 0.0f) shaderClipRange.w = engine::Screen::height() * 0.5f;
    if (useHalfPixelOffset) {
        shaderClipRange.x -= 0.5f;
        shaderClipRange.y += 0.5f;
    }
    engine::Transform* t = transform();
    engine::Vector3 pos = t->position();
    if (usedForUI()) {
        // Interface panels sit on whole units, moved by the half-pixel correction.
        pos = t->localPosition();
        // Rounding happens in local space, before the parent's transform is applied, since whole
        // units have a meaning only there. Depth is left as it is.
        if (mClipping != None) pos = engine::Vector3(engine::Mathf::Round(pos.x), engine::Mathf::Round(pos.y), pos.z);
        if (engine::Transform* up = t->parent()) pos = up->TransformPoint(pos);
        pos = pos + drawCallOffset();
    }
    const engine::Quaternion rot = t->rotation();
    const engine::Vector3 scale = t->lossyScale();
    for (int i = 0; i < drawCallList.size; ++i) {
        UIDrawCall* dc = drawCallList[i];
        engine::Transform* dt = dc->cachedTransform();
        dt->SetPosition(pos);
        dt->SetRotation(rot);
        dt->SetLocalScale(scale);
        // Later draw calls get higher queues and so lie on top; a fixed panel puts them all in the
        // same queue.
        dc->set_renderQueue(firstRenderQueue + (queueMode == FixedQueue ? 0 : i));
        dc->alwaysOnScreen = keepOnScreen && (mClipping == None || mClipping == ConstrainButDontClip);
        dc->set_sortingOrder(mSortingOrder);
        dc->clipTexture = mClipTexture;
    }
    // Comes after the loop so that the draw calls, including the placeholders of custom widgets,
    // already carry the queues of this pass.
    customDepth.UpdataRenderQueue();
}

// ----- life cycle -----

void UIPanel::Awake() {
    HookReset();
    AddChildPaenlList();
}

void UIPanel::OnEnable() {
    HookReset();
    // Has to precede the anchorCamera call below, which would otherwise use the camera remembered
    // from before the panel was enabled.
    ForgetAnchorCamera();
    if (!activePanels.Contains(this)) {
        // Needed first: the body is added only when there is no parent panel, and the clipping
        // code follows the same link.
        FindParent();
        // A top panel seen by a 3D event camera moves as one kinematic body,
        // so moving it does not rebuild the physics of every collider in it.
        if (!parentPanel && !GetComponent<engine::Rigidbody>()) {
            const engine::Camera* cam = anchorCamera();
            const UICamera* events = cam ? cam->GetComponent<UICamera>() : nullptr;
            if (events && events->eventType < UICamera::World_2D) {
                auto* body = gameObject()->AddComponent<engine::Rigidbody>();
                body->isKinematic = true;
                body->useGravity = false;
            }
        }
        activePanels.Add(this);
        SortActivePanels();
    }
    // OnDisable destroyed the draw calls and the panel may have moved meanwhile, so the drawing
    // and both caches start afresh.
    needsRebuild = true;
    alphaFrame_ = -1;
    matrixFrame_ = -1;
}

// The initial layer is recorded as already applied, so UpdateLayers reacts to later changes only.
void UIPanel::Start() { cachedLayer_ = gameObject()->layer(); }

void UIPanel::Update() {
    if (isAnchored()) OnAnchor();
}

void UIPanel::OnDisable() {
    for (int i = 0; i < drawCallList.size; ++i) UIDrawCall::Destroy(drawCallList[i]);
    drawCallList.Clear();
    activePanels.Remove(this);
    alphaFrame_ = -1;
    matrixFrame_ = -1;
    // With the last panel gone, the shared draw-call storage is released too, and the stamp is
    // reset so that a panel enabled again in this frame can still run a pass.
    if (activePanels.size == 0) {
        UIDrawCall::ReleaseAll();
        lastUpdateFrame = -1;
    }
}

void UIPanel::OnDestroy() {
    // Both directions of the link are cut. Hosted panels are cleared only if they still point
    // here, as one may have been given another host since.
    Unlist(targetPanel_, this);
    targetPanel_ = nullptr;
    for (const auto& child : childPanelList)
        if (child && child->targetPanel_ == this) child->targetPanel_ = nullptr;
    childPanelList.clear();
}

}  // namespace zt
