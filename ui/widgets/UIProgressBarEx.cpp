/*
 * Draws a 0..1 value as a stack of layers and turns screen positions and pans back into values.
 * Setters store their state and call ForceUpdate, which redraws the fills through UpdateFg and
 * then places the thumb. UpdateFg splits the value into a layer number and a fill within that
 * layer, and SetFgProgress puts both onto a sprite. While change handlers run, the static
 * currentBar names the sender, and it is null again afterwards. Handlers called by set_value see a
 * bar that is already redrawn.
 */
#include "ui/widgets/UIProgressBarEx.h"

#include <cmath>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Plane.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(UIProgressBarEx, UIWidgetContainer) {
    t.Field("layerSpriteNames", &UIProgressBarEx::layerSpriteNames);
    t.Field("thumb", &UIProgressBarEx::thumb);
    t.Field("layerCountLabel", &UIProgressBarEx::layerCountLabel);
    t.Field("m_Count", &UIProgressBarEx::m_Count);
    t.Field("mBG", &UIProgressBarEx::mBG);
    t.Field("mFG", &UIProgressBarEx::mFG);
    t.Field("mAssistantFG", &UIProgressBarEx::mAssistantFG);
    t.Field("mAssistantBG", &UIProgressBarEx::mAssistantBG);
    t.Field("mValue", &UIProgressBarEx::mValue);
    t.Field("mFill", &UIProgressBarEx::mFill);
    t.Field("tweenTime", &UIProgressBarEx::tweenTime);
    t.Field("mAtlas", &UIProgressBarEx::mAtlas);
    t.Field("stepCount", &UIProgressBarEx::stepCount);
}

UIProgressBarEx* UIProgressBarEx::currentBar = nullptr;

