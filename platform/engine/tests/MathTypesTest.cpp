/*
 * Checks the engine's math value types against numbers worked by hand and against each other, from
 * scalar helpers through vectors, quaternions, matrices and colours to rectangles, bounds and
 * rays. Many tests walk a local table of cases and name the failing row in the message. Results
 * that suffer rounding go through the tolerance helpers at the top, which return an assertion
 * result carrying the values involved. Exact comparison is kept for results expected without
 * rounding, for text and for the bitwise matrix product. The tests share no mutable state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

using namespace engine;

namespace {

// Seven significant digits show differences that the one-decimal ToString would hide. Three such
// numbers with signs and exponents take well under 96 characters, and snprintf would cut the text
// rather than overrun the buffer. Vector2 arguments also work, through their implicit conversion
// with z = 0.
std::string Text(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.7g, %.7g, %.7g)", v.x, v.y, v.z);
    return buf;
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance applies to each component on its own, not to the distance between the points.
    // The test is written as "within", so a NaN component makes a comparison false and the check
    // fails.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    // The tolerance is printed with both vectors, since callers override the default, from 1e-3
    // for damped motion to 1e-4 elsewhere.
    return ::testing::AssertionFailure() << Text(actual) << " is not within " << tolerance << " of " << Text(expected);
}

// Same rotation (q or -q), within a small angle in degrees.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float degrees = 0.01f) {
    // From the chord length, which stays precise for tiny angles where acos(dot) does not.
    double sign = Quaternion::Dot(a, b) < 0.0f ? -1.0 : 1.0;
    // With the sign chosen from the dot product, b is replaced by whichever of b and -b lies
    // nearer to a, so both forms of one rotation give a chord of zero.
    double dx = a.x - sign * b.x, dy = a.y - sign * b.y, dz = a.z - sign * b.z, dw = a.w - sign * b.w;
    double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    // Unit quaternions for rotations t apart lie t/2 apart on the unit sphere, so chord = 2
    // sin(t/4) and t = 4 asin(chord/2). For 90 degrees the chord is 0.7654, half of it 0.3827,
    // whose arcsine is 22.5 degrees, times 4 gives 90. The cap at 1 keeps asin in its domain for
    // inputs that are not unit length; fmin also turns a NaN chord into 1, giving 360 degrees and
    // a failure.
    double angle = 4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979323846;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    // Walks the flat storage and stops at the first element out of tolerance. The index reported
    // is column-major: element 13 is row 1, column 3.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a[i] - b[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i] << "\n"
                                                 << a.ToString();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---- Mathf -----------------------------------------------------------------

TEST(MathfTest, RoundingGoesHalfToEvenAndIntConversionsSaturate) {
    struct Case {
        float in;
        float round;
        int floorInt, ceilInt;
    };
    // The exact ties 0.5, 1.5, 2.5 and 3.5 go to 0, 2, 2 and 4. The floats just below and just
    // above 2.5 go to 2 and 3, so the even rule must apply to true ties alone. 16777216 is 2^24,
    // where a float has no fraction left, so all conversions must return it unchanged.
    const Case cases[] = {
        {0.5f, 0.0f, 0, 1},     {1.5f, 2.0f, 1, 2},     {2.5f, 2.0f, 2, 3},    {3.5f, 4.0f, 3, 4},
        {-0.5f, 0.0f, -1, 0},   {-1.5f, -2.0f, -2, -1}, {-2.5f, -2.0f, -3, -2}, {2.4999998f, 2.0f, 2, 3},
        {2.5000002f, 3.0f, 2, 3}, {-2.6f, -3.0f, -3, -2}, {7.0f, 7.0f, 7, 7},     {16777216.0f, 16777216.0f, 16777216, 16777216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // -0.0f compares equal to 0.0f, so the row for -0.5 does not pin the sign of the zero.
        EXPECT_EQ(Mathf::Round(c.in), c.round);
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round));
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorInt);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilInt);
    }
    // Out of range and NaN give INT_MIN (as the managed runtime does), never UB.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
    // Too small gives the same INT_MIN as too large above, so a caller cannot tell from the result
    // which end was passed. The float form of Round has no such limit and hands NaN through, as
    // checked last.
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
    EXPECT_TRUE(std::isnan(Mathf::Round(std::nanf(""))));
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeAndHasATinyFloor) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The allowed difference is relative: at 1e6 a gap of 0.5 passes and 2 fails, while at 1 a gap
    // of 1e-7 passes and 1e-5 fails. Next to zero a relative limit shrinks to nothing, so a fixed
    // floor still accepts Epsilon but rejects 1e-40. That value is subnormal, so the row relies on
    // subnormals not being flushed to zero.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},   {1.0f, 1.00001f, false},     {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},   {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-40f, false},
        {-1.0f, -1.0f - 5e-7f, true}, {0.0f, -0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // The arguments are swapped to show that the tolerance does not depend on which value
        // comes first.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathfTest, RepeatPingPongAndAngleHelpersWrap) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // Repeat is a floored modulo, so -1 over 3 gives 2 where fmod would give -1, and the length
    // itself wraps to 0. PingPong folds a cycle of twice the length: 4 over 3 is one past the
    // turn, so 2. DeltaAngle lies in (-180, 180]: from 10 to 350 is 340, hence -20, and -540 gives
    // +180. LerpAngle does not wrap its result, so halfway from 350 to 10 is 360, not 0;
    // MoveTowardsAngle returns the target itself once it is within reach.
    const Case cases[] = {
        {"Repeat(7, 3)", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat(-1, 3)", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat(3, 3)", Mathf::Repeat(3.0f, 3.0f), 0.0f},
        {"PingPong(1, 3)", Mathf::PingPong(1.0f, 3.0f), 1.0f},
        {"PingPong(4, 3)", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong(7, 3)", Mathf::PingPong(7.0f, 3.0f), 1.0f},
        {"PingPong(-1, 3)", Mathf::PingPong(-1.0f, 3.0f), 1.0f},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle(0, -540)", Mathf::DeltaAngle(0.0f, -540.0f), 180.0f},
        {"DeltaAngle(1080, 90)", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(0, 90, 2)", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(350, 10, 50)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

TEST(MathfTest, InterpolationAndClampingHelpers) {
    // Lerp limits t to 0..1, so 1.5 stops at the end value; the unclamped form below goes on to 2
    // + 2 * 1.5 = 5.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // (9 - 2) / (4 - 2) is 3.5, which is clamped to 1.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);  // degenerate range, no division by zero
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 1.0f, 10.0f), 1.0f);
    // Zero counts as positive: Sign has no zero result.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, times the range of
    // 10.
    EXPECT_NEAR(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list gives 0 instead of reading a first element that is not there. The list type is
    // spelled out because bare braces do not say which element type is meant.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // INT_MIN has no positive counterpart in an int, and negating it would overflow, so it comes
    // back unchanged and still negative. Callers cannot assume the result is at least 0.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
    EXPECT_NEAR(Mathf::Log(8.0f, 2.0f), 3.0f, 1e-6f);
}

TEST(MathfTest, PowerOfTwoHelpers) {
    struct Case {
        int in, next, closest;
        bool isPower;
    };
    // 11 is 3 away from 8 and 5 away from 16, so the closest is 8; 12 is 4 from both and the tie
    // goes up. Zero and negative inputs give 0 and are not powers. 2^30 is the largest power of
    // two an int holds, so the next power must be the value itself, not a shift beyond it.
    const Case cases[] = {
        {0, 0, 0, false},     {1, 1, 1, true},        {2, 2, 2, true},         {7, 8, 8, false},
        {11, 16, 8, false},   {12, 16, 16, false},    {19, 32, 16, false},     {256, 256, 256, true},
        {257, 512, 256, false}, {-4, 0, 0, false},    {1 << 30, 1 << 30, 1 << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower);
    }
}

TEST(MathfTest, SmoothDampArrivesWithoutOvershootWithinItsSpeedLimit) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 200 frames of 0.02 are 4 seconds, over 13 times the smoothing time of 0.3, enough to settle
    // within 1e-3. The velocity is passed by reference and carries the motion from one frame to
    // the next.
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        // Comparing with the previous frame rules out any step backwards, and the upper limit
        // rules out overshoot. ASSERT ends the test at the first bad frame instead of repeating
        // the failure.
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Position and velocity are both state of the damper, so both are reset before the second run.
    value = 0.0f;
    velocity = 0.0f;
    // The target is 100 away, so an unlimited damper with a smoothing time of 0.1 would go far
    // past 2 in this second. The lower bound of 1.5 afterwards shows that the limit slows the
    // motion without stalling it.
    for (int frame = 0; frame < 50; ++frame) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.02f);
    EXPECT_LE(value, 2.0f * 1.0f * 1.05f);  // one second at 2 units per second
    EXPECT_GT(value, 1.5f);

    // A zero frame time leaves everything where it was.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 8.0f, velocity, 0.5f, 0.0f), 4.0f);
    // A velocity worked out as distance over a zero frame time would be 0/0, and because the
    // caller keeps it, the NaN would spoil each later frame.
    EXPECT_FALSE(std::isnan(velocity));

    Vector3 v3 = Vector3::zero();
    Vector3 vel3 = Vector3::zero();
    for (int frame = 0; frame < 300; ++frame) {
        v3 = Vector3::SmoothDamp(v3, Vector3(3.0f, 0.0f, 4.0f), vel3, 0.3f, Mathf::Infinity, 0.02f);
        // The target (3, 0, 4) is 5 long and the start is the origin, so a length above 5 means
        // overshoot.
        ASSERT_LE(v3.magnitude(), 5.0f + 1e-4f);
    }
    EXPECT_TRUE(Near(v3, Vector3(3.0f, 0.0f, 4.0f), 1e-3f));
}

TEST(MathfTest, TextFormsMatchTheInvariantFixedFormats) {
    struct Case {
        std::string actual, expected;
    };
    // The number of decimals depends on the type: one for vectors, quaternions, bounds and rays,
    // two for Rect, three for Color, five for matrices and none for the bytes of Color32. 0.35f is
    // stored just below 0.35, so rounding it directly would give 0.3; taking seven digits first
    // restores 0.35, which then goes up to 0.4. 0.25 is an exact half and goes to 0.3, not to the
    // even 0.2.
    const Case cases[] = {
        {Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.0, 2.0, 3.0)"},
        // Seven significant digits first, then half away from zero.
        {Vector2(0.35f, 0.25f).ToString(), "(0.4, 0.3)"},
        {Vector2(-1.25f, 9.96f).ToString(), "(-1.3, 10.0)"},
        // Negative values that round to zero lose the sign.
        {Vector3(-0.04f, -0.0f, 1e-9f).ToString(), "(0.0, 0.0, 0.0)"},
        {Vector3(123456.7f, -98765.43f, 1e10f).ToString(), "(123456.7, -98765.4, 10000000000.0)"},
        {Vector4(1.0f, -2.0f, 0.5f, 0.0f).ToString(), "(1.0, -2.0, 0.5, 0.0)"},
        {Vector2(Mathf::Infinity, std::nanf("")).ToString(), "(Infinity, NaN)"},
        {Quaternion::identity().ToString(), "(0.0, 0.0, 0.0, 1.0)"},
        {Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Color(0.1234f, 0.0005f, 0.9999f, 0.5f).ToString(), "RGBA(0.123, 0.001, 1.000, 0.500)"},
        {Color32(255, 0, 7, 255).ToString(), "RGBA(255, 0, 7, 255)"},
        {Rect(1.0f, 2.0f, 3.5f, 4.25f).ToString(), "(x:1.00, y:2.00, width:3.50, height:4.25)"},
        {Bounds(Vector3::zero(), Vector3::one()).ToString(), "Center: (0.0, 0.0, 0.0), Extents: (0.5, 0.5, 0.5)"},
        {Ray(Vector3::zero(), Vector3(0.0f, 0.0f, 5.0f)).ToString(), "Origin: (0.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)"},
        {Matrix4x4::identity().ToString(),
         "1.00000\t0.00000\t0.00000\t0.00000\n0.00000\t1.00000\t0.00000\t0.00000\n"
         "0.00000\t0.00000\t1.00000\t0.00000\n0.00000\t0.00000\t0.00000\t1.00000\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// ---- Vectors ---------------------------------------------------------------

TEST(VectorTest, EqualityIsApproximateAndNormalizeZeroesTinyVectors) {
    // A gap of 5e-6 counts as equal under == and 2e-5 does not. Equals has no tolerance, so the
    // same pair differs there; use it where a tiny change matters.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f + 5e-6f, 2.0f, 3.0f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f + 2e-5f, 2.0f, 3.0f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f).Equals(Vector3(1.0f + 5e-6f, 2.0f, 3.0f)));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.0f + 5e-6f));
    EXPECT_TRUE(Vector4(1.0f, 1.0f, 1.0f, 1.0f) != Vector4(1.0f, 1.0f, 1.0f, 1.0001f));

    // A vector 3e-6 long is treated as having no direction and gives zero, which avoids dividing
    // by almost nothing. One 5e-5 long, as below, still becomes a unit vector.
    EXPECT_TRUE(Vector3(3e-6f, 0.0f, 0.0f).normalized().Equals(Vector3::zero()));
    EXPECT_TRUE(Vector2(0.0f, 3e-6f).normalized().Equals(Vector2::zero()));
    EXPECT_NEAR(Vector3(3e-5f, 4e-5f, 0.0f).normalized().magnitude(), 1.0f, 1e-6f);
    Vector4 v4(0.0f, 0.0f, 3.0f, 4.0f);
    v4.Normalize();
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.6f, 0.8f) == v4);
}

TEST(VectorTest, CrossAndSignedAnglesFollowTheLeftHandedFrame) {
    // The cross product uses the usual formula, x cross y = z. With x right, y up and z forward
    // that makes the frame left-handed.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
    EXPECT_TRUE(Vector3::Cross(Vector3::forward(), Vector3::right()) == Vector3::up());
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3(1.0f, 0.0f, 1.0f)), 45.0f, 1e-4f);
    // Length must not matter, and the cosine of opposite directions sits at the end of the domain
    // of acos, where a rounding error past -1 would give NaN.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back() * 3.0f), 180.0f, 1e-4f);
    // A zero vector has no direction; the result is defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning forward onto right is a positive turn about up, as AngleAxis(90, up) does.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // In two dimensions the counter-clockwise turn from right to up is the positive one.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(VectorTest, ProjectionReflectionAndClamping) {
    struct Case {
        const char* what;
        Vector3 actual, expected;
    };
    Vector3 v(3.0f, 4.0f, 5.0f);
    // Axis and normal need not be unit length: projecting v onto (0, 2, 0) is 8 / 4 * 2 = 4 on y.
    // With a zero vector there is nothing to project on, so Project gives zero while
    // ProjectOnPlane returns v unchanged. ClampMagnitude shortens but never lengthens, and
    // MoveTowards stops at the target when the step is larger than the distance left.
    const Case cases[] = {
        {"Project onto y", Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f)},
        {"Project onto zero", Vector3::Project(v, Vector3::zero()), Vector3::zero()},
        {"ProjectOnPlane y", Vector3::ProjectOnPlane(v, Vector3::up() * 7.0f), Vector3(3.0f, 0.0f, 5.0f)},
        {"ProjectOnPlane zero normal", Vector3::ProjectOnPlane(v, Vector3::zero()), v},
        {"Reflect off floor", Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f)},
        {"ClampMagnitude long", Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 10.0f), 2.0f), Vector3(0.0f, 0.0f, 2.0f)},
        {"ClampMagnitude short", Vector3::ClampMagnitude(Vector3(0.0f, 1.0f, 0.0f), 2.0f), Vector3(0.0f, 1.0f, 0.0f)},
        {"MoveTowards step", Vector3::MoveTowards(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 3.0f),
         Vector3(3.0f, 0.0f, 0.0f)},
        {"MoveTowards arrive", Vector3::MoveTowards(Vector3::zero(), Vector3(1.0f, 0.0f, 0.0f), 3.0f),
         Vector3(1.0f, 0.0f, 0.0f)},
        {"Lerp clamps", Vector3::Lerp(Vector3::zero(), v, 2.0f), v},
        {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::zero(), v, 2.0f), v * 2.0f},
        {"Min", Vector3::Min(Vector3(1.0f, 5.0f, -2.0f), Vector3(2.0f, 4.0f, -3.0f)), Vector3(1.0f, 4.0f, -3.0f)},
        {"Scale", Vector3::Scale(v, Vector3(2.0f, 0.5f, -1.0f)), Vector3(6.0f, 2.0f, -5.0f)},
        {"Vector2 Reflect", Vector3(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::up())), Vector3(1.0f, 2.0f, 0.0f)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.actual, c.expected)) << c.what;
}

TEST(VectorTest, SlerpAndRotateTowardsTurnAlongTheArc) {
    // Direction on the great circle, length interpolated linearly.
    Vector3 mid = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    // Lengths 2 and 4 average to 3. A straight line between the ends would pass through (1, 0, 2),
    // only about 2.24 long.
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-4f);
    EXPECT_TRUE(Near(mid.normalized(), Vector3(1.0f, 0.0f, 1.0f).normalized()));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::up(), 1.5f), Vector3::up()));
    // The ends are 90 degrees apart, so t = 2 turns 180 degrees, to left. The clamped form above
    // stops at up for t = 1.5.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right(), Vector3::up(), 2.0f), Vector3::left()));
    // Opposite vectors still turn through some perpendicular.
    Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // Opposite ends do not fix a plane to turn in, so the checks cover only the length and the
    // right angle to the start, not which perpendicular was chosen.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-4f);

    // The angle limit is in radians and the length has a limit of its own: from 1 towards 3 by at
    // most 0.5 gives 1.5.
    Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3.0f, 30.0f * Mathf::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-4f);
    // An allowance of half a turn exceeds the 90 degrees needed, so the result lands on the target
    // and does not swing past it.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), Mathf::PI, 1.0f), Vector3::right()));
}

TEST(VectorTest, ConversionsAndIndexer) {
    Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(fromTwo.Equals(Vector3(1.0f, 2.0f, 0.0f)));
    Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromThree.Equals(Vector2(1.0f, 2.0f)));
    // Widening fills w with 0, not 1. A point that a matrix should move therefore needs its w
    // given explicitly.
    Vector4 fromThreeW = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromThreeW.Equals(Vector4(1.0f, 2.0f, 3.0f, 0.0f)));
    Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(fromFour.Equals(Vector3(1.0f, 2.0f, 3.0f)));

    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 7.0f;
    EXPECT_EQ(v[2], 7.0f);
    // A bad index throws instead of reading the memory next to the vector; this goes for negative
    // indices too.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Quaternion()[4], std::out_of_range);
    // Row 4, column 0 would map to flat index 4, a real element. The row must therefore be checked
    // by itself, not just the combined index.
    EXPECT_THROW(Matrix4x4()(4, 0), std::out_of_range);
}

// ---- Quaternion ------------------------------------------------------------

TEST(QuaternionTest, KnownRotationsMoveTheAxesAsExpected) {
    struct Case {
        const char* what;
        Quaternion rotation;
        Vector3 in, out;
    };
    // Each row rotates one vector and compares the result. A half turn about up negates x and z
    // and keeps y. A turn of 120 degrees about (1, 1, 1) moves x to y, y to z and z to x. The axis
    // is normalised inside AngleAxis, and a zero axis gives no rotation instead of NaN.
    const Case cases[] = {
        {"yaw 90", Quaternion::AngleAxis(90.0f, Vector3::up()), Vector3::forward(), Vector3::right()},
        {"yaw 90 via Euler", Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward(), Vector3::right()},
        {"pitch 90 looks down", Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::forward(), Vector3::down()},
        {"roll 90", Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right(), Vector3::up()},
        {"yaw -90", Quaternion::AngleAxis(-90.0f, Vector3::up()), Vector3::forward(), Vector3::left()},
        {"half turn", Quaternion::AngleAxis(180.0f, Vector3::up()), Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        {"unnormalised axis", Quaternion::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)), Vector3::right(), Vector3::back()},
        {"diagonal 120 cycles axes", Quaternion::AngleAxis(120.0f, Vector3::one()), Vector3::right(), Vector3::up()},
        {"zero axis is identity", Quaternion::AngleAxis(45.0f, Vector3::zero()), Vector3::forward(), Vector3::forward()},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.rotation * c.in, c.out)) << c.what;

    // Composition applies the right-hand factor first.
    Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::right());
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward())));
    // Pitch first takes forward to down, which lies on the yaw axis, so the yaw leaves it there.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    // In the other order yaw takes forward to right, which is the pitch axis and stays put. The
    // two orders differ, so the test would catch swapped factors.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{10.0f, 20.0f, 30.0f}, {-75.0f, 200.0f, 15.0f}, {89.0f, -45.0f, 300.0f}};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so this product turns about z, then x, then y. The
        // comparison is by rotation, since Euler may return either sign of the quaternion.
        Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected)) << Text(e);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripIncludingNearGimbalLock) {
    struct Case {
        Vector3 in;
        // The canonical angles eulerAngles should give; none where only the
        // rotation is defined well enough to compare.
        std::optional<Vector3> expected;
        // Larger for rows near x = 90, where a small error in the quaternion turns into a much
        // larger one in y and z.
        float tolerance;
    };
    // Negative inputs come back raised by 360. At x = 90, (90, 50, 20) keeps y - z = 30 in y with
    // z = 0; at -90, (-90, 20, 25) keeps y + z = 45 and x reads 270. Past 90, x = 120 becomes 180
    // - 120 = 60 with y and z turned by 180, so 10 becomes 190.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, Vector3(0.0f, 0.0f, 0.0f), 1e-4f},
        {{10.0f, 20.0f, 30.0f}, Vector3(10.0f, 20.0f, 30.0f), 1e-3f},
        {{-10.0f, -20.0f, -30.0f}, Vector3(350.0f, 340.0f, 330.0f), 1e-3f},
        {{350.0f, 10.0f, 5.0f}, Vector3(350.0f, 10.0f, 5.0f), 1e-3f},
        {{45.0f, 180.0f, 90.0f}, Vector3(45.0f, 180.0f, 90.0f), 1e-3f},
        {{0.0f, 359.99f, 0.0f}, Vector3(0.0f, 359.99f, 0.0f), 1e-3f},
        {{89.0f, 30.0f, 20.0f}, Vector3(89.0f, 30.0f, 20.0f), 1e-2f},
        {{89.9f, 30.0f, 20.0f}, Vector3(89.9f, 30.0f, 20.0f), 5e-2f},
        {{-89.9f, 250.0f, 60.0f}, Vector3(270.1f, 250.0f, 60.0f), 5e-2f},
        // At x = +-90 only y - z (or y + z) is defined; it is folded into y.
        {{90.0f, 30.0f, 0.0f}, Vector3(90.0f, 30.0f, 0.0f), 1e-2f},
        {{90.0f, 50.0f, 20.0f}, Vector3(90.0f, 30.0f, 0.0f), 1e-2f},
        {{-90.0f, 45.0f, 0.0f}, Vector3(270.0f, 45.0f, 0.0f), 1e-2f},
        {{-90.0f, 20.0f, 25.0f}, Vector3(270.0f, 45.0f, 0.0f), 1e-2f},
        {{89.9999f, 10.0f, 10.0f}, std::nullopt, 0.0f},
        // x beyond 90 comes back as an equivalent triple with x in range.
        {{180.0f, 0.0f, 0.0f}, Vector3(0.0f, 180.0f, 180.0f), 1e-3f},
        {{120.0f, 10.0f, 10.0f}, Vector3(60.0f, 190.0f, 190.0f), 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.in));
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is checked on the raw angles because the comparison further down works
            // modulo 360 and would accept 360 for 0.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // This holds for each row, with or without expected angles: whatever triple is returned
        // must rebuild the rotation it came from.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f)) << Text(e);
        if (c.expected) {
            for (int i = 0; i < 3; ++i) {
                // DeltaAngle compares around the circle, so 359.9999 against 0 counts as a tiny
                // error and not as nearly 360.
                EXPECT_NEAR(Mathf::DeltaAngle(e[i], (*c.expected)[i]), 0.0f, c.tolerance) << "axis " << i << " " << Text(e);
            }
        }
    }
}

TEST(QuaternionTest, LookRotationPointsForwardWithoutRoll) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // Straight down is parallel to the default up, which then cannot fix the roll. The result is
    // still pinned to a plain pitch of 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90.0f, 0.0f, 0.0f)));

    const Vector3 directions[] = {{1.0f, 2.0f, 3.0f}, {-4.0f, -1.0f, 0.5f}, {0.0f, 0.3f, -2.0f}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(Text(d));
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);  // no roll
        // A level right axis would also fit an upside-down frame, so the up axis must point
        // upwards as well.
        EXPECT_GT(Vector3::Dot(q * Vector3::up(), Vector3::up()), 0.0f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // A custom up rolls the frame.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
    // Degenerate inputs stay defined.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Looking straight up is the other case in which up gives no roll. Here just the viewing
    // direction is checked, and the input is 2 long to show that length does not matter.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up() * 2.0f) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionTest, FromToRotationMapsOneDirectionOntoAnother) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3(1.0f, 1.0f, 0.0f)},
        {Vector3(2.0f, -1.0f, 0.5f), Vector3(-3.0f, 0.2f, 4.0f)},
        {Vector3::forward(), Vector3::back()},  // opposite: any half turn will do
        {Vector3::right() * 3.0f, Vector3::right()},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(Text(from) + " -> " + Text(to));
        Quaternion q = Quaternion::FromToRotation(from, to);
        // A rotation keeps length, so both sides are normalised before comparing; the inputs have
        // different lengths.
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized()));
        // Opposite vectors have a zero cross product and so no natural axis. Unit length shows
        // that this pair, too, gave a proper rotation.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, InverseAngleAndAngleAxisRoundTrip) {
    Quaternion q = Quaternion::Euler(30.0f, -60.0f, 100.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    Vector3 v(1.0f, -2.0f, 0.5f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(30.0f, Vector3::up()), Quaternion::AngleAxis(80.0f, Vector3::up())),
                50.0f, 1e-2f);
    // Compared exactly: the dot product of q with itself may round to just below 1, and acos of
    // that would give a small angle that is not zero.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);

    float angle = 0.0f;
    Vector3 axis;
    // The axis (1, 2, 2) is 3 long, so the axis read back is that vector divided by 3. Both
    // outputs are written through references.
    Quaternion::AngleAxis(75.0f, Vector3(1.0f, 2.0f, 2.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1.0f, 2.0f, 2.0f) / 3.0f));
    Quaternion::identity().ToAngleAxis(angle, axis);
    // No rotation has no axis of its own; the angle is 0 and the axis defaults to right, so it can
    // still be used as a unit vector.
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::right()));

    // == is approximate, and q and -q differ under it.
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // These are the same rotation, but their dot product is -1. Compare with SameRotation or Angle
    // when the rotation is what counts.
    EXPECT_TRUE(q != negated);
    EXPECT_TRUE(q == Quaternion(q.x + 1e-5f, q.y, q.z, q.w).normalized());
    // A zero quaternion becomes the identity, unlike a zero vector, which stays zero. The result
    // can be used as a rotation.
    EXPECT_TRUE(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized().Equals(Quaternion::identity()));
}

TEST(QuaternionTest, InterpolationTakesTheShortArcAndClamps) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up())));
    // The negated end is the same rotation: still 45 degrees half way, not 135.
    Quaternion toNegated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, toNegated, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up())));
    Quaternion lerped = Quaternion::Lerp(from, toNegated, 0.5f);
    // Halfway, Lerp and Slerp meet by symmetry, so both can be held to 45 degrees. At other values
    // of t they would differ slightly.
    EXPECT_TRUE(SameRotation(lerped, Quaternion::AngleAxis(45.0f, Vector3::up())));
    // The midpoint of the chord between the two ends is only cos(22.5) = 0.924 long, so this holds
    // only if Lerp normalises its result.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);

    // The step is in degrees here, while Vector3::RotateTowards takes radians. A step of 120, past
    // the 90 needed, stops at the target.
    Quaternion stepped = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, stepped), 30.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120.0f), to));
}

// ---- Matrix4x4 -------------------------------------------------------------

TEST(MatrixTest, TrsTransformsLikeScaleThenRotateThenMove) {
    Vector3 position(1.0f, -2.0f, 3.5f);
    Quaternion rotation = Quaternion::Euler(20.0f, 135.0f, -40.0f);
    Vector3 scale(2.0f, 0.5f, 3.0f);
    Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-3.0f, 4.0f, 0.25f}};
    for (const Vector3& p : points) {
        SCOPED_TRACE(Text(p));
        // The expected point is built from the quaternion and vector operations alone, so the
        // matrix code is checked against an independent path.
        Vector3 expected = rotation * Vector3::Scale(p, scale) + position;
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
        // The last row of a TRS matrix is (0, 0, 0, 1), so the divide by w changes nothing and
        // both point forms must agree.
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
        // Directions take rotation and scale but not the translation.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(p, scale)));
        Vector4 homogeneous = trs * Vector4(p.x, p.y, p.z, 1.0f);
        // The Vector4 converts to a Vector3 by dropping w, so w gets a check of its own on the
        // next line.
        EXPECT_TRUE(Near(homogeneous, expected));
        EXPECT_FLOAT_EQ(homogeneous.w, 1.0f);
    }
    // The rightmost matrix acts on the point first: scale, then rotation, then translation.
    Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    EXPECT_TRUE(NearMatrix(trs, composed, 1e-5f));
    EXPECT_TRUE(Near(trs.GetPosition(), position));
    EXPECT_NEAR(trs.determinant(), 3.0f, 1e-4f);  // rotation keeps volume; scale multiplies it by 3
}

TEST(MatrixTest, InverseUndoesTheMatrix) {
    // The last row set here is not (0, 0, 0, 1), so an inverse that handled just rotation, scale
    // and translation would fail on this matrix.
    Matrix4x4 projective = Matrix4x4::identity();
    projective.SetRow(3, Vector4(0.1f, -0.2f, 0.3f, 2.0f));
    projective(0, 1) = 4.0f;
    projective(2, 0) = -1.5f;
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(5.0f, -3.0f, 2.0f), Quaternion::Euler(10.0f, 70.0f, 200.0f), Vector3(0.5f, 2.0f, 1.5f)),
        Matrix4x4::TRS(Vector3(50.0f, 0.0f, -50.0f), Quaternion::Euler(-80.0f, 5.0f, 0.0f), Vector3(0.25f, 0.25f, 0.5f)),
        projective,
    };
    for (const Matrix4x4& m : matrices) {
        SCOPED_TRACE(m.ToString());
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-3f));
        // The second matrix has determinant 0.25 * 0.25 * 0.5 = 0.03125 and its inverse 32, so the
        // product is checked instead of either value.
        EXPECT_NEAR(m.determinant() * m.inverse().determinant(), 1.0f, 1e-3f);
    }
    // Projective points survive the round trip through MultiplyPoint's divide.
    Vector3 p(0.5f, 1.0f, -2.0f);
    // For p the last row gives w = 0.05 - 0.2 - 0.6 + 2 = 1.25, so the divide really changes the
    // point and must be undone on the way back.
    EXPECT_TRUE(Near(projective.inverse().MultiplyPoint(projective.MultiplyPoint(p)), p));

    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(singular.determinant(), 0.0f);
    // A matrix without an inverse gives the all-zero matrix, not infinities, so callers can
    // recognise it.
    EXPECT_TRUE(singular.inverse().Equals(Matrix4x4::zero()));
}

TEST(MatrixTest, ElementAccessIsRowColumnOverColumnMajorStorage) {
    Matrix4x4 m;
    // Each element holds its own flat index, so the values read below show directly which slot was
    // used.
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    // Storage runs down the columns: index 6 is row 2, column 1.
    EXPECT_EQ(m.m21, 6.0f);
    EXPECT_EQ(m(2, 1), 6.0f);
    // Names give row then column: row 0, column 3 is index 0 + 3 * 4 = 12. A row steps through
    // storage by 4, hence 1, 5, 9, 13.
    EXPECT_EQ(m.m03, 12.0f);
    EXPECT_TRUE(m.GetColumn(1).Equals(Vector4(4.0f, 5.0f, 6.0f, 7.0f)));
    EXPECT_TRUE(m.GetRow(1).Equals(Vector4(1.0f, 5.0f, 9.0f, 13.0f)));
    EXPECT_TRUE(m.transpose().GetColumn(1).Equals(m.GetRow(1)));
    m.SetColumn(3, Vector4(-1.0f, -2.0f, -3.0f, -4.0f));
    EXPECT_EQ(m.m23, -3.0f);
    m.SetRow(0, Vector4(9.0f, 8.0f, 7.0f, 6.0f));
    EXPECT_EQ(m.m02, 7.0f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2.0f, 3.0f, 4.0f)).determinant(), 24.0f, 1e-5f);
}

// Panel geometry is compared bit for bit, so the product keeps its exact
// sums: row times column, added left to right. Terms of very different size
// make any other order or grouping show in the result.
TEST(MatrixTest, ProductAddsRowTimesColumnLeftToRight) {
    // As a static_assert this also requires the product to work at compile time. The y translation
    // stays 2 because the scale is applied before the move.
    static_assert((Matrix4x4::Translate(Vector3(1.0f, 2.0f, 3.0f)) * Matrix4x4::Scale(Vector3(2.0f, 2.0f, 2.0f))).m13 ==
                  2.0f);
    Matrix4x4 a;
    Matrix4x4 b;
    // Floats near 1e8 are 8 apart, so 1e8 + 1 is still 1e8. Adding 1e8, 1, -1e8 in that order
    // gives 0, while 1e8, -1e8, 1 gives 1, which is how a changed order shows up.
    const float terms[] = {1e8f, 1.0f, -1e8f, 0.3f, -7.25f, 3e-4f, 12345.678f, -0.5f};
    for (int i = 0; i < 16; ++i) {
        a[i] = terms[i % 8] * (i % 3 == 0 ? -1.0f : 1.0f);
        // 5 and 8 have no common factor, so any eight consecutive indices use each term once, in a
        // different order from a.
        b[i] = terms[(i * 5 + 3) % 8];
    }
    // The product is not commutative, so both orders are tried, along with an ordinary transform
    // with a roll and a large offset.
    const Matrix4x4 pairs[][2] = {
        {a, b},
        {b, a},
        {Matrix4x4::TRS(Vector3(640.5f, -360.0f, 0.0f), Quaternion::Euler(0.0f, 0.0f, 33.0f), Vector3(0.7f, 0.7f, 1.0f)),
         a},
    };
    for (const auto& pair : pairs) {
        const Matrix4x4 product = pair[0] * pair[1];
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                // One statement per term fixes the order of the sums. The engine and this test
                // need the same floating-point contraction rules: a fused multiply-add leaves out
                // one rounding and can change the last bits.
                float expected = pair[0](row, 0) * pair[1](0, column);
                expected += pair[0](row, 1) * pair[1](1, column);
                expected += pair[0](row, 2) * pair[1](2, column);
                expected += pair[0](row, 3) * pair[1](3, column);
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                // Comparing the bits is stricter than ==, which treats 0 and -0 as equal.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(product(row, column)), std::bit_cast<std::uint32_t>(expected));
            }
        }
    }
}

// ---- Colours ---------------------------------------------------------------

TEST(ColorTest, Color32ConversionRoundsAndClampsAndRoundTrips) {
    for (int value = 0; value <= 255; ++value) {
        auto byte = static_cast<std::uint8_t>(value);
        // Green runs against red. 255 is odd, so value and 255 - value never match, and swapped
        // channels would be noticed.
        Color32 original(byte, static_cast<std::uint8_t>(255 - value), byte, 255);
        Color asColor = original;
        ASSERT_NEAR(asColor.r, value / 255.0f, 1e-7f);
        Color32 back = asColor;
        // Dividing by 255 and rounding back must restore each of the 256 byte values exactly;
        // truncating could lose one whenever the float falls just short.
        ASSERT_TRUE(back == original) << value;
    }
    struct Case {
        float in;
        int out;
    };
    // The value is clamped, multiplied by 255 and rounded: 0.5 gives 127.5 and so 128, 0.499 gives
    // 127.2 and so 127, 0.003 gives 0.77 and so 1, 0.0019 gives 0.48 and so 0. NaN becomes 0,
    // where a plain cast to an integer would be undefined.
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {-0.5f, 0}, {1.5f, 255}, {0.5f, 128},
                          {0.499f, 127}, {0.2f, 51}, {0.003f, 1}, {0.0019f, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        Color32 converted = Color(c.in, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(converted.r, c.out) << c.in;
        EXPECT_EQ(converted.a, 255);
    }
    // Interpolating bytes truncates: halfway from 0 to 255 is 127, not the 128 that the conversion
    // from Color gives for 0.5.
    EXPECT_TRUE(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 100, 255), 0.5f) == Color32(127, 5, 50, 127));
    EXPECT_TRUE(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 10, 100, 255), 3.0f) == Color32(255, 10, 100, 255));
}

TEST(ColorTest, ConstructionNamedColoursAndArithmetic) {
    // Three components mean opaque, but a default Color is fully transparent.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    Color32 yellow = Color::yellow();
    // The named yellow is not pure: its green is 235 and its blue 4.
    EXPECT_TRUE(yellow == Color32(255, 235, 4, 255));
    EXPECT_TRUE(Color::grey() == Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    // Red contributes 0.299 to the grey value. The weights are unequal but add up to 1, as the
    // check on white shows.
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.25f) == Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 4.0f) == Color::white());
    EXPECT_TRUE(Color::red() * Color(0.5f, 1.0f, 1.0f, 0.5f) == Color(0.5f, 0.0f, 0.0f, 0.5f));
    // Adding does not clamp and includes alpha, so two opaque colours give an alpha of 2.
    EXPECT_TRUE(Color::red() + Color::blue() == Color(1.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 0.5f) == Color(0.5f, 0.5f, 0.5f, 0.5f + 5e-6f));
    Vector4 asVector = Color::cyan();
    EXPECT_TRUE(asVector.Equals(Vector4(0.0f, 1.0f, 1.0f, 1.0f)));
}

// ---- Rect ------------------------------------------------------------------

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    Rect r(1.0f, 2.0f, 4.0f, 3.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The rectangle covers x from 1 to 5 and y from 2 to 5. Points on the right and top edges are
    // outside, so of two adjoining rectangles just one contains a point on their shared edge.
    const Case cases[] = {{{1.0f, 2.0f}, true},  {{3.0f, 3.0f}, true},  {{5.0f, 3.0f}, false},
                          {{3.0f, 5.0f}, false}, {{0.99f, 3.0f}, false}, {{4.99f, 4.99f}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << Text(c.point);
        // The Vector3 form ignores z.
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 100.0f)), c.inside) << Text(c.point);
    }
    // With negative sizes the position is the far corner: this covers x from 1 to 5 and y from 2
    // to 5. It contains nothing unless the caller allows inverse rectangles.
    Rect inverse(5.0f, 5.0f, -4.0f, -3.0f);
    EXPECT_FALSE(inverse.Contains(Vector3(3.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(inverse.Contains(Vector3(3.0f, 3.0f, 0.0f), true));
    // The corner at the position itself is included here, though it is now the maximum corner. In
    // an upright rectangle that corner would be outside.
    EXPECT_TRUE(inverse.Contains(Vector3(5.0f, 5.0f, 0.0f), true));
}

TEST(RectTest, OverlapsAndEdgeSetters) {
    Rect r = Rect::MinMaxRect(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(r.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));  // touching edges only
    // The width of -1.5 makes it span x from 1.5 to 3, which overlaps r, but that counts only when
    // inverse rectangles are allowed.
    EXPECT_FALSE(r.Overlaps(Rect(3.0f, 1.0f, -1.5f, 1.0f)));
    EXPECT_TRUE(r.Overlaps(Rect(3.0f, 1.0f, -1.5f, 1.0f), true));

    r.SetXMin(0.5f);  // the right edge stays
    EXPECT_EQ(r.xMax(), 2.0f);
    EXPECT_EQ(r.width, 1.5f);
    r.SetYMax(5.0f);
    // Setting the top edge keeps the bottom at 0, so the height becomes 5. SetCenter below moves
    // the rectangle and keeps this size.
    EXPECT_EQ(r.height, 5.0f);
    r.SetCenter(Vector2(10.0f, 10.0f));
    EXPECT_TRUE(r.center().Equals(Vector2(10.0f, 10.0f)));
    EXPECT_TRUE(r.size().Equals(Vector2(1.5f, 5.0f)));
}

// ---- Bounds and Ray ----------------------------------------------------------

TEST(BoundsTest, IntersectRayReportsTheEntryDistance) {
    Bounds box(Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 2.0f));  // z from 4 to 6
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray needs 3 units on x and on z to reach the edge at x = -1, z = 4, so it
    // travels 3 * sqrt(2). A ray lying in a face counts as a hit. From inside, the distance is
    // negative: the entry face at z = 4 is 1 behind the start at z = 5. Callers must not take a
    // hit to mean a distance of at least 0.
    const Case cases[] = {
        {"straight on", Ray(Vector3::zero(), Vector3::forward()), true, 4.0f},
        {"from behind", Ray(Vector3(0.0f, 0.0f, 10.0f), Vector3::back()), true, 4.0f},
        {"diagonal", Ray(Vector3(-4.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 1.0f)), true, 3.0f * std::sqrt(2.0f)},
        {"pointing away", Ray(Vector3::zero(), Vector3::back()), false, 0.0f},
        {"passes beside", Ray(Vector3(2.0f, 0.0f, 0.0f), Vector3::forward()), false, 0.0f},
        {"grazes a face", Ray(Vector3(1.0f, 0.0f, 0.0f), Vector3::forward()), true, 4.0f},
        {"starts inside", Ray(Vector3(0.0f, 0.0f, 5.0f), Vector3::forward()), true, -1.0f},
        {"parallel outside slab", Ray(Vector3(0.0f, 3.0f, 0.0f), Vector3::forward()), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no row expects, so a hit that left the output unset would fail. On a
        // miss the output is not checked.
        float distance = 123.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
            // Following the ray for the reported distance must end on or in the box, including the
            // step backwards when the ray starts inside.
            EXPECT_LT(box.SqrDistance(c.ray.GetPoint(distance)), 1e-8f);
        }
    }
}

TEST(BoundsTest, GrowingAndDistanceQueries) {
    // The second argument is the full size; extents hold half of it, so this box runs from 0 to 2
    // on each axis.
    Bounds b(Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(Near(b.extents, Vector3::one()));
    EXPECT_TRUE(Near(b.min(), Vector3::zero()));
    EXPECT_TRUE(b.Contains(Vector3(2.0f, 2.0f, 2.0f)));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(2.1f, 1.0f, 1.0f)));

    // Each axis grows by itself: x extends down to -1, y up to 4, and z already covers 1 and stays
    // as it is.
    b.Encapsulate(Vector3(-1.0f, 4.0f, 1.0f));
    EXPECT_TRUE(Near(b.min(), Vector3(-1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(b.max(), Vector3(2.0f, 4.0f, 2.0f)));
    b.Encapsulate(Bounds(Vector3(0.0f, 0.0f, 10.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(Near(b.min(), Vector3(-1.0f, -1.0f, 0.0f)));
    EXPECT_TRUE(Near(b.max(), Vector3(2.0f, 4.0f, 11.0f)));
    b.Expand(2.0f);  // size grows by 2, extents by 1
    EXPECT_TRUE(Near(b.min(), Vector3(-2.0f, -2.0f, -1.0f)));

    Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    // Each coordinate is clamped to the box separately: 5 becomes 1, 0.5 stays, -3 becomes -1. A
    // point inside comes back unchanged.
    EXPECT_TRUE(Near(unit.ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)), Vector3(1.0f, 0.5f, -1.0f)));
    EXPECT_TRUE(Near(unit.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f)));
    // The gaps are 3 on x and 4 on y. The result is the squared distance, 25, not 5.
    EXPECT_NEAR(unit.SqrDistance(Vector3(4.0f, 5.0f, 0.0f)), 9.0f + 16.0f, 1e-5f);
    EXPECT_EQ(unit.SqrDistance(Vector3::zero()), 0.0f);
    // Boxes that merely touch do intersect, unlike rectangles, where touching edges do not
    // overlap.
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));  // touching
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.1f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
}

TEST(BoundsTest, RayNormalisesItsDirection) {
    Ray ray(Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f, 3.0f, 4.0f));
    // (0, 3, 4) is 5 long and is stored divided by 5. GetPoint therefore takes a real distance: 5
    // units along it adds (0, 3, 4) to the origin.
    EXPECT_TRUE(Near(ray.direction, Vector3(0.0f, 0.6f, 0.8f)));
    EXPECT_TRUE(Near(ray.GetPoint(5.0f), Vector3(1.0f, 4.0f, 5.0f)));
}
