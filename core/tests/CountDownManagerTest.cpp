/*
 * Tests delayed callbacks by driving the manager one frame at a time. Each Frame steps the engine
 * clock and then hands its delta to DoUpdate, and the callbacks built by Mark append names to a
 * list that the tests compare. The manager is a singleton and the time scale is global, so tests
 * share state outside the fixture. The exact counts of registered and free records hold only if
 * both lists are empty when a test starts.
 */
#include "core/CountDownManager.h"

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
using zt::CountDownManager;
using zt::DelegateVoidVoid;

class CountDownManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, LogType type) {
            // Only exception entries are kept, so a test can demand exactly one.
            if (type == LogType::Exception) exceptions.push_back(text);
        };
    }
    void TearDown() override {
        // The scale outlives the fixture; left at 0.2 or 0, it would slow or stop time in later
        // tests.
        engine::Time::SetTimeScale(1.0f);
        engine::Debug::SetConsoleEnabled(true);
    }

    CountDownManager& manager() { return *CountDownManager::GetInstance(); }

    // The callback owns a copy of the name but points at the fixture, so it must run while the
    // test is alive.
    DelegateVoidVoid Mark(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // One frame as LogicManager runs it.
    void Frame(float seconds = 0.1f) {
        // Step comes first so that deltaTime belongs to this frame. It is scaled: at a scale of
        // 0.2 a 0.1 s step passes 0.02 s on.
        stepper.Step(seconds);
        manager().DoUpdate(engine::Time::deltaTime());
    }
    // Real seconds of frames until the first call arrives; -1 if none within the limit.
    float RealSecondsUntilCalled(float limit) {
        float elapsed = 0.0f;
        while (calls.empty() && elapsed < limit) {
            // Elapsed adds unscaled steps, so the result is rounded up to the frame in which the
            // callback ran.
            Frame(0.1f);
            elapsed += 0.1f;
        }
        return calls.empty() ? -1.0f : elapsed;
    }

    zt::testing::FrameStepper stepper;
    std::vector<std::string> calls;
    std::vector<std::string> exceptions;
};

TEST_F(CountDownManagerTest, DelayOfZeroOrLessFiresAtTheNextUpdate) {
    for (float delay : {0.0f, -3.0f}) {
        calls.clear();
        manager().AddDelayCallBack(Mark("due"), delay);
        // Registering does not run the callback, even when it is already due.
        EXPECT_TRUE(calls.empty()) << delay;
        manager().DoUpdate(0.0f);
        EXPECT_EQ(calls, std::vector<std::string>{"due"}) << delay;
        // A second update shows that the callback was spent by the first.
        manager().DoUpdate(0.0f);
        EXPECT_EQ(calls.size(), 1u) << delay;
    }
}

TEST_F(CountDownManagerTest, WaitIsMeasuredInScaledGameTime) {
    Frame();
    engine::Time::SetTimeScale(0.2f);
    manager().AddDelayCallBack(Mark("restore"), 2.0f);
    // 2.0 s of game time at scale 0.2 is 10 real seconds, or about 100 frames; the bounds leave
    // room for one frame of float rounding.
    const float real = RealSecondsUntilCalled(20.0f);
    EXPECT_GE(real, 9.9f);
    EXPECT_LE(real, 10.15f);
}

TEST_F(CountDownManagerTest, TimeScaleOfZeroHoldsEverything) {
    Frame();
    manager().AddDelayCallBack(Mark("held"), 0.5f);
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(RealSecondsUntilCalled(30.0f), -1.0f);
    engine::Time::SetTimeScale(1.0f);
    // The stopped 30 seconds used up none of the wait, so the full 0.5 s still has to pass, in
    // five or six frames.
    const float real = RealSecondsUntilCalled(2.0f);
    EXPECT_GT(real, 0.4f);
    EXPECT_LT(real, 0.65f);
}

TEST_F(CountDownManagerTest, CallbacksDueTogetherFireInRegistrationOrder) {
    Frame();
    manager().AddDelayCallBack(Mark("a"), 0.25f);
    manager().AddDelayCallBack(Mark("b"), 0.1f);
    manager().AddDelayCallBack(Mark("c"), 0.2f);
    manager().AddDelayCallBack(Mark("later"), 5.0f);
    // One 0.3 s frame makes the first three due at once. By expiry time the order would be b, c,
    // a; the expected order is that of registration.
    Frame(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager().registeredInfos().size(), 1u);
}

TEST_F(CountDownManagerTest, CallbackAddingADueCallbackSeesItFireInTheSameUpdate) {
    // 99 is a value the callback must overwrite, so the check for 0 also proves that it ran.
    size_t freeWhileRunning = 99;
    manager().AddDelayCallBack(
        [&] {
            calls.push_back("outer");
            // The running record is not free yet: the new one is a fresh record.
            freeWhileRunning = manager().freeInfos().size();
            manager().AddDelayCallBack(Mark("inner"), 0.0f);
        },
        0.0f);
    manager().DoUpdate(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(freeWhileRunning, 0u);
    EXPECT_TRUE(manager().registeredInfos().empty());
    EXPECT_EQ(manager().freeInfos().size(), 2u);

    // Spent records are reused, first freed first.
    const auto reused = manager().freeInfos().front();
    // Taking the front record moves it from the free list to the registered one, so the free count
    // drops from 2 to 1.
    manager().AddDelayCallBack(Mark("again"), 1.0f);
    ASSERT_EQ(manager().registeredInfos().size(), 1u);
    EXPECT_EQ(manager().registeredInfos().front(), reused);
    EXPECT_EQ(manager().freeInfos().size(), 1u);
}

TEST_F(CountDownManagerTest, ThrowingCallbackIsLoggedAndSpent) {
    int throws = 0;
    manager().AddDelayCallBack(
        [&] {
            ++throws;
            throw std::runtime_error("restore failed");
        },
        0.0f);
    // Registered behind the thrower to show that the exception does not stop the rest of the
    // update.
    manager().AddDelayCallBack(Mark("next"), 0.0f);
    manager().DoUpdate(0.0f);
    // If the failed record were still registered, this update would raise throws to 2.
    manager().DoUpdate(0.0f);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("restore failed"), std::string::npos);
    EXPECT_TRUE(manager().registeredInfos().empty());
}

TEST_F(CountDownManagerTest, NullCallbackRegistersNothing) {
    manager().AddDelayCallBack(DelegateVoidVoid(), 0.0f);
    EXPECT_TRUE(manager().registeredInfos().empty());
    // A null record must not enter the free list, where a later registration could pick it up.
    manager().CacheCountDownRegisterInfo(nullptr);
    EXPECT_TRUE(manager().freeInfos().empty());
}

}  // namespace
