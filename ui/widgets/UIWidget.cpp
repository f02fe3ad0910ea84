#include "ui/widgets/UIWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

void UIWidget::set_color(const engine::Color& value) {
    if (value == mColor) return;
    const float oldAlpha = mColor.a;
    mColor.r = value.r;
    mColor.g = value.g;
    mColor.b = value.b;
    grayState_ = value.r == 0.0f && value.g == 1.0f && value.b == 0.0f;
    if (value.a != oldAlpha)
        set_alpha(value.a);
    else
        Invalidate(false);
}

void UIWidget::set_alpha(float value) {
    if (value == mColor.a) return;
    if (value <= HiddenAlpha) {
        if (active_) {
            SetActive(false);
            mColor.a = HiddenAlpha;
        }
    } else {
        if (!active_) SetActive(true);
        mColor.a = value;
    }
    Invalidate(true);
}

float UIWidget::CalculateFinalAlpha(int) {
    UIRect* up = parent();
    finalAlpha = up ? up->finalAlpha * alpha() : alpha();
    return finalAlpha;
}

void UIWidget::set_width(int value) { SetDimensions(value, mHeight); }
void UIWidget::set_height(int value) { SetDimensions(mWidth, value); }

void UIWidget::SetDimensions(int w, int h) {
    w = std::max(w, minWidth());
    h = std::max(h, minHeight());
    if (w == mWidth && h == mHeight) return;
    mWidth = w;
    mHeight = h;
    MarkAsChanged();
    if (dimensionsChangedHandler) dimensionsChangedHandler();
}

void UIWidget::set_pivot(Pivot value) {
    if (value == mPivot) return;
    mPivot = value;
    MarkAsChanged();
}

engine::Vector2 UIWidget::GetPivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

engine::Vector2 UIWidget::pivotOffset() const { return GetPivotOffset(mPivot); }

void UIWidget::set_depth(int value) {
    if (value == mDepth) return;
    mDepth = value;
    MarkAsChanged();
}

int UIWidget::raycastDepth() const {
    const UIPanel* owner = panel();
    return owner ? mDepth + owner->depth() * 1000 : mDepth;
}

engine::Vector2 UIWidget::localSize() const {
    const auto corners = localCorners();
    return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

std::array<engine::Vector3, 4> UIWidget::localCorners() const {
    const engine::Vector2 offset = pivotOffset();
    const float x0 = -offset.x * mWidth;
    const float y0 = -offset.y * mHeight;
    const float x1 = x0 + mWidth;
    const float y1 = y0 + mHeight;
    return {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f), engine::Vector3(x1, y1, 0.0f),
            engine::Vector3(x1, y0, 0.0f)};
}

std::array<engine::Vector3, 4> UIWidget::worldCorners() const {
    auto corners = localCorners();
    for (auto& corner : corners) corner = transform()->TransformPoint(corner);
    return corners;
}

void UIWidget::SetActive(bool show) {
    // A scale saved while it was zero could never show the widget again:
    // take the first real scale seen after it instead.
    if (scaleSaved_ && savedScale_ == engine::Vector3::zero() && transform() &&
        transform()->localScale() != engine::Vector3::zero())
        savedScale_ = transform()->localScale();
    SetActiveByScale(transform(), show, scaleSaved_, savedScale_);
    active_ = show;
}

void UIWidget::SetGray(bool gray) {
    if (grayState_ == gray) return;
    if (gray) {
        colorBeforeGray_ = mColor;
        set_color(engine::Color(0.0f, 1.0f, 0.0f, mColor.a));
    } else {
        set_color(colorBeforeGray_);
    }
}

UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(); }

}  // namespace zt
