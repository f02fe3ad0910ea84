/*
 * Checks that a FixAnimation keeps its target still in the world while a chosen clip plays on the
 * model above it. The fixture parents a weapon to a model, adds the component and runs one
 * zero-length frame, so that the start pose is taken before a test moves anything. From then on
 * the tests change transforms or the playing clip, step a frame and read the pose that the
 * component left behind.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "testing/FrameStepper.h"
#include "world/hud/FixAnimation.h"

namespace zt {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Measures the length of the difference, so a single tolerance covers the three axes together.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR((actual - expected).magnitude(), 0.0f, 1e-4f) << what;
}

// A model at (10, 0, 0) with a weapon one unit to its right, pinned while
// the model's "jump" plays.
class FixAnimationTest : public ::testing::Test {
protected:
    // Parenting with false keeps the local values instead of the world pose. With local (1, 0, 0)
    // under a model at (10, 0, 0), the weapon stands at world (11, 0, 0), the number the tests
    // expect.
    void SetUp() override {
        model->transform()->SetPosition(Vector3(10, 0, 0));
        weapon->transform()->SetParent(model->transform(), false);
        weapon->transform()->SetLocalPosition(Vector3(1, 0, 0));
        controller->AddState("idle", idle);
        controller->AddState("jump", jump);
    }
    // The Animator goes on before the FixAnimation, and target and clip are set before the first
    // frame, so the component starts with them in place.
    FixAnimation* Fix(bool withAnimator) {
        if (withAnimator) {
            animator = model->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
        }
        auto* fix = model->AddComponent<FixAnimation>();
        fix->target = weapon->transform();
        fix->clip = jump;
        frames.Step(0.0f);
        return fix;
    }
    // The model moves and turns, and its clips move the weapon under it.
    void MoveEverything() {
        model->transform()->SetPosition(Vector3(20, 0, 0));
        model->transform()->SetRotation(Quaternion::Euler(Vector3(0, 90, 0)));
        weapon->transform()->SetLocalPosition(Vector3(3, 3, 3));
        weapon->transform()->SetLocalRotation(Quaternion::Euler(Vector3(45, 0, 0)));
    }

    engine::AnimationClipPtr idle = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
    engine::AnimationClipPtr jump = std::make_shared<engine::AnimationClip>("jump", 1.0f, true);
    std::shared_ptr<engine::RuntimeAnimatorController> controller =
        std::make_shared<engine::RuntimeAnimatorController>("model");
    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* weapon = engine::GameObject::Create("weapon");
    engine::Animator* animator = nullptr;
    testing::FrameStepper frames;
};

TEST_F(FixAnimationTest, TheTargetHoldsItsWorldPoseWhileTheClipPlaysAndItsStartPoseOtherwise) {
    Fix(true);
    // Nothing has called Play("jump") yet, so this displacement must be undone rather than pinned.
    weapon->transform()->SetLocalPosition(Vector3(5, 5, 5));
    frames.Step();
    ExpectNear(weapon->transform()->localPosition(), Vector3(1, 0, 0), "another clip: back at the start pose");

    animator->Play("jump");
    frames.Step();
    ExpectNear(weapon->transform()->position(), Vector3(11, 0, 0), "captured where it stood");
    MoveEverything();
    frames.Step();
    ExpectNear(weapon->transform()->position(), Vector3(11, 0, 0), "held at the captured position");
    EXPECT_NEAR(Quaternion::Angle(weapon->transform()->rotation(), Quaternion::identity()), 0.0f, 0.01f);

    animator->Play("idle");
    frames.Step();
    ExpectNear(weapon->transform()->localPosition(), Vector3(1, 0, 0), "the clip over: the start pose");
    EXPECT_NEAR(Quaternion::Angle(weapon->transform()->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
    // A turn of 90 degrees about Y carries local +X to world -Z, so (20, 0, 0) plus the turned
    // offset (0, 0, -1) gives this point.
    ExpectNear(weapon->transform()->position(), Vector3(20, 0, -1), "and it follows the turned model again");
}

TEST_F(FixAnimationTest, WithoutAnAnimatorTheTargetIsPinnedFromTheFirstFrame) {
    Fix(false);
    // This frame captures (11, 0, 0). It has to run before MoveEverything, or the moved pose would
    // be the one pinned.
    frames.Step();
    MoveEverything();
    frames.Step();
    ExpectNear(weapon->transform()->position(), Vector3(11, 0, 0), "held");
}

}  // namespace
}  // namespace zt
