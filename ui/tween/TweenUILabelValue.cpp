/*
 * Shows an animated number in a label, creating the label on demand. The exact value is kept in
 * mLabelValue while the text gets the rounded one, so reading the value back loses no fraction.
 */
#include "ui/tween/TweenUILabelValue.h"

#include <cmath>
#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UILabel.h"

namespace zt {

UILabel* TweenUILabelValue::uilabel() {
    if (mLabel) return mLabel.get();
    UILabel* label = GetComponent<UILabel>();
    if (!label) label = gameObject()->AddComponent<UILabel>();
    if (!label) {
        SetEnabled(false);
        return nullptr;
    }
    mLabel = engine::Ref<UILabel>(label);
    return label;
}

void TweenUILabelValue::set_labelValue(float value) {
    // Stored first, so the number is kept even when no label can be had.
    mLabelValue = value;
    // lround takes halves away from zero: 2.5 prints as 3 and -2.5 as -3.
    if (UILabel* label = uilabel()) label->set_text(std::to_string(std::lround(value)));
}

void TweenUILabelValue::OnUpdate(float factor, bool) { set_labelValue((1.0f - factor) * from + factor * to); }

TweenUILabelValue* TweenUILabelValue::Begin(engine::GameObject* go, float duration, float from, float to) {
    auto* tween = UITweener::Begin<TweenUILabelValue>(go, duration);
    if (!tween) return nullptr;
    tween->from = from;
    tween->to = to;
    return tween;
}

ZT_SCRIPT(TweenUILabelValue, UITweener) {
    t.Field("from", &TweenUILabelValue::from);
    t.Field("to", &TweenUILabelValue::to);
}

}  // namespace zt
