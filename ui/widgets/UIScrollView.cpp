/*
 * Scrolls a panel's content by moving its transform one way and the panel's clip offset the other,
 * so the window stays put while the content slides under it. Press starts or ends a drag, Drag
 * moves the content and builds momentum, Scroll stores wheel travel, and LateUpdate turns both
 * into a glide until the view rests. Restriction pushes content back inside, at once or through a
 * spring. Scroll bars follow the movement and can also drive it; ignoreCallbacks_ keeps those two
 * directions from feeding each other. Content bounds are cached, so boundsValid_ must be cleared
 * when the content changes.
 */
#include "ui/widgets/UIScrollView.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollBar.h"
#include "ui/widgets/ExNGUIMath.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

// Holds plain pointers without ownership: OnEnable adds a view and OnDisable takes it out again.
std::vector<UIScrollView*> UIScrollView::activeScrollViews;

namespace {

// Marks that no touch owns the drag, so it must stay outside the ids UICamera gives to touches.
constexpr int NoTouch = -10;

// Tells a bar's widgets to take their present colours as their own.
constexpr const char* RememberColoursMessage = "CacheDefaultColor";

// The function-local static registers the hook once, however many views wake up.
void HookStaticReset() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { UIScrollView::activeScrollViews.clear(); });
        return true;
    }();
    (void)hooked;
}

void Broadcast(engine::Transform* t, const char* message) {
    t->gameObject()->SendMessage(message, {}, engine::SendMessageOptions::DontRequireReceiver);
    for (engine::Transform* child : t->children()) Broadcast(child, message);
}

engine::Vector3 RoundXY(const engine::Vector3& v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), v.z};
}

}  // namespace

// Looked up on first use and then kept, so it also works before Awake has run. It stays null when
// the object has no panel, and callers check for that.
UIPanel* UIScrollView::panel() {
    if (!panel_) panel_ = GetComponent<UIPanel>();
    return panel_;
}

