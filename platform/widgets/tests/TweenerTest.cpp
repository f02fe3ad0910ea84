/*
 * Steps tweens and springs frame by frame with a FrameStepper and checks the values they write to
 * widgets, transforms and panels. Begin attaches the component to the object and sets its target,
 * the frames carry it there, and it disables itself on arrival and calls its finish handler. The
 * fixture counts those calls, so a test can tell one finish from several.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using zt::testing::FrameStepper;

namespace {

class TweenerTest : public ::testing::Test {
public:
    // Public because the tests name it as &TweenerTest::Finished, and C++ does not let a derived
    // class form that pointer to a protected member.
    void Finished() { ++finished; }

protected:
    int finished = 0;
    FrameStepper frames;
};

TEST_F(TweenerTest, AlphaTweenWaitsItsDelayRunsOnUnscaledTimeAndFinishesOnce) {
    auto* widget = GameObject::Create("W")->AddComponent<zt::UIWidget>();
    auto* tween = zt::TweenAlpha::Begin(widget->gameObject(), 1.0f, 0.5f);
    tween->delay = 0.5f;
    tween->AddOnFinished(ZT_DELEGATE(this, &TweenerTest::Finished));
    engine::Time::SetTimeScale(0.0f);  // a paused game does not stop the kit's tweens
    frames.Step(0.1f);                 // starts: the delay counts from here
    // 0.4 s into a delay of 0.5 s nothing may have moved yet.
    frames.Run(0.4f, 0.1f);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    // Half of the 1 s duration has now played, and halfway from 1.0 to 0.5 is 0.75.
    frames.Run(0.5f, 0.1f);
    EXPECT_NEAR(widget->alpha(), 0.75f, 0.01f);
    frames.Run(0.7f, 0.1f);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(finished, 1);

    tween->PlayReverse();
    frames.Run(1.2f, 0.1f);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
    EXPECT_EQ(finished, 2) << "the handler stays for the next finish";
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f) << "reverse starts from the end";
}

TEST_F(TweenerTest, NoDurationAppliesAtOnceAndColourLeavesGreyWidgetsAlone) {
    GameObject* go = GameObject::Create("W");
    auto* widget = go->AddComponent<zt::UIWidget>();
    // With no duration the target is applied inside Begin; no frame is stepped in this test.
    auto* move = zt::TweenPosition::Begin(go, 0.0f, Vector3(5, 6, 0));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(zt::TweenPosition::Begin(go, 1.0f, Vector3::zero()), move) << "the same component again";

    // A grey widget reads as colour (0, 1, 0, 1). The colour tween must leave that and the grey
    // state as they are; red takes only once grey is off.
    widget->SetGray(true);
    zt::TweenColor::Begin(go, 0.0f, Color::red());
    EXPECT_TRUE(widget->GrayState());
    EXPECT_EQ(widget->color(), Color(0, 1, 0, 1));
    widget->SetGray(false);
    zt::TweenColor::Begin(go, 0.0f, Color::red());
    EXPECT_EQ(widget->color(), Color::red());
}

TEST_F(TweenerTest, SpringPanelMovesTheContentAndTheClipTheOtherWay) {
    GameObject* go = GameObject::Create("Scroll");
    auto* panel = go->AddComponent<zt::UIPanel>();
    auto* spring = zt::SpringPanel::Begin(go, Vector3(0, 100, 0), 13.0f);
    spring->onFinished = ZT_DELEGATE(this, &TweenerTest::Finished);
    // The limit of 200 frames makes a spring that never settles fail the test instead of hanging
    // it.
    EXPECT_TRUE(frames.StepUntil([&] { return !spring->enabled(); }, 200));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 100, 0));
    // The clip offset moves by the opposite of the position, so content up by 100 means a clip of
    // -100.
    EXPECT_NEAR(panel->clipOffset().y, -100.0f, 0.01f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
