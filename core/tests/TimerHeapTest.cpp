/*
 * Tests a priority queue with removal by key, the two timer heaps and a countdown that uses them.
 * A timer gets a start delay, an interval and an action, and fires when a Tick moves its heap's
 * clock to the due time; an interval of 0 means once. The frame heap takes its time from the
 * engine's frames and the real heap from a stopwatch, and both count whole milliseconds. Their
 * state is static, so the tests need clocks at 0, no pending timers and ids starting from 1.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/FrameTimerHeap.h"
#include "core/KeyedPriorityQueue.h"
#include "core/RealTimerHeap.h"
#include "core/TimerBehaviour.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using zt::FrameTimerHeap;
using zt::RealTimerHeap;

using Queue = zt::KeyedPriorityQueue<int, std::shared_ptr<std::string>, int>;

// Every call makes a new object, so comparing two of these pointers tells entries apart by
// identity and not by text.
std::shared_ptr<std::string> S(const char* text) { return std::make_shared<std::string>(text); }

TEST(KeyedPriorityQueueTest, OrderRemovalByKeyAndHeadEvents) {
    Queue queue;
    int headChanges = 0;
    queue.headChanged += runtime::Delegate<void(Queue*, const Queue::HeadChangedArgs&)>(
        [&](Queue*, const Queue::HeadChangedArgs&) { ++headChanges; });
    // An empty queue answers null to all three calls and does not report a change of head.
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(queue.Remove(1), nullptr);
    EXPECT_EQ(headChanges, 0);

    std::vector<std::shared_ptr<std::string>> values;
    const int priorities[] = {50, 20, 80, 10, 70, 30, 90, 60, 40};
    // The index is the key, so key 7 has priority 60 and key 3 has priority 10. The lowest number
    // comes out first.
    for (int i = 0; i < 9; ++i) {
        values.push_back(S(std::to_string(priorities[i]).c_str()));
        queue.Enqueue(i, values.back(), priorities[i]);
    }
    EXPECT_EQ(headChanges, 3);  // 50, then 20, then 10 at the head
    EXPECT_EQ(*queue.Peek(), "10");

    EXPECT_EQ(queue.Remove(7), values[7]);  // deep in the heap
    EXPECT_EQ(queue.Remove(42), nullptr);
    EXPECT_EQ(queue.Remove(3), values[3]);  // the head
    EXPECT_EQ(*queue.Peek(), "20");
    std::vector<std::string> order;
    while (queue.Count() > 0) order.push_back(*queue.Dequeue());
    EXPECT_EQ(order, (std::vector<std::string>{"20", "30", "40", "50", "70", "80", "90"}));
}

TEST(KeyedPriorityQueueTest, EqualPrioritiesFollowTheHeapRules) {
    Queue queue;
    auto a = S("a"), b = S("b"), c = S("c");
    queue.Enqueue(1, a, 5);
    // The newest of several equal entries goes to the head, so c ends up before b and a. The
    // timers take over this order when they are due together.
    queue.Enqueue(2, b, 5);  // moves above the equal head
    EXPECT_EQ(queue.Peek(), b);
    queue.Enqueue(3, c, 5);
    EXPECT_EQ(queue.Peek(), c);
    EXPECT_EQ(queue.Dequeue(), c);
    EXPECT_EQ(queue.Count(), 2);
}

// Drives the heaps by hand: no time passes in a test unless it steps a frame or stalls.
class TimerHeapTest : public ::testing::Test {
protected:
    // One frame of `ms` milliseconds of game time.
    void Frame(float ms) {
        // The frame is stepped first because Tick adds the time of the current frame to the heap's
        // clock.
        frames.Step(ms / 1000.0f);
        FrameTimerHeap::Tick();
    }
    zt::testing::FrameStepper frames;
    std::vector<std::uint32_t> fired;
};

TEST_F(TimerHeapTest, DueTimesOfOneShotAndRepeatingTimers) {
    const auto record = runtime::Delegate<void(std::uint32_t)>([this](std::uint32_t t) { fired.push_back(t); });
    // With the clock at 0, a timer is due one millisecond after its start delay, which is why a
    // delay of 0 fires at 1.
    EXPECT_EQ(FrameTimerHeap::AddTimer<std::uint32_t>(0, 0, record, 0), 1u);        // due at 1
    EXPECT_EQ(FrameTimerHeap::AddTimer<std::uint32_t>(100, 100, record, 1), 2u);   // 101, 201, 301 ...
    frames.Step(0.0005f);
    FrameTimerHeap::Tick();
    EXPECT_TRUE(fired.empty());  // less than a millisecond: the clock did not move
    Frame(1.0f);
    EXPECT_EQ(fired, std::vector<std::uint32_t>{0});
    fired.clear();
    Frame(99.0f);  // clock 100
    EXPECT_TRUE(fired.empty());
    // A Tick that jumps over several due times fires the repeat once for each of them instead of
    // skipping any.
    Frame(250.0f);  // clock 350: due 101, 201, 301 all pass in one Tick
    EXPECT_EQ(fired, (std::vector<std::uint32_t>{1, 1, 1}));
    Frame(51.0f);  // 401
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(TimerHeapTest, FrameClockDropsTheFractionOfEachTick) {
    engine::Time::SetMaximumDeltaTime(1.0f);
    for (int i = 0; i < 60; ++i) Frame(1000.0f / 60.0f);
    // Each frame lasts 16.67 ms but adds only 16, so 60 frames reach 960 and not 1000. The heap's
    // clock runs behind game time.
    EXPECT_EQ(FrameTimerHeap::currentTick(), 60u * 16u);
}

TEST_F(TimerHeapTest, SimultaneousTimersAndDeletionFromAnAction) {
    int count = 0;
    for (int i = 0; i < 3; ++i) FrameTimerHeap::AddTimer(10, 0, zt::TimerData<>::Action([&] { ++count; }));
    std::uint32_t self = 0;
    int repeats = 0;
    // The id is known only after AddTimer returns, so the action captures the variable by
    // reference. Left alone, this timer would be due at 6, 11 and 16 and fire three times in the
    // 20 ms frame. Deleting it from its own action must also stop the repeat from being queued
    // again.
    self = FrameTimerHeap::AddTimer(5, 5, zt::TimerData<>::Action([&] {
                                        ++repeats;
                                        FrameTimerHeap::DelTimer(self);
                                    }));
    Frame(20.0f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(repeats, 1);
    Frame(50.0f);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(FrameTimerHeap::PendingCount(), 0);
    FrameTimerHeap::DelTimer(12345);  // not pending: nothing happens
}

TEST_F(TimerHeapTest, FreeListKeepsTenRecords) {
    int count = 0;
    for (int i = 0; i < 11; ++i) FrameTimerHeap::AddTimer(0, 0, zt::TimerData<>::Action([&] { ++count; }));
    Frame(5.0f);
    EXPECT_EQ(count, 11);
    // All eleven records come back in the Tick that fires them; the surplus one is dropped only by
    // the next Tick, which leaves ten.
    EXPECT_EQ(FrameTimerHeap::FreeTimerDataCount(), 11);
    Frame(5.0f);
    EXPECT_EQ(FrameTimerHeap::FreeTimerDataCount(), 10);

    // A reused record runs its new action.
    bool reused = false;
    FrameTimerHeap::AddTimer(0, 0, zt::TimerData<>::Action([&] { reused = true; }));
    // A new timer takes its record from the free list, so one of the ten is in use now.
    EXPECT_EQ(FrameTimerHeap::FreeTimerDataCount(), 9);
    Frame(5.0f);
    EXPECT_TRUE(reused);
}

TEST_F(TimerHeapTest, ActionFaultsAndReset) {
    auto record = std::make_shared<zt::TimerData<int>>();
    FrameTimerHeap::GetTimerData(*record, 0, 0);
    // A record that never got an action throws when it is run.
    EXPECT_THROW(record->DoAction(), runtime::NullReferenceException);
    // The record wants an action that takes an int. One without arguments is a different type
    // inside the std::any, so it is dropped without an error.
    record->SetAction(std::any(zt::TimerData<>::Action([] {})));  // another signature is not kept
    EXPECT_FALSE(record->GetAction().has_value());

    int later = 0;
    // The two timers are due at 1 and 4, both within the 10 ms frame. The exception leaves Tick
    // after the first one, with the second still pending.
    FrameTimerHeap::AddTimer(0, 0, zt::TimerData<>::Action([] { throw std::runtime_error("boom"); }));
    FrameTimerHeap::AddTimer(3, 0, zt::TimerData<>::Action([&] { ++later; }));
    frames.Step(0.01f);
    EXPECT_THROW(FrameTimerHeap::Tick(), std::runtime_error);
    EXPECT_EQ(later, 0);
    FrameTimerHeap::Tick();  // the rest fire next time
    EXPECT_EQ(later, 1);

    FrameTimerHeap::AddTimer(1000, 0, zt::TimerData<>::Action([&] { ++later; }));
    // Reset drops the pending timer, sets the clock back to 0 and starts the ids again from 1.
    FrameTimerHeap::Reset();
    EXPECT_EQ(FrameTimerHeap::currentTick(), 0u);
    EXPECT_EQ(FrameTimerHeap::PendingCount(), 0);
    EXPECT_EQ(FrameTimerHeap::AddTimer(0, 0, zt::TimerData<>::Action([] {})), 1u);
}

TEST_F(TimerHeapTest, RealHeapRunsOnTheStopwatch) {
    std::vector<int> order;
    // The one-shot is due at 51. The other timer is due at 21, fires at 30 with 2 + 3 = 5, and
    // with its interval of 30 is due again at 51.
    RealTimerHeap::AddTimer<int>(50, 0, zt::TimerData<int>::Action([&](int v) { order.push_back(v); }), 1);
    RealTimerHeap::AddTimer<int, int>(20, 30,
                                      zt::TimerData<int, int>::Action([&](int a, int b) { order.push_back(a + b); }), 2,
                                      3);
    // Ten seconds pass before the first Tick and must not count, or both timers would fire at
    // once.
    frames.Stall(10.0f);
    RealTimerHeap::Tick();  // starts the stopwatch, adds nothing
    EXPECT_EQ(RealTimerHeap::currentTick(), 0u);
    frames.Stall(0.0305f);
    RealTimerHeap::Tick();  // 30 whole ms
    EXPECT_EQ(RealTimerHeap::currentTick(), 30u);
    EXPECT_EQ(order, std::vector<int>{5});
    // Every Tick drops its own fraction: 30.5 and 21.5 add 30 and 21, which makes 51 and not 52.
    frames.Stall(0.0215f);
    RealTimerHeap::Tick();  // 51: the re-queued repeat moves above the equal one-shot
    EXPECT_EQ(order, (std::vector<int>{5, 5, 1}));
}

TEST_F(TimerHeapTest, CountdownBehaviour) {
    std::vector<std::uint32_t> ticks;
    int done = 0;
    zt::TimerBehaviour countdown;
    const auto onTick = zt::TimerBehaviour::TickAction([&](std::uint32_t n) { ticks.push_back(n); });
    const auto onDone = zt::TimerBehaviour::DoneAction([&] { ++done; });

    // A countdown from 0 is over at once: it calls the done action and queues no timer.
    EXPECT_TRUE(countdown.StartTimer(0, 10, onTick, onDone, 1));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(FrameTimerHeap::PendingCount(), 0);
    // A last argument of 2 is refused. Neither heap gets a timer, and the check on ticks further
    // down shows that no tick was reported either.
    EXPECT_FALSE(countdown.StartTimer(3, 10, onTick, onDone, 2));
    EXPECT_EQ(FrameTimerHeap::PendingCount() + RealTimerHeap::PendingCount(), 0);

    EXPECT_TRUE(countdown.StartTimer(3, 10, onTick, onDone, 1));
    EXPECT_EQ(ticks, std::vector<std::uint32_t>{2});  // the first tick at once
    // The five frames leave room for the ticks 1 and 0 and for the done action. The pending count
    // of 0 shows that the repeating timer was removed at the end.
    for (int i = 0; i < 5; ++i) Frame(11.0f);
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{2, 1, 0}));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(FrameTimerHeap::PendingCount(), 0);

    zt::TimerBehaviour stopped;
    stopped.StartTimer(5, 10, onTick, onDone, 1);
    stopped.ReleaseTimerData();
    for (int i = 0; i < 5; ++i) Frame(11.0f);
    // Three ticks come from the first countdown and one from the second, which reports its first
    // tick as it starts. Releasing the timer stops the rest.
    EXPECT_EQ(ticks.size(), 4u);
}

}  // namespace