// A custom axis with weight 0 counts as locked.
bool UIScrollView::canMoveHorizontally() const {
    return movement == Horizontal || movement == Free || (movement == Custom && customAxes.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Vertical || movement == Free || (movement == Custom && customAxes.y != 0.0f);
}

// Measured in the view's own space, so scrolling leaves the cached box valid; only a change in the
// content makes it stale.
const engine::Bounds& UIScrollView::bounds() {
    if (!boundsValid_) {
        boundsValid_ = true;
        cachedTransform_ = transform();
        bounds_ = ExNGUIMath::NewCalculateRelativeWidgetBounds(cachedTransform_, cachedTransform_);
    }
    return bounds_;
}

// The soft border counts on both sides: content 396 wide with softness 4 needs 404, so it
// overflows a view of 400. Rounding ignores an overflow of less than half a unit.
bool UIScrollView::shouldMoveHorizontally() {
    UIPanel* p = panel();
    if (!p) return false;
    float size = bounds().size().x;
    if (p->clipping() == UIPanel::SoftClip) size += p->clipSoftness().x * 2.0f;
    return engine::Mathf::RoundToInt(size - p->GetViewSize().x) > 0;
}

bool UIScrollView::shouldMoveVertically() {
    UIPanel* p = panel();
    if (!p) return false;
    float size = bounds().size().y;
    if (p->clipping() == UIPanel::SoftClip) size += p->clipSoftness().y * 2.0f;
    return engine::Mathf::RoundToInt(size - p->GetViewSize().y) > 0;
}

// Tests where the content lies, not just how large it is: content from 0 to 300 in a window from
// -200 to 200 is narrower than the window but still passes its right edge, so it may move.
bool UIScrollView::shouldMove() {
    if (!lockIfContentFits) return true;
    UIPanel* p = panel();
    if (!p) return false;
    const engine::Vector4 clip = p->finalClipRegion();
    const engine::Bounds& b = bounds();
    // A clip size of 0 falls back to the screen size.
    const float hx = clip.z != 0.0f ? clip.z * 0.5f : engine::Screen::width() * 0.5f;
    const float hy = clip.w != 0.0f ? clip.w * 0.5f : engine::Screen::height() * 0.5f;
    const engine::Vector3 lo = b.min(), hi = b.max();
    if (canMoveHorizontally() && (lo.x < clip.x - hx || hi.x > clip.x + hx)) return true;
    if (canMoveVertically() && (lo.y < clip.y - hy || hi.y > clip.y + hy)) return true;
    return false;
}

void UIScrollView::Awake() {
    HookStaticReset();
    cachedTransform_ = transform();
    originPosition_ = cachedTransform_->localPosition();
    panel_ = GetComponent<UIPanel>();
    // Edge restriction is skipped for a panel whose clipping is None, so the view switches it to a
    // mode that constrains without cutting anything off.
    if (panel_ && panel_->clipping() == UIPanel::None) panel_->set_clipping(UIPanel::ConstrainButDontClip);

    // Translates a direction given as a scale vector into a movement kind: (1, 0) becomes
    // Horizontal, (1, 1) Free, and (1, 0.5) Custom with those weights.
    if (movement != Custom && scale.sqrMagnitude() > 0.001f) {
        if (scale.x == 1.0f && scale.y == 0.0f) {
            movement = Horizontal;
        } else if (scale.x == 0.0f && scale.y == 1.0f) {
            movement = Vertical;
        } else if (scale.x == 1.0f && scale.y == 1.0f) {
            movement = Free;
        } else {
            movement = Custom;
            customAxes = {scale.x, scale.y};
        }
        scale = engine::Vector3::zero();
    }
    if (contentPivot == UIWidget::TopLeft && relativePositionOnReset != engine::Vector2()) {
        // The relative position counts y from the top and pivots count it from the bottom, so (0,
        // 1) becomes the bottom-left pivot. A contentPivot other than TopLeft takes precedence and
        // is left alone.
        contentPivot = UIWidget::GetPivot({relativePositionOnReset.x, 1.0f - relativePositionOnReset.y});
        relativePositionOnReset = engine::Vector2();
    }
}

void UIScrollView::OnEnable() {
    activeScrollViews.push_back(this);
    // The first enable comes before Start, which does this check itself; later enables do it here.
    if (started_ && engine::Application::isPlaying()) CheckScrollbars();
}

void UIScrollView::Start() {
    started_ = true;
    if (engine::Application::isPlaying()) CheckScrollbars();
}

void UIScrollView::OnDisable() {
    auto it = std::find(activeScrollViews.begin(), activeScrollViews.end(), this);
    if (it != activeScrollViews.end()) activeScrollViews.erase(it);
}

void UIScrollView::OnDestroy() {
    // The bars may outlive the view; their handler lists must not call it.
    for (UIProgressBar* bar : {horizontalBar, verticalBar})
        if (bar) kit::EventDelegate::Remove(bar->onChange, ZT_DELEGATE(this, &UIScrollView::OnScrollBar));
}

void UIScrollView::CheckScrollbars() {
    if (horizontalBar) {
        kit::EventDelegate::Add(horizontalBar->onChange, ZT_DELEGATE(this, &UIScrollView::OnScrollBar));
        // The message goes out before the alpha is set, so the widgets remember their colours as
        // they were before this change.
        Broadcast(horizontalBar->transform(), RememberColoursMessage);
        horizontalBar->set_alpha(barVisibility == Always || shouldMoveHorizontally() ? 1.0f : 0.0f);
    }
    if (verticalBar) {
        kit::EventDelegate::Add(verticalBar->onChange, ZT_DELEGATE(this, &UIScrollView::OnScrollBar));
        Broadcast(verticalBar->transform(), RememberColoursMessage);
        verticalBar->set_alpha(barVisibility == Always || shouldMoveVertically() ? 1.0f : 0.0f);
    }
}

// Aligns the content to contentPivot and records the result as the place small content springs
// back to. An inactive or disabled view is left untouched.
void UIScrollView::ResetPosition() {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    if (!panel()) {
        // Without a panel there is no view to align to: back where it woke up.
        transform()->SetLocalPosition(originPosition_);
        return;
    }
    boundsValid_ = false;
    const engine::Vector2 p = UIWidget::GetPivotOffset(contentPivot);
    // The first call moves the content; the second, with the same amounts, refreshes the bars.
    // Drag amounts count y from the top, so the top-left pivot offset (0, 1) becomes (0, 0).
    SetDragAmount(p.x, 1.0f - p.y, false);
    SetDragAmount(p.x, 1.0f - p.y, true);
    originPosition_ = transform()->localPosition();
}

// With frames at 2, two LateUpdates count down to 0 and the third does the reset. Zero or less
// resets at once.
void UIScrollView::ResetPosition(int frames) {
    if (frames <= 0) {
        ResetPosition();
    } else {
        resetCountdown_ = frames;
    }
}

bool UIScrollView::RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }

