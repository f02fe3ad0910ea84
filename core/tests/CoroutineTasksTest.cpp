/*
 * Checks on which frame coroutine tasks start, wait, pause, stop and end, and what each kind of
 * generated step costs. The small coroutines write marks with the frame number into a shared
 * trace, and the finished handler records its call the same way, so expectations read like "b@2".
 * Time moves only through Step(), by 1/8 s per frame. A Task or task state begins on the frame
 * after its start, while StarCoroutine runs the first step at once, and the expected frames depend
 * on that difference.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoroutineTasks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using engine::IEnumerator;
using engine::Time;
using namespace zt::CoroutineTasks;

// Frames of 1/8 s keep game time exact in binary.
constexpr float kFrame = 0.125f;

// Global because the coroutines below are free functions; SetUp empties it so that marks do not
// carry over between tests.
std::vector<std::string> trace;

void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }

IEnumerator TwoSteps() {
    Mark("a");
    co_yield nullptr;
    Mark("b");
}

IEnumerator WaitThenMark(float seconds) {
    Mark("wait");
    co_yield engine::WaitForSeconds{seconds};
    Mark("after");
}

IEnumerator Throws() {
    // The yield lets the task run one step normally, so the exception comes out of a later one.
    co_yield nullptr;
    throw std::runtime_error("task body failed");
}

class CoroutineTasksTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    // The flag tells a task that was stopped from one that ran to its end.
    FinishedHandler RecordFinished() {
        return [this](bool stopped) { finished.push_back(std::string(stopped ? "stopped" : "done") + "@" +
                                                         std::to_string(Time::frameCount())); };
    }
    void Step(int count = 1) { frames.StepFrames(count, kFrame); }

    zt::testing::FrameStepper frames;
    std::vector<std::string> finished;
};

TEST_F(CoroutineTasksTest, TaskBeginsTheFrameAfterStartAndReportsItsEnd) {
    Task task(TwoSteps(), RecordFinished());
    // The task counts as running from construction, although its body has not been entered yet.
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(trace, std::vector<std::string>{"a@1"});
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@2"}));
    EXPECT_EQ(finished, std::vector<std::string>{"done@2"});
    EXPECT_FALSE(task.Running());
    // Extra frames show that the end is reported once and not again on each later frame.
    Step(3);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CoroutineTasksTest, StateIsCreatedNotStartedOnAPersistentHost) {
    auto state = TaskManager::CreateTask(TwoSteps(), RecordFinished());
    TaskManager* host = TaskManager::singleton();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), TaskManager::HostName);
    EXPECT_EQ(TaskManager::singleton(), host);
    Step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(state->Running());
    state->Start();
    Step(2);
    // Three frames passed before Start, so the two steps run on frames 4 and 5.
    EXPECT_EQ(finished, std::vector<std::string>{"done@5"});
}

TEST_F(CoroutineTasksTest, PauseDuringAWaitKeepsTheTaskAndUnpauseContinuesIt) {
    Task task(WaitThenMark(0.5f), RecordFinished());
    Step();  // frame 1: the wait begins
    task.Pause();
    EXPECT_TRUE(task.Paused());
    // The wait from time 0.125 would be over at 0.625, on frame 5. By frame 13 the task is long
    // due but held by the pause, so it goes on in the first frame after Unpause, frame 14.
    Step(12);  // well past the wait
    EXPECT_EQ(trace, std::vector<std::string>{"wait@1"});
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(finished.empty());
    task.Unpause();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"wait@1", "after@14"}));
    EXPECT_EQ(finished, std::vector<std::string>{"done@14"});
}

TEST_F(CoroutineTasksTest, StopTakesEffectAtTheNextStepAfterTheWait) {
    Task task(WaitThenMark(2.0f), RecordFinished());
    Step();  // frame 1, time 0.125: waits until 2.125
    task.Stop();
    EXPECT_FALSE(task.Running());
    Step(15);  // frame 16, time 2.0
    EXPECT_TRUE(finished.empty());
    Step();  // frame 17, time 2.125: the wrapper's next step
    EXPECT_EQ(finished, std::vector<std::string>{"stopped@17"});
    // The body is not resumed after a stop, so its second mark never appears even though the wait
    // has run out.
    EXPECT_EQ(trace, std::vector<std::string>{"wait@1"});
}

TEST_F(CoroutineTasksTest, ExceptionEndsTheTaskWithoutFinishedAndIsLogged) {
    std::vector<engine::LogType> logged;
    engine::Application::logMessageReceived += [&](const std::string&, const std::string&, engine::LogType type) {
        logged.push_back(type);
    };
    // The console is silenced because the exception is expected; the log event still fires and is
    // what the test counts.
    engine::Debug::SetConsoleEnabled(false);
    Task task(Throws(), RecordFinished());
    Step(4);
    engine::Debug::SetConsoleEnabled(true);
    // A handler that cleans up after the task cannot rely on being called: an exception ends the
    // task without it.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(logged, std::vector<engine::LogType>{engine::LogType::Exception});
}

TEST_F(CoroutineTasksTest, StopAllCoroutineEndsTasksWithoutTheirFinishedHandlers) {
    Task task(WaitThenMark(0.25f), RecordFinished());
    TaskManager::StarCoroutine(WaitThenMark(0.25f));
    Step();
    TaskManager::StopAllCoroutine();
    Step(6);
    EXPECT_TRUE(finished.empty());
    // The plain coroutine was started second but marks first, on frame 0, because it runs its
    // first step at once. Six more frames cover 0.75 s, well past both waits of 0.25 s, and
    // neither body goes on.
    EXPECT_EQ(trace, (std::vector<std::string>{"wait@0", "wait@1"}));
}

// ---- steps -------------------------------------------------------------------------

IEnumerator TwoFrames() {
    co_yield nullptr;
    co_yield nullptr;
}

// The step is held as a factory, so its box is made inside the running test and not when the cases
// are registered.
struct StepCase {
    const char* name;
    std::function<runtime::Box()> step;
    int markerFrame;  // the frame in which the step after it runs
};

class GeneratedStepTest : public CoroutineTasksTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GeneratedStepTest, StepCostsItsFrames) {
    int markerFrame = -1;
    // A second step that notes the frame it runs in; the steps run in order, so that frame is the
    // cost of the step before it.
    runtime::BoxArray steps{GetParam().step(), runtime::Box(runtime::Delegate<void()>(
                                                   [&] { markerFrame = Time::frameCount(); }))};
    TaskManager::StarCoroutine(CoroutineFactory::GenerateCoroutine(std::move(steps)));
    // The limit of 20 frames turns a step that never ends into a failed comparison with -1 instead
    // of an endless loop.
    for (int i = 0; i < 20 && markerFrame < 0; ++i) Step();
    EXPECT_EQ(markerFrame, GetParam().markerFrame);
}

// The coroutine starts on frame 0. A wait of 0.25 s takes two frames, and giving it as text or as
// a float adds one more, hence 3 against 2 for the wait instruction. A plain action costs two
// frames. Text that is no number, an int, a wrapped action and null cost one.
INSTANTIATE_TEST_SUITE_P(
    CoroutineFactory, GeneratedStepTest,
    ::testing::Values(
        StepCase{"NumberText", [] { return runtime::Box(std::string("0.25")); }, 3},
        StepCase{"OtherText", [] { return runtime::Box(std::string("soon")); }, 1},
        StepCase{"Float", [] { return runtime::Box(0.25f); }, 3},
        StepCase{"IntIsNotANumberStep", [] { return runtime::Box(5); }, 1},
        StepCase{"Action", [] { return runtime::Box(runtime::Delegate<void()>([] {})); }, 2},
        StepCase{"Function", [] { return runtime::Box(std::function<void()>([] {})); }, 2},
        StepCase{"WrappedAction",
                 [] { return runtime::Box(std::shared_ptr<ActionWrapParent>(std::make_shared<CsActionWrap>())); }, 1},
        StepCase{"WaitInstruction", [] { return runtime::Box(engine::WaitForSeconds{0.25f}); }, 2},
        StepCase{"NestedEnumerator",
                 [] { return runtime::Box(std::make_shared<IEnumerator>(TwoFrames())); }, 2},
        StepCase{"Null", [] { return runtime::Box(); }, 1}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(CoroutineTasksTest, TextActionAndWaitRunInTheirOrder) {
    int actionFrame = -1;
    runtime::BoxArray steps{runtime::Box(std::string("0.5")),
                            runtime::Box(runtime::Delegate<void()>([&] { actionFrame = Time::frameCount(); })),
                            runtime::Box(engine::WaitForSeconds{1.0f})};
    engine::Coroutine routine = TaskManager::StarCoroutine(CoroutineFactory::GenerateCoroutine(std::move(steps)));
    Step(4);  // time 0.5: the wait is over, one frame for the text itself
    EXPECT_EQ(actionFrame, -1);
    Step();
    EXPECT_EQ(actionFrame, 5);
    // The action ran on frame 5 and costs two frames, so the wait starts on frame 7 and ends on
    // frame 15; this stops at frame 14, one short.
    Step(9);  // two frames for the action; the wait from time 0.875 lasts until 1.875
    EXPECT_FALSE(routine.IsFinished());
    Step();
    EXPECT_TRUE(routine.IsFinished());
}

TEST_F(CoroutineTasksTest, EmptyStepListYieldsOnceAndEnds) {
    // Even with no steps the coroutine yields once, so a caller never sees it finished within the
    // call that started it.
    engine::Coroutine routine = TaskManager::StarCoroutine(CoroutineFactory::GenerateCoroutine({}));
    EXPECT_FALSE(routine.IsFinished());
    Step();
    EXPECT_TRUE(routine.IsFinished());
}

TEST_F(CoroutineTasksTest, WrappedActionRunsAsItsOwnTask) {
    int calls = 0;
    CsActionWrap wrap([&] { ++calls; });
    wrap.Run();
    EXPECT_EQ(calls, 1);
    wrap.CoroutineRun();
    // Run calls the action at once, whereas CoroutineRun only starts a task, whose body waits for
    // the next frame.
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
    Step(5);
    EXPECT_EQ(calls, 2);

    // A wrap without an action can be run either way and does nothing.
    CsActionWrap empty;
    EXPECT_NO_THROW(empty.Run());
    EXPECT_NO_THROW(empty.CoroutineRun());

    runtime::Box received;
    CsActionWrapAction withArgument([&](const runtime::Box& argument) { received = argument; });
    // The argument travels boxed and the receiver has to unbox it with the matching type.
    withArgument.Run(runtime::Box(42));
    EXPECT_EQ(received.As<int>(), 42);
}

TEST_F(CoroutineTasksTest, ScriptTaskRunsItsStepsWhenStarted) {
    int calls = 0;
    auto state = TaskManager::JSCreateTask({runtime::Box(runtime::Delegate<void()>([&] { ++calls; }))});
    // This frame passes before Start to show that creating the script task does not run its steps.
    Step();
    EXPECT_EQ(calls, 0);
    state->Start();
    Step();
    EXPECT_EQ(calls, 1);
    Step(4);
    // The action still costs its frames after it has run, so the end is checked a few frames
    // later.
    EXPECT_FALSE(state->Running());
}

}  // namespace
