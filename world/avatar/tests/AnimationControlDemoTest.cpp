/*
 * Checks that the demo component turns its object about the y axis only while its rotating flag is
 * set.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "testing/FrameStepper.h"
#include "world/avatar/AnimationControlDemo.h"

namespace zt {
namespace {

TEST(AnimationControlDemoTest, TurnsTwentyDegreesASecondOnlyWhileRotating) {
    testing::FrameStepper frames;
    auto* demo = engine::GameObject::Create("demo")->AddComponent<AnimationControlDemo>();
    frames.Run(1.0f, 0.1f);
    EXPECT_NEAR(demo->transform()->eulerAngles().y, 0.0f, 1e-3f);
    demo->rotating = true;
    frames.Run(2.0f, 0.1f);
    // Two seconds at 20 degrees make 40. A frame of 0.1 s adds 2 degrees, so the tolerance of 0.5
    // still catches one missed frame.
    EXPECT_NEAR(demo->transform()->eulerAngles().y, 40.0f, 0.5f);
    demo->rotating = false;
    frames.Run(1.0f, 0.1f);
    EXPECT_NEAR(demo->transform()->eulerAngles().y, 40.0f, 0.5f);
}

}  // namespace
}  // namespace zt
