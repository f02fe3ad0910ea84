#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt::CoroutineTasks {

class TaskState;

using FinishedHandler = runtime::Delegate<void(bool stopped)>;

// Hosts every controlled coroutine on a persistent object of its own,
// created on first use.
class TaskManager : public engine::MonoBehaviour {
public:
    static constexpr const char* HostName = "CoroutineTaskManager";

    static TaskManager* singleton();
    // A finished handler that does nothing.
    static const FinishedHandler& emptyFinished();

    // A new state for the coroutine, not started.
    static std::shared_ptr<TaskState> CreateTask(engine::IEnumerator coroutine, FinishedHandler finished);
    // CreateTask(CoroutineFactory::GenerateCoroutine(steps), emptyFinished()); not started.
    static std::shared_ptr<TaskState> JSCreateTask(runtime::BoxArray steps);
    // A plain engine coroutine on the host.
    static engine::Coroutine StarCoroutine(engine::IEnumerator coroutine);
    // Stops everything running on the host; no finished handler is called.
    static void StopAllCoroutine();
};

// One controlled coroutine. Start runs it from the next frame on; while
// paused it waits frame by frame; after Stop it ends at its next step. The
// finished handler hears false when the coroutine ran out, true after Stop;
// an exception from the coroutine ends it without the handler.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState(engine::IEnumerator coroutine, FinishedHandler finished);

    void Start();
    void Stop();
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    bool Running() const { return running; }
    bool Paused() const { return paused; }

    FinishedHandler finished;
    engine::IEnumerator coroutine;
    bool running = false;
    bool paused = false;
    bool stopped = false;

private:
    static engine::IEnumerator CallWrapper(std::shared_ptr<TaskState> self);
};

// A handle over a TaskState, started at once unless asked otherwise.
class Task {
public:
    Task(engine::IEnumerator coroutine, FinishedHandler finished = {}, bool autoStart = true);

    void Start() { state->Start(); }
    void Stop() { state->Stop(); }
    void Pause() { state->Pause(); }
    void Unpause() { state->Unpause(); }
    bool Running() const { return state->Running(); }
    bool Paused() const { return state->Paused(); }

    std::shared_ptr<TaskState> state;
};

class ActionWrapParent {
public:
    virtual ~ActionWrapParent() = default;
    virtual void Run() {}
    virtual void CoroutineRun() {}
};

class CsActionWrap : public ActionWrapParent {
public:
    CsActionWrap() = default;
    explicit CsActionWrap(runtime::Delegate<void()> action) : action(std::move(action)) {}
    void Run() override;
    // Runs the action as a task of its own: after two frames.
    void CoroutineRun() override;

    runtime::Delegate<void()> action;
};

class ActionWrapActionParent {
public:
    virtual ~ActionWrapActionParent() = default;
    virtual void Run(const runtime::Box& /*argument*/) {}
};

class CsActionWrapAction : public ActionWrapActionParent {
public:
    CsActionWrapAction() = default;
    explicit CsActionWrapAction(runtime::Delegate<void(const runtime::Box&)> action) : action(std::move(action)) {}
    void Run(const runtime::Box& argument) override;

    runtime::Delegate<void(const runtime::Box&)> action;
};

class ActionGenerater {};

// Builds a coroutine from a list of steps, taken in order. A step is a box of:
// - std::string: when it parses as a number, that many seconds of game time,
//   then one frame; otherwise one frame;
// - float: that many seconds of game time, then one frame;
// - runtime::Delegate<void()> or std::function<void()>: called, then two frames;
// - std::shared_ptr<ActionWrapParent> or ActionWrapParent*: Run, then one
//   frame (a subclass pointer must be boxed as the base pointer);
// - an engine yield: WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
//   std::shared_ptr<engine::CustomYieldInstruction>, engine::Coroutine,
//   std::shared_ptr<engine::IEnumerator> or an engine::YieldValue: waited for;
// - anything else, null included: one frame.
// No steps at all: one frame.
class CoroutineFactory {
public:
    static engine::IEnumerator GenerateCoroutine(runtime::BoxArray steps);
};

}  // namespace zt::CoroutineTasks
