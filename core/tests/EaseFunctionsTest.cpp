/*
 * Tests the easing curves, which map progress from 0 to 1 onto an eased value. GetEase turns an
 * enum number into a curve that can be called and compared, and the tests walk the numbers in
 * loops to cover the whole table. Single curves are then checked against worked values. The loops
 * rely on the order of the enum.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/EaseFunctions.h"

namespace {

using zt::Ease;
using zt::EaseFunctions;

TEST(EaseFunctionsTest, OutOfRangeTypesGiveTheLinearCurve) {
    for (int type : {0, 41, -1, 1000}) {
        const auto curve = EaseFunctions::GetEase(static_cast<Ease>(type));
        EXPECT_EQ(curve(0.3f), 0.3f) << type;
        // Comparing the curves themselves shows that the fallback is the linear one, not just a
        // curve that agrees at 0.3.
        EXPECT_TRUE(curve == EaseFunctions::GetEase(Ease::easeLinear));
    }
    EXPECT_TRUE(EaseFunctions::GetEase(Ease::easeOutBounce) == EaseFunctions::GetEase(Ease::easeOutBounce));
    EXPECT_EQ(EaseFunctions::GetEase(Ease::easeInQuad)(0.5f), 0.25f);
}

TEST(EaseFunctionsTest, EveryCurveRunsFromZeroToOne) {
    for (int type = 0; type < EaseFunctions::CurveCount; ++type) {
        const auto curve = EaseFunctions::GetEase(static_cast<Ease>(type));
        EXPECT_NEAR(curve(0.0f), 0.0f, 1e-5f) << type;
        EXPECT_NEAR(curve(1.0f), 1.0f, 1e-5f) << type;
    }
}

TEST(EaseFunctionsTest, InOutAndOutInCurvesPassThroughTheMiddle) {
    // From 1 on the types come in groups of four, with the in-out curve third and the out-in curve
    // fourth. Types 3 and 4 are the first such pair, 7 and 8 the next.
    for (int type = 3; type < EaseFunctions::CurveCount; type += 4) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(EaseFunctions::GetEase(static_cast<Ease>(type))(0.5f), 0.5f, 1e-5f);
        EXPECT_NEAR(EaseFunctions::GetEase(static_cast<Ease>(type + 1))(0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseFunctionsTest, ExactEndsAndShapes) {
    // These ends are compared exactly, more strictly than the 1e-5 allowed in the loop over all
    // curves.
    EXPECT_EQ(EaseFunctions::easeInExpo(0.0f), 0.0f);
    EXPECT_EQ(EaseFunctions::easeOutExpo(1.0f), 1.0f);
    EXPECT_EQ(EaseFunctions::easeInElastic(1.0f), 1.0f);
    EXPECT_EQ(EaseFunctions::easeOutElastic(0.0f), 0.0f);
    // 0.5 lies in the second bounce: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(EaseFunctions::easeOutBounce(0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(EaseFunctions::easeInOutSine(0.25f), 0.5f - std::cos(3.14159274f * 0.25f) / 2.0f, 1e-7f);

    float lowest = 1.0f, lowestAt = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        const float v = EaseFunctions::easeInBack(t);
        // The curve dips below zero first and crosses back at about 0.6298, so 0.62 is the last
        // step checked.
        if (t < 0.63f) {
            EXPECT_LT(v, 0.0f) << t;
        }
        if (v < lowest) {
            lowest = v;
            lowestAt = t;
        }
        EXPECT_NEAR(EaseFunctions::easeOutBack(1.0f - t), 1.0f - v, 1e-5f);  // mirrored above 1
    }
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    // The scan moves in steps of 0.01, so the tolerance is just over one step.
    EXPECT_NEAR(lowestAt, 0.42f, 0.011f);
    // By the mirror rule this is 1 minus the lowest value near 0.42, or about 1.1.
    EXPECT_GT(EaseFunctions::easeOutBack(0.58f), 1.09f);

    // No clamping: values outside [0, 1] extrapolate.
    EXPECT_EQ(EaseFunctions::easeInQuad(2.0f), 4.0f);
    EXPECT_EQ(EaseFunctions::easeLinear(-1.0f), -1.0f);
}

}  // namespace