// Uses panel_ directly, so the caller must have resolved it through panel() and found it. The
// strength is assigned after Begin, so 8 is the value in force.
void UIScrollView::StartSpring(const engine::Vector3& target) {
    SpringPanel* spring = SpringPanel::Begin(panel_->gameObject(), target, 13.0f);
    spring->strength = 8.0f;
}

// Returns true when content was moved or a spring was started, false when no correction was needed
// or there is no panel. The two flags limit the correction to the axes the caller allows.
bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (!p) return false;
    const engine::Bounds& b = bounds();
    const engine::Vector3 lo = b.min(), hi = b.max(), size = b.size();
    engine::Vector3 k = p->CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
    if (!horizontal) k.x = 0.0f;
    if (!vertical) k.y = 0.0f;

    const engine::Vector4 base = p->baseClipRegion();
    // The flag turns false when the view is larger than the content on a requested axis, for
    // example a view of 400 over content of 300.
    bool fits = true;
    if (horizontal && base.z > size.x) fits = false;
    if (vertical && base.w > size.y) fits = false;

    const engine::Vector3 direction = mMomentum.normalized();
    // Read before the branch below can clear the momentum. LateUpdate uses it at rest to choose
    // between onDragToTop and onDragToEnd; without momentum it is false.
    pulledTowardTop_ = direction.x < 0.0f || direction.y < 0.0f;

    // Content smaller than the view goes back where it started, not to an edge.
    if (!fits && !instant && dragEffect == MomentumSpring) {
        StartSpring(originPosition_);
        return true;
    }
    // Compares the squared length, so corrections under about 0.32 units are ignored. The negated
    // form also returns for a NaN offset.
    if (!(k.sqrMagnitude() > 0.1f)) return false;
    if (instant || dragEffect != MomentumSpring) {
        MoveRelative(k);
        // Only the corrected axis loses its momentum, so a free view stopped at its side edge can
        // go on gliding vertically.
        if (engine::Mathf::Abs(k.x) > 0.01f) mMomentum.x = 0.0f;
        if (engine::Mathf::Abs(k.y) > 0.01f) mMomentum.y = 0.0f;
        if (engine::Mathf::Abs(k.z) > 0.01f) mMomentum.z = 0.0f;
        wheelScroll_ = 0.0f;
        return true;
    }
    // A rounded target lets the spring come to rest on whole units.
    StartSpring(RoundXY(transform()->localPosition() + k));
    return true;
}

// The spring component is kept and only switched off; LateUpdate checks its enabled state to tell
// whether the view has settled.
void UIScrollView::DisableSpring() {
    if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

// Pass true when the content may have changed; this also decides anew whether the view should
// move. Plain scrolling passes false and reuses the cached bounds.
void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    UIPanel* p = panel();
    if (!p) return;
    if (!horizontalBar && !verticalBar) {
        if (recalculateBounds) boundsValid_ = false;
        return;
    }
    if (recalculateBounds) {
        boundsValid_ = false;
        shouldMoveNow_ = shouldMove();
    }
    const engine::Bounds& b = bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    const engine::Vector4 clip = p->finalClipRegion();
    const engine::Vector2 softness = p->clipSoftness();
    const bool soft = p->clipping() == UIPanel::SoftClip;
    // Bars measure whole, even view sizes.
    auto halfView = [&](float size, float soft_) {
        int view = engine::Mathf::RoundToInt(size);
        // A size of 401 becomes 400 and its half 200; a softness of 4 then leaves 196.
        if ((view & 1) != 0) --view;
        float half = engine::Mathf::Round(view * 0.5f);
        if (soft) half -= soft_;
        return half;
    };
    // The two middle arguments are the lengths hidden before and after the window, negative where
    // the window reaches past the content. An axis without extent is skipped, which keeps
    // contentSize above zero for the divisions.
    if (horizontalBar && lo.x < hi.x) {
        const float half = halfView(clip.z, softness.x);
        UpdateScrollbars(horizontalBar, (clip.x - half) - lo.x, hi.x - (clip.x + half), hi.x - lo.x, half * 2.0f,
                         false);
    }
    if (verticalBar && lo.y < hi.y) {
        const float half = halfView(clip.w, softness.y);
        UpdateScrollbars(verticalBar, (clip.y - half) - lo.y, hi.y - (clip.y + half), hi.y - lo.y, half * 2.0f,
                         true);
    }
}

