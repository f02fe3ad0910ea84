#pragma once


#include "platform/widgets/UITweener.h"

namespace zt {

// Changes the object's widget width; whole units, rounded.
class TweenWidth : public UITweener {
public:
    int from = 100;
    int to = 100;

    int value() const;
    void set_value(int value);
    static TweenWidth* Begin(engine::GameObject* go, float duration, int width);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

};

}  // namespace zt
