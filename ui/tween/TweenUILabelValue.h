#pragma once

#include "platform/widgets/UITweener.h"

namespace zt {

class UILabel;

// Counts a number from `from` to `to` into the object's label.
class TweenUILabelValue : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    // The label of the object, added when there is none; without one the tween stops.
    UILabel* uilabel();
    float labelValue() const { return mLabelValue; }
    // Stores the number and prints it rounded to a whole number.
    void set_labelValue(float value);

    static TweenUILabelValue* Begin(engine::GameObject* go, float duration, float from, float to);

    void SetStartToCurrentValue() override { from = mLabelValue; }
    void SetEndToCurrentValue() override { to = mLabelValue; }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Ref<UILabel> mLabel;
    float mLabelValue = 0.0f;
};

}  // namespace zt
