#pragma once


#include "platform/widgets/UITweener.h"

namespace zt {

// Fades the object's rect (widget or panel) between two alphas.
class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void set_value(float value);
    static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

};

}  // namespace zt
