/*
 * Tests the camera view, clip size, path and label tweens and the panel spring. Most tween tests
 * call Sample with a fixed factor, which checks the value written without any frames; the spring
 * tests and part of the camera test step frames to check timing and the end of a run. The expected
 * numbers pin down rounding, which components of a vector may change, and how often callbacks run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "testing/FrameStepper.h"
#include "ui/tween/SpringExPanel.h"
#include "ui/tween/TweenCameraView.h"
#include "ui/tween/TweenClipValue.h"
#include "ui/tween/TweenUILabelValue.h"
#include "ui/widgets/TweenPath.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

using engine::Vector3;

namespace {

// Zero tangents at every key: the curve passes through 0.5 at exactly the middle key.
engine::AnimationCurve Through(float middle) {
    return engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, middle),
                                   engine::Keyframe(1.0f, 1.0f)});
}

// Each test gets its own stepper, through which it advances frames.
class TweenComponentsTest : public ::testing::Test {
protected:
    zt::testing::FrameStepper frames;
};

// The range is a single degree, so the written value can only be 60 or 61 and shows directly which
// way the tween rounds.
TEST_F(TweenComponentsTest, CameraViewWritesWholeDegreesWithHalvesToEven) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    auto* tween = zt::TweenCameraView::Begin(camera, 1.0f, 61.0f);
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->from, 60.0f);
    struct Case {
        float factor;
        float degrees;
    };
    // Factor 0.5 gives 60.5, a tie that goes to the even 60, while 0.51 gives 60.51 and rounds up
    // to 61. Rounding halves upward would fail the second case.
    for (const Case c : {Case{0.25f, 60.0f}, Case{0.5f, 60.0f}, Case{0.51f, 61.0f}, Case{0.75f, 61.0f}}) {
        tween->Sample(c.factor, false);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.degrees) << "factor " << c.factor;
    }

    // Driven by frames: 60 for the first half second, 61 after it.
    camera->fieldOfView = 60.0f;
    tween = zt::TweenCameraView::Begin(camera, 1.0f, 61.0f);
    // The checks fall after about 0.4, 0.7 and 1.3 seconds, clear of the switch at half a second
    // and of the end at one second, so small errors in the summed frame times do not matter.
    frames.Step(0.1f);
    frames.Run(0.3f, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    frames.Run(0.3f, 0.1f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 61.0f);
    frames.Run(0.6f, 0.1f);
    EXPECT_FALSE(tween->enabled());

    // No duration: the end at once, and the tween stops.
    tween = zt::TweenCameraView::Begin(camera, 0.0f, 75.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75.0f);
    EXPECT_FALSE(tween->enabled());
}

// With updateTable set, a sample must flag a table found among the parents. When there is none,
// the tween is expected to clear its own updateTable.
TEST_F(TweenComponentsTest, CameraViewAsksTheTableAboveToRepositionAndGivesUpWithoutOne) {
    auto* table = engine::GameObject::Create("Table")->AddComponent<zt::UITable>();
    engine::GameObject* lens = engine::GameObject::Create("Lens");
    lens->transform()->SetParent(table->transform(), false);
    lens->AddComponent<engine::Camera>();
    auto* tween = lens->AddComponent<zt::TweenCameraView>();
    tween->updateTable = true;
    // Cleared first, so that a true value afterwards can only come from the sample.
    table->repositionNow = false;
    tween->Sample(0.5f, false);
    EXPECT_TRUE(table->repositionNow);
    EXPECT_TRUE(tween->updateTable);

    auto* lone = engine::GameObject::Create("Lone")->AddComponent<zt::TweenCameraView>();
    lone->updateTable = true;
    lone->Sample(0.5f, false);
    EXPECT_FALSE(lone->updateTable);
    EXPECT_FLOAT_EQ(lone->value(), 0.0f);  // no camera reads 0
}

// In the clip region x and y are 10 and 20 and the sizes follow as 300 and 200. Dimension 1
// changes the third number, 0 and 2 the fourth, and the other three must stay as they were.
TEST_F(TweenComponentsTest, ClipValueChangesOnlyTheChosenSize) {
    struct Case {
        int dimension;
        engine::Vector4 expected;
    };
    for (const Case c : {Case{1, {10.0f, 20.0f, 150.0f, 200.0f}}, Case{0, {10.0f, 20.0f, 300.0f, 150.0f}},
                         Case{2, {10.0f, 20.0f, 300.0f, 150.0f}}}) {
        auto* panel = engine::GameObject::Create("Clip")->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        panel->set_baseClipRegion({10.0f, 20.0f, 300.0f, 200.0f});
        auto* tween = panel->gameObject()->AddComponent<zt::TweenClipValue>();
        tween->clipDimension = c.dimension;
        tween->from = 100.0f;
        tween->to = 201.0f;
        tween->Sample(0.5f, false);  // 150.5 rounds to the even 150
        const engine::Vector4 region = panel->baseClipRegion();
        EXPECT_EQ(region, c.expected) << "dimension " << c.dimension;
        // Reading back 201 shows that clipValue looks at the same size the tween writes, for each
        // dimension.
        tween->SetCurrentValueToEnd();
        EXPECT_FLOAT_EQ(tween->clipValue(), 201.0f);
    }
}

// Covers both modes at factor 0.5, using curves whose middle values differ so that each result
// tells which curve was used.
TEST_F(TweenComponentsTest, PathMovesXByTheShapedFactorAndYByTheCurveOrEachByItsOwnCurveInPathMode) {
    auto* tween = engine::GameObject::Create("Mover")->AddComponent<zt::TweenPath>();
    tween->from = {0.0f, 0.0f, 5.0f};
    tween->to = {100.0f, 200.0f, 9.0f};
    tween->animationCurve = Through(0.1f);
    tween->Sample(0.5f, false);
    // x is half of 100. y takes 0.1 from the curve, and 0.1 of 200 is 20. z keeps the 5 of from,
    // although to has 9.
    EXPECT_EQ(tween->transform()->localPosition(), Vector3(50.0f, 20.0f, 5.0f));

    tween->isPath = true;
    tween->animationCurveX = Through(0.8f);
    tween->animationCurveY = Through(0.25f);
    tween->Sample(0.5f, false);
    // Now x is 0.8 of 100 and y is 0.25 of 200. The shared curve would have given y 20 again, so
    // it no longer takes part.
    EXPECT_EQ(tween->transform()->localPosition(), Vector3(80.0f, 50.0f, 5.0f));

    // A missing curve is the identity.
    tween->animationCurveX.reset();
    tween->Sample(0.5f, false);
    // Without its curve x falls back to the plain factor, 0.5 of 100, while y still follows its
    // own curve.
    EXPECT_EQ(tween->transform()->localPosition(), Vector3(50.0f, 50.0f, 5.0f));

    // With no duration the target is reached inside Begin, so no frame is stepped before the
    // checks.
    auto* other = zt::TweenPath::Begin(engine::GameObject::Create("Jump"), 0.0f, {7.0f, 8.0f, 0.0f}, true);
    EXPECT_EQ(other->transform()->position(), Vector3(7.0f, 8.0f, 0.0f));
    EXPECT_FALSE(other->enabled());
}

// Moving only the transform of an anchored widget would be undone at the next anchor update, so
// the tween has to shift the anchor offsets by the same amount.
TEST_F(TweenComponentsTest, PathMovesAnAnchoredWidgetWithItsAnchors) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* go = engine::GameObject::Create("Badge");
    go->transform()->SetParent(parent->transform(), false);
    auto* sprite = go->AddComponent<zt::UISprite>();
    // The left edge is tied to the parent at an offset of 10; half of the 40 units along x adds 20
    // and makes it 30.
    sprite->leftAnchor.Set(parent->transform(), 0.0f, 10.0f);
    sprite->UpdateAnchors();
    const Vector3 start = go->transform()->localPosition();
    auto* tween = go->AddComponent<zt::TweenPath>();
    tween->from = start;
    tween->to = start + Vector3(40.0f, 30.0f, 0.0f);
    tween->Sample(0.5f, false);
    EXPECT_EQ(sprite->leftAnchor.absolute, 30);  // moved with the 20 units along x
    EXPECT_EQ(go->transform()->localPosition(), start + Vector3(20.0f, 15.0f, 0.0f));
    sprite->UpdateAnchors();  // the anchors hold the new place
    EXPECT_EQ(go->transform()->localPosition(), start + Vector3(20.0f, 15.0f, 0.0f));
}

// The object starts without a label, so the one found after the sample was added by the tween. A
// quarter of the way from 0 to 100 prints as 25, without decimals.
TEST_F(TweenComponentsTest, LabelValueAddsALabelAndPrintsTheNumber) {
    engine::GameObject* go = engine::GameObject::Create("Count");
    auto* tween = zt::TweenUILabelValue::Begin(go, 1.0f, 0.0f, 100.0f);
    tween->Sample(0.25f, false);
    auto* label = go->GetComponent<zt::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "25");
    EXPECT_FLOAT_EQ(tween->labelValue(), 25.0f);
    // Takes the 25 now shown as the new start in place of the 0 passed to Begin.
    tween->SetStartToCurrentValue();
    EXPECT_FLOAT_EQ(tween->from, 25.0f);
}

// Starts the spring tests from a panel that is already scrolled, so that its present height of 100
// and its rest height of 0 can be told apart.
class SpringExPanelTest : public TweenComponentsTest {
protected:
    void SetUp() override {
        panel = engine::GameObject::Create("Content")->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        // Scrolled 100 down: position and clip offset always sum to the rest position.
        panel->transform()->SetLocalPosition({0.0f, 100.0f, 0.0f});
        panel->set_clipOffset({0.0f, -100.0f});
    }
    // Scrolling moves the content one way and the clip offset the other, so a sum that stays at 0
    // means the visible area stood still.
    float Sum() const { return panel->transform()->localPosition().y + panel->clipOffset().y; }
    zt::UIPanel* panel = nullptr;
};

TEST_F(SpringExPanelTest, ATargetAboveIsReplacedByTheRestHeightUnlessKept) {
    struct Case {
        bool keep;
        float askedY;
        float targetY;
    };
    // 400 lies above the panel's present 100 and becomes the rest height 0; 50 lies below it and
    // stands. With keep set, 400 stands as well.
    for (const Case c : {Case{false, 400.0f, 0.0f}, Case{false, 50.0f, 50.0f}, Case{true, 400.0f, 400.0f}}) {
        auto* spring = zt::SpringExPanel::Begin(panel->gameObject(), c.keep, {0.0f, c.askedY, 0.0f}, 8.0f);
        EXPECT_FLOAT_EQ(spring->target.y, c.targetY) << "asked " << c.askedY << " keep " << c.keep;
    }
}

TEST_F(SpringExPanelTest, SpringsOnRealTimeKeepingTheClipAreaAndFinishesOnce) {
    engine::Time::SetTimeScale(0.0f);  // a paused game still scrolls
    auto* spring = zt::SpringExPanel::Begin(panel->gameObject(), true, {0.0f, 300.0f, 0.0f}, 8.0f);
    // Records what current holds inside each callback, which checks both the number of calls and
    // that current names the spring only while they run.
    std::vector<zt::SpringExPanel*> during;
    spring->onFinished = [&] { during.push_back(zt::SpringExPanel::current); };
    ASSERT_TRUE(frames.StepUntil([&] { return !spring->enabled(); }, 600));
    // The time scale is static state shared with other tests, so it goes back to 1.
    engine::Time::SetTimeScale(1.0f);
    // Compared exactly: the last step has to set the target itself, not merely come close.
    EXPECT_EQ(panel->transform()->localPosition().y, 300.0f);
    EXPECT_NEAR(Sum(), 0.0f, 0.01f);
    EXPECT_EQ(during, std::vector<zt::SpringExPanel*>{spring});
    EXPECT_EQ(zt::SpringExPanel::current, nullptr);
    // Further frames would show a second callback if the finished spring kept running.
    frames.StepFrames(3);
    EXPECT_EQ(during.size(), 1u);
}

TEST_F(SpringExPanelTest, SnapsWithinHalfAPercentOfTheStartingDistance) {
    struct Case {
        float distance;
        float threshold;
    };
    // Half a percent of 1000 is 5. For 0.001 it would be 0.000005, so the expected 0.00001 is a
    // lower limit on the threshold.
    for (const Case c : {Case{1000.0f, 5.0f}, Case{0.001f, 0.00001f}}) {
        // The round before left the panel at its own target, and the distance has to be measured
        // from 0.
        panel->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        auto* spring = zt::SpringExPanel::Begin(panel->gameObject(), true, {0.0f, -c.distance, 0.0f}, 8.0f);
        float lastGap = c.distance;
        while (spring->enabled()) {
            // Taken before the step, so after the loop it holds the gap that the final frame
            // started from. The panel runs from 0 down to -distance: at -990 of 1000 the gap is
            // 10.
            lastGap = panel->transform()->localPosition().y + c.distance;
            frames.Step();
        }
        EXPECT_FLOAT_EQ(spring->threshold, c.threshold);
        EXPECT_GT(lastGap, c.threshold);  // the frame before the snap was still outside it
        EXPECT_EQ(panel->transform()->localPosition().y, -c.distance);
    }
}

TEST_F(SpringExPanelTest, StopEndsARunningSpringAtItsTargetAndLeavesAStoppedOneAlone) {
    auto* spring = zt::SpringExPanel::Begin(panel->gameObject(), true, {0.0f, 500.0f, 0.0f}, 8.0f);
    int finished = 0;
    spring->onFinished = [&] { ++finished; };
    // One frame leaves the spring under way, so the 500 checked below comes from Stop.
    frames.Step();
    zt::SpringExPanel::Stop(panel->gameObject());
    EXPECT_EQ(panel->transform()->localPosition().y, 500.0f);
    EXPECT_NEAR(Sum(), 0.0f, 0.01f);
    EXPECT_FALSE(spring->enabled());
    EXPECT_EQ(finished, 1);
    // Neither a spring that has ended nor an object without one may raise the count again.
    zt::SpringExPanel::Stop(panel->gameObject());
    zt::SpringExPanel::Stop(engine::GameObject::Create("Bare"));
    EXPECT_EQ(finished, 1);
}

}  // namespace
