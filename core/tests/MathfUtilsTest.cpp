/*
 * Exercises table-driven maths helpers: sine and cosine lookup, a repeating random sequence, angle
 * folding, stepping towards a target, cheap distances and a Newton square root. Sine and random
 * results are exact and repeatable, so many checks compare with plain equality. The random
 * position is static state shared by all draws, including those made by the shuffle, so tests set
 * it before relying on particular values.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/MathfUtils.h"

namespace {

using zt::MathfUtils;
using engine::Vector2;
using engine::Vector3;

// The table's angles accumulate in single precision; slot i holds the
// double-precision sine of that float angle.
float ExpectedTableSin(int index) {
    float angle = 0.0f;
    // Adding step by step is deliberate: i times the step rounds differently, and the exact
    // comparisons below would fail. The step is the reciprocal of the 651.7395 used to turn
    // radians into a slot.
    for (int i = 0; i < index; ++i) angle += 0.0015343555f;
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

TEST(MathfUtilsTest, SineTableReadsOnlyEvenSlots) {
    struct Case {
        float radians;
        int slot;
    };
    // The raw slot is radians times 651.7395 rounded down, then masked with 0xFFE, which wraps it
    // and clears the lowest bit. For -0.0001 the product is about -0.065, rounded down to -1,
    // masked to 4094; truncation would give 0. For 100 the raw slot 65173 wraps to 3733 and reads
    // 3732.
    const Case cases[] = {
        {0.0f, 0},
        {-0.0001f, 4094},                  // small negative angles wrap to the last even slot
        {3.5f / 651.7395f, 2},             // raw slot 3 reads slot 2
        {1.0f, 650},                       // raw 651
        {-1.0f, 3444},                     // ~651 & 0xFFE
        {6.2831855f, 4094},                // raw 4095 & 0xFFE
        {100.0f, 65173 & 0xFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radians);
        EXPECT_EQ(MathfUtils::TableIndex(c.radians), c.slot);
        EXPECT_EQ(MathfUtils::Sin(c.radians), ExpectedTableSin(c.slot));
        EXPECT_EQ(MathfUtils::Sin(c.radians), MathfUtils::TableSin(c.slot));
        EXPECT_EQ(MathfUtils::Cos(c.radians), MathfUtils::TableCos(c.slot));
    }
    EXPECT_EQ(MathfUtils::Sin(0.0f), 0.0f);
    // About -0.0015; the single-precision accumulation drifts it to about -0.00125.
    EXPECT_NEAR(MathfUtils::Sin(-0.0001f), -0.00125f, 0.00001f);

    // Both results are left in static fields, so a caller must read them before the next call
    // overwrites them.
    MathfUtils::SinAndCos(1.0f);
    EXPECT_EQ(MathfUtils::sinValue, MathfUtils::TableSin(650));
    EXPECT_EQ(MathfUtils::cosValue, MathfUtils::TableCos(650));
}

TEST(MathfUtilsTest, HugeAnglesStayInsideTheTable) {
    // Converting a float outside the int range, or NaN, to int is undefined in C++, so the index
    // needs handling before the conversion. The slot may be any even one, but must stay inside the
    // table.
    for (float radians : {1e12f, -1e12f, INFINITY, -INFINITY, NAN}) {
        const int slot = MathfUtils::TableIndex(radians);
        EXPECT_GE(slot, 0);
        EXPECT_LT(slot, MathfUtils::TableSize);
        EXPECT_EQ(slot % 2, 0);
    }
}

TEST(MathfUtilsTest, RandomTableCyclesEvery120Draws) {
    MathfUtils::SetRandomIndex(57);
    std::vector<float> first;
    for (int i = 0; i < 120; ++i) first.push_back(MathfUtils::RandomValue());
    EXPECT_EQ(std::set<float>(first.begin(), first.end()).size(), 120u);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(MathfUtils::RandomValue(), first[static_cast<size_t>(i)]);
    // The position names the last slot read and moves before each draw, so after setting 57 the
    // first value comes from slot 58.
    EXPECT_EQ(first.front(), MathfUtils::RandomTableValue(58));
    for (float v : first) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST(MathfUtilsTest, RandomDrawsScaleTheNextTableValue) {
    MathfUtils::SetRandomIndex(-5);  // an out-of-range position restarts at 0
    EXPECT_EQ(MathfUtils::RandomValue(), MathfUtils::RandomTableValue(0));
    // From the last slot the next draw wraps to 0.
    MathfUtils::SetRandomIndex(119);
    const float v0 = MathfUtils::RandomTableValue(0);
    // Table values stay below 1, so the truncated product lies in 0 to 9 and never reaches 10.
    EXPECT_EQ(MathfUtils::RandomInt(10), static_cast<int>(v0 * 10.0f));
    EXPECT_EQ(MathfUtils::randomIndex(), 0);
    const float v1 = MathfUtils::RandomTableValue(1);
    EXPECT_FLOAT_EQ(MathfUtils::RandomBeteen(2.0f, 4.0f), 2.0f + 2.0f * v1);
}

TEST(MathfUtilsTest, ShuffleEdges) {
    std::vector<int> one{7};
    MathfUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> values{1, 2, 3, 4, 5};
    const int before = MathfUtils::randomIndex();
    // Zero swaps leave both the order and the random position untouched.
    EXPECT_EQ(MathfUtils::Shuffle(values, 0), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(MathfUtils::randomIndex(), before);

    // Two draws per swap, whatever they give.
    MathfUtils::SetRandomIndex(10);
    MathfUtils::Shuffle(values);
    // Five values mean five swaps by default, so ten draws move the position from 10 to 20.
    EXPECT_EQ(MathfUtils::randomIndex(), 20);
    std::multiset<int> kept(values.begin(), values.end());
    EXPECT_EQ(kept, (std::multiset<int>{1, 2, 3, 4, 5}));
}

TEST(MathfUtilsTest, AngleNormalisation) {
    struct Case {
        float in, degrees;
    };
    // The range is half open: 360 folds to 0, -30 becomes 330, and 725 loses two turns to become
    // 5.
    for (const Case& c : {Case{-30.0f, 330.0f}, Case{725.0f, 5.0f}, Case{360.0f, 0.0f}, Case{0.0f, 0.0f},
                          Case{-720.0f, 0.0f}, Case{359.5f, 359.5f}}) {
        EXPECT_FLOAT_EQ(MathfUtils::RegularAngle(c.in), c.degrees) << c.in;
    }
    EXPECT_EQ(MathfUtils::RegularDirection(6.2831855f), 0.0f);
    EXPECT_FLOAT_EQ(MathfUtils::RegularDirection(-1.0f), 6.2831855f - 1.0f);
    // Large values end instead of spinning on a step that no longer changes them.
    const float big = MathfUtils::RegularAngle(3e9f);
    EXPECT_GE(big, 0.0f);
    EXPECT_LT(big, 360.0f);
}

TEST(MathfUtilsTest, Atan2FallsBackNearTheVerticalAxis) {
    // The first argument is the horizontal one, the reverse of std::atan2. When it is within 0.01
    // of zero the result is exactly plus or minus a quarter turn by the sign of the second, and a
    // zero second argument takes the negative side.
    EXPECT_FLOAT_EQ(MathfUtils::atan2(0.0f, 0.0f), -1.5707964f);
    EXPECT_FLOAT_EQ(MathfUtils::atan2(0.005f, 1.0f), 1.5707964f);
    EXPECT_FLOAT_EQ(MathfUtils::atan2(-0.01f, -3.0f), -1.5707964f);
    EXPECT_FLOAT_EQ(MathfUtils::atan2(-1.0f, 1.0f), 2.3561945f);  // quadrant kept
}

TEST(MathfUtilsTest, LerpStopsOnTheTarget) {
    float current = 5.0f;
    // A gap of about 5e-7 already counts as arrived, and the current value is left as it was
    // rather than snapped.
    EXPECT_TRUE(MathfUtils::LerpDelta(current, 5.0000005f, 1.0f));
    EXPECT_EQ(current, 5.0f);

    current = 0.0f;
    // The step is speed times time, 2 * 0.25 = 0.5; false means the target is not reached yet.
    EXPECT_FALSE(MathfUtils::Lerp(current, 1.0f, 2.0f, 0.25f));
    EXPECT_FLOAT_EQ(current, 0.5f);
    EXPECT_TRUE(MathfUtils::Lerp(current, 1.0f, -2.0f, 0.5f));  // overshoot, sign ignored
    EXPECT_EQ(current, 1.0f);

    current = 1.0f;
    EXPECT_TRUE(MathfUtils::LerpDelta(current, -1.0f, 5.0f));
    EXPECT_EQ(current, -1.0f);

    EXPECT_EQ(MathfUtils::LerpFloat(2.0f, 4.0f, -0.1f), 2.0f);
    EXPECT_EQ(MathfUtils::LerpFloat(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_EQ(MathfUtils::LerpFloat(2.0f, 4.0f, 0.25f), 2.5f);
}

TEST(MathfUtilsTest, UpdateRotationTurnsTheShortWay) {
    struct Case {
        float current, target, step;
        bool moved;
        float result;
    };
    const Case cases[] = {
        {10.0f, 10.0f, 5.0f, false, 10.0f},
        {10.0f, 50.0f, 5.0f, true, 15.0f},
        {50.0f, 10.0f, 5.0f, true, 45.0f},
        {10.0f, 350.0f, 5.0f, true, 5.0f},     // through 0, not normalised
        {350.0f, 10.0f, 5.0f, true, 355.0f},
        {0.0f, 180.0f, 5.0f, true, -5.0f},     // exactly 180 goes the "long" branch
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which shows that the result is written even when
        // nothing moves.
        float result = -1.0f;
        EXPECT_EQ(MathfUtils::UpdateRotation(c.current, c.target, c.step, result), c.moved);
        EXPECT_FLOAT_EQ(result, c.result) << c.current << " -> " << c.target;
    }
}

TEST(MathfUtilsTest, DistancesAndTolerances) {
    // The larger of the x and z differences, max(3, 4); the height difference of 14 is ignored.
    EXPECT_EQ(MathfUtils::GetDistanceEx(Vector3(0, 5, 0), Vector3(3, -9, 4)), 4.0f);
    // The larger difference plus 0.42 times the smaller: 4 + 0.42 * 3 = 5.26, where the true
    // distance is 5. In three dimensions the rule is applied again to that result and the z
    // difference.
    EXPECT_FLOAT_EQ(MathfUtils::fastApproxDistance(Vector2(0, 0), Vector2(3, 4)), 5.26f);
    EXPECT_FLOAT_EQ(MathfUtils::fastApproxDeltaDistance(-4.0f, 3.0f), 5.26f);
    EXPECT_FLOAT_EQ(MathfUtils::fastApproxDistance(Vector3(0, 0, 0), Vector3(3, 4, 10)), 10.0f + 0.42f * 5.26f);
    EXPECT_FLOAT_EQ(MathfUtils::fastApproxDeltaDistance(3.0f, 4.0f, 1.0f), 5.26f + 0.42f);
    EXPECT_FLOAT_EQ(MathfUtils::GetDistance(Vector3(0, 0, 0), Vector3(3, 4, 12)), 13.0f);

    EXPECT_TRUE(MathfUtils::inScope(Vector2(0, 0), Vector2(0.9f, -1.9f), 1.0f, 2.0f));
    // The limits are strict: a difference equal to the range is already outside.
    EXPECT_FALSE(MathfUtils::inScope(Vector2(0, 0), Vector2(1.0f, 0.0f), 1.0f, 2.0f));

    EXPECT_TRUE(MathfUtils::IsXZEqual(Vector3(1, 0, 1), Vector3(1.00005f, 99, 1)));
    EXPECT_FALSE(MathfUtils::IsXZEqual(Vector3(1, 0, 1), Vector3(1.0002f, 0, 1)));
    EXPECT_TRUE(MathfUtils::IsEqualEx(Vector3(1, 2, 3), Vector3(1.00005f, 2, 3)));
    EXPECT_FALSE(MathfUtils::IsEqualEx(Vector3(1, 2, 3), Vector3(1, 2.0002f, 3)));
    EXPECT_TRUE(MathfUtils::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(MathfUtils::Approximately(1.0f, 1.00001f));
    EXPECT_EQ(MathfUtils::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathfUtils::Clamp(-1.5f, -1.0f, 1.0f), -1.0f);
}

TEST(MathfUtilsTest, NewtonSquareRoot) {
    EXPECT_NEAR(MathfUtils::Sqrt(2.0f), 1.4142135f, 1e-5f);
    EXPECT_NEAR(MathfUtils::Sqrt(10000.0f), 100.0f, 1e-4f);
    // Zero gives NaN, not 0, so a caller that may pass zero has to test for it first.
    EXPECT_TRUE(std::isnan(MathfUtils::Sqrt(0.0f)));
    EXPECT_TRUE(std::isnan(MathfUtils::Sqrt(-4.0f)));
    // Large inputs where single precision cannot get within 1e-5 still return.
    EXPECT_NEAR(MathfUtils::Sqrt(1e12f), 1e6f, 1.0f);
}

}  // namespace
