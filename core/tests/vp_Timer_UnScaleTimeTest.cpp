/*
 * Drives the unscaled-time timer frame by frame and checks firing times, handles, pooling and the
 * per-frame limit. The fixture steps frames of 0.1 s, in which the timer's component runs its
 * Update(), and callbacks record the unscaled time at which they ran. Firings can come up to a
 * frame after the due time, so most time comparisons allow slightly more than one step.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/vp_Timer_UnScaleTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using Timer = zt::vp_Timer_UnScaleTime;

class UnscaledTimerTest : public ::testing::Test {
protected:
    Timer::Callback Record() {
        return Timer::Callback([this] { fired.push_back(engine::Time::unscaledTime()); });
    }
    void Run(float seconds) { frames.Run(seconds, 0.1f); }

    zt::testing::FrameStepper frames;
    std::vector<float> fired;
};

TEST_F(UnscaledTimerTest, FiresOnUnscaledTimeWhileGameTimeStands) {
    // With a scale of 0 game time stays at 0, so a timer reading the scaled clock would never
    // become due.
    engine::Time::SetTimeScale(0.0f);
    // The clock is at 10 when the timer is scheduled, which makes it due at 12: nothing by 11.9,
    // one firing by 12.1.
    Run(10.0f);
    Timer::In(2.0f, Record());
    Run(1.9f);
    EXPECT_TRUE(fired.empty());
    Run(0.2f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 12.0f, 0.11f);
    EXPECT_EQ(engine::Time::time(), 0.0f);
}

TEST_F(UnscaledTimerTest, IterationsAndIntervals) {
    // With no interval given the delay is reused, so the three firings come about one second
    // apart.
    Timer::In(1.0f, Record(), 3);
    Run(10.0f);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1] - fired[0], 1.0f, 0.11f);
    EXPECT_EQ(Timer::EditorGetStats().active, 0);
    // After its last iteration the event waits in the pool for reuse.
    EXPECT_EQ(Timer::EditorGetStats().inactive, 1);

    fired.clear();
    // The first firing follows the delay, 10 + 0.5, and the second comes the separate interval of
    // 5 later.
    Timer::In(0.5f, Record(), 2, 5.0f);
    Run(10.0f);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[0], 10.5f, 0.11f);
    EXPECT_NEAR(fired[1] - fired[0], 5.0f, 0.11f);

    fired.clear();
    Timer::Handle endless;
    // 0 iterations means endless; this event runs until its handle is cancelled.
    Timer::In(1.0f, Record(), 0, &endless);
    Run(5.05f);
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_TRUE(endless.Active());
    endless.Cancel();
    EXPECT_FALSE(endless.Active());
}

TEST_F(UnscaledTimerTest, NegativeDelayAndIntervals) {
    Timer::Handle h;
    // The negative delay becomes 0 too, so the event is due at once. With interval 0 it still
    // fires once per frame, because a walk over the list visits an event one time.
    Timer::In(-3.0f, Record(), 2, -4.0f, &h);  // interval treated as 0
    EXPECT_EQ(h.Interval(), 0.0f);
    frames.Step(0.1f);
    EXPECT_EQ(fired.size(), 1u);
    frames.Step(0.1f);
    EXPECT_EQ(fired.size(), 2u);

    Timer::Handle h2;
    // Exactly -1 is the marker for "same as the delay"; -4 above was merely clamped.
    Timer::In(2.0f, Record(), 2, -1.0f, &h2);  // -1: the delay
    EXPECT_EQ(h2.Interval(), 2.0f);
    EXPECT_FLOAT_EQ(h2.Delay(), 2.0f);
    EXPECT_FLOAT_EQ(h2.DurationTotal(), 2.0f + 2 * 2.0f);
}

TEST_F(UnscaledTimerTest, HandleReuseCancelsTheEarlierEvent) {
    Timer::Handle h;
    int first = 0;
    Timer::In(1.0f, Timer::Callback([&] { ++first; }), &h);
    // Scheduling into a handle that is in use cancels its event first, so `first` stays 0 although
    // both were due at the same time.
    Timer::In(1.0f, Record(), &h);
    Run(2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(UnscaledTimerTest, PausedEventsKeepTheirDistance) {
    Timer::Handle h;
    Timer::In(1.0f, Record(), &h);
    h.SetPaused(true);
    // Each paused frame pushes the due time on by the frame's length, so after 3 s it has moved
    // from 1.0 to about 4.0.
    Run(3.0f);
    EXPECT_TRUE(fired.empty());
    h.SetPaused(false);
    Run(0.8f);
    EXPECT_TRUE(fired.empty());
    Run(0.4f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 4.0f, 0.21f);
}

TEST_F(UnscaledTimerTest, CancelledHandleReadsZeroAndTheEventIsReused) {
    Timer::Handle h;
    Timer::In(5.0f, Record(), &h);
    const int oldId = h.Id();
    EXPECT_GT(h.TimeUntilNextIteration(), 4.9f);
    h.Cancel();
    EXPECT_FALSE(h.Active());
    EXPECT_EQ(h.TimeOfNextIteration(), 0.0f);
    EXPECT_EQ(h.TimeUntilNextIteration(), 0.0f);
    EXPECT_EQ(h.DurationLeft(), 0.0f);
    EXPECT_EQ(Timer::EditorGetStats().inactive, 1);

    Timer::Handle next;
    Timer::In(1.0f, Record(), &next);
    // One event object has served both calls. It carries a new id, which keeps the old handle from
    // coming back to life.
    EXPECT_EQ(Timer::EditorGetStats().created, 1);  // the pooled event again
    EXPECT_NE(next.Id(), oldId);
    EXPECT_FALSE(h.Active());
    Run(2.0f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(UnscaledTimerTest, ManyEventsAreVisitedAtMost500PerFrame) {
    std::vector<int> visits(1200, 0);
    for (int i = 0; i < 1200; ++i) Timer::In(0.0f, Timer::Callback([&visits, i] { ++visits[static_cast<size_t>(i)]; }), 0, 0.0f);
    // Frame one visits slot 0 and wraps to the end. The next three take slots 1199 to 700, 699 to
    // 200 and 199 to 0, so the count below starts at a fresh walk.
    frames.StepFrames(4, 0.1f);  // the walk starts at slot 0, then from the end
    std::fill(visits.begin(), visits.end(), 0);
    // A whole walk is 500 + 500 + 200 visits, one for each event.
    frames.StepFrames(3, 0.1f);
    int reached = 0;
    for (int v : visits) reached += v;
    EXPECT_EQ(reached, 1200);
    for (int v : visits) EXPECT_EQ(v, 1);
    // Later-scheduled events are visited first.
    EXPECT_EQ(Timer::EditorGetMethodId(0), 1);
    // An index beyond the list gives 0, which is no valid id.
    EXPECT_EQ(Timer::EditorGetMethodId(5000), 0);
}

TEST_F(UnscaledTimerTest, FaultsAndCancelAll) {
    Timer::Handle h;
    // A null callback is refused before an event is created, so the count stays 0.
    Timer::In(1.0f, Timer::Callback(), &h);
    EXPECT_FALSE(h.Active());
    EXPECT_EQ(Timer::EditorGetStats().created, 0);
    h.SetId(999);  // no such event: logged, handle stays inactive
    EXPECT_FALSE(h.Active());

    Timer::In(1.0f, Record(), 0);
    Timer::In(1.0f, Timer::ArgCallback([this](const runtime::Box& b) { fired.push_back(b.As<float>()); }),
              runtime::Box(7.0f));
    EXPECT_NE(Timer::EditorGetMethodInfo(1), "");
    EXPECT_EQ(Timer::EditorGetMethodInfo(9), "Argument out of range.");
    // The events are only marked here; the walk during the following frames moves them to the
    // pool.
    Timer::CancelAll();
    Run(3.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(Timer::EditorGetStats().active, 0);

    // Schedules an event with an empty callback far in the future, so the handle works as a
    // stopwatch read through Duration().
    Timer::Start(&h);
    Run(1.0f);
    EXPECT_TRUE(h.Active());
    EXPECT_NEAR(h.Duration(), 1.0f, 0.11f);
    Timer::DestroyAll();
    EXPECT_EQ(Timer::EditorGetStats().created, 0);
}

TEST_F(UnscaledTimerTest, AComponentAddedElsewhereRemovesItself) {
    engine::GameObject* other = engine::GameObject::Create("other");
    Timer* stray = other->AddComponent<Timer>();
    // The component removes itself in Awake(), since its object is not the one the timer created
    // for itself.
    EXPECT_TRUE(stray->IsDestroying());
    Timer::In(1.0f, Record());
    engine::GameObject* main = engine::GameObject::Find(Timer::MainObjectName);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->GetComponent<Timer>()->IsDestroying());
}

// Provides a real method, so that the delegate has a name to print.
struct Receiver {
    void Method(const runtime::Box&) {}
};

// Every element but the last is followed by the separator, also one equal to the last.
TEST(UnscaledTimerEvent, MethodInfoSeparatesEveryArrayElement) {
    Receiver receiver;
    struct Case {
        runtime::Box argument;
        std::string arguments;
    };
    const std::vector<Case> cases = {
        {runtime::BoxArray{runtime::Box(1), runtime::Box(2), runtime::Box(1)}, "(1, 2, 1)"},
        {runtime::BoxArray{runtime::Box(5), runtime::Box(5)}, "(5, 5)"},
        {runtime::BoxArray{}, "()"},
        {runtime::Box(3), "(3)"},
        {runtime::Box(), "()"},
    };
    for (const Case& c : cases) {
        // A standalone event, never scheduled: MethodInfo() needs only the callback and the
        // argument.
        Timer::Event event;
        event.argCallback = ZT_DELEGATE(&receiver, &Receiver::Method);
        event.argument = c.argument;
        const std::string info = event.MethodInfo();
        EXPECT_EQ(info, event.MethodName() + c.arguments);
    }
    EXPECT_EQ(Timer::Event().MethodInfo(), "(function = null)");
}

}  // namespace
