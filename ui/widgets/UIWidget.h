#pragma once

#include <array>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIRect.h"

namespace zt {

class UIPanel;

// Base of everything a panel draws: colour, pivot, size in whole units and
// depth. Hiding by alpha keeps the widget in its panel and zeroes its scale.
class UIWidget : public UIRect {
public:
    enum Pivot { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    using HitCheck = runtime::Delegate<bool(engine::Vector3)>;
    using OnDimensionsChanged = runtime::Delegate<void()>;

    // Hiding thresholds of the alpha and of a sprite's fill amount.
    static constexpr float HiddenAlpha = 0.0011f;

    engine::Color color() const { return mColor; }
    void set_color(const engine::Color& value);
    float alpha() const override { return mColor.a; }
    void set_alpha(float value) override;
    float CalculateFinalAlpha(int frame) override;

    int width() const { return mWidth; }
    void set_width(int value);
    int height() const { return mHeight; }
    void set_height(int value);
    void SetDimensions(int w, int h);
    Pivot pivot() const { return mPivot; }
    void set_pivot(Pivot value);
    // The pivot's place in the rectangle: x from the left, y from the bottom.
    engine::Vector2 pivotOffset() const;
    static engine::Vector2 GetPivotOffset(Pivot pivot);
    int depth() const { return mDepth; }
    void set_depth(int value);
    // depth + 1000 × the panel's depth: what the event camera orders hits by.
    int raycastDepth() const;
    engine::Vector2 localSize() const;

    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;

    // Hides by scale; the first call saves the scale to restore.
    void SetActive(bool show);
    bool Active() const { return active_; }
    void SetGray(bool gray);
    bool GrayState() const { return grayState_; }

    // The panel above the widget, or none.
    UIPanel* panel() const;
    virtual void MarkAsChanged() { changed = true; }
    virtual int minWidth() const { return 2; }
    virtual int minHeight() const { return 2; }
    virtual void MakePixelPerfect() {}

    HitCheck hitCheckHandler;
    OnDimensionsChanged dimensionsChangedHandler;
    bool autoResizeCollider = false;

    // Stored with the prefab.
    engine::Color mColor = engine::Color::white();
    Pivot mPivot = Center;
    int mWidth = 100;
    int mHeight = 100;
    int mDepth = 0;

private:
    bool active_ = true;
    bool grayState_ = false;
    engine::Color colorBeforeGray_{0.0f, 0.0f, 0.0f, 0.0f};
    bool scaleSaved_ = false;
    engine::Vector3 savedScale_ = engine::Vector3::one();
};

}  // namespace zt
