/*
 * Runs the timer singleton against a simulated clock and checks when callbacks fire, in what
 * order, and what is logged for odd or failing input. The fixture moves real time with the stepper
 * and then calls Update(), while recorder callbacks append to `fired` and a log hook fills `logs`.
 * The first Update() sets the time of the next check and fires nothing, so Arm() has to run before
 * a firing can be measured. After that, a check fires the timers that are due, and repeating ones
 * move on by their interval.
 */
#include "core/TimerSimple.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using engine::LogType;
using zt::TimerSimple;

// `at` is the clock when the callback ran, which may be later than the time the timer was due.
struct Firing {
    int32_t id;
    float at;
};

class TimerSimpleTest : public ::testing::Test {
protected:
    // The tests provoke errors on purpose, so console output is off while they run and the
    // messages are read from `logs` instead. The switch is static, hence the restore in
    // TearDown().
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, LogType type) {
            logs.push_back({type, text});
        };
    }
    void TearDown() override { engine::Debug::SetConsoleEnabled(true); }

    TimerSimple& timers() { return *TimerSimple::GetInstance(); }
    float Now() const { return engine::Time::realtimeSinceStartup(); }

    // A callback that records its firings.
    TimerSimple::Callback Recorder() {
        // The callback captures the fixture and ignores its parameter; the id comes from the
        // timer, so one recorder serves several timers.
        return [this](int32_t id, const runtime::Box&) { fired.push_back({id, Now()}); };
    }

    // Real time passes and the frame loop's check runs.
    void Advance(float seconds) {
        // The clock moves before the check, so the check sees the new time. Advance(0.0f)
        // therefore runs a check at the present time, and a bare Stall() lets time pass with no
        // check at all.
        stepper.Stall(seconds);
        timers().Update();
    }
    // Checks every `step` seconds until `until` seconds of real time.
    void RunChecks(float until, float step) {
        while (Now() + step <= until + 1e-4f) Advance(step);
    }
    // Needed once per test, since the first Update() would otherwise swallow the first check.
    void Arm() { timers().Update(); }

    // Counts LogType::Error alone; a throwing callback is logged as LogType::Exception and does
    // not show up here.
    size_t ErrorCount() const {
        size_t count = 0;
        for (const auto& [type, text] : logs) count += type == LogType::Error ? 1 : 0;
        return count;
    }
    std::vector<int32_t> FiredIds() const {
        std::vector<int32_t> ids;
        for (const auto& firing : fired) ids.push_back(firing.id);
        return ids;
    }

    zt::testing::FrameStepper stepper;
    std::vector<Firing> fired;
    std::vector<std::pair<LogType, std::string>> logs;
};

TEST_F(TimerSimpleTest, FirstCheckOnlyArmsAndLaterChecksComeAtMostEveryTenthSecond) {
    const int32_t id = timers().Register(Recorder(), {}, false, 0.1f);
    Arm();                       // at 0: arms the next check for 0.1
    Advance(0.05f);              // 0.05: too early
    EXPECT_TRUE(fired.empty());
    Advance(0.051f);             // 0.101: first real check, the timer is due
    ASSERT_EQ(fired.size(), 1u);
    Advance(0.06f);              // 0.161: before the next check at 0.201
    Advance(0.03f);              // 0.191
    EXPECT_EQ(fired.size(), 1u);
    // The second firing is due at 0.2 but has to wait for a check, and the one at 0.101 put the
    // next at 0.201.
    Advance(0.02f);              // 0.211
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{id, id}));
}

TEST_F(TimerSimpleTest, RepeatingTimerKeepsItsScheduleWhateverTheCheckTimes) {
    // Starting at 10 shows that the first due time counts from the registration: 10 + 2 = 12.
    stepper.Stall(10.0f);
    Arm();
    timers().Register(Recorder(), {}, false, 2.0f);
    // Checks 0.45 s apart: 12.25, 14.05, 16.3, 18.1 are the first at or after
    // each due time. Counting from the check that fired would drift to 14.5.
    RunChecks(18.5f, 0.45f);
    ASSERT_EQ(fired.size(), 4u);
    for (size_t i = 0; i < fired.size(); ++i) {
        // For i = 1 the timer is due at 14 and the check at 14.05 fires it, inside the one-step
        // window up to 14.45.
        const float due = 12.0f + 2.0f * static_cast<float>(i);
        EXPECT_GE(fired[i].at, due) << i;
        EXPECT_LT(fired[i].at, due + 0.45f) << i;
    }
}

