/*
 * Adds the widget steps to action scripts by turning a script's parameter texts into tweens. Each
 * executer passes its error text and a small start function to one of three shared step templates,
 * which stop the running tween of the same kind, check the parameter count, evaluate the formulas
 * and start the new tween. The tweener then goes to DefaultActionExecuter, which either completes
 * the step at once or returns the controller as its handle. No state is held here; scripts find
 * the executers by name after Init has put them in the players' global table.
 */
#include "ui/actions/UIWidgetActions.h"

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "ui/actions/ActionPlayer.h"
#include "ui/actions/DefaultActionExecuter.h"
#include "ui/tween/TweenerUIWidget.h"

namespace zt {

namespace {

using D = DefaultActionExecuter;
using engine::GameObject;

// The To and By steps share this body and differ only in start, which makes the tweener.
// Controller has to be named by the caller, as no argument tells it.
template <class Controller, class Start>
ExecuterHandle SizeStep(GameObject* target, const UIWidgetActions::Parameters& p, Ease ease,
                        const CalculateDelegate& calculate, const ActionCompletion& onComplete, std::string_view error,
                        Start start) {
    // Comes before the count check, so a step with wrong parameters still ends the size tween that
    // was running. The old step therefore completes before the new one does.
    D::StopCurrent<Controller>(target);
    if (p.size() != 3) return D::Reject(error, onComplete);
    const engine::Vector2 size(D::Evaluate(calculate, p[0]), D::Evaluate(calculate, p[1]));
    const float duration = D::Evaluate(calculate, p[2]);
    return D::HandOver<Controller>(target, start(target, duration, size), ease, onComplete);
}

// Red, green, blue and the optional alpha as colour bytes: whole numbers cut
// to their low eight bits (300 gives 44), alpha 255 when not given. An
// amount keeps its sign instead, so a negative one lowers the colour.
template <class Start>
ExecuterHandle ColorStep(GameObject* target, const UIWidgetActions::Parameters& p, Ease ease,
                         const CalculateDelegate& calculate, const ActionCompletion& onComplete, bool amount,
                         std::string_view error, Start start) {
    D::StopCurrent<TweenerUIWidgetColorController>(target);
    if (p.size() != 4 && p.size() != 5) return D::Reject(error, onComplete);
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // The duration is always last: with 5 parameters the channels are p[0] to p[3] and p[4] is the
    // duration; with 4, alpha keeps its preset and p[3] is the duration.
    const size_t given = p.size() - 1;
    for (size_t i = 0; i < given; ++i) {
        const float value = D::Evaluate(calculate, p[i]);
        // The mask works on the two's complement integer, so -1 becomes 255 and ends as 1.0, and
        // 256 becomes 0. As an amount, -51 stays negative and gives -0.2.
        channels[i] = amount ? value / 255.0f : static_cast<float>(TruncateToInt(value) & 0xFF) / 255.0f;
    }
    const float duration = D::Evaluate(calculate, p[given]);
    const engine::Color colour(channels[0], channels[1], channels[2], channels[3]);
    return D::HandOver<TweenerUIWidgetColorController>(target, start(target, duration, colour), ease, onComplete);
}

template <class Start>
ExecuterHandle AlphaStep(GameObject* target, const UIWidgetActions::Parameters& p, Ease ease,
                         const CalculateDelegate& calculate, const ActionCompletion& onComplete, std::string_view error,
                         Start start) {
    D::StopCurrent<TweenerUIWidgetAlphaController>(target);
    if (p.size() != 2) return D::Reject(error, onComplete);
    const float duration = D::Evaluate(calculate, p[1]);
    const float alpha = D::Evaluate(calculate, p[0]);
    return D::HandOver<TweenerUIWidgetAlphaController>(target, start(target, duration, alpha), ease, onComplete);
}

}  // namespace

// A second run changes nothing, since the names are then taken and the registrations are refused.
void UIWidgetActions::Init() {
    ActionPlayer::RegisterGlobalActionExecuter("SizeTo", &SizeToAction);
    ActionPlayer::RegisterGlobalActionExecuter("SizeBy", &SizeByAction);
    ActionPlayer::RegisterGlobalActionExecuter("ColorTo", &ColorToAction);
    ActionPlayer::RegisterGlobalActionExecuter("ColorBy", &ColorByAction);
    ActionPlayer::RegisterGlobalActionExecuter("AlphaTo", &AlphaToAction);
    ActionPlayer::RegisterGlobalActionExecuter("AlphaBy", &AlphaByAction);
}

// Repeats the parameter list that the executers need to fit ActionExecuterDelegate, so a change to
// the delegate has to be made here and in the header's macro.
#define ZT_DEFINE_WIDGET_ACTION(Name)                                                                       \
    ExecuterHandle UIWidgetActions::Name(GameObject* target, const Parameters& p, Ease ease, \
                                         const CalculateDelegate& calculate, const ActionCompletion& onComplete)

ZT_DEFINE_WIDGET_ACTION(SizeToAction) {
    return SizeStep<TweenerUIWidgetSizeController>(
        target, p, ease, calculate, onComplete, "SizeTo takes a width, a height and a duration",
        [](GameObject* go, float d, engine::Vector2 v) { return TweenerUIWidgetSize::To(go, d, v); });
}
ZT_DEFINE_WIDGET_ACTION(SizeByAction) {
    return SizeStep<TweenerUIWidgetSizeController>(
        target, p, ease, calculate, onComplete, "SizeBy takes a width, a height and a duration",
        [](GameObject* go, float d, engine::Vector2 v) { return TweenerUIWidgetSize::By(go, d, v); });
}
ZT_DEFINE_WIDGET_ACTION(ColorToAction) {
    return ColorStep(target, p, ease, calculate, onComplete, false,
                     "ColorTo takes red, green, blue, an optional alpha and a duration",
                     [](GameObject* go, float d, const engine::Color& c) { return TweenerUIWidgetColor::To(go, d, c); });
}
ZT_DEFINE_WIDGET_ACTION(ColorByAction) {
    return ColorStep(target, p, ease, calculate, onComplete, true,
                     "ColorBy takes red, green, blue, an optional alpha and a duration",
                     [](GameObject* go, float d, const engine::Color& c) { return TweenerUIWidgetColor::By(go, d, c); });
}
ZT_DEFINE_WIDGET_ACTION(AlphaToAction) {
    return AlphaStep(target, p, ease, calculate, onComplete, "AlphaTo takes an alpha and a duration",
                     [](GameObject* go, float d, float a) { return TweenerUIAlpha::To(go, d, a); });
}
ZT_DEFINE_WIDGET_ACTION(AlphaByAction) {
    return AlphaStep(target, p, ease, calculate, onComplete, "AlphaBy takes an alpha amount and a duration",
                     [](GameObject* go, float d, float a) { return TweenerUIAlpha::By(go, d, a); });
}

#undef ZT_DEFINE_WIDGET_ACTION

}  // namespace zt