void UIScrollView::UpdateScrollbars(UIProgressBar* bar, float contentMin, float contentMax, float contentSize,
                                    float viewSize, bool inverted) {
    if (!bar) return;
    // Setting the value can fire onChange, and OnScrollBar ignores it while this flag is up. The
    // flag is a plain bool that is cleared at the end, also for a caller that had raised it.
    ignoreCallbacks_ = true;
    auto valueOf = [&](float m, float pad) {
        // With 150 hidden before the window, 450 after it and content 1000, m is 0.15, pad is 0.6
        // and the value 0.25. A vertical bar counts from the top while contentMin lies at the
        // bottom, so the same lengths give 0.75. The bar size is 1 - 0.6 = 0.4.
        if (!inverted) return pad > 0.001f ? m / pad : 1.0f;
        return pad > 0.001f ? 1.0f - m / pad : 0.0f;
    };
    float m = 0.0f, n = 0.0f, pad = 0.0f;
    if (viewSize < contentSize) {
        m = engine::Mathf::Clamp01(contentMin / contentSize);
        n = engine::Mathf::Clamp01(contentMax / contentSize);
        pad = m + n;
        bar->set_value(valueOf(m, pad));
    } else {
        // Here the window covers the content, so the lengths measure empty space and change sign.
        m = engine::Mathf::Clamp01(-contentMin / contentSize);
        n = engine::Mathf::Clamp01(-contentMax / contentSize);
        pad = m + n;
        bar->set_value(valueOf(m, pad));
        if (contentSize > 0.0f) {
            m = engine::Mathf::Clamp01(m / contentSize);
            n = engine::Mathf::Clamp01(n / contentSize);
            pad = m + n;
        }
    }
    if (auto* scrollBar = dynamic_cast<UIScrollBar*>(bar)) scrollBar->set_barSize(1.0f - pad);
    ignoreCallbacks_ = false;
}

// Places the window at a fraction of the scrollable range, x from the left and y from the top.
// With updateScrollbars set, the transform stays where it is and only the clip offset and the bars
// are brought into line.
void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* p = panel();
    if (!p) return;
    DisableSpring();
    const engine::Bounds& b = bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    // Content flat on either axis moves nothing, though a running spring has already been stopped.
    if (lo.x == hi.x || lo.y == hi.y) return;

    engine::Vector4 clip = p->finalClipRegion();
    const float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the window centres at which it touches each content edge. Content from 0 to 1000
    // with a window of 400 gives 200 and 800, so x = 0.25 centres it at 350 and shows 150 to 550.
    float left = lo.x + hx, right = hi.x - hx, bottom = lo.y + hy, top = hi.y - hy;
    if (p->clipping() == UIPanel::SoftClip) {
        const engine::Vector2 s = p->clipSoftness();
        left -= s.x;
        right += s.x;
        bottom -= s.y;
        top += s.y;
    }
    const float ox = engine::Mathf::Lerp(left, right, x);
    const float oy = engine::Mathf::Lerp(top, bottom, y);

    if (!updateScrollbars) {
        engine::Vector3 pos = transform()->localPosition();
        // The transform moves opposite to the window centre, so the window keeps its place on
        // screen. A locked axis changes neither position nor clip.
        if (canMoveHorizontally()) pos.x += clip.x - ox;
        if (canMoveVertically()) pos.y += clip.y - oy;
        transform()->SetLocalPosition(pos);
    }
    if (canMoveHorizontally()) clip.x = ox;
    if (canMoveVertically()) clip.y = oy;
    const engine::Vector4 base = p->baseClipRegion();
    p->set_clipOffset({clip.x - base.x, clip.y - base.y});
    // During a drag the cached bounds are kept; they are measured again only when no touch holds
    // the view.
    if (updateScrollbars) UpdateScrollbars(dragTouchId_ == NoTouch);
}

