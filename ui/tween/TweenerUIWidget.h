#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "ui/tween/TweenerController.h"

namespace zt {

class UIPanel;
class UIWidget;

// Base of the kinds that animate the widget on their object; without one
// they read zeros and ignore writes.
class TweenerUIWidgetBase : public TweenerBase {
public:
    UIWidget* GetWidget();

private:
    engine::Ref<UIWidget> widget_;
};

// The alpha of the object's panel, or of its widget when it has no panel.
class TweenerUIAlpha final : public TweenerUIWidgetBase {
public:
    float startValue = 0.0f;
    float endValue = 0.0f;

    UIPanel* GetPanel();
    float alpha();
    void set_alpha(float value);

    static TweenerUIAlpha* To(engine::GameObject* gameObject, float duration, float alpha);
    static TweenerUIAlpha* By(engine::GameObject* gameObject, float duration, float delta);

    void onProgress(float value) override;

private:
    engine::Ref<UIPanel> uiPanel_;
};

class TweenerUIWidgetColor final : public TweenerUIWidgetBase {
public:
    engine::Color startValue{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color endValue{0.0f, 0.0f, 0.0f, 0.0f};

    engine::Color color();
    void set_color(const engine::Color& value);

    static TweenerUIWidgetColor* To(engine::GameObject* gameObject, float duration, const engine::Color& colour);
    static TweenerUIWidgetColor* By(engine::GameObject* gameObject, float duration, const engine::Color& delta);

    void onProgress(float value) override;
};

// Width and height; written as whole units, truncated toward zero.
class TweenerUIWidgetSize final : public TweenerUIWidgetBase {
public:
    engine::Vector2 startValue;
    engine::Vector2 endValue;

    engine::Vector2 size();
    void set_size(const engine::Vector2& value);

    static TweenerUIWidgetSize* To(engine::GameObject* gameObject, float duration, const engine::Vector2& size);
    static TweenerUIWidgetSize* By(engine::GameObject* gameObject, float duration, const engine::Vector2& delta);

    void onProgress(float value) override;
};

class TweenerUIWidgetAlphaController final : public TweenerController<TweenerUIAlpha> {};
class TweenerUIWidgetColorController final : public TweenerController<TweenerUIWidgetColor> {};
class TweenerUIWidgetSizeController final : public TweenerController<TweenerUIWidgetSize> {};

// A float truncated toward zero as the original's conversion gave it on its
// machines: NaN and values beyond the int range read as INT_MIN.
int TruncateToInt(double value);

}  // namespace zt