namespace {

void Show(UIWidget* w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

// A widget's alpha, with its collider following whether it can still be hit.
void SetAlphaAndCollider(UIWidget* w, float a) {
    w->set_alpha(a);
    // The widget keeps a hidden alpha of 0.0011 for zero: the asked value decides.
    const bool hittable = a > 0.001f;
    if (engine::Collider* c = w->GetComponent<engine::Collider>())
        c->SetEnabled(hittable);
    else if (engine::BoxCollider2D* c2 = w->GetComponent<engine::BoxCollider2D>())
        c2->SetEnabled(hittable);
}

// The sprite's borders as left, bottom, right, top; zero for other widgets.
engine::Vector4 BorderOf(UIWidget* w) {
    const auto* sprite = dynamic_cast<UISprite*>(w);
    const UISpriteData* data = sprite ? sprite->GetAtlasSprite() : nullptr;
    if (!data) return engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    return engine::Vector4(static_cast<float>(data->borderLeft), static_cast<float>(data->borderBottom),
                           static_cast<float>(data->borderRight), static_cast<float>(data->borderTop));
}

}  // namespace

float UIProgressBarEx::value() const {
    if (stepCount < 2) return mValue;
    const float steps = static_cast<float>(stepCount - 1);
    return engine::Mathf::Round(mValue * steps) / steps;
}

void UIProgressBarEx::set_value(float v) {
    const float c = engine::Mathf::Clamp01(v);
    if (c == mValue) return;
    const float before = value();
    mValue = c;
    // Compares the snapped values: with 5 steps, going from 0.30 to 0.35 stays on 0.25, so the raw
    // value is kept but nothing is redrawn and no event is raised.
    if (before == value()) return;
    ForceUpdate();
    if (isActiveAndEnabled() && kit::EventDelegate::IsValid(onValueChanged)) {
        currentBar = this;
        kit::EventDelegate::Execute(onValueChanged);
        currentBar = nullptr;
    }
}

// The five parts are fixed and do not follow m_Count or stepCount: 0.5 lies 0.1 into its fifth,
// which gives 0.5.
float UIProgressBarEx::cur_value() const { return std::fmod(value(), 0.2f) * 5.0f; }

void UIProgressBarEx::set_count(int value) {
    m_Count = value;
    ForceUpdate();
}

void UIProgressBarEx::set_fillDirection(FillDirection value) {
    if (value == mFill) return;
    mFill = value;
    ForceUpdate();
}

// Reads the foreground first, then the background; a bar with neither counts as opaque.
float UIProgressBarEx::alpha() const {
    if (mFG) return mFG->alpha();
    if (mBG) return mBG->alpha();
    return 1.0f;
}

void UIProgressBarEx::set_alpha(float a) {
    if (UIWidget* fg = mFG.get()) SetAlphaAndCollider(fg, a);
    if (UIWidget* bg = mBG.get()) SetAlphaAndCollider(bg, a);
    if (engine::Transform* t = thumb.get())
        if (UIWidget* w = t->gameObject()->GetComponent<UIWidget>()) SetAlphaAndCollider(w, a);
}

engine::Transform* UIProgressBarEx::cachedTransform() {
    if (!mTrans) mTrans = transform();
    return mTrans.get();
}

engine::Camera* UIProgressBarEx::cachedCamera() {
    // Looked up again on each call until a camera is found, then kept.
    if (!mCam) mCam = NGUITools::FindCameraForLayer(gameObject()->layer());
    return mCam;
}

// The fills are drawn first, then the thumb is set on the line through the middle of the bar. The
// foreground supplies the geometry even when UpdateFg has just hidden it; the background serves
// only when no foreground is assigned.
void UIProgressBarEx::ForceUpdate() {
    dirty = false;
    UpdateFg();
    engine::Transform* knob = thumb.get();
    UIWidget* w = mFG ? mFG.get() : mBG.get();
    if (!knob || !w) return;
    std::array<engine::Vector3, 4> corners = w->localCorners();  // bottom-left, top-left, top-right, bottom-right
    const engine::Vector4 b = BorderOf(w);
    // Moves each corner inwards by the sprite's border, so the thumb travels over the inner area
    // and not over the frame. This has to happen before the corners are turned into world space,
    // as borders are in local units.
    corners[0].x += b.x;
    corners[1].x += b.x;
    corners[2].x -= b.z;
    corners[3].x -= b.z;
    corners[0].y += b.y;
    corners[3].y += b.y;
    corners[1].y -= b.w;
    corners[2].y -= b.w;
    for (engine::Vector3& c : corners) c = w->transform()->TransformPoint(c);
    // Lerp runs from left to right or from bottom to top, so the inverted directions count from
    // the other end: 0.25 in RightToLeft puts the thumb at 0.75.
    const float t = isInverted() ? 1.0f - value() : value();
    if (isHorizontal()) {
        const engine::Vector3 start = engine::Vector3::Lerp(corners[0], corners[1], 0.5f);
        const engine::Vector3 end = engine::Vector3::Lerp(corners[2], corners[3], 0.5f);
        SetThumbPosition(engine::Vector3::Lerp(start, end, t));
    } else {
        const engine::Vector3 start = engine::Vector3::Lerp(corners[0], corners[3], 0.5f);
        const engine::Vector3 end = engine::Vector3::Lerp(corners[1], corners[2], 0.5f);
        SetThumbPosition(engine::Vector3::Lerp(start, end, t));
    }
}

void UIProgressBarEx::SetThumbPosition(const engine::Vector3& worldPosition) {
    engine::Transform* knob = thumb.get();
    if (!knob) return;
    if (engine::Transform* up = knob->parent()) {
        engine::Vector3 local = up->InverseTransformPoint(worldPosition);
        // Whole units in the parent's space keep the thumb from resting between positions. The
        // distance check below skips the write when the thumb is already there.
        local.x = engine::Mathf::Round(local.x);
        local.y = engine::Mathf::Round(local.y);
        local.z = 0.0f;
        if (engine::Vector3::Distance(knob->localPosition(), local) > 0.001f) knob->SetLocalPosition(local);
    } else if (engine::Vector3::Distance(knob->position(), worldPosition) > 0.00001f) {
        knob->SetPosition(worldPosition);
    }
}

void UIProgressBarEx::TweenTrailingBar(float fraction) {
    UIWidget* trailing = mAssistantBG.get();
    // Without the full bar there is no width to follow.
    if (!trailing || !mFG) return;
    // The target width is cut to a whole number: half of 301 gives 150.
    TweenWidth::Begin(trailing->gameObject(), tweenTime, static_cast<int>(fraction * mFG->width()));
}

// With 5 layers and a value of 0.5, 2.5 rounds up to layer 3 with a fill of 2.5 - 2 = 0.5: the
// full bar shows layer 2, the assistant foreground shows layer 3 half filled, and the label reads
// 3. With one layer or fewer, the assistant foreground alone carries the whole value.
void UIProgressBarEx::UpdateFg() {
    const float v = value();
    const int n = m_Count;
    if (n <= 1) {
        Show(mFG.get(), false);
        Show(mAssistantBG.get(), true);
        Show(mAssistantFG.get(), true);
        if (layerCountLabel) layerCountLabel->gameObject()->SetActive(false);
        SetFgProgress(mAssistantFG.get(), n, v);
        TweenTrailingBar(v);
        return;
    }
    // Rounding up makes an exact boundary the full lower layer: 4 layers at 0.5 give layer 2 with
    // a fill of 1, not layer 3 with a fill of 0.
    const int layer = static_cast<int>(std::ceil(v * static_cast<float>(n)));
    // At value 0 the layer is 0 and the formula would give 0 - (-1) = 1, a full bar, hence the
    // separate case.
    const float f = v <= 0.0f ? 0.0f : static_cast<float>(n) * v - static_cast<float>(layer - 1);
    if (layer >= 2) {
        Show(mFG.get(), true);
        Show(mAssistantFG.get(), true);
        if (UILabel* label = layerCountLabel.get()) {
            label->gameObject()->SetActive(true);
            label->set_text(std::to_string(layer));
        }
        // The layer beneath is always drawn full, since the value has not reached down to it yet.
        SetFgProgress(mFG.get(), layer - 1, 1.0f);
    } else {
        Show(mAssistantFG.get(), true);
        Show(mFG.get(), false);
        if (layerCountLabel) layerCountLabel->gameObject()->SetActive(false);
    }
    // Must follow the Show calls: at layer 0 it hides the sprite that was just switched on.
    SetFgProgress(mAssistantFG.get(), layer, f);
    TweenTrailingBar(f);
}

// Layers count from 1, so layer 1 takes the first sprite name, and layer 0 or below hides the
// sprite. A layer beyond the list returns early and leaves the sprite's look and fill as they
// were.
void UIProgressBarEx::SetFgProgress(UIWidget* widget, int layer, float fraction) {
    auto* sprite = dynamic_cast<UISprite*>(widget);
    if (!sprite || layerSpriteNames.empty()) return;
    const int i = layer - 1;
    if (i < 0) {
        sprite->gameObject()->SetActive(false);
        return;
    }
    if (i >= static_cast<int>(layerSpriteNames.size())) return;
    sprite->set_spriteName(layerSpriteNames[static_cast<size_t>(i)]);
    const bool filled = sprite->type() == UIBasicSprite::Filled;
    // Horizontal and vertical fills are turned to match the bar's direction; other fill kinds keep
    // their own.
    const bool linearFill = sprite->fillDirection() == UIBasicSprite::Horizontal ||
                            sprite->fillDirection() == UIBasicSprite::Vertical;
    if (isHorizontal()) {
        if (filled) {
            if (linearFill) {
                sprite->set_fillDirection(UIBasicSprite::Horizontal);
                sprite->set_invert(isInverted());
            }
            sprite->set_fillAmount(fraction);
            // Layout expects the layer sprite to run from 180 empty to 360 full beside a trailing sprite.
            if (dynamic_cast<UISprite*>(mAssistantBG.get()))
                sprite->set_width(static_cast<int>((fraction + 1.0f) * 360.0f * 0.5f));
        } else {
            // A sprite that is not of the filled type is cut by its draw region, given as left,
            // bottom, right, top fractions. A fill of 0.25 gives (0, 0, 0.25, 1), or (0.75, 0, 1,
            // 1) when inverted.
            sprite->set_drawRegion(isInverted() ? engine::Vector4(1.0f - fraction, 0.0f, 1.0f, 1.0f)
                                                : engine::Vector4(0.0f, 0.0f, fraction, 1.0f));
        }
    } else if (filled) {
        if (linearFill) {
            sprite->set_fillDirection(UIBasicSprite::Vertical);
            sprite->set_invert(isInverted());
        }
        sprite->set_fillAmount(fraction);
    } else {
        sprite->set_drawRegion(isInverted() ? engine::Vector4(0.0f, 1.0f - fraction, 1.0f, 1.0f)
                                            : engine::Vector4(0.0f, 0.0f, 1.0f, fraction));
    }
}

// Casts a ray from the camera onto the plane the bar lies in and converts the hit to the bar's
// local space. Without a camera or a hit, the current value is returned, so the bar stays where it
// is.
float UIProgressBarEx::ScreenToValue(const engine::Vector2& screenPosition) {
    engine::Transform* t = cachedTransform();
    engine::Camera* cam = cachedCamera();
    if (!cam) return value();
    const engine::Plane plane(t->rotation() * engine::Vector3::back(), t->position());
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return value();
    const engine::Vector3 local = t->InverseTransformPoint(ray.GetPoint(distance));
    return LocalToValue(engine::Vector2(local.x, local.y));
}

float UIProgressBarEx::LocalToValue(const engine::Vector2& p) const {
    if (!mFG) return value();
    const std::array<engine::Vector3, 4> corners = mFG->localCorners();
    const engine::Vector3 c0 = corners[0];
    const engine::Vector3 c2 = corners[2];
    // On a foreground from x -100 to 100, x 50 gives 150 / 200 = 0.75, or 0.25 when inverted. The
    // result is not clamped: points beyond the ends fall outside 0..1.
    const float d = isHorizontal() ? (p.x - c0.x) / (c2.x - c0.x) : (p.y - c0.y) / (c2.y - c0.y);
    return isInverted() ? 1.0f - d : d;
}

void UIProgressBarEx::OnPan(const engine::Vector2& delta) {
    if (!enabled()) return;
    // Starts from the raw value rather than the snapped one, so small pans add up until they cross
    // a step.
    float c = mValue;
    switch (mFill) {
        case LeftToRight: c += delta.x; break;
        case RightToLeft: c -= delta.x; break;
        case BottomToTop: c += delta.y; break;
        case TopToBottom: c -= delta.y; break;
    }
    c = engine::Mathf::Clamp01(c);
    set_value(c);
    // set_value has already stored c, so this matters only if something called from it, such as a
    // change handler, set another value: the panned one then stands.
    mValue = c;
}

void UIProgressBarEx::Start() {
    Upgrade();
    if (engine::Application::isPlaying()) {
        if (mBG) mBG->autoResizeCollider = true;
        OnStart();
        // Raises the event once so listeners receive the starting value. It is skipped while
        // another bar's handlers run, which keeps currentBar pointing at that bar.
        if (!currentBar && !onValueChanged.empty()) {
            currentBar = this;
            kit::EventDelegate::Execute(onValueChanged);
            currentBar = nullptr;
        }
    }
    ForceUpdate();
}

void UIProgressBarEx::Update() {
    if (dirty) ForceUpdate();
}

void UIProgressBarEx::OnValidate() {
    mValue = engine::Mathf::Clamp01(mValue);
    // value() divides by stepCount - 1 from 2 steps up; 0 and 1 both mean no snapping.
    stepCount = engine::Mathf::Clamp(stepCount, 0, 20);
    if (gameObject()->activeInHierarchy()) {
        Upgrade();
        dirty = true;
        ForceUpdate();
    }
}

}  // namespace zt
