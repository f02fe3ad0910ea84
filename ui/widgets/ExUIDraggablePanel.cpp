/*
 * Scrolls content under a clipped UIPanel by moving the transform and the clip offset by opposite
 * amounts, so the content slides while the window stays put. Press measures the content, decides
 * whether it may move and lays a drag plane through the touch point. Drag turns the touch's
 * movement on that plane into an offset and adds to the momentum, which LateUpdate spends after
 * release. Moves from both end in MoveRelative. Bounds are cached until Press or ResetPosition
 * marks them stale.
 */
#include "ui/widgets/ExUIDraggablePanel.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UICamera.h"
#include "ui/tween/SpringExPanel.h"
#include "ui/widgets/ExNGUIMath.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

namespace {

engine::Vector3 RoundXY(const engine::Vector3& v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), v.z};
}

}  // namespace

int ExUIDraggablePanel::MaxPage() {
    const float view = startClipRegion_.z;
    // Before Start there is no view to count pages of.
    if (!(view > 0.0f)) return 0;
    // The cast drops a partial page: content 2500 wide in a view of 1000 gives 2.
    return static_cast<int>(bounds().size().x / view);
}

// Measured relative to this object's own transform, so scrolling leaves the cache valid. Content
// that changes size shows up only after boundsValid_ is cleared.
const engine::Bounds& ExUIDraggablePanel::bounds() {
    if (!boundsValid_) {
        boundsValid_ = true;
        cachedTransform_ = transform();
        bounds_ = ExNGUIMath::NewCalculateRelativeWidgetBounds(cachedTransform_, cachedTransform_);
    }
    return bounds_;
}

bool ExUIDraggablePanel::shouldMoveHorizontally() {
    if (!panel_) return false;
    float size = bounds().size().x;
    // The soft border counts on both sides: content 480 wide with a softness of 15 counts as 510
    // and outgrows a window of 500.
    if (panel_->clipping() == UIPanel::SoftClip) size += panel_->clipSoftness().x * 2.0f;
    return size > panel_->baseClipRegion().z;
}

bool ExUIDraggablePanel::shouldMoveVertically() {
    if (!panel_) return false;
    float size = bounds().size().y;
    if (panel_->clipping() == UIPanel::SoftClip) size += panel_->clipSoftness().y * 2.0f;
    return size > panel_->baseClipRegion().w;
}

// Without lockIfContentFits movement is allowed even with no panel. With it, content has to stick
// out of the window on an axis whose speed is above zero.
bool ExUIDraggablePanel::shouldMove() {
    if (!panel_) panel_ = GetComponent<UIPanel>();
    if (!lockIfContentFits) return true;
    if (!panel_) return false;
    const engine::Vector4 clip = panel_->finalClipRegion();
    const engine::Bounds& b = bounds();
    // The region holds the centre in x, y and the size in z, w; a size of 0 falls back to the
    // screen. With centre 0 and width 400 the edges are -200 and 200, so content from -150 to 210
    // may move.
    const float hx = clip.z != 0.0f ? clip.z * 0.5f : engine::Screen::width() * 0.5f;
    const float hy = clip.w != 0.0f ? clip.w * 0.5f : engine::Screen::height() * 0.5f;
    const engine::Vector3 lo = b.min(), hi = b.max();
    if (dragSpeed_.x > 0.0f && (lo.x < clip.x - hx || hi.x > clip.x + hx)) return true;
    if (dragSpeed_.y > 0.0f && (lo.y < clip.y - hy || hi.y > clip.y + hy)) return true;
    return false;
}

void ExUIDraggablePanel::Awake() {
    cachedTransform_ = transform();
    panel_ = GetComponent<UIPanel>();
    if (mContentPivot == UIWidget::TopLeft && relativePositionOnReset != engine::Vector2()) {
        // The old fraction counts y down from the top and pivots count it up from the bottom,
        // hence the flip: (0.5, 0) becomes (0.5, 1), the top centre. An old value of (0, 0) needs
        // no conversion, as it already means TopLeft.
        mContentPivot = UIWidget::GetPivot({relativePositionOnReset.x, 1.0f - relativePositionOnReset.y});
        relativePositionOnReset = engine::Vector2();
    }
    // Taken before any scrolling: Reset returns here and MoveToIndex counts its steps from here.
    const engine::Vector3 p = cachedTransform_->localPosition();
    oldPos_ = {p.x, p.y};
}

void ExUIDraggablePanel::Start() {
    if (panel_) startClipRegion_ = panel_->baseClipRegion();
}

