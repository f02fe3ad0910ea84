/*
 * Supplies the built-in steps of action scripts. A step function takes the target, the parameter
 * texts, an ease, a formula evaluator and a completion, checks the number of parameters and either
 * does its work at once or starts a tweener. Move, rotate and scale steps go through VectorStep or
 * AxisStep, which stop conflicting tweens, evaluate the texts and pass the new tweener to
 * HandOver. onComplete is what lets the script go on, so a refused or instantly finished step
 * calls it as well and has no handle to return. RegisterDefaults ties the functions to their
 * script names.
 */
#include "ui/actions/DefaultActionExecuter.h"

#include "core/Bezier.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Box.h"
#include "ui/actions/TweenerDelayController.h"
#include "ui/tween/TweenerBezier.h"
#include "ui/tween/TweenerDelay.h"
#include "ui/tween/TweenerPosition.h"
#include "ui/tween/TweenerRotation.h"
#include "ui/tween/TweenerScale.h"

namespace zt {

namespace {

using D = DefaultActionExecuter;
using engine::GameObject;
using engine::Vector3;
using StopFn = void (*)(GameObject*);

// x, y, z, then the duration.
template <class Controller, class Start>
ExecuterHandle VectorStep(GameObject* target, const D::Parameters& p, Ease ease, const CalculateDelegate& calculate,
                          const ActionCompletion& onComplete, StopFn stop, std::string_view error, Start start) {
    // The stop runs before the count check, so even a step that is then refused ends the
    // conflicting tweens. The parameters no longer hold an ease name here: the parser has taken it
    // off.
    stop(target);
    if (p.size() != 4) return D::Reject(error, onComplete);
    // One statement per value fixes the order of evaluation, which C++ leaves open between the
    // arguments of one call. The tween starts only after all four are known, so a formula that
    // raises an error starts none.
    const float x = D::Evaluate(calculate, p[0]);
    const float y = D::Evaluate(calculate, p[1]);
    const float z = D::Evaluate(calculate, p[2]);
    const float duration = D::Evaluate(calculate, p[3]);
    return D::HandOver<Controller>(target, start(target, duration, Vector3(x, y, z)), ease, onComplete);
}

// The duration is evaluated before the value.
template <class Controller, class Start>
ExecuterHandle AxisStep(GameObject* target, const D::Parameters& p, Ease ease, const CalculateDelegate& calculate,
                        const ActionCompletion& onComplete, StopFn stop, std::string_view error, Start start) {
    stop(target);
    if (p.size() != 2) return D::Reject(error, onComplete);
    // The script still writes the value first: from "MoveToX(5, 0.3)" p[1] gives the duration 0.3
    // and p[0] the value 5.
    const float duration = D::Evaluate(calculate, p[1]);
    const float value = D::Evaluate(calculate, p[0]);
    return D::HandOver<Controller>(target, start(target, duration, value), ease, onComplete);
}

constexpr StopFn kPosition = &D::StopCurrent<TweenerPositionController, TweenerPositionXController,
                                             TweenerPositionYController, TweenerPositionZController>;
// A single axis stops the whole-position controller and its own, not the other two, so MoveToX and
// MoveToY in one Spawn can run side by side. A whole-position step, in contrast, stops all four.
constexpr StopFn kPositionX = &D::StopCurrent<TweenerPositionController, TweenerPositionXController>;
constexpr StopFn kPositionY = &D::StopCurrent<TweenerPositionController, TweenerPositionYController>;
constexpr StopFn kPositionZ = &D::StopCurrent<TweenerPositionController, TweenerPositionZController>;
// Rotation and scale repeat the pattern with controllers of their own, so a Spawn can move, rotate
// and scale one object at the same time.
constexpr StopFn kRotation = &D::StopCurrent<TweenerRotationController, TweenerRotationXController,
                                             TweenerRotationYController, TweenerRotationZController>;
constexpr StopFn kRotationX = &D::StopCurrent<TweenerRotationController, TweenerRotationXController>;
constexpr StopFn kRotationY = &D::StopCurrent<TweenerRotationController, TweenerRotationYController>;
constexpr StopFn kRotationZ = &D::StopCurrent<TweenerRotationController, TweenerRotationZController>;
constexpr StopFn kScale = &D::StopCurrent<TweenerScaleController, TweenerScaleXController, TweenerScaleYController,
                                          TweenerScaleZController>;
constexpr StopFn kScaleX = &D::StopCurrent<TweenerScaleController, TweenerScaleXController>;
constexpr StopFn kScaleY = &D::StopCurrent<TweenerScaleController, TweenerScaleYController>;
constexpr StopFn kScaleZ = &D::StopCurrent<TweenerScaleController, TweenerScaleZController>;

}  // namespace

// Completing after the log keeps a bad step from holding up its script: the step counts as
// finished. onComplete runs before this returns, so the caller must be ready to hear it inside the
// executer call.
ExecuterHandle DefaultActionExecuter::Reject(std::string_view error, const ActionCompletion& onComplete) {
    engine::Debug::LogError(error);
    onComplete();
    return nullptr;
}

// True means the callback is in place and onComplete will come from the tween's end; false means
// onComplete has already run, so the caller must not call it again and has nothing to keep a
// handle for.
bool DefaultActionExecuter::Arm(TweenerBase* tweener, Ease ease, const ActionCompletion& onComplete) {
    tweener->onFinish().clear();
    // A tweener that is not enabled now is taken as finished already; waiting for its callback
    // could hold the script up for good.
    if (!tweener->enabled()) {
        onComplete();
        return false;
    }
    tweener->set_ease(ease);
    tweener->style = 0;
    // onComplete is captured by copy, because the reference passed in need not outlive this call
    // while the tween ends later.
    tweener->onFinish().push_back(CallbackDelegate([onComplete](TweenerBase* finished) {
        finished->onFinish().clear();
        onComplete();
    }));
    return true;
}

// Gives the step functions one signature, so each can sit in the RegisterDefaults table. The names
// target, p, ease, calculate and onComplete used in the bodies come from here.
#define ZT_DEFINE_EXECUTER(Name)                                                                                   \
    ExecuterHandle DefaultActionExecuter::Name(GameObject* target, const Parameters& p, Ease ease, \
                                               const CalculateDelegate& calculate, const ActionCompletion& onComplete)

ZT_DEFINE_EXECUTER(SendMessageAction) {
    (void)ease;
    (void)calculate;
    // The argument is sent as its text and not evaluated as a formula: "SendMessage(Hit, 1 + 2)"
    // delivers "1 + 2". An object without a receiver is accepted.
    if (p.size() == 2)
        target->SendMessage(p[0], runtime::Box(p[1]), engine::SendMessageOptions::DontRequireReceiver);
    else if (p.size() == 1)
        target->SendMessage(p[0], {}, engine::SendMessageOptions::DontRequireReceiver);
    else
        engine::Debug::LogError("SendMessage takes a message name and at most one argument");
    // Runs for a wrong parameter count too, after the error is logged. The step is over by now, so
    // there is nothing to pause or stop and the handle is null.
    onComplete();
    return nullptr;
}

// Unlike the motion steps, this one stops nothing on the target first. A wrong count is refused
// before any tweener is made.
ZT_DEFINE_EXECUTER(DelayAction) {
    if (p.size() != 1) return Reject("Delay takes its seconds only", onComplete);
    TweenerDelay* tweener = TweenerDelay::Delay(target, Evaluate(calculate, p[0]));
    if (!tweener) {
        onComplete();
        return nullptr;
    }
    if (!Arm(tweener, ease, onComplete)) return nullptr;
    // The handle is a shared object made here, not obtained from HandOver as in the motion steps;
    // it gives the player something to act on while the delay runs.
    auto controller = std::make_shared<TweenerDelayController>();
    controller->SetTweener(tweener);
    return controller;
}

// For "MoveTo(0, 10, 0, 0.5, easeOutQuad)" p holds four texts, so the lambda gets d = 0.5 and v =
// (0, 10, 0), and the ease arrives apart from them.
ZT_DEFINE_EXECUTER(MoveToAction) {
    return VectorStep<TweenerPositionController>(target, p, ease, calculate, onComplete, kPosition,
                                                 "MoveTo takes x, y, z and a duration",
                                                 [](GameObject* go, float d, Vector3 v) { return TweenerPosition::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(MoveByAction) {
    return VectorStep<TweenerPositionController>(target, p, ease, calculate, onComplete, kPosition,
                                                 "MoveBy takes x, y, z and a duration",
                                                 [](GameObject* go, float d, Vector3 v) { return TweenerPosition::By(go, d, v); });
}
// An axis step needs exactly two parameters; "MoveToX(5)" is logged and skipped, after the stop
// for this axis has run.
ZT_DEFINE_EXECUTER(MoveToXAction) {
    return AxisStep<TweenerPositionXController>(target, p, ease, calculate, onComplete, kPositionX,
                                                "MoveToX takes x and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionX::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(MoveByXAction) {
    return AxisStep<TweenerPositionXController>(target, p, ease, calculate, onComplete, kPositionX,
                                                "MoveByX takes x and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionX::By(go, d, v); });
}
// The controller type and the stop list must name the same axis: with kPositionX here, a second
// MoveToY would not stop the first.
ZT_DEFINE_EXECUTER(MoveToYAction) {
    return AxisStep<TweenerPositionYController>(target, p, ease, calculate, onComplete, kPositionY,
                                                "MoveToY takes y and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionY::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(MoveByYAction) {
    return AxisStep<TweenerPositionYController>(target, p, ease, calculate, onComplete, kPositionY,
                                                "MoveByY takes y and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionY::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(MoveToZAction) {
    return AxisStep<TweenerPositionZController>(target, p, ease, calculate, onComplete, kPositionZ,
                                                "MoveToZ takes z and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionZ::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(MoveByZAction) {
    return AxisStep<TweenerPositionZController>(target, p, ease, calculate, onComplete, kPositionZ,
                                                "MoveByZ takes z and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerPositionZ::By(go, d, v); });
}
// Angles may be formulas like any other value: "RotateTo(0, 0, n * 90, 1)" with n = 2 passes the
// vector (0, 0, 180).
ZT_DEFINE_EXECUTER(RotateToAction) {
    return VectorStep<TweenerRotationController>(target, p, ease, calculate, onComplete, kRotation,
                                                 "RotateTo takes x, y, z angles and a duration",
                                                 [](GameObject* go, float d, Vector3 v) { return TweenerRotation::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateByAction) {
    return VectorStep<TweenerRotationController>(target, p, ease, calculate, onComplete, kRotation,
                                                 "RotateBy takes x, y, z angles and a duration",
                                                 [](GameObject* go, float d, Vector3 v) { return TweenerRotation::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateToXAction) {
    return AxisStep<TweenerRotationXController>(target, p, ease, calculate, onComplete, kRotationX,
                                                "RotateToX takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationX::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateByXAction) {
    return AxisStep<TweenerRotationXController>(target, p, ease, calculate, onComplete, kRotationX,
                                                "RotateByX takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationX::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateToYAction) {
    return AxisStep<TweenerRotationYController>(target, p, ease, calculate, onComplete, kRotationY,
                                                "RotateToY takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationY::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateByYAction) {
    return AxisStep<TweenerRotationYController>(target, p, ease, calculate, onComplete, kRotationY,
                                                "RotateByY takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationY::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateToZAction) {
    return AxisStep<TweenerRotationZController>(target, p, ease, calculate, onComplete, kRotationZ,
                                                "RotateToZ takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationZ::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(RotateByZAction) {
    return AxisStep<TweenerRotationZController>(target, p, ease, calculate, onComplete, kRotationZ,
                                                "RotateByZ takes an angle and a duration",
                                                [](GameObject* go, float d, float v) { return TweenerRotationZ::By(go, d, v); });
}
// Three values are required even for a uniform scale: "ScaleTo(2, 0.25)" has two parameters, not
// four, and is refused.
ZT_DEFINE_EXECUTER(ScaleToAction) {
    return VectorStep<TweenerScaleController>(target, p, ease, calculate, onComplete, kScale,
                                              "ScaleTo takes x, y, z and a duration",
                                              [](GameObject* go, float d, Vector3 v) { return TweenerScale::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleByAction) {
    return VectorStep<TweenerScaleController>(target, p, ease, calculate, onComplete, kScale,
                                              "ScaleBy takes x, y, z factors and a duration",
                                              [](GameObject* go, float d, Vector3 v) { return TweenerScale::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleToXAction) {
    return AxisStep<TweenerScaleXController>(target, p, ease, calculate, onComplete, kScaleX,
                                             "ScaleToX takes x and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleX::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleByXAction) {
    return AxisStep<TweenerScaleXController>(target, p, ease, calculate, onComplete, kScaleX,
                                             "ScaleByX takes x and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleX::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleToYAction) {
    return AxisStep<TweenerScaleYController>(target, p, ease, calculate, onComplete, kScaleY,
                                             "ScaleToY takes y and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleY::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleByYAction) {
    return AxisStep<TweenerScaleYController>(target, p, ease, calculate, onComplete, kScaleY,
                                             "ScaleByY takes y and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleY::By(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleToZAction) {
    return AxisStep<TweenerScaleZController>(target, p, ease, calculate, onComplete, kScaleZ,
                                             "ScaleToZ takes z and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleZ::To(go, d, v); });
}
ZT_DEFINE_EXECUTER(ScaleByZAction) {
    return AxisStep<TweenerScaleZController>(target, p, ease, calculate, onComplete, kScaleZ,
                                             "ScaleByZ takes z and a duration",
                                             [](GameObject* go, float d, float v) { return TweenerScaleZ::By(go, d, v); });
}

// Ten parameters start at the target's position; thirteen name the start.
ZT_DEFINE_EXECUTER(BezierToAction) {
    StopCurrent<TweenerBezierController>(target);
    // A point takes three parameters and the duration one: 3 * 3 + 1 = 10 without a start, 4 * 3 +
    // 1 = 13 with it.
    if (p.size() != 10 && p.size() != 13)
        return Reject("BezierTo takes two controls, an end and a duration, with or without a start", onComplete);
    // Index of the first unread parameter. Each point() call moves it on by three, so the calls
    // must stay separate statements in script order; as arguments of one call they could run in
    // any order.
    size_t next = 0;
    auto point = [&] {
        const float x = Evaluate(calculate, p[next]);
        const float y = Evaluate(calculate, p[next + 1]);
        const float z = Evaluate(calculate, p[next + 2]);
        next += 3;
        return Vector3(x, y, z);
    };
    // With ten parameters the start is the local position read when the step begins, so it
    // includes what earlier steps have moved.
    const Vector3 start = p.size() == 13 ? point() : target->transform()->localPosition();
    const Vector3 first = point();
    const Vector3 second = point();
    const Vector3 end = point();
    // After the points, next stands on the last parameter: p[9] of ten or p[12] of thirteen.
    const float duration = Evaluate(calculate, p[next]);
    return HandOver<TweenerBezierController>(
        target, TweenerBezier::Move(target, duration, Bezier(start, first, second, end)), ease, onComplete);
}

#undef ZT_DEFINE_EXECUTER

// Adding a step takes a function above and a row here; the key is the exact, case-sensitive name a
// script uses. Sequence, Spawn, Repeat and CallFunc have no row because the parser builds their
// nodes itself.
void DefaultActionExecuter::RegisterDefaults(std::unordered_map<std::string, ActionExecuterDelegate>& executers) {
    const std::pair<const char*, ActionExecuterDelegate> table[] = {
        {"SendMessage", &SendMessageAction}, {"Delay", &DelayAction},         {"MoveTo", &MoveToAction},
        {"MoveBy", &MoveByAction},           {"MoveToX", &MoveToXAction},     {"MoveByX", &MoveByXAction},
        {"MoveToY", &MoveToYAction},         {"MoveByY", &MoveByYAction},     {"MoveToZ", &MoveToZAction},
        {"MoveByZ", &MoveByZAction},         {"RotateTo", &RotateToAction},   {"RotateBy", &RotateByAction},
        {"RotateToX", &RotateToXAction},     {"RotateByX", &RotateByXAction}, {"RotateToY", &RotateToYAction},
        {"RotateByY", &RotateByYAction},     {"RotateToZ", &RotateToZAction}, {"RotateByZ", &RotateByZAction},
        {"ScaleTo", &ScaleToAction},         {"ScaleBy", &ScaleByAction},     {"ScaleToX", &ScaleToXAction},
        {"ScaleByX", &ScaleByXAction},       {"ScaleToY", &ScaleToYAction},   {"ScaleByY", &ScaleByYAction},
        {"ScaleToZ", &ScaleToZAction},       {"ScaleByZ", &ScaleByZAction},   {"BezierTo", &BezierToAction},
    };
    // emplace leaves an entry that is already there, so a name registered before this call keeps
    // its executer.
    for (const auto& [name, executer] : table) executers.emplace(name, executer);
}

}  // namespace zt
