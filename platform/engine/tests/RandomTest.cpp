#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/engine/Random.h"

using namespace engine;

namespace {

// One of every kind of draw, so a sequence covers all the entry points.
std::vector<float> DrawMixedSequence() {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(-50, 50)));
        out.push_back(Random::Range(-2.0f, 3.0f));
        Vector2 c = Random::insideUnitCircle();
        out.push_back(c.x);
        Vector3 s = Random::onUnitSphere();
        out.push_back(s.z);
        out.push_back(Random::rotation().w);
    }
    return out;
}

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::ResetForTest(); }
    void TearDown() override { Random::ResetForTest(); }
};

}  // namespace

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    std::vector<float> first = DrawMixedSequence();
    Random::InitState(1234);
    EXPECT_EQ(DrawMixedSequence(), first);
    Random::InitState(1235);
    EXPECT_NE(DrawMixedSequence(), first);
    // Seeds that differ in sign or high bits are distinct too.
    Random::InitState(-1234);
    EXPECT_NE(DrawMixedSequence(), first);
}

TEST_F(RandomTest, SavedStateReplaysAndResetForgetsTheSeed) {
    Random::InitState(99);
    Random::value();
    Random::State saved = Random::GetState();
    std::vector<float> continued = DrawMixedSequence();
    EXPECT_NE(Random::GetState(), saved);
    Random::SetState(saved);
    EXPECT_EQ(DrawMixedSequence(), continued);

    // Unseeded again: the first draw seeds from the clock and still works.
    Random::ResetForTest();
    float v = Random::value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    EXPECT_NE(Random::GetState(), Random::State{});

    // An all-zero state would be stuck at zero; it counts as seed 0 instead.
    Random::SetState(Random::State{});
    std::vector<float> fromZeroState = DrawMixedSequence();
    Random::InitState(0);
    EXPECT_EQ(DrawMixedSequence(), fromZeroState);
    EXPECT_NE(std::set<float>(fromZeroState.begin(), fromZeroState.end()).size(), 1u);
}

TEST_F(RandomTest, IntRangeStaysInsideItsHalfOpenBounds) {
    Random::InitState(7);
    struct Case {
        int min, max;
        int lo, hi;  // inclusive bounds every draw must meet
    };
    const Case cases[] = {
        {0, 10, 0, 9},  {-3, 3, -3, 2}, {5, 6, 5, 5}, {5, 5, 5, 5},
        {10, 0, 0, 9},  // reversed bounds are swapped
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int r = Random::Range(c.min, c.max);
            ASSERT_GE(r, c.lo);
            ASSERT_LE(r, c.hi);
            seen.insert(r);
        }
        // Small ranges are covered completely.
        if (static_cast<long long>(c.hi) - c.lo < 20) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
        }
    }
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirShapes) {
    Random::InitState(2024);
    double sum = 0.0;
    Vector3 sphereSum;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;

        float up = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(up, -2.0f);
        ASSERT_LE(up, 3.0f);
        float down = Random::Range(3.0f, -2.0f);
        ASSERT_GE(down, -2.0f);
        ASSERT_LE(down, 3.0f);
        ASSERT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-6f);
        Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sphereSum += on;
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform draws centre on the middle (catches biased or stuck bits).
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
    EXPECT_LT((sphereSum / static_cast<float>(draws)).magnitude(), 0.03f);
}