// Applies the bar values to the content after it has changed. A missing bar leaves its axis to the
// content pivot. UpdateScrollbars comes last because it drops the callback guard.
void UIScrollView::UpdatePosition() {
    if (ignoreCallbacks_ || (!horizontalBar && !verticalBar)) return;
    ignoreCallbacks_ = true;
    boundsValid_ = false;
    const engine::Vector2 pv = UIWidget::GetPivotOffset(contentPivot);
    const float x = horizontalBar ? horizontalBar->value() : pv.x;
    const float y = verticalBar ? verticalBar->value() : 1.0f - pv.y;
    SetDragAmount(x, y, false);
    UpdateScrollbars(true);
    ignoreCallbacks_ = false;
}

void UIScrollView::OnScrollBar() {
    if (ignoreCallbacks_) return;
    ignoreCallbacks_ = true;
    SetDragAmount(horizontalBar ? horizontalBar->value() : 0.0f, verticalBar ? verticalBar->value() : 0.0f, false);
    ignoreCallbacks_ = false;
}

// Position and clip offset must change by equal and opposite amounts, or the window would drift
// with the content. The bounds stay valid, so the bars need no new measurement.
void UIScrollView::MoveRelative(const engine::Vector3& relative) {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    if (UIPanel* p = panel()) {
        const engine::Vector2 offset = p->clipOffset();
        p->set_clipOffset({offset.x - relative.x, offset.y - relative.y});
    }
    UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(const engine::Vector3& absolute) {
    engine::Transform* t = transform();
    // Subtracting the converted world origin removes the transform's own translation, so a
    // displacement remains instead of a point.
    MoveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint(engine::Vector3::zero()));
}

void UIScrollView::Press(bool pressed) {
    if (softDragStart && pressed) {
        dragStarted_ = false;
        dragStartOffset_ = engine::Vector2();
    }
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    // Done before the early return below, so a release frees the touch even if the content no
    // longer needs to move.
    if (!pressed && dragTouchId_ == UICamera::currentTouchID()) dragTouchId_ = NoTouch;

    boundsValid_ = false;
    shouldMoveNow_ = shouldMove();
    if (!shouldMoveNow_) return;
    pressed_ = pressed;

    if (pressed) {
        mMomentum = engine::Vector3::zero();
        wheelScroll_ = 0.0f;
        DisableSpring();
        engine::Transform* t = transform();
        lastHitPosition_ = UICamera::lastWorldPosition();
        // The plane passes through the touched point and faces along the view's own depth axis.
        // Drag meets the pointer's ray with it, so the content follows the finger even on a tilted
        // view.
        dragPlane_ = engine::Plane(t->rotation() * engine::Vector3::back(), lastHitPosition_);
        // Whole units keep the content sharp; position and offset round together.
        if (UIPanel* p = panel()) {
            const engine::Vector2 offset = p->clipOffset();
            p->set_clipOffset({engine::Mathf::Round(offset.x), engine::Mathf::Round(offset.y)});
        }
        t->SetLocalPosition(RoundXY(t->localPosition()));
        // With a soft start the drag begins with the first Drag call instead, and onDragBegan
        // waits for it.
        if (!softDragStart) {
            dragStarted_ = true;
            dragStartOffset_ = engine::Vector2();
            if (onDragBegan) onDragBegan();
        }
        return;
    }
    // Centring takes over the release, so neither the edge restriction nor onDragReleased runs
    // after it.
    if (centerOnChild) {
        centerOnChild->Recenter();
        return;
    }
    UIPanel* p = panel();
    if (restrictToPanel && p && p->clipping() != UIPanel::None)
        pulledPastEdge_ = RestrictWithinBounds(dragEffect == None, canMoveHorizontally(), canMoveVertically());
    if (dragStarted_ && onDragReleased) onDragReleased();
}

