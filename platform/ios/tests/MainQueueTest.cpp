#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ios/GlobalQueue.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/Timer.h"
#include "platform/engine/StaticState.h"
#include "testing/ArmedResetHook.h"
#include "testing/FrameStepper.h"

namespace {

using zt::iOS::GlobalQueue;
using zt::iOS::MainQueue;
using zt::iOS::Timer;
using zt::testing::FrameStepper;

TEST(MainQueue, WorkQueuedWhileRunningWaitsForTheNextFrame) {
    FrameStepper frames;
    std::vector<std::string> ran;
    MainQueue::async([&] {
        ran.push_back("a");
        MainQueue::async([&] { ran.push_back("b"); });
    });
    frames.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    frames.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST(MainQueue, DelayedWorkRunsOnTheDrivenClockInDueOrder) {
    FrameStepper frames;
    std::vector<int> ran;
    MainQueue::asyncAfter(1.0, [&] { ran.push_back(2); });
    MainQueue::asyncAfter(0.5, [&] { ran.push_back(1); });
    MainQueue::asyncAfter(1.0, [&] { ran.push_back(3); });
    frames.Step(0.4f);
    EXPECT_TRUE(ran.empty());
    frames.Step(0.7f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainQueue::pendingCount(), 0u);
}

TEST(MainQueue, BackgroundWorkCompletesOnTheMainThreadThroughPumpUntil) {
    MainQueue::Attach();
    std::atomic<bool> done{false};
    std::thread::id ranOn;
    GlobalQueue::async([&] {
        MainQueue::async([&] {
            ranOn = std::this_thread::get_id();
            done = true;
        });
    });
    ASSERT_TRUE(MainQueue::PumpUntil([&] { return done.load(); }, 5.0));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(MainQueue::PumpUntil([] { return false; }, 0.01));
}

TEST(MainQueue, AThrowingItemIsLoggedAndTheRestStillRun) {
    FrameStepper frames;
    int ran = 0;
    MainQueue::async([] { throw std::runtime_error("boom"); });
    MainQueue::async([&] { ++ran; });
    frames.Step();
    EXPECT_EQ(ran, 1);
}

TEST(GlobalQueue, RunsInOrderOnOneWorker) {
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 5; ++i)
        GlobalQueue::async([&, i] {
            ran.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    ASSERT_TRUE(GlobalQueue::WaitIdle());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto id : threads) EXPECT_EQ(id, threads[0]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST(Once, RunsTheBlockOnceUntilReset) {
    zt::iOS::Once once;
    int runs = 0;
    once.Run([&] { ++runs; });
    once.Run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    once.Reset();
    once.Run([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST(Timer, RepeatsOnTheFrameLoopSkippingMissedFiresAndStopsWhenInvalidated) {
    FrameStepper frames;
    int fired = 0;
    auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { ++fired; });
    frames.Step(0.9f);
    EXPECT_EQ(fired, 0);
    frames.Step(0.2f);
    EXPECT_EQ(fired, 1);
    frames.Step(3.0f);  // a stall fires once, not three times
    EXPECT_EQ(fired, 2);
    timer->setFireDate(Timer::distantFuture);
    frames.Step(5.0f);
    EXPECT_EQ(fired, 2);
    timer->setFireDate(Timer::distantPast);
    frames.Step();
    EXPECT_EQ(fired, 3);
    timer->invalidate();
    frames.Step(2.0f);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, OneShotEndsAfterFiringAndMayInvalidateItselfInItsBlock) {
    FrameStepper frames;
    int oneShot = 0;
    int selfStopped = 0;
    auto once = Timer::scheduledTimer(0.5, false, [&](Timer&) { ++oneShot; });
    Timer::scheduledTimer(0.1, true, [&](Timer& t) {
        if (++selfStopped == 2) t.invalidate();
    });
    frames.StepFrames(30, 0.1f);
    EXPECT_EQ(oneShot, 1);
    EXPECT_FALSE(once->isValid());
    EXPECT_EQ(selfStopped, 2);
}

struct SharedGeneration {
    std::atomic<int> generation{0};
    void Reset() { generation = 0; }
};

TEST(GlobalQueue, AResetLetsTheRunningTaskFinishBeforeTheStateItUsesIsReset) {
    GlobalQueue::async([] {});
    ASSERT_TRUE(GlobalQueue::WaitIdle());
    // Made after the worker: reset hooks run newest first, so without the
    // worker's stop this state would be reset under the running task.
    auto& shared = zt::iOS::ProcessState<SharedGeneration>();
    shared.generation = 1;
    std::atomic<bool> started{false};
    std::atomic<bool> sawReset{false};
    GlobalQueue::async([&] {
        started = true;
        for (int i = 0; i < 20000000 && !sawReset; ++i)
            if (shared.generation.load(std::memory_order_relaxed) != 1) sawReset = true;
    });
    while (!started) std::this_thread::yield();
    engine::StaticState::ResetAll();
    EXPECT_FALSE(sawReset.load());
    EXPECT_EQ(shared.generation.load(), 0);
}

// Made at static initialisation, before the main queue's state: it runs
// after that state's hook has emptied the queue and dropped its pump (the
// test checks that order, since it meets nothing to refuse otherwise).
zt::testing::ArmedResetHook lateInTheReset;

// Work, delayed work or a timer asked for while the reset runs, after the
// main queue was emptied, would run in the next test, and a pump installed
// then would be dropped with the engine's pollers while counted installed,
// so nothing queued later would run by the frames. Both queues refuse work
// meanwhile and serve again after the reset.
TEST(MainQueue, WorkAskedForDuringAResetIsRefusedAndTheQueuesServeAfterIt) {
    FrameStepper frames;
    frames.Step();
    int stale = 0;
    bool globalTook = true;
    // Work of the ending test: the queue's own hook drops it before the armed one runs.
    MainQueue::async([&] { ++stale; });
    lateInTheReset.Arm([&] {
        EXPECT_EQ(MainQueue::pendingCount(), 0u) << "the armed hook ran before the main queue's own";
        MainQueue::async([&] { ++stale; });
        MainQueue::asyncAfter(0.0, [&] { ++stale; });
        Timer::scheduledTimer(0.0, false, [&](Timer&) { ++stale; });
        globalTook = GlobalQueue::async([&] { ++stale; });
    });
    engine::StaticState::ResetAll();
    ASSERT_FALSE(lateInTheReset.armed()) << "the hook did not run";
    EXPECT_FALSE(globalTook);
    EXPECT_EQ(MainQueue::pendingCount(), 0u);

    // Hooked in by the main thread, as a caller whose completion comes from
    // another thread does first; only a pump in the frame loop runs it then.
    MainQueue::Attach();
    std::atomic<int> ran{0};
    std::thread([&] { MainQueue::async([&] { ++ran; }); }).join();
    frames.Step();
    frames.Step();
    EXPECT_EQ(ran.load(), 1) << "no pump runs the main queue after the reset";
    EXPECT_TRUE(GlobalQueue::async([&] { ++ran; }));
    EXPECT_TRUE(GlobalQueue::WaitIdle());
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(stale, 0);
}

}  // namespace
