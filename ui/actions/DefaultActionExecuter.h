#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/actions/ActionExecuterDelegate.h"
#include "ui/tween/TweenerBase.h"

namespace zt {

// The steps every player knows: moves, rotations and scalings of the
// target's transform (whole or one axis, to a value or by an amount), a
// Bezier path, a delay and a message to the object. Parameters are formulas
// evaluated when the step starts; a wrong count is logged and the step
// completes at once.
class DefaultActionExecuter {
public:
    using Parameters = std::vector<std::string>;
#define ZT_ACTION_EXECUTER(Name)                                                                              \
    static ExecuterHandle Name(engine::GameObject* target, const Parameters& parameters, Ease ease, \
                               const CalculateDelegate& calculate, const ActionCompletion& onComplete)
    ZT_ACTION_EXECUTER(SendMessageAction);
    ZT_ACTION_EXECUTER(DelayAction);
    ZT_ACTION_EXECUTER(MoveToAction);
    ZT_ACTION_EXECUTER(MoveByAction);
    ZT_ACTION_EXECUTER(MoveToXAction);
    ZT_ACTION_EXECUTER(MoveByXAction);
    ZT_ACTION_EXECUTER(MoveToYAction);
    ZT_ACTION_EXECUTER(MoveByYAction);
    ZT_ACTION_EXECUTER(MoveToZAction);
    ZT_ACTION_EXECUTER(MoveByZAction);
    ZT_ACTION_EXECUTER(RotateToAction);
    ZT_ACTION_EXECUTER(RotateByAction);
    ZT_ACTION_EXECUTER(RotateToXAction);
    ZT_ACTION_EXECUTER(RotateByXAction);
    ZT_ACTION_EXECUTER(RotateToYAction);
    ZT_ACTION_EXECUTER(RotateByYAction);
    ZT_ACTION_EXECUTER(RotateToZAction);
    ZT_ACTION_EXECUTER(RotateByZAction);
    ZT_ACTION_EXECUTER(ScaleToAction);
    ZT_ACTION_EXECUTER(ScaleByAction);
    ZT_ACTION_EXECUTER(ScaleToXAction);
    ZT_ACTION_EXECUTER(ScaleByXAction);
    ZT_ACTION_EXECUTER(ScaleToYAction);
    ZT_ACTION_EXECUTER(ScaleByYAction);
    ZT_ACTION_EXECUTER(ScaleToZAction);
    ZT_ACTION_EXECUTER(ScaleByZAction);
    ZT_ACTION_EXECUTER(BezierToAction);
#undef ZT_ACTION_EXECUTER

    // The 27 under their action names (SendMessage, Delay, MoveTo, MoveBy,
    // MoveToX ... ScaleByZ, BezierTo).
    static void RegisterDefaults(std::unordered_map<std::string, ActionExecuterDelegate>& executers);

    // What every tween step ends with: the finish list emptied, then either
    // the step completed at once (the tweener already stopped: no duration)
    // or the ease set, one pass, the completion as finish callback, and the
    // kind's controller handed back (added to the target when missing).
    template <class Controller>
    static ExecuterHandle HandOver(engine::GameObject* target, TweenerBase* tweener, Ease ease,
                                   const ActionCompletion& onComplete) {
        if (!Arm(tweener, ease, onComplete)) return nullptr;
        auto* controller = target->GetComponent<Controller>();
        if (!controller) controller = target->AddComponent<Controller>();
        return BorrowHandle(controller);
    }

    // The finish list emptied; then false with the step completed when the
    // tweener already stopped, else one eased pass whose end completes it.
    static bool Arm(TweenerBase* tweener, Ease ease, const ActionCompletion& onComplete);

    // Cuts short the running tween of each kind whose controller the target
    // carries (its step completes).
    template <class... Controllers>
    static void StopCurrent(engine::GameObject* target) {
        (StopOne<Controllers>(target), ...);
    }

    // A step with the wrong parameters: logged, completed at once.
    static ExecuterHandle Reject(std::string_view error, const ActionCompletion& onComplete);
    static float Evaluate(const CalculateDelegate& calculate, const std::string& formula) {
        return static_cast<float>(calculate(formula));
    }

private:
    template <class Controller>
    static void StopOne(engine::GameObject* target) {
        if (auto* controller = target->GetComponent<Controller>()) controller->StopCurrent();
    }
};

}  // namespace zt
