#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EaseFunctions.h"
#include "ui/actions/IActionExecuter.h"

namespace engine {
class GameObject;
}

namespace zt {

// Evaluates one parameter text as a formula over the player's variables.
using CalculateDelegate = std::function<double(const std::string&)>;
// Called exactly once, when a step (or a whole node) has finished.
using ActionCompletion = std::function<void()>;

// Starts the step a generic action names on the target: its parameter texts,
// the script's ease, the evaluator and the completion. Returns the handle of
// a step that goes on running, or null when it completed (or never started).
using ActionExecuterDelegate = std::function<ExecuterHandle(
    engine::GameObject* target, const std::vector<std::string>& parameters, Ease ease,
    const CalculateDelegate& calculate, const ActionCompletion& onComplete)>;

}  // namespace zt
