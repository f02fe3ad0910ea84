/*
 * Exercises ground-plane vector helpers, a downward height query against box colliders, a cubic
 * curve and a point-in-polygon test. Angles run from +x towards +z, and height plays no part in
 * them or in the polygon test. The height query depends on scene state: the test adds surfaces one
 * at a time, and each expectation relies on those already placed. The curve and polygon tests
 * build their own objects and share nothing.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/Bezier.h"
#include "core/CPolygon.h"
#include "core/LayerUtils.h"
#include "core/MathGUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"

namespace {

using engine::Vector3;
using zt::MathGUtils;

TEST(MathGUtilsTest, AngleAndDirectionOnTheGround) {
    const Vector3 d = MathGUtils::RadianToVector3(1.5707964f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_NEAR(d.z, 1.0f, 1e-6f);

    EXPECT_FLOAT_EQ(MathGUtils::Vector3ToAngle(Vector3(1, 5, 0)), 0.0f);
    // Results lie in 0 to 2 pi rather than -pi to pi: straight down the z axis gives three
    // quarters of a turn, not -pi/2.
    EXPECT_FLOAT_EQ(MathGUtils::Vector3ToAngle(Vector3(0, 0, -1)), 6.2831855f - 1.5707964f);
    EXPECT_FLOAT_EQ(MathGUtils::Vector3ToAngle(Vector3(-1, 0, 0)), 3.1415927f);

    const Vector3 turned = MathGUtils::Vector3Rotato(Vector3(2, 7, 0), 1.5707964f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_EQ(turned.y, 7.0f);
    EXPECT_NEAR(turned.z, 2.0f, 1e-5f);
}

TEST(MathGUtilsTest, ExtremesAndTolerances) {
    EXPECT_EQ(MathGUtils::GetMax(1, -2, 9, 3), 9.0f);
    EXPECT_EQ(MathGUtils::GetMin(1, -2, 9, 3), -2.0f);
    EXPECT_FLOAT_EQ(MathGUtils::Length(3, 4), 5.0f);
    EXPECT_TRUE(MathGUtils::Vector3Equal(Vector3(1, 1, 1), Vector3(1.0009f, 0.9995f, 1)));
    EXPECT_FALSE(MathGUtils::Vector3Equal(Vector3(1, 1, 1), Vector3(1, 1.002f, 1)));
    EXPECT_TRUE(MathGUtils::Vector3EqualRejectY(Vector3(1, 1, 1), Vector3(1, 50, 1.0005f)));
    EXPECT_TRUE(MathGUtils::floatEqual(1.0f, 1.00009f));
    EXPECT_FALSE(MathGUtils::floatEqual(1.0f, 1.0002f));
}

// Builds a 10 x 1 x 10 box whose upper face is at top: the centre sits half the thickness lower.
// It covers -5 to 5 in x and z, which decides which test positions hit it.
engine::GameObject* Surface(const char* layerName, float top) {
    engine::GameObject* go = engine::GameObject::Create(layerName);
    go->SetLayer(engine::LayerMask::NameToLayer(layerName));
    go->transform()->SetPosition(Vector3(0, top - 0.5f, 0));
    go->AddComponent<engine::BoxCollider>()->size = Vector3(10, 1, 10);
    return go;
}

TEST(MathGUtilsTest, GroundHeightUnderAPosition) {
    ASSERT_GE(engine::LayerMask::NameToLayer(zt::LayerUtils::TerrainName), 0);
    engine::Ray ray;
    // No hit: the position's own height.
    EXPECT_EQ(MathGUtils::ComputePosHeight(0, Vector3(50, 7, 50), ray), 7.0f);
    // The ray is an output: it starts at height 1000 above the position, whatever the position's
    // own height, and points straight down.
    EXPECT_EQ(ray.origin, Vector3(50, 1000, 50));
    EXPECT_EQ(ray.direction, Vector3(0, -1, 0));

    Surface(zt::LayerUtils::TerrainName, -3.0f);  // below 0 never wins
    // The terrain at -3 is raised to 0 and 0.01 is added. The position's height of 7 counts only
    // when nothing is hit.
    EXPECT_FLOAT_EQ(MathGUtils::ComputePosHeight(0, Vector3(1, 7, 1), ray), 0.01f);
    Surface(zt::LayerUtils::PointToObjectName, 4.0f);
    Surface(zt::LayerUtils::FlyHighName, 30.0f);
    Surface(zt::LayerUtils::FlyLowName, 12.0f);
    // The first argument selects the layers: 0 ignores both flying surfaces, 1 reaches the one at
    // 12 but not the one at 30, and 2 reaches 30.
    EXPECT_FLOAT_EQ(MathGUtils::ComputePosHeight(0, Vector3(1, 7, 1), ray), 4.01f);
    EXPECT_FLOAT_EQ(MathGUtils::ComputePosHeight(1, Vector3(1, 7, 1), ray), 12.01f);
    EXPECT_FLOAT_EQ(MathGUtils::ComputePosHeight(2, Vector3(1, 7, 1), ray), 30.01f);
    EXPECT_EQ(MathGUtils::ComputePosHeight(0, Vector3(20, 7, 1), ray), 7.0f);  // beside the surfaces
}

TEST(BezierTest, ZeroTangentsGiveTheSegmentWithCubicTiming) {
    zt::Bezier curve(Vector3(0, 0, 0), Vector3::zero(), Vector3::zero(), Vector3(10, 20, -30));
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        // With zero tangents the inner control points coincide with the ends, leaving this weight.
        // At t = 0.25 it is 0.1875 - 0.03125 = 0.15625, so x is 1.5625.
        const float s = 3 * t * t - 2 * t * t * t;
        const Vector3 p = curve.getPointAt(t);
        EXPECT_NEAR(p.x, 10 * s, 1e-4f);
        EXPECT_NEAR(p.y, 20 * s, 1e-4f);
        EXPECT_NEAR(p.z, -30 * s, 1e-4f);
    }
}

TEST(BezierTest, ControlPointsAndRecomputationAfterAChange) {
    zt::Bezier curve(Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(0, 3, 0), Vector3(3, 0, 0));
    // Control points P0=(0,0,0), P1=(0,3,0), P2=(3,3,0), P3=(3,0,0): B(0.5) = (1.5, 2.25, 0).
    Vector3 mid = curve.getPointAt(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 2.25f);
    // The end is changed after a point was already computed, so coefficients kept from the first
    // call would give z = 0 here.
    curve.end = Vector3(3, 0, 6);
    mid = curve.getPointAt(1.0f);
    EXPECT_FLOAT_EQ(mid.z, 6.0f);
    // Comparing a value with itself fails only for NaN, so this checks that t beyond 1 yields a
    // number.
    EXPECT_FLOAT_EQ(curve.getPointAt(2.0f).x, curve.getPointAt(2.0f).x);  // extrapolates without failing
}

TEST(CPolygonTest, PointInPolygonEdges) {
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const zt::CPolygon polygon(square);
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.5f, 9, 0.5f}, true},
        {{0, 0, 0.5f}, true},     // left edge counts
        {{1, 0, 0.5f}, false},    // right edge does not
        {{1.5f, 0, 0.5f}, false}, // outside the box
        {{0.5f, 0, -0.1f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(polygon.IsContain(c.point), c.inside) << c.point.x << "," << c.point.z;

    // Four entries but two distinct points: they enclose no area, so even their midpoint is
    // outside.
    const std::vector<Vector3> twoPoints{{0, 0, 0}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}};
    const zt::CPolygon degenerate(twoPoints);
    EXPECT_EQ(degenerate.points.size(), 2u);  // exact repeats dropped
    EXPECT_FALSE(degenerate.IsContain(Vector3(0.5f, 0, 0.5f)));

    // The cast selects the constructor taking a pointer; null gives a polygon without points.
    const zt::CPolygon empty(static_cast<const std::vector<Vector3>*>(nullptr));
    EXPECT_TRUE(empty.points.empty());
}

}  // namespace
