#include "core/ExtensionMethods.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(ExtensionMethodsTest, SlerpBlendsTheFiveSettingsWithClampedT) {
    TPCameraState current("current");
    TPCameraState target("target");
    target.distance = 9.0f;
    target.damping = 1.35f;
    target.pitch = 90.0f;
    target.rotateSpeed = 25.0f;
    target.zoomSpeed = 5.7f;
    target.heightOffset = 3.5f;

    ExtensionMethods::Slerp(current, target, 0.5f);
    EXPECT_FLOAT_EQ(current.distance, 4.0f);
    EXPECT_FLOAT_EQ(current.damping, 0.85f);
    EXPECT_FLOAT_EQ(current.rotateSpeed, 20.0f);
    EXPECT_FLOAT_EQ(current.zoomSpeed, 4.7f);
    EXPECT_FLOAT_EQ(current.heightOffset, 2.5f);
    EXPECT_FLOAT_EQ(current.pitch, 45.0f);  // not blended

    ExtensionMethods::Slerp(current, target, 7.0f);
    EXPECT_FLOAT_EQ(current.distance, 9.0f);
    TPCameraState before = current;
    ExtensionMethods::Slerp(current, TPCameraState(), -1.0f);
    EXPECT_FLOAT_EQ(current.distance, before.distance);
}

TEST(ExtensionMethodsTest, CopyStateTakesEverySettingButTheName) {
    TPCameraState destination("mine");
    TPCameraState source("theirs");
    source.pitch = 10.0f;
    source.targetOffset = {1, 2, 3};
    source.lockedDistance = 8.0f;
    ExtensionMethods::CopyState(destination, source);
    EXPECT_EQ(destination.name, "mine");
    EXPECT_EQ(destination.pitch, 10.0f);
    EXPECT_EQ(destination.targetOffset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(destination.lockedDistance, 8.0f);
}

}  // namespace
}  // namespace zt
