/*
 * Checks a camera shake built from up to three independent axes, each a sine wave with its own
 * record of amplitude, cycle length, cycle count, change per cycle and delay. The first tests
 * drive a single axis runner by hand with fixed time steps, reading its offset until it reports
 * that it has stopped. The fixture tests then run the whole component through frame steps and read
 * the result from the local position of its transform. The time steps are fractions such as 1/16
 * and 1/8 that floats hold exactly, so the cycles end on exact frames.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "world/camera/CameraShake.h"

namespace zt {
namespace {

using Params = std::vector<std::shared_ptr<CameraShakeParam>>;

// The cycle argument goes into AmpAcceleration, which the runner uses as the length of one cycle
// in seconds. CycleDelta is added to the amplitude after a cycle, so a negative value makes the
// shake die down.
std::shared_ptr<CameraShakeParam> Param(float amplitude, float cycle, float count, float delta, float delay = 0.0f) {
    auto p = std::make_shared<CameraShakeParam>();
    p->Amplitude = amplitude;
    p->AmpAcceleration = cycle;
    p->CycleCount = count;
    p->CycleDelta = delta;
    p->Delay = delay;
    return p;
}

// One axis driven frame by frame: its largest offset in each cycle and the
// frames it ran.
struct ShakeRun {
    std::vector<float> peaks;
    int frames = 0;
};

// Stops when the runner does, or after maxFrames so that a runner that never ends fails the test
// instead of hanging it.
ShakeRun Drive(CameraShakeRuntimeParam& runner, float dt, int maxFrames = 1000) {
    ShakeRun run;
    // The counter starts at 0, so -1 makes the first frame open the first peak; without it back()
    // would be called on an empty vector.
    float cycleStart = -1.0f;
    for (; run.frames < maxFrames && runner.IsShake(); ++run.frames) {
        // Read before the call, because GetOffSet may finish the cycle and raise the counter, and
        // the offset would then be booked to the wrong cycle.
        const float before = runner.cyclesDone;
        const float offset = runner.GetOffSet(dt);
        if (before != cycleStart) {
            run.peaks.push_back(0.0f);
            cycleStart = before;
        }
        // The sine swings both ways, so the size of the offset is what counts.
        run.peaks.back() = std::max(run.peaks.back(), std::fabs(offset));
    }
    // The frame that finds the next amplitude negative only stops the axis.
    while (!run.peaks.empty() && run.peaks.back() == 0.0f) run.peaks.pop_back();
    return run;
}

TEST(CameraShakeRuntimeTest, CyclesDecayCountAndStop) {
    struct Case {
        const char* what;
        float amplitude, count, delta;
        std::vector<float> peaks;  // per cycle, about
    };
    // A cycle of 1 s in steps of 1/16 s: the sine peaks at the quarter.
    const Case cases[] = {
        {"decays and stops before going negative", 1.0f, 5.0f, -0.4f, {1.0f, 0.6f, 0.2f}},
        {"a fractional count runs the next whole cycle", 1.0f, 2.5f, 0.0f, {1.0f, 1.0f, 1.0f}},
        {"grows", 0.5f, 2.0f, 0.5f, {0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraShakeRuntimeParam runner;
        runner.SetShake(Param(c.amplitude, 1.0f, c.count, c.delta));
        const ShakeRun run = Drive(runner, 0.0625f);
        ASSERT_EQ(run.peaks.size(), c.peaks.size());
        for (size_t i = 0; i < c.peaks.size(); ++i) EXPECT_NEAR(run.peaks[i], c.peaks[i], 1e-3f) << i;
        EXPECT_EQ(runner.cyclesDone, 0.0f) << "stopping resets the counters";
    }
}

TEST(CameraShakeRuntimeTest, StopsWithoutMovingWhenThereIsNothingToRun) {
    struct Case {
        const char* what;
        std::shared_ptr<CameraShakeParam> param;
    };
    // A length of zero or less would make the position within the cycle meaningless, so the runner
    // has to stop before using it. In each case one call returns 0 and ends the shake.
    const Case cases[] = {
        {"no record", nullptr},
        {"no cycles", Param(1.0f, 1.0f, 0.0f, 0.0f)},
        {"a cycle of no length", Param(1.0f, 0.0f, 3.0f, 0.0f)},
        {"a cycle of negative length", Param(1.0f, -1.0f, 3.0f, 0.0f)},
        {"a negative amplitude", Param(-1.0f, 1.0f, 3.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraShakeRuntimeParam runner;
        runner.SetShake(c.param);
        EXPECT_EQ(runner.GetOffSet(0.05f), 0.0f);
        EXPECT_FALSE(runner.IsShake());
    }
}

TEST(CameraShakeRuntimeTest, DelayCountsDownOnTheRecord) {
    // The delay is counted down in this shared record itself, which is why the loop below can
    // watch it. A record whose delay has run out therefore does not wait again.
    auto param = Param(1.0f, 1.0f, 1.0f, 0.0f, 0.3f);
    CameraShakeRuntimeParam runner;
    runner.SetShake(param);
    int quiet = 0;
    while (param->Delay > 0.0f && quiet < 10) {
        EXPECT_EQ(runner.GetOffSet(0.15f), 0.0f);
        ++quiet;
    }
    // 0.3 less two steps of 0.15 leaves nothing. The frame that uses up the delay still gives 0,
    // and the wave starts on the call after it.
    EXPECT_EQ(quiet, 2);
    EXPECT_LE(param->Delay, 0.0f);
    EXPECT_TRUE(runner.IsShake());
    EXPECT_EQ(runner.GetOffSet(0.25f), 0.0f) << "each cycle starts at 0";
    // The offset is taken before the time moves on, so the second call sees 0.25 s of a 1 s cycle,
    // which is the peak of the sine.
    EXPECT_NEAR(runner.GetOffSet(0.25f), 1.0f, 1e-5f);
}

class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("shake");
        shake = go->AddComponent<CameraShake>();
        frames.Step();  // Start makes the slots
    }
    CameraShake* shake = nullptr;
    testing::FrameStepper frames;
};

TEST_F(CameraShakeTest, WritesTheAxesIntoTheLocalPositionAndZeroOnTheLastFrame) {
    engine::Transform* t = shake->transform();
    t->SetLocalPosition(engine::Vector3(5, 5, 5));
    frames.Step();
    EXPECT_EQ(t->localPosition(), engine::Vector3(5, 5, 5)) << "untouched while nothing shakes";

    // Only x: an array of one record; y and z stay 0.
    shake->PlayShake(Params{Param(2.0f, 0.5f, 1.0f, 0.0f)});
    frames.Step(0.125f);  // the cycle's first frame gives sin(0)
    EXPECT_EQ(t->localPosition(), engine::Vector3::zero());
    frames.Step(0.125f);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-5f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    frames.Step(0.125f);
    frames.Step(0.125f);  // the cycle ends and the axis stops: zero written
    EXPECT_EQ(t->localPosition(), engine::Vector3::zero());
    t->SetLocalPosition(engine::Vector3(1, 1, 1));
    frames.Step(0.125f);
    EXPECT_EQ(t->localPosition(), engine::Vector3(1, 1, 1)) << "nothing is written afterwards";
}

TEST_F(CameraShakeTest, PlayingAgainKeepsARunningAxisCounters) {
    // The index in the array picks the axis, so the record at 1 drives y. The fourth record has a
    // large amplitude that would be easy to see if it were used.
    Params params{nullptr, Param(1.0f, 1.0f, 4.0f, 0.0f), nullptr, Param(9.0f, 1.0f, 1.0f, 0.0f)};
    shake->PlayShake(params);
    ASSERT_TRUE(shake->runners.has_value());
    EXPECT_EQ((*shake->runners)[0], nullptr) << "null records are skipped";
    EXPECT_EQ((*shake->runners)[2], nullptr) << "records past the third are ignored";
    CameraShakeRuntimeParam* y = (*shake->runners)[1].get();
    ASSERT_NE(y, nullptr);
    // 6 × 0.25 is 1.5 s, which is one finished cycle of 1 s and half of the next.
    for (int i = 0; i < 6; ++i) frames.Step(0.25f);
    EXPECT_EQ(y->cyclesDone, 1.0f);
    // Replacing the record of a running axis changes its amplitude but not its place in the wave,
    // so the motion goes on without starting over.
    shake->PlayShake(Params{nullptr, Param(3.0f, 1.0f, 4.0f, 0.0f)});
    EXPECT_EQ(y->cyclesDone, 1.0f);
    EXPECT_EQ(y->cycleTime, 0.5f);
    frames.Step(0.25f);  // sin(0.5 turn) of the new amplitude
    EXPECT_NEAR(shake->transform()->localPosition().y, 0.0f, 1e-5f);
    // Now at 0.75 of the turn, where the sine is -1, so the new amplitude of 3 gives -3.
    frames.Step(0.25f);
    EXPECT_NEAR(shake->transform()->localPosition().y, -3.0f, 1e-5f);
    shake->PlayShake(nullptr);  // a null array does nothing
}

}  // namespace
}  // namespace zt