void ExUIDraggablePanel::OnDestroy() {
    onDragFinished = nullptr;
    dragCollider_ = nullptr;
    cachedTransform_ = nullptr;
    panel_ = nullptr;
}

engine::Vector2 ExUIDraggablePanel::GetCurMoveDirector(const engine::Vector2& delta) {
    if (engine::Mathf::Abs(delta.x) > engine::Mathf::Abs(delta.y)) return {1.0f, 0.0f};
    return {0.0f, 1.0f};
}

void ExUIDraggablePanel::Press(bool pressed) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    // The content may have changed since the last touch, so shouldMove below has to measure it
    // again.
    boundsValid_ = false;
    shouldMoveNow_ = shouldMove();
    if (!shouldMoveNow_) return;
    pressed_ = pressed;
    if (pressed) {
        mMomentum = engine::Vector3::zero();
        scroll_ = 0.0f;
        if (stopSpringOnPress) DisableSpring();
        engine::Transform* t = transform();
        lastHitPosition_ = UICamera::lastWorldPosition();
        // The plane faces along the object's own back direction and passes through the touch
        // point, so Drag can compare successive hits in world space.
        dragPlane_ = engine::Plane(t->rotation() * engine::Vector3::back(), lastHitPosition_);
        if (panel_) {
            const engine::Vector2 offset = panel_->clipOffset();
            // Clip offset and position are both brought to whole units, so neither starts the drag
            // on a fraction.
            panel_->set_clipOffset({engine::Mathf::Round(offset.x), engine::Mathf::Round(offset.y)});
        }
        t->SetLocalPosition(RoundXY(t->localPosition()));
        return;
    }
    // Only the spring effect lets content overshoot during a drag, so only it needs pulling back
    // on release.
    if (restrictToPanel && panel_ && panel_->clipping() != UIPanel::None && dragEffect == MomentumSpring)
        RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
    // Raised even for a tap that moved nothing; a flick raises it again from LateUpdate.
    if (onDragFinished) onDragFinished();
}

void ExUIDraggablePanel::Drag() {
    // shouldMoveNow_ comes from the last Press, so a drag relies on a press having come first.
    if (!dragEnabled || !enabled() || !gameObject()->activeSelf() || !shouldMoveNow_) return;
    UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    engine::Camera* camera = UICamera::currentCamera();
    if (!touch || !camera) return;
    // Makes the click depend on how far the touch moved, so a long drag does not also click the
    // item under it.
    touch->clickNotification = UICamera::ClickNotification::BasedOnDelta;
    const engine::Ray ray = camera->ScreenPointToRay({touch->pos.x, touch->pos.y, 0.0f});
    float distance = 0.0f;
    // With no hit lastHitPosition_ stays as it was, so the next hit takes in the missed movement.
    if (!dragPlane_.Raycast(ray, distance)) return;
    const engine::Vector3 hit = ray.GetPoint(distance);
    engine::Vector3 offset = hit - lastHitPosition_;
    lastHitPosition_ = hit;

    engine::Transform* t = transform();
    const engine::Quaternion rotation = t->rotation();
    // With both speeds above zero they only switch the axes on; the lock, not the speed, weighs
    // the offset.
    if (dragSpeed_.x > 0.0f && dragSpeed_.y > 0.0f) {
        // The first movement picks the axis, and it stays picked: rich text
        // scrolls one way only.
        if (axisLock_ == engine::Vector2()) axisLock_ = GetCurMoveDirector({offset.x, offset.y});
        // Movement purely across the locked axis is dropped. On an unrotated panel locked to (1,
        // 0), an offset of (0, 5) stops here and (3, 5) moves the content by 3 sideways.
        if (!((offset.x != 0.0f && axisLock_.x > 0.0f) || (offset.y != 0.0f && axisLock_.y > 0.0f))) return;
        // The offset is in world space: the rotation is undone to weigh it along the panel's axes
        // and put back because MoveAbsolute expects world space.
        engine::Vector3 local = engine::Quaternion::Inverse(rotation) * offset;
        local = {local.x * axisLock_.x, local.y * axisLock_.y, 0.0f};
        offset = rotation * local;
    } else if (offset.x != 0.0f || offset.y != 0.0f) {
        engine::Vector3 local = engine::Quaternion::Inverse(rotation) * offset;
        // A speed of (0, 1, 1) turns a local offset of (4, 6, 0) into (0, 6, 0).
        local = engine::Vector3::Scale(local, dragSpeed_);
        offset = rotation * local;
    }
    // The default gain of 35 makes the factor 0.35, and the blend takes 0.67 of that, so each drag
    // adds about 0.23 of its offset to the momentum.
    mMomentum = engine::Vector3::Lerp(mMomentum, mMomentum + offset * (momentumGain * 0.01f), 0.67f);
    MoveAbsolute(offset);
    // Without the spring effect content is put back at once and its momentum cleared, so it cannot
    // be dragged far past the edge.
    if (restrictToPanel && panel_ && panel_->clipping() != UIPanel::None && dragEffect != MomentumSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void ExUIDraggablePanel::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (!shouldMoveNow_ || pressed_) {
        scroll_ = 0.0f;
        // Momentum fades under a held finger too, so pausing before release weakens the fling. The
        // returned step is ignored here because nothing may move.
        NGUIMath::SpringDampen(mMomentum, 9.0f, dt);
        return;
    }
    if (mMomentum.magnitude() > 0.0001f) {
        scroll_ = NGUIMath::SpringLerp(scroll_, 0.0f, 20.0f, dt);
        // SpringDampen shrinks mMomentum and returns the step for this frame.
        MoveAbsolute(NGUIMath::SpringDampen(mMomentum, 9.0f, dt));
        if (restrictToPanel && panel_ && panel_->clipping() != UIPanel::None)
            RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        // Reached only in the frame that takes the momentum below the threshold; the next frame
        // zeroes it instead, so one fling raises this once.
        if (mMomentum.magnitude() < 0.0001f && onDragFinished) onDragFinished();
        return;
    }
    scroll_ = 0.0f;
    mMomentum = engine::Vector3::zero();
}

void ExUIDraggablePanel::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    if (!panel_) return;
    const engine::Bounds& b = bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    engine::Vector3 k = panel_->CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
    if (!horizontal) k.x = 0.0f;
    if (!vertical) k.y = 0.0f;
    // An overshoot of one unit or less is left alone, so tiny errors start no correction.
    if (!(k.magnitude() > 1.0f)) return;
    if (instant || dragEffect != MomentumSpring) {
        MoveRelative(k);
        mMomentum = engine::Vector3::zero();
        scroll_ = 0.0f;
        return;
    }
    // The momentum is kept here, so LateUpdate may call again and give the spring a new target
    // while the fling lasts.
    SpringExPanel::Begin(panel_->gameObject(), keepSpringTarget, RoundXY(transform()->localPosition() + k), 13.0f);
}

