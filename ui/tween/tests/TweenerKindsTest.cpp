/*
 * Tests the tweener kinds for position, delay, scale, rotation and widgets, together with the
 * controller that pauses and stops them. A test starts a tween on the shared object, steps frames
 * of an eighth of a second and compares the property with a value worked out from the progress.
 * Many tests start a second tween on the same object on purpose, since the component and its
 * callbacks are reused and carry state from one pass to the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "ui/tween/TweenerDelay.h"
#include "ui/tween/TweenerPosition.h"
#include "ui/tween/TweenerRotation.h"
#include "ui/tween/TweenerScale.h"
#include "ui/tween/TweenerUIWidget.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

using engine::Vector3;

namespace {

// Frames of an exact binary length, so progress sums carry no rounding.
constexpr float kEighth = 0.125f;

// The object is new for each test and the position tests count on it starting at x 0.
class TweenerKindsTest : public ::testing::Test {
protected:
    engine::GameObject* go = engine::GameObject::Create("Tweened");
    zt::testing::FrameStepper frames;
    int finished = 0;

    // The delegate captures the fixture, and all delegates made here raise the same count, so a
    // check on finished covers each callback registered so far.
    zt::CallbackDelegate Counter() {
        return zt::CallbackDelegate([this](zt::TweenerBase*) { ++finished; });
    }
    float X() const { return go->transform()->localPosition().x; }
};

// Two frames give progress 0.25, which in-quad squares to 0.0625. Seven frames reach 0.875 without
// a callback, and the eighth ends the pass.
TEST_F(TweenerKindsTest, EasedPositionFollowsTheCurveAndFinishesOnce) {
    auto* tweener = zt::TweenerPosition::To(go, 1.0f, {4.0f, 0.0f, 0.0f});
    tweener->set_ease(zt::Ease::easeInQuad);
    tweener->onFinish().push_back(Counter());
    frames.StepFrames(2, kEighth);
    EXPECT_NEAR(X(), 4.0f * 0.0625f, 1e-5f);  // in-quad at a quarter of the pass
    frames.StepFrames(5, kEighth);
    EXPECT_EQ(finished, 0);
    frames.Step(kEighth);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FALSE(tweener->enabled());
    EXPECT_EQ(finished, 1);
    frames.StepFrames(4, kEighth);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tweener->onFinish().size(), 1u) << "callbacks stay registered for the next pass";

    // At the client's 30 frames a second the same curve.
    tweener = zt::TweenerPosition::To(go, 1.0f, {8.0f, 0.0f, 0.0f});
    frames.StepFrames(15, zt::testing::FrameStepper::DefaultFrame);
    // The ease set for the first pass still holds: half a second gives 0.5 squared, a quarter of
    // the way from 4 to 8.
    EXPECT_NEAR(X(), 4.0f + 4.0f * 0.25f, 1e-3f);
}

TEST_F(TweenerKindsTest, NoDurationAppliesTheEndAtOnceWithoutCallbacks) {
    auto* tweener = zt::TweenerPosition::To(go, 0.0f, {1.0f, 2.0f, 3.0f});
    tweener->onFinish().push_back(Counter());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(tweener->enabled());

    // A duration dropped to nothing on a running tweener stops it at its next frame, silently.
    tweener = zt::TweenerPosition::To(go, 1.0f, {5.0f, 2.0f, 3.0f});
    // Written straight to the field, so nothing is applied at this point. The next frame disables
    // the tweener and leaves x at 1, not at the end value 5.
    tweener->duration = 0.0f;
    frames.Step(kEighth);
    EXPECT_FALSE(tweener->enabled());
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_EQ(finished, 0);
}

// After three frames an eighth of a second of delay is left, which progress shows as -0.125. The
// frame that uses it up also moves a full eighth of 8, so x is 1 at once and seven more frames
// complete the pass.
TEST_F(TweenerKindsTest, DelayHoldsThePropertyThenTheFirstFrameMovesAFullStep) {
    auto* tweener = zt::TweenerPositionX::To(go, 1.0f, 8.0f);
    tweener->delay = 0.5f;
    frames.StepFrames(3, kEighth);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(tweener->progress(), -0.125f);
    frames.Step(kEighth);  // the delay is used up in this frame
    EXPECT_FLOAT_EQ(X(), 1.0f);
    frames.StepFrames(7, kEighth);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_FALSE(tweener->enabled());
}

TEST_F(TweenerKindsTest, LoopAndPingPongRunWithoutEndOrCallbacks) {
    auto* tweener = zt::TweenerPositionX::To(go, 0.5f, 4.0f);
    tweener->style = 1;
    tweener->onFinish().push_back(Counter());
    // Each frame is a quarter of the half-second pass and moves x by 1. At the end x still shows 4
    // while progress is already back at 0, so the next frame gives 1.
    frames.StepFrames(4, kEighth);  // the pass ends and jumps back
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FLOAT_EQ(tweener->progress(), 0.0f);
    frames.Step(kEighth);
    EXPECT_FLOAT_EQ(X(), 1.0f);

    // Without this reset the new tween would start from the 1 left by the loop.
    go->transform()->SetLocalPosition(Vector3::zero());
    tweener = zt::TweenerPositionX::To(go, 0.5f, 4.0f);
    tweener->style = 2;
    // The fourth frame reaches 4 and turns the direction round; x then falls by 1 a frame to 0 and
    // rises again.
    frames.StepFrames(4, kEighth);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FALSE(tweener->forward());
    frames.Step(kEighth);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    frames.StepFrames(3, kEighth);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    frames.Step(kEighth);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // Ten more passes. The callback from the loop part is still registered on the reused
    // component, so a count of 0 speaks for both styles.
    frames.StepFrames(40, kEighth);
    EXPECT_TRUE(tweener->enabled());
    EXPECT_EQ(finished, 0);
}

// The first pass is cut off halfway, at 4, and the second starts from there. Dropping the first
// pass must not run its callback, which waits for the end of the second.
TEST_F(TweenerKindsTest, StartingAgainAbandonsThePassButKeepsItsCallbacks) {
    auto* first = zt::TweenerPositionX::To(go, 1.0f, 8.0f);
    first->onFinish().push_back(Counter());
    frames.StepFrames(4, kEighth);
    auto* second = zt::TweenerPositionX::To(go, 1.0f, 0.0f);
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(second->startValue, 4.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(second->onFinish().size(), 1u);
    frames.StepFrames(8, kEighth);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(finished, 1) << "the callback registered for the first pass runs at the end of the second";
}

TEST_F(TweenerKindsTest, DelayInstancesArePooledPerObject) {
    // Without a delay there is nothing to wait for, so no component may be added either.
    EXPECT_EQ(zt::TweenerDelay::Delay(go, 0.0f), nullptr);
    EXPECT_EQ(go->GetComponent<zt::TweenerDelay>(), nullptr);

    auto* a = zt::TweenerDelay::Delay(go, 0.25f);
    // The first instance is still in use, so a second component is needed.
    auto* b = zt::TweenerDelay::Delay(go, 0.5f);
    ASSERT_NE(a, b);
    a->onFinish().push_back(Counter());
    // A quarter of a second ends the first delay and leaves the second halfway.
    frames.StepFrames(2, kEighth);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(a->inUse);
    EXPECT_TRUE(b->inUse);
    auto* c = zt::TweenerDelay::Delay(go, 1.0f);
    EXPECT_EQ(c, a) << "a finished instance is taken again";
    // Three delays were started but only two components exist, which shows the reuse.
    EXPECT_EQ(go->GetComponents<zt::TweenerDelay>().size(), 2u);

    // Begin takes the object's one component whatever its pool state.
    EXPECT_EQ(zt::TweenerBase::Begin<zt::TweenerDelay>(go, 1.0f), a);
    EXPECT_FALSE(a->isInstance);
}

// No duration applies each result inside the call, so the steps build on one another: (1, 2, 3)
// doubled is (2, 4, 6), adding 2 to x gives 4, and z is set to 1.
TEST_F(TweenerKindsTest, ScaleByMultipliesWhileOneAxisByAdds) {
    go->transform()->SetLocalScale({1.0f, 2.0f, 3.0f});
    zt::TweenerScale::By(go, 0.0f, {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f, 4.0f, 6.0f));
    zt::TweenerScaleX::By(go, 0.0f, 2.0f);
    zt::TweenerScaleZ::To(go, 0.0f, 1.0f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(4.0f, 4.0f, 1.0f));
}

// Angles beyond a full turn cannot be read back from the transform's orientation, so the axis
// tweens share the angles kept by the whole-rotation component.
TEST_F(TweenerKindsTest, AxisRotationsComposeThroughOneEulerCache) {
    auto* z = zt::TweenerRotationZ::To(go, 1.0f, 720.0f);
    frames.StepFrames(4, kEighth);
    auto* whole = go->GetComponent<zt::TweenerRotation>();
    ASSERT_NE(whole, nullptr);
    // Halfway to 720 is 360, which as an orientation equals no turn; only the kept angles can tell
    // them apart.
    EXPECT_FLOAT_EQ(whole->rotation().z, 360.0f);
    // Runs for half a second beside the z tween, so both finish by the one-second mark and neither
    // may overwrite the other's axis.
    auto* x = zt::TweenerRotationX::To(go, 0.5f, 90.0f);
    EXPECT_TRUE(z->enabled()) << "an axis start stops only the whole-rotation tween";
    frames.StepFrames(4, kEighth);
    EXPECT_FALSE(x->enabled());
    frames.StepFrames(4, kEighth);
    EXPECT_FALSE(z->enabled());
    EXPECT_EQ(whole->rotation(), Vector3(90.0f, 0.0f, 720.0f));
    const Vector3 angles = go->transform()->localEulerAngles();
    EXPECT_NEAR(angles.x, 90.0f, 1e-2f);

    // A whole-rotation tween is stopped by an axis start, left disabled.
    auto* turning = zt::TweenerRotation::By(go, 1.0f, {0.0f, 90.0f, 0.0f});
    // One frame turns an eighth of 90, which is 11.25. The y start below adds 0 and has no
    // duration, so this angle must remain after the whole tween has stopped.
    frames.Step(kEighth);
    zt::TweenerRotationY::By(go, 0.0f, 0.0f);
    EXPECT_FALSE(turning->enabled());
    EXPECT_FLOAT_EQ(whole->rotation().y, 11.25f);
}

TEST_F(TweenerKindsTest, WidgetKindsReadTheirTargetsAndSizeTruncates) {
    // With neither panel nor widget the setters have no target, so the reads stay at 0 although
    // the end values differ.
    auto* bare = engine::GameObject::Create("Bare");
    auto* alpha = zt::TweenerUIAlpha::To(bare, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(alpha->alpha(), 0.0f);
    EXPECT_EQ(zt::TweenerUIWidgetSize::To(bare, 0.0f, {5.0f, 5.0f})->size(), engine::Vector2(0.0f, 0.0f));

    auto* widget = go->AddComponent<zt::UIWidget>();
    widget->SetDimensions(20, 20);
    // 10.9 and 12.5 become 10 and 12; rounding to nearest would have made the width 11.
    zt::TweenerUIWidgetSize::To(go, 0.0f, {10.9f, 12.5f});
    EXPECT_EQ(widget->width(), 10);
    EXPECT_EQ(widget->height(), 12);
    zt::TweenerUIWidgetColor::To(go, 0.0f, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(widget->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    zt::TweenerUIAlpha::By(go, 0.0f, -0.5f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);

    // With a panel on the object the panel's alpha is the one animated.
    auto* panelObject = engine::GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<zt::UIPanel>();
    // Shares the object with the panel, and its alpha staying at 1 shows that only one of the two
    // is written.
    auto* panelWidget = panelObject->AddComponent<zt::UIWidget>();
    zt::TweenerUIAlpha::To(panelObject, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(panelWidget->alpha(), 1.0f);
}

// Follows one tweener through pause, resume and both ways of stopping. StopCurrent runs the
// callbacks and clears them, while Stop does neither.
TEST_F(TweenerKindsTest, ControllerPausesResumesAndStopsCurrent) {
    auto* controller = go->AddComponent<zt::TweenerPositionXController>();
    controller->Resume();  // without a pause: nothing
    auto* tweener = zt::TweenerPositionX::To(go, 1.0f, 8.0f);
    EXPECT_TRUE(tweener->enabled());
    tweener->onFinish().push_back(Counter());
    frames.StepFrames(2, kEighth);
    controller->Pause();
    EXPECT_TRUE(controller->paused);
    // Half a second passes while paused; x stays at the 2 reached by the first two frames.
    frames.StepFrames(4, kEighth);
    EXPECT_FLOAT_EQ(X(), 2.0f);

    controller->StopCurrent();  // a paused tweener is not touched
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tweener->onFinish().size(), 1u);
    EXPECT_TRUE(controller->paused);

    controller->Resume();
    frames.Step(kEighth);
    // Progress goes on from 0.25 to 0.375, and 0.375 of 8 is 3. Counting the paused time would
    // have taken it further.
    EXPECT_FLOAT_EQ(X(), 3.0f) << "resumed from the progress at the pause";

    controller->StopCurrent();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tweener->onFinish().empty());
    EXPECT_FALSE(tweener->enabled());
    // The tweener is already stopped and its list empty, so the count stays at 1.
    controller->StopCurrent();
    EXPECT_EQ(finished, 1);

    // Stop ends silently and keeps the callbacks.
    tweener = zt::TweenerPositionX::To(go, 1.0f, 0.0f);
    tweener->onFinish().push_back(Counter());
    controller->Stop();
    EXPECT_FALSE(tweener->enabled());
    EXPECT_EQ(tweener->onFinish().size(), 1u);
    // Longer than the whole pass: a tweener still running would have reached 0 and raised the
    // count.
    frames.StepFrames(10, kEighth);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(), 3.0f);
}

}  // namespace