TEST_F(TimerSimpleTest, LateTimerCatchesUpOneFiringPerCheck) {
    Arm();
    timers().Register(Recorder(), {}, false, 0.25f);
    // Time passes without a check, which builds up the backlog.
    stepper.Stall(1.0f);
    std::vector<size_t> perCheck;
    for (int check = 0; check < 8; ++check) {
        const size_t before = fired.size();
        Advance(0.11f);
        // The due time moves by one interval per firing: the seventh check, at 1.77, still finds
        // 1.75 due, while the eighth, at 1.88, finds 2.0 and fires nothing.
        perCheck.push_back(fired.size() - before);
    }
    // Due at 0.25, 0.5, ... 2.0; checked at 1.11, 1.22, ... 1.88: four are due
    // at the first check, yet each check fires once until the timer is ahead.
    EXPECT_EQ(perCheck, (std::vector<size_t>{1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(TimerSimpleTest, TimersDueTogetherFireInRegistrationOrder) {
    Arm();
    const int32_t slow = timers().Register(Recorder(), {}, true, 0.3f);
    const int32_t fast = timers().Register(Recorder(), {}, true, 0.2f);
    const int32_t third = timers().Register(Recorder(), {}, false, 0.25f);
    // By 0.5 all three are due. Sorting by due time would give fast, third, slow, so the expected
    // order can only come from the registrations.
    stepper.Stall(0.5f);
    Advance(0.0f);
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{slow, fast, third}));
}

TEST_F(TimerSimpleTest, RefusedRegistrationsLogAndConsumeNoId) {
    struct Case {
        const char* name;
        bool withCallback;
        float interval;
    };
    const Case cases[] = {{"null callback", false, 1.0f}, {"zero interval", true, 0.0f}, {"negative", true, -1.0f}};
    for (const Case& c : cases) {
        // Each case must log exactly one error of its own.
        logs.clear();
        const TimerSimple::Callback callback = c.withCallback ? Recorder() : TimerSimple::Callback();
        EXPECT_EQ(timers().Register(callback, {}, false, c.interval), 0) << c.name;
        EXPECT_TRUE(timers().timers().empty()) << c.name;
        EXPECT_EQ(ErrorCount(), 1u) << c.name;
    }
    // Getting id 1 here proves that the three refusals above used up no id; 0 is the return value
    // for a refusal.
    EXPECT_EQ(timers().Register(Recorder(), {}, false, 1.0f), 1);
    EXPECT_EQ(timers().Register(Recorder(), {}, false, 1.0f), 2);
    timers().Clear();
    EXPECT_TRUE(timers().timers().empty());
    // Clear() empties the list but does not restart the ids, so an id kept from before cannot
    // match a newer timer.
    EXPECT_EQ(timers().Register(Recorder(), {}, false, 1.0f), 3);
}

TEST_F(TimerSimpleTest, DoubtfulRegistrationsAreReportedButKept) {
    Arm();
    // An interval below the 0.1 s between checks cannot be honoured, so it is logged with its
    // value, but the timer gets a valid id.
    const int32_t quick = timers().Register(Recorder(), {}, false, 0.05f);
    EXPECT_NE(quick, 0);
    EXPECT_EQ(ErrorCount(), 1u);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().second.find("0.05"), std::string::npos);
    // Below the resolution it still fires at most once per check.
    RunChecks(0.5f, 0.11f);
    EXPECT_EQ(fired.size(), 4u);  // checks at 0.11 .. 0.44

    logs.clear();
    // `quick` is still registered, so the loop starts at the current size and stops one short of
    // the limit, where nothing may be logged yet.
    for (size_t i = timers().timers().size(); i < TimerSimple::ManyTimers - 1; ++i) {
        timers().Register(Recorder(), {}, false, 1.0f);
    }
    EXPECT_EQ(ErrorCount(), 0u);
    // This registration brings the list to ManyTimers. That logs one error naming the count, and
    // the timer is still added.
    EXPECT_NE(timers().Register(Recorder(), {}, false, 1.0f), 0);
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_NE(logs.back().second.find("128"), std::string::npos);
    EXPECT_EQ(timers().timers().size(), TimerSimple::ManyTimers);
}

TEST_F(TimerSimpleTest, OneShotIsGoneBeforeItsCallbackRuns) {
    Arm();
    std::vector<bool> unregistered;
    // The boxed 42 must reach the callback unchanged. Unregister(self) tells from inside whether
    // the timer is still listed.
    const int32_t id = timers().Register(
        [&](int32_t self, const runtime::Box& param) {
            EXPECT_EQ(param.As<int>(), 42);
            unregistered.push_back(timers().Unregister(self));
        },
        runtime::Box(42), true, 0.1f);
    RunChecks(1.0f, 0.1f);
    // A single entry also shows that the timer ran once, although checks go on until 1.0.
    EXPECT_EQ(unregistered, std::vector<bool>{false});
    EXPECT_FALSE(timers().Unregister(id));
}

TEST_F(TimerSimpleTest, UnregisterFromACallbackStillLetsThisCheckFire) {
    Arm();
    // Declared ahead and captured by reference, because the first callback needs an id that exists
    // only after the second registration.
    int32_t second = 0;
    std::vector<bool> unregistered;
    int32_t registeredLate = 0;
    const int32_t first = timers().Register(
        [&](int32_t self, const runtime::Box&) {
            fired.push_back({self, Now()});
            // Returns true in the first run, when the second timer is still listed, and false in
            // the next, when it is gone.
            unregistered.push_back(timers().Unregister(second));
            // Registered once, at 0.25, which makes it due at 0.25 + 0.28 = 0.53. Without the
            // guard each run would add another timer.
            if (registeredLate == 0) registeredLate = timers().Register(Recorder(), {}, false, 0.28f);
        },
        {}, false, 0.2f);
    second = timers().Register(Recorder(), {}, false, 0.2f);
    stepper.Stall(0.25f);
    Advance(0.0f);
    // Already collected for this check: it fires now, and never again.
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{first, second}));
    Advance(0.3f);  // 0.55: the first is due at 0.4, the late one at 0.53
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{first, second, first, registeredLate}));
    EXPECT_EQ(unregistered, (std::vector<bool>{true, false}));
}