void ExUIDraggablePanel::MoveRelative(const engine::Vector3& relative) {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    if (panel_) {
        const engine::Vector2 offset = panel_->clipOffset();
        // Moving the object up by 50 lowers the clip offset by 50, which holds the window where it
        // was.
        panel_->set_clipOffset({offset.x - relative.x, offset.y - relative.y});
    }
    if (moveCollider) UpdateCollider();
}

void ExUIDraggablePanel::MoveAbsolute(const engine::Vector3& absolute) {
    engine::Transform* t = transform();
    // Subtracting the converted origin cancels the object's position and leaves a pure
    // displacement.
    MoveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint(engine::Vector3::zero()));
}

void ExUIDraggablePanel::UpdateCollider() {
    if (!panel_) return;
    if (!dragCollider_) dragCollider_ = GetComponent<engine::BoxCollider>();
    if (!dragCollider_) return;
    const engine::Vector4 base = panel_->baseClipRegion();
    const engine::Vector2 offset = panel_->clipOffset();
    dragCollider_->center = {base.x + offset.x, base.y + offset.y, 0.0f};
}

bool ExUIDraggablePanel::GetAmount(engine::Vector3& position, float x, float y) {
    if (!panel_) panel_ = GetComponent<UIPanel>();
    if (!panel_) return false;
    const engine::Bounds& b = bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    if (lo.x == hi.x || lo.y == hi.y) return false;
    engine::Vector4 c = panel_->finalClipRegion();
    c = {engine::Mathf::Round(c.x), engine::Mathf::Round(c.y), engine::Mathf::Round(c.z), engine::Mathf::Round(c.w)};
    const float hx = c.z * 0.5f, hy = c.w * 0.5f;
    // These limit the window's centre. Content from 0 to 1000 in a view of 400 gives 200 to 800,
    // so x = 0.5 centres it on 500. Content from 0 to 300 gives 200 and 100: the limits swap, yet
    // 0 still aligns the left edges and 1 the right ones.
    float left = lo.x + hx, right = hi.x - hx, bottom = lo.y + hy, top = hi.y - hy;
    if (panel_->clipping() == UIPanel::SoftClip) {
        const engine::Vector2 s = panel_->clipSoftness();
        left -= s.x;
        right += s.x;
        bottom -= s.y;
        top += s.y;
    }
    const float ox = engine::Mathf::Round(engine::Mathf::Lerp(left, right, x));
    // Top comes first because y = 0 means the top of the content.
    const float oy = engine::Mathf::Round(engine::Mathf::Lerp(top, bottom, y));
    position = transform()->localPosition();
    // The object moves against the window's centre: going from 200 to 500 lowers position.x by
    // 300.
    if (dragSpeed_.x > 0.0f) position.x += c.x - ox;
    if (dragSpeed_.y > 0.0f) position.y += c.y - oy;
    // The clip centre the position goes with, for SetDragAmount.
    clipTarget_ = {dragSpeed_.x > 0.0f ? ox : c.x, dragSpeed_.y > 0.0f ? oy : c.y};
    return true;
}

