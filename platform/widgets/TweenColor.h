#pragma once

#include "platform/engine/Color.h"
#include "platform/widgets/UITweener.h"

namespace zt {

// Tints the object's widget between two colours. A grey widget keeps its
// marker colour: the tween leaves it alone.
class TweenColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    engine::Color value() const;
    void set_value(const engine::Color& value);
    static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Color color_ = engine::Color::white();
};

}  // namespace zt