TEST_F(TimerSimpleTest, ClearFromACallbackCancelsTheRestOfTheCheck) {
    Arm();
    const int32_t clearing = timers().Register(
        [&](int32_t self, const runtime::Box&) {
            fired.push_back({self, Now()});
            // Unlike Unregister(), this also drops timers already collected for the running check,
            // so the second one stays silent although it was due.
            timers().Clear();
        },
        {}, false, 0.2f);
    timers().Register(Recorder(), {}, false, 0.2f);
    stepper.Stall(0.2f);
    Advance(0.0f);
    // A full second later nothing fires, so the repeating timer that called Clear() was not put
    // back after its callback.
    Advance(1.0f);
    EXPECT_EQ(FiredIds(), std::vector<int32_t>{clearing});
    EXPECT_TRUE(timers().timers().empty());
}

TEST_F(TimerSimpleTest, ThrowingCallbackIsLoggedAndKeepsItsSchedule) {
    Arm();
    int throws = 0;
    timers().Register(
        [&](int32_t, const runtime::Box&) {
            ++throws;
            // The exception must not leave Update(): the timer behind this one still has to fire
            // in the same check.
            throw std::runtime_error("callback failed");
        },
        {}, false, 0.2f);
    const int32_t after = timers().Register(Recorder(), {}, false, 0.2f);
    // Checks run at 0.11, 0.22, 0.33 and 0.44, so the two due times are met at 0.22 and 0.44. The
    // 0.11 step is a little over the check spacing, so no check is skipped.
    RunChecks(0.45f, 0.11f);  // due at 0.2 and 0.4
    EXPECT_EQ(throws, 2);
    EXPECT_EQ(FiredIds(), (std::vector<int32_t>{after, after}));
    size_t exceptions = 0;
    for (const auto& [type, text] : logs) {
        if (type == LogType::Exception && text.find("callback failed") != std::string::npos) ++exceptions;
    }
    EXPECT_EQ(exceptions, 2u);
    EXPECT_EQ(timers().timers().size(), 2u);
}

// Two methods with the same signature let the test vary the method and the target independently.
struct Listener {
    void OnTimer(int32_t, const runtime::Box&) { ++calls; }
    void Other(int32_t, const runtime::Box&) {}
    int calls = 0;
};

TEST_F(TimerSimpleTest, UnregisterByCallbackRemovesEveryTimerOfThatMethodOnThatTarget) {
    Listener a;
    Listener b;
    timers().Register(ZT_DELEGATE(&a, &Listener::OnTimer), {}, false, 1.0f);
    const int32_t other = timers().Register(ZT_DELEGATE(&a, &Listener::Other), {}, false, 1.0f);
    timers().Register(ZT_DELEGATE(&a, &Listener::OnTimer), {}, true, 2.0f);
    const int32_t onB = timers().Register(ZT_DELEGATE(&b, &Listener::OnTimer), {}, false, 1.0f);

    // The delegate is built anew here and still matches, so callbacks compare by target and
    // method. Both OnTimer timers of `a` go, though one is one-shot and their intervals differ;
    // the others keep their order.
    EXPECT_TRUE(timers().Unregister(TimerSimple::Callback(ZT_DELEGATE(&a, &Listener::OnTimer))));
    ASSERT_EQ(timers().timers().size(), 2u);
    EXPECT_EQ(timers().timers()[0]->id, other);
    EXPECT_EQ(timers().timers()[1]->id, onB);

    // No match, a null callback and an unknown id each return false and leave the list as it is.
    EXPECT_FALSE(timers().Unregister(TimerSimple::Callback(ZT_DELEGATE(&a, &Listener::OnTimer))));
    EXPECT_FALSE(timers().Unregister(TimerSimple::Callback()));
    EXPECT_FALSE(timers().Unregister(999));
    EXPECT_EQ(timers().timers().size(), 2u);
}

}  // namespace
