/*
 * Checks how camera states are blended and copied. Both tests build named TPCameraState objects,
 * set fields on the source side and then inspect the first argument, which both calls change in
 * place.
 */
#include "core/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "world/camera/TPCameraState.h"

namespace zt {
namespace {

TEST(ExtensionMethodsTest, SlerpBlendsTheFiveSettingsWithClampedT) {
    TPCameraState current("current");
    TPCameraState target("target");
    target.forward = 1.0f;
    target.right = 1.35f;
    target.minDistance = 5.7f;
    target.maxDistance = 25.0f;
    target.height = 3.5f;
    target.fov = 90.0f;
    target.lockYaw = 10.0f;

    ExtensionMethods::Slerp(current, target, 0.5f);
    EXPECT_FLOAT_EQ(current.forward, 0.0f);
    EXPECT_FLOAT_EQ(current.right, 0.85f);
    EXPECT_FLOAT_EQ(current.minDistance, 4.7f);
    EXPECT_FLOAT_EQ(current.maxDistance, 20.0f);
    EXPECT_FLOAT_EQ(current.height, 2.5f);
    EXPECT_FLOAT_EQ(current.fov, 0.0f) << "not blended";
    EXPECT_FLOAT_EQ(current.lockYaw, 45.0f) << "not blended";

    // A factor above 1 counts as 1, so maxDistance lands on the target's 25 instead of
    // overshooting. The later call with -1 counts as 0 and leaves the value as it was.
    ExtensionMethods::Slerp(current, target, 7.0f);
    EXPECT_FLOAT_EQ(current.maxDistance, 25.0f);
    TPCameraState before = current;
    ExtensionMethods::Slerp(current, TPCameraState(), -1.0f);
    EXPECT_FLOAT_EQ(current.maxDistance, before.maxDistance);
}

TEST(ExtensionMethodsTest, CopyStateTakesEverySettingButTheName) {
    TPCameraState destination("mine");
    TPCameraState source("theirs");
    source.fov = 10.0f;
    source.lockAngleMax = {1, 2};
    source.zoomStep = 8.0f;
    ExtensionMethods::CopyState(destination, source);
    // The name identifies the destination, so a copy must leave it alone.
    EXPECT_EQ(destination.Name, "mine");
    EXPECT_EQ(destination.fov, 10.0f);
    EXPECT_EQ(destination.lockAngleMax, engine::Vector2(1, 2));
    EXPECT_EQ(destination.zoomStep, 8.0f);
}

}  // namespace
}  // namespace zt