void ExUIDraggablePanel::SetDragAmount(float x, float y, bool updateScrollbars) {
    if (!panel_) panel_ = GetComponent<UIPanel>();
    if (!panel_) return;
    // A spring still running would pull the content away from the new position.
    DisableSpring();
    engine::Vector3 position;
    if (!GetAmount(position, x, y)) return;
    if (!updateScrollbars) transform()->SetLocalPosition(position);
    const engine::Vector4 base = panel_->baseClipRegion();
    // The clip offset counts from the base centre: a target of 200 over a base of 50 gives 150.
    panel_->set_clipOffset({clipTarget_.x - base.x, clipTarget_.y - base.y});
    if (moveCollider) UpdateCollider();
}

void ExUIDraggablePanel::ResetPosition() {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    boundsValid_ = false;
    const engine::Vector2 p = UIWidget::GetPivotOffset(mContentPivot);
    // Pivot offsets count y from the bottom and drag amounts from the top, so TopLeft, (0, 1),
    // becomes the amount (0, 0).
    SetDragAmount(p.x, 1.0f - p.y, false);
}

bool ExUIDraggablePanel::MoveToTop() {
    // The pivot stays changed, so later ResetPosition calls go to the top as well, even if this
    // one is skipped because the object is inactive.
    mContentPivot = UIWidget::Top;
    ResetPosition();
    return true;
}

bool ExUIDraggablePanel::MoveToBottom() {
    mContentPivot = UIWidget::Bottom;
    ResetPosition();
    return true;
}

// Compares with the place ResetPosition would choose, but on the cached bounds. GetAmount also
// overwrites clipTarget_, which SetDragAmount refills before reading.
bool ExUIDraggablePanel::IsOriginePos() {
    const engine::Vector2 p = UIWidget::GetPivotOffset(mContentPivot);
    engine::Vector3 q;
    if (!GetAmount(q, p.x, 1.0f - p.y)) return false;
    engine::Transform* t = transform();
    return t && t->localPosition() == q;
}

void ExUIDraggablePanel::Reset() {
    if (!panel_ || !gameObject()) return;
    SpringExPanel::Stop(panel_->gameObject());
    engine::Transform* t = transform();
    const engine::Vector3 p = t->localPosition();
    const engine::Vector2 offset = panel_->clipOffset();
    // Gives back the distance scrolled: waking at y 0 and now at 120 with a clip offset of -120,
    // the offset returns to 0.
    panel_->set_clipOffset({offset.x + (p.x - oldPos_.x), offset.y + (p.y - oldPos_.y)});
    t->SetLocalPosition({oldPos_.x, oldPos_.y, 0.0f});
    if (moveCollider) UpdateCollider();
}

void ExUIDraggablePanel::MoveToIndex(int index) {
    if (!panel_) return;
    SpringExPanel::Stop(panel_->gameObject());
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition();
    // Counted from the wake-up position and not limited to the content: waking at 10 with cells of
    // 80, index 3 gives 250. Coming from 90, the object moves 160 and the clip offset drops by
    // 160.
    const float y = oldPos_.y + static_cast<float>(index) * cellSize.y;
    const float moved = y - p.y;
    p.y = y;
    t->SetLocalPosition(p);
    const engine::Vector2 offset = panel_->clipOffset();
    panel_->set_clipOffset({offset.x, offset.y - moved});
}

void ExUIDraggablePanel::DisableSpring() {
    if (auto* spring = GetComponent<SpringExPanel>()) spring->SetEnabled(false);
}

void ExUIDraggablePanel::StopSpringExPanel() {
    // Blocks Drag and the momentum movement in LateUpdate until a Press, set_scroll or
    // set_currentMomentum allows movement again.
    shouldMoveNow_ = false;
    if (panel_) SpringExPanel::Stop(panel_->gameObject());
}

}  // namespace zt
