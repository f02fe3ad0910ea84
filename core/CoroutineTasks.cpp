/*
 * Runs coroutines that can be paused and stopped, and builds coroutines from lists of steps.
 * CreateTask puts a coroutine and its finished handler into a TaskState; Start gives the host a
 * wrapper that advances the inner coroutine step by step. Stop, Pause and Unpause only set flags,
 * which the wrapper reads when it next resumes, so none of them interrupts a wait already handed
 * to the engine.
 */
#include "core/CoroutineTasks.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Number.h"

namespace zt::CoroutineTasks {

namespace {

engine::Ref<TaskManager>& Host() {
    static engine::Ref<TaskManager> host;
    return host;
}

// A step that the engine itself waits for, or nothing.
engine::YieldValue EngineYield(const runtime::Box& step) {
    using namespace engine;
    if (auto* v = step.Get<YieldValue>()) return *v;
    if (auto* v = step.Get<WaitForSeconds>()) return *v;
    if (auto* v = step.Get<WaitForSecondsRealtime>()) return *v;
    if (auto* v = step.Get<WaitForEndOfFrame>()) return *v;
    if (auto* v = step.Get<std::shared_ptr<CustomYieldInstruction>>()) return *v;
    if (auto* v = step.Get<Coroutine>()) return *v;
    if (auto* v = step.Get<std::shared_ptr<IEnumerator>>()) return *v;
    // The empty value stands for a plain one-frame wait.
    return std::monostate{};
}

ActionWrapParent* WrappedAction(const runtime::Box& step) {
    if (auto* shared = step.Get<std::shared_ptr<ActionWrapParent>>()) return shared->get();
    if (auto* raw = step.Get<ActionWrapParent*>()) return *raw;
    return nullptr;
}

}  // namespace

// ---- TaskManager --------------------------------------------------------------

TaskManager* TaskManager::singleton() {
    auto& host = Host();
    // The Ref also tests empty after the engine has destroyed the host, and a new one is then
    // made.
    if (!host) {
        auto* go = engine::GameObject::Create(HostName);
        engine::Object::DontDestroyOnLoad(go);
        host = go->AddComponent<TaskManager>();
    }
    return host.get();
}

const FinishedHandler& TaskManager::emptyFinished() {
    static const FinishedHandler handler = [](bool) {};
    return handler;
}

std::shared_ptr<TaskState> TaskManager::CreateTask(engine::IEnumerator coroutine, FinishedHandler finished) {
    // Called for its side effect: the host exists before the task is started.
    singleton();
    return std::make_shared<TaskState>(std::move(coroutine), std::move(finished));
}

std::shared_ptr<TaskState> TaskManager::JSCreateTask(runtime::BoxArray steps) {
    return CreateTask(CoroutineFactory::GenerateCoroutine(std::move(steps)), emptyFinished());
}

engine::Coroutine TaskManager::StarCoroutine(engine::IEnumerator coroutine) {
    return singleton()->StartCoroutine(std::move(coroutine));
}

void TaskManager::StopAllCoroutine() { singleton()->StopAllCoroutines(); }

// ---- TaskState ----------------------------------------------------------------

TaskState::TaskState(engine::IEnumerator coroutine, FinishedHandler finished)
    : finished(std::move(finished)), coroutine(std::move(coroutine)) {}

void TaskState::Start() {
    running = true;
    // The wrapper holds a shared pointer to the state, so a running task outlives a dropped
    // handle. The state itself must be owned by a shared_ptr, as CreateTask arranges, or
    // shared_from_this throws.
    TaskManager::singleton()->StartCoroutine(CallWrapper(shared_from_this()));
}

void TaskState::Stop() {
    // Kept apart from running, which also turns false when the coroutine runs out: this flag is
    // what tells the handler the two endings apart.
    stopped = true;
    running = false;
}

engine::IEnumerator TaskState::CallWrapper(std::shared_ptr<TaskState> self) {
    // The wrapped coroutine does not begin in the frame of Start.
    co_yield nullptr;
    // Tested before the inner coroutine's first step, so a Stop in the frame of Start ends the
    // task without running any of it.
    while (self->running) {
        if (self->paused) {
            co_yield nullptr;
        } else if (self->coroutine.IsValid() && self->coroutine.MoveNext()) {
            // Passes the inner coroutine's own yield on to the engine: if it yields a two-second
            // wait, the wrapper resumes after two seconds.
            co_yield self->coroutine.TakeCurrent();
        } else {
            self->running = false;
        }
    }
    if (!self->finished.IsEmpty()) self->finished(self->stopped);
}

// ---- Task and the action wraps ----------------------------------------------

Task::Task(engine::IEnumerator coroutine, FinishedHandler finished, bool autoStart)
    : state(TaskManager::CreateTask(std::move(coroutine), std::move(finished))) {
    if (autoStart) state->Start();
}

void CsActionWrap::Run() {
    if (!action.IsEmpty()) action();
}

void CsActionWrap::CoroutineRun() {
    if (action.IsEmpty()) return;
    TaskManager::CreateTask(CoroutineFactory::GenerateCoroutine({runtime::Box(action)}), TaskManager::emptyFinished())
        ->Start();
}

void CsActionWrapAction::Run(const runtime::Box& argument) {
    if (!action.IsEmpty()) action(argument);
}

// ---- CoroutineFactory -----------------------------------------------------------

engine::IEnumerator CoroutineFactory::GenerateCoroutine(runtime::BoxArray steps) {
    if (steps.empty()) {
        co_yield nullptr;
        co_return;
    }
    // The steps are a by-value parameter kept in the coroutine frame, so these references stay
    // valid across the yields.
    for (const runtime::Box& step : steps) {
        if (const std::string* text = step.Get<std::string>()) {
            float seconds = 0.0f;
            // No continue here: "1.5" waits 1.5 seconds and then reaches the last yield for one
            // more frame, while "abc" goes straight to that yield.
            if (runtime::Single::TryParse(*text, seconds)) co_yield engine::WaitForSeconds{seconds};
        }
        if (const float* seconds = step.Get<float>()) co_yield engine::WaitForSeconds{*seconds};
        if (const auto* action = step.Get<runtime::Delegate<void()>>()) {
            if (!action->IsEmpty()) (*action)();
            co_yield nullptr;
        } else if (const auto* function = step.Get<std::function<void()>>()) {
            if (*function) (*function)();
            co_yield nullptr;
        }
        if (ActionWrapParent* wrap = WrappedAction(step)) {
            wrap->Run();
            co_yield nullptr;
            // Skips the last yield, so a wrap costs one frame where a delegate or function, which
            // falls through to it, costs two.
            continue;
        }
        // Whatever the step is, the engine gets it: a wait is waited for, the
        // rest costs one frame.
        co_yield EngineYield(step);
    }
}

}  // namespace zt::CoroutineTasks
