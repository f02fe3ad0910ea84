/*
 * Drives vp_Timer through simulated frames and checks when callbacks run, how timers end and how
 * many stay pending. The stepper advances game time, due timers fire when the frame poller calls
 * Update, and a Listener records each call for comparison afterwards. Pending timers live in
 * static state, not in the fixture, so ActiveCount covers the timers of every listener at once.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/timer/vp_Timer.h"
#include "testing/FrameStepper.h"

namespace {

using zt::vp_Timer;

// Records the calls it receives. timeout(), tick() and end() build a new delegate each time, and
// cancelling still works because delegates of the same object and method compare equal. They are
// bound to this object's address, so a listener has to stay in place while its timers are pending.
class Listener {
public:
    void OnTimeout() { times.push_back(engine::Time::time()); }
    // Elapsed time counts from the scheduling call, not from the previous tick: a one-second timer
    // reports about 0, 1, 2.
    void OnTick(float elapsed) { ticks.push_back(elapsed); }
    void OnEnd() { ends.push_back(engine::Time::time()); }
    vp_Timer::Callback timeout() { return ZT_DELEGATE(this, &Listener::OnTimeout); }
    vp_Timer::TickCallback tick() { return ZT_DELEGATE(this, &Listener::OnTick); }
    vp_Timer::Callback end() { return ZT_DELEGATE(this, &Listener::OnEnd); }

    std::vector<float> times, ticks, ends;
};

class vp_TimerTest : public ::testing::Test {
protected:
    // Tenths of a second, so grid times land on frames exactly.
    void Run(float seconds) { frames.Run(seconds, 0.1f); }

    zt::testing::FrameStepper frames;
    Listener listener;
};

TEST_F(vp_TimerTest, DelayedAndRepeatingCalls) {
    // Moves the clock off zero, so the 2-second delay is due at 2.1 and a timer that ignored its
    // start time would show.
    frames.Step(0.1f);  // game time 0.1
    vp_Timer::In(2.0f, listener.timeout());
    Run(1.85f);
    EXPECT_TRUE(listener.times.empty());
    Run(0.3f);
    ASSERT_EQ(listener.times.size(), 1u);
    EXPECT_NEAR(listener.times[0], 2.1f, 1e-4f);
    Run(5.0f);
    EXPECT_EQ(listener.times.size(), 1u);
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);

    Listener counted;
    // No interval is given, so the delay of 1 second also serves as the spacing of the three
    // calls.
    vp_Timer::In(1.0f, counted.timeout(), 3);
    Run(10.0f);
    ASSERT_EQ(counted.times.size(), 3u);
    EXPECT_NEAR(counted.times[1] - counted.times[0], 1.0f, 1e-4f);

    Listener endless;
    // Zero iterations means repeating without end; the first call waits 0.5 and the later ones
    // follow every 2 seconds.
    vp_Timer::In(0.5f, endless.timeout(), 0, 2.0f);
    Run(10.05f);
    EXPECT_EQ(endless.times.size(), 5u);  // 0.5, 2.5, 4.5, 6.5, 8.5
    vp_Timer::Cancel(endless.timeout());
    Run(5.0f);
    EXPECT_EQ(endless.times.size(), 5u);
}

TEST_F(vp_TimerTest, FollowsGameTimeNotRealTime) {
    vp_Timer::In(1.0f, listener.timeout());
    // At half speed 1.9 seconds of frames move game time by only 0.95, short of the delay; the
    // next 0.1 brings it to 1.0.
    engine::Time::SetTimeScale(0.5f);
    Run(1.9f);
    EXPECT_TRUE(listener.times.empty());
    Run(0.1f);
    EXPECT_EQ(listener.times.size(), 1u);
    // The time scale is static, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(vp_TimerTest, CancelByCallbackTakesTheMostRecentPendingOne) {
    vp_Timer::In(1.0f, listener.timeout());
    vp_Timer::In(3.0f, listener.timeout());
    // Matching timers are searched from newest to oldest and the search stops at the first hit,
    // leaving the 1-second timer to fire.
    vp_Timer::Cancel(listener.timeout());  // the 3-second one
    Run(5.0f);
    ASSERT_EQ(listener.times.size(), 1u);
    EXPECT_NEAR(listener.times[0], 1.0f, 0.11f);

    Listener other;
    vp_Timer::In(1.0f, other.timeout());
    vp_Timer::In(2.0f, other.timeout());
    vp_Timer::In(1.0f, listener.timeout());
    vp_Timer::CancelAll(other.timeout());
    Run(3.0f);
    EXPECT_TRUE(other.times.empty());
    EXPECT_EQ(listener.times.size(), 2u);

    vp_Timer::Cancel(other.timeout());  // nothing pending: no effect
    // An empty callback returns before the lookup.
    vp_Timer::Cancel(vp_Timer::Callback());
}

TEST_F(vp_TimerTest, HandlesCancelAndAreReplacedOnReuse) {
    vp_Timer::Handle handle;
    EXPECT_FALSE(handle.Active());
    vp_Timer::In(1.0f, listener.timeout(), &handle);
    EXPECT_TRUE(handle.Active());
    EXPECT_NEAR(handle.TimeUntilNextIteration(), 1.0f, 1e-4f);

    Listener second;
    // Attaching a handle first cancels the timer it holds, so the listener is never called
    // although its timer was due earlier.
    vp_Timer::In(1.5f, second.timeout(), &handle);  // gives up the first timer
    Run(3.0f);
    EXPECT_TRUE(listener.times.empty());
    EXPECT_EQ(second.times.size(), 1u);
    // Ending a timer clears its id, which then no longer matches the one kept in the handle; the
    // handle needs no reset of its own.
    EXPECT_FALSE(handle.Active());

    vp_Timer::In(1.0f, listener.timeout(), 0, &handle);
    Run(2.05f);
    handle.Cancel();
    EXPECT_FALSE(handle.Active());
    // Inactive handles report 0, but so does a running endless timer, so only Active() tells the
    // two apart.
    EXPECT_EQ(handle.IterationsLeft(), 0);
    Run(3.0f);
    EXPECT_EQ(listener.times.size(), 2u);
}

TEST_F(vp_TimerTest, CountdownForADurationWithFinalCallback) {
    // A 3-second countdown ticking each second from now: ticks at 0, 1, 2, 3,
    // then the final callback in place of the tick at 4.
    vp_Timer::In(0.0f, listener.tick(), 1.0f, 3.0f, listener.end());
    Run(10.0f);
    // The duration test is strict, so the tick at 3 still runs. At 4 the timer is ended first and
    // the final callback replaces the tick.
    ASSERT_EQ(listener.ticks.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(listener.ticks[i], static_cast<float>(i) + 0.1f, 0.11f);
    ASSERT_EQ(listener.ends.size(), 1u);
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);

    // Stopped by cancelling its tick callback.
    Listener stopped;
    vp_Timer::In(0.0f, stopped.tick(), 1.0f, 3.0f, stopped.end());
    Run(1.5f);
    vp_Timer::Cancel(stopped.tick());
    Run(5.0f);
    EXPECT_EQ(stopped.ticks.size(), 2u);
    // Cancelling ends a timer without running its final callback.
    EXPECT_TRUE(stopped.ends.empty());
}

TEST_F(vp_TimerTest, FadeStyleTicksEveryTenthForThreeSeconds) {
    vp_Timer::In(0.0f, listener.tick(), 0.1f, 3.0f, listener.end());
    Run(4.0f);
    // Offsets 0.0 to 3.0 in tenths make 31 ticks; the interval equals the frame length, so
    // rounding may shift the count by one.
    EXPECT_NEAR(static_cast<double>(listener.ticks.size()), 31.0, 1.0);
    EXPECT_LE(listener.ticks.back(), 3.1f);
    EXPECT_EQ(listener.ends.size(), 1u);
}

TEST_F(vp_TimerTest, DurationWithoutFinalCallbackEndsNothing) {
    vp_Timer::In(0.0f, listener.tick(), 1.0f, 2.0f);
    Run(6.0f);
    // A duration is only tested when there is a final callback to run. Without one the 2 seconds
    // have no effect and the timer keeps ticking.
    EXPECT_GE(listener.ticks.size(), 6u);
    EXPECT_EQ(vp_Timer::ActiveCount(), 1);
}

TEST_F(vp_TimerTest, CountedTicksThenFinal) {
    // After the third tick the timer stays pending for one more interval, so ticks at 0, 1 and 2
    // are followed by the end at 3.
    vp_Timer::In(0.0f, listener.tick(), listener.end(), 3, 1.0f);
    Run(10.0f);
    EXPECT_EQ(listener.ticks.size(), 3u);
    ASSERT_EQ(listener.ends.size(), 1u);
    EXPECT_NEAR(listener.ends[0], 3.1f, 0.11f);  // one interval after the last tick
}

TEST_F(vp_TimerTest, NoDriftAndNoBurstsAfterAStall) {
    // Due times are computed from the start time and the firing number, not from the previous
    // firing, so frame delays do not add up.
    vp_Timer::In(0.0f, listener.tick(), 1.0f, 100.0f);
    frames.Run(10.0f, 1.0f / 30.0f);
    // At 30 frames per second the grid keeps every tick within one frame of its time.
    for (size_t i = 0; i < listener.ticks.size(); ++i)
        EXPECT_NEAR(listener.ticks[i], static_cast<float>(i), 1.0f / 30.0f + 1e-3f) << i;

    const size_t before = listener.ticks.size();
    // The cap is raised so the 5-second step is not shortened. Grid times passed during that step
    // are skipped, not caught up.
    engine::Time::SetMaximumDeltaTime(10.0f);
    frames.Step(5.0f);  // one long frame fires once
    EXPECT_EQ(listener.ticks.size(), before + 1);
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
}

TEST_F(vp_TimerTest, EdgeArgumentsAndFaults) {
    // A negative delay is clamped to 0, so even a 0.01-second frame is enough.
    vp_Timer::In(-5.0f, listener.timeout());  // fires at the first poll
    frames.Step(0.01f);
    EXPECT_EQ(listener.times.size(), 1u);

    std::vector<std::string> errors;
    auto onLog = runtime::Delegate<void(const std::string&, const std::string&, engine::LogType)>(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log && type != engine::LogType::Warning) errors.push_back(text);
        });
    // The handler writes to the local errors vector, so it must be removed before this function
    // returns.
    engine::Application::logMessageReceived += onLog;
    vp_Timer::Handle handle;
    // With no callback nothing is scheduled: one error is logged and the handle is left untouched.
    vp_Timer::In(1.0f, vp_Timer::Callback(), &handle);
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(errors.size(), 1u);

    // A throwing callback is logged; the other timers still run.
    int calls = 0;
    vp_Timer::In(0.0f, vp_Timer::Callback([] { throw std::runtime_error("boom"); }));
    vp_Timer::In(0.0f, vp_Timer::Callback([&] { ++calls; }));
    frames.Step(0.1f);
    engine::Application::logMessageReceived -= onLog;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors.size(), 2u);

    // A callback may cancel its own repeating timer.
    int selfCalls = 0;
    // Captured by reference and filled in by In, which is early enough because callbacks run only
    // from Update. The timer is renewed before its callback runs, so cancelling inside it is not
    // undone afterwards.
    vp_Timer::Handle self;
    vp_Timer::In(0.1f, vp_Timer::Callback([&] {
                     ++selfCalls;
                     self.Cancel();
                 }),
                 0, &self);
    Run(1.0f);
    EXPECT_EQ(selfCalls, 1);

    vp_Timer::In(1.0f, listener.timeout(), 0);
    vp_Timer::CancelAll();
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
}

}  // namespace

namespace {

TEST_F(vp_TimerTest, CancelByCallbackFindsItsOwnTimerAmongMany) {
    // Many listeners, some sharing an object: each cancel stops exactly the
    // named callback's newest timer and the count follows.
    std::vector<Listener> listeners(50);
    for (Listener& l : listeners) {
        vp_Timer::In(1.0f, l.timeout(), 0);
        vp_Timer::In(0.0f, l.tick(), 1.0f, 10.0f, l.end());
    }
    vp_Timer::In(1.0f, listeners[7].timeout(), 0);
    // Two timers for each of 50 listeners plus the extra one make 101. The three effective cancels
    // below leave 98.
    EXPECT_EQ(vp_Timer::ActiveCount(), 101);
    vp_Timer::Cancel(listeners[7].timeout());
    vp_Timer::Cancel(listeners[7].end());  // only a final callback: not a timer's own callback
    vp_Timer::Cancel(listeners[8].tick());
    vp_Timer::CancelAll(listeners[9].timeout());
    EXPECT_EQ(vp_Timer::ActiveCount(), 98);
    Run(1.05f);
    EXPECT_EQ(listeners[7].times.size(), 1u) << "its older timer runs on";
    EXPECT_TRUE(listeners[8].ticks.empty());
    EXPECT_EQ(listeners[8].times.size(), 1u);
    EXPECT_TRUE(listeners[9].times.empty());
    EXPECT_EQ(listeners[10].times.size(), 1u);
    EXPECT_EQ(listeners[10].ticks.size(), 2u);

    // Ending timers from inside a callback: one ends another, one ends everything.
    Listener late;
    // Due at about 1.55, between listener 11's first call at 1 and its second at 2.
    vp_Timer::In(0.5f, vp_Timer::Callback([&] { vp_Timer::Cancel(listeners[11].timeout()); }));
    Run(0.6f);
    Run(1.0f);
    EXPECT_EQ(listeners[11].times.size(), 1u);
    EXPECT_EQ(listeners[12].times.size(), 2u);
    // CancelAll empties the list while Update is walking it. The loop checks the current size on
    // each pass, so the timer queued next, due in the same frame, is not reached.
    vp_Timer::In(0.1f, vp_Timer::Callback([] { vp_Timer::CancelAll(); }));
    vp_Timer::In(0.1f, late.timeout());
    Run(0.3f);
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
    EXPECT_TRUE(late.times.empty()) << "ended by the callback before it";
    // The index starts empty again.
    vp_Timer::In(0.1f, late.timeout());
    vp_Timer::Cancel(late.timeout());
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
}

}  // namespace