void UIScrollView::Drag() {
    if (!enabled() || !gameObject()->activeInHierarchy() || !shouldMoveNow_) return;
    UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    engine::Camera* camera = UICamera::currentCamera();
    if (!touch || !camera) return;
    if (dragTouchId_ == NoTouch) dragTouchId_ = UICamera::currentTouchID();
    touch->clickNotification = UICamera::ClickNotification::BasedOnDelta;

    if (softDragStart && !dragStarted_) {
        dragStarted_ = true;
        // Keeps the content from jumping by the distance travelled before the drag began: after 12
        // pixels of travel, pos minus 12 is the pressed point again, so the first offset is zero.
        dragStartOffset_ = touch->totalDelta;
        if (onDragBegan) onDragBegan();
    }
    const engine::Vector2 screen = softDragStart ? touch->pos - dragStartOffset_ : touch->pos;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    float distance = 0.0f;
    if (!dragPlane_.Raycast(ray, distance)) return;
    const engine::Vector3 hit = ray.GetPoint(distance);
    engine::Vector3 offset = hit - lastHitPosition_;
    lastHitPosition_ = hit;

    engine::Transform* t = transform();
    if (offset.x != 0.0f || offset.y != 0.0f || offset.z != 0.0f) {
        const engine::Quaternion rotation = t->rotation();
        // Turned into the view's space so that the axis limits apply to its own directions, then
        // back to world space, which momentum and MoveAbsolute both use.
        offset = engine::Quaternion::Inverse(rotation) * offset;
        switch (movement) {
            case Horizontal: offset.y = offset.z = 0.0f; break;
            case Vertical: offset.x = offset.z = 0.0f; break;
            case Free: offset.z = 0.0f; break;
            case Custom: offset = {offset.x * customAxes.x, offset.y * customAxes.y, 0.0f}; break;
        }
        offset = rotation * offset;
    }

    if (dragEffect == None) {
        mMomentum = engine::Vector3::zero();
    } else {
        // Works out to adding 0.0067 * momentumGain * offset on each call: a gain of 35 and an
        // offset of 10 add about 2.3.
        mMomentum = engine::Vector3::Lerp(mMomentum, mMomentum + offset * (0.01f * momentumGain), 0.67f);
    }

    UIPanel* p = panel();
    if (rubberBandDrag && dragEffect == MomentumSpring && p) {
        const engine::Bounds& b = bounds();
        const engine::Vector3 lo = b.min(), hi = b.max();
        const engine::Vector3 k = p->CalculateConstrainOffset({lo.x, lo.y}, {hi.x, hi.y});
        // Past an edge the content follows the finger at half speed.
        if (k.magnitude() > 1.0f) {
            MoveAbsolute(offset * 0.5f);
            mMomentum = mMomentum * 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    } else {
        MoveAbsolute(offset);
    }
    // With the other effects the edge is hard and enforced on every step; MomentumSpring lets the
    // content go past it until release.
    if (restrictToPanel && p && p->clipping() != UIPanel::None && dragEffect != MomentumSpring)
        pulledPastEdge_ = RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
    if (!enabled() || !gameObject()->activeInHierarchy() || wheelFactor == 0.0f) return;
    DisableSpring();
    shouldMoveNow_ = shouldMoveNow_ || shouldMove();
    // Turning the wheel the other way drops the travel still stored, so the view reverses at once.
    // LateUpdate uses up what is added here.
    if (engine::Mathf::Sign(wheelScroll_) != engine::Mathf::Sign(delta)) wheelScroll_ = 0.0f;
    wheelScroll_ += delta * wheelFactor;
}

void UIScrollView::OnPan(const engine::Vector2& delta) {
    if (horizontalBar) horizontalBar->OnPan(delta);
    if (verticalBar) verticalBar->OnPan(delta);
    if (!horizontalBar && !verticalBar) {
        if (scale.x != 0.0f) {
            Scroll(delta.x);
        } else if (scale.y != 0.0f) {
            Scroll(delta.y);
        }
    }
}

// Runs the delayed reset, the bar fading and the glide, in that order. Unscaled time keeps
// scrolling alive while the game's time scale is zero.
void UIScrollView::LateUpdate() {
    if (!engine::Application::isPlaying()) return;
    const float dt = engine::Time::unscaledDeltaTime();

    if (resetCountdown_ >= 0) {
        if (resetCountdown_ > 0) {
            --resetCountdown_;
        } else {
            ResetPosition();
            resetCountdown_ = -1;
        }
    }

    if (barVisibility != Always && (horizontalBar || verticalBar)) {
        bool vertical = false, horizontal = false;
        // In WhileDragging mode a bar also needs a touch on the view or some momentum left; in
        // either mode the content must overflow on its axis.
        if (barVisibility != WhileDragging || dragTouchId_ != NoTouch || mMomentum.magnitude() > 0.01f) {
            vertical = shouldMoveVertically();
            horizontal = shouldMoveHorizontally();
        }
        auto fade = [dt](UIProgressBar* bar, bool show) {
            if (!bar) return;
            float alpha = bar->alpha();
            // Fading in takes about a sixth of a second and fading out about a third.
            alpha += show ? dt * 6.0f : -dt * 3.0f;
            alpha = engine::Mathf::Clamp01(alpha);
            if (bar->alpha() != alpha) bar->set_alpha(alpha);
        };
        fade(verticalBar, vertical);
        fade(horizontalBar, horizontal);
    }

    // Comes after the fading, so the bars can finish fading once the view is at rest.
    if (!shouldMoveNow_) return;
    if (pressed_) {
        wheelScroll_ = 0.0f;
        // The returned travel is dropped because the finger moves the content; the call is made
        // for its damping of mMomentum, so holding still before release loses the fling.
        NGUIMath::SpringDampen(mMomentum, 9.0f, dt);
        return;
    }
    if (mMomentum.magnitude() > 0.0001f || wheelScroll_ != 0.0f) {
        const float s = wheelScroll_ * 0.05f;
        engine::Vector3 wheel;
        switch (movement) {
            case Horizontal: wheel = {s, 0.0f, 0.0f}; break;
            case Vertical: wheel = {0.0f, s, 0.0f}; break;
            case Free: wheel = {s, s, 0.0f}; break;
            case Custom: wheel = {s * customAxes.x, s * customAxes.y, 0.0f}; break;
        }
        mMomentum = mMomentum - transform()->rotation() * wheel;
        wheelScroll_ = NGUIMath::SpringLerp(wheelScroll_, 0.0f, 20.0f, dt);
        // The spring only approaches zero and sticks at the smallest float,
        // which would keep the view from ever coming to rest.
        if (engine::Mathf::Abs(wheelScroll_) < 0.0001f) wheelScroll_ = 0.0f;
        // Returns this frame's travel and damps mMomentum in the same call.
        MoveAbsolute(NGUIMath::SpringDampen(mMomentum, momentumDamping, dt));
        UIPanel* p = panel();
        if (restrictToPanel && p && p->clipping() != UIPanel::None) {
            if (centerOnChild && centerOnChild->isActiveAndEnabled()) {
                // A paging centre decides on release; the glide would only fight it.
                if (centerOnChild->pageThreshold != 0.0f) {
                    mMomentum = engine::Vector3::zero();
                    wheelScroll_ = 0.0f;
                } else {
                    centerOnChild->Recenter();
                }
            } else if (RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically())) {
                // Kept once set in the glide: the spring may bring the content
                // back before the momentum dies, and the edge was still hit.
                pulledPastEdge_ = true;
            }
        }
        if (onMomentumStep) onMomentumStep();
        return;
    }
    wheelScroll_ = 0.0f;
    mMomentum = engine::Vector3::zero();
    // An enabled spring is still moving the content, so the stop callbacks wait until it has
    // switched off.
    if (auto* spring = GetComponent<SpringPanel>(); spring && spring->enabled()) return;
    // Cleared before the callbacks, so they run once per movement; a press or scroll can raise it
    // again.
    shouldMoveNow_ = false;
    if (onMovementStopped) onMovementStopped();
    if (pulledPastEdge_) {
        if (pulledTowardTop_) {
            if (onDragToTop) onDragToTop();
        } else {
            if (onDragToEnd) onDragToEnd();
        }
    }
    pulledPastEdge_ = false;
}

}  // namespace zt
