/*
 * Drives the action executers directly, as a player would, and checks where the target ends up,
 * what handle comes back and how often the completion runs. Start supplies the formula evaluator
 * and a completion that counts; a FrameStepper then moves time on in eighths of a second, and a
 * LogRecorder counts the errors. Within a test the steps act on one object, so later expectations
 * build on the position, colour or tweener that earlier steps left. The last test goes through an
 * ActionPlayer and scripts instead, to see the widget actions registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Bezier.h"
#include "core/ReversePolish.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "ui/actions/ActionPlayer.h"
#include "ui/actions/DefaultActionExecuter.h"
#include "ui/actions/TweenerDelayController.h"
#include "ui/actions/UIWidgetActions.h"
#include "ui/tween/TweenerBezier.h"
#include "ui/tween/TweenerPosition.h"
#include "ui/tween/TweenerRotation.h"
#include "ui/tween/TweenerUIWidget.h"
#include "ui/widgets/UIWidget.h"

using engine::Vector3;
using D = zt::DefaultActionExecuter;

namespace {

// A power of two, so frame times add up without rounding: eight frames are exactly one second and
// the expected positions can be worked out by hand.
constexpr float kEighth = 0.125f;

class ActionExecuterTest : public ::testing::Test {
protected:
    // Runs one executer as the player would, counting the step's completions.
    zt::ExecuterHandle Start(const zt::ActionExecuterDelegate& executer, std::vector<std::string> parameters,
                             int& completions, zt::Ease ease = zt::Ease::easeLinear) {
        // No variables are supplied, so formulas must be made of numbers. The counter is captured
        // by reference and has to live as long as the step can still complete.
        return executer(go, parameters, ease,
                        [](const std::string& formula) { return zt::ReversePolish(formula).Calculate(); },
                        [&completions] { ++completions; });
    }
    Vector3 Position() const { return go->transform()->localPosition(); }

    engine::GameObject* go = engine::GameObject::Create("Target");
    zt::testing::FrameStepper frames;
    zt::testing::LogRecorder log;
};

TEST_F(ActionExecuterTest, ZeroDurationStepsCompleteAtOnceWithTheirEndValue) {
    struct Case {
        zt::ActionExecuterDelegate executer;
        std::vector<std::string> parameters;
        Vector3 position;
    };
    // The target is not reset between cases, so their order matters: (1, 2, 3) plus 1 on each axis
    // is (2, 3, 4), then x becomes 5, then 2 * 3 is added to z, giving 10. The duration of -1
    // counts as none, just like 0.
    const std::vector<Case> cases = {
        {&D::MoveToAction, {"1", "2", "3", "0"}, {1.0f, 2.0f, 3.0f}},
        {&D::MoveByAction, {"1", "1", "1", "-1"}, {2.0f, 3.0f, 4.0f}},
        {&D::MoveToXAction, {"5", "0"}, {5.0f, 3.0f, 4.0f}},
        {&D::MoveByZAction, {"2 * 3", "0"}, {5.0f, 3.0f, 10.0f}},
        {&D::BezierToAction, {"0", "0", "0", "0", "0", "0", "7", "8", "9", "0"}, {7.0f, 8.0f, 9.0f}},
    };
    for (const Case& c : cases) {
        int completions = 0;
        EXPECT_EQ(Start(c.executer, c.parameters, completions), nullptr);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Position(), c.position) << c.parameters.front();
    }
    int completions = 0;
    go->transform()->SetLocalScale({1.0f, 2.0f, 3.0f});
    // Scaling by an amount multiplies: (1, 2, 3) by 2 is (2, 4, 6), where adding would give (3, 4,
    // 5).
    EXPECT_EQ(Start(&D::ScaleByAction, {"2", "2", "2", "0"}, completions), nullptr);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(Start(&D::RotateToZAction, {"720", "0"}, completions), nullptr);
    // Two full turns look like no turn on the object, so the angle is read from the tweener, which
    // keeps 720.
    EXPECT_EQ(go->GetComponent<zt::TweenerRotation>()->rotation().z, 720.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ActionExecuterTest, AnAxisStepCutsShortTheWholeMoveButNotOtherAxes) {
    int whole = 0, x = 0, y = 0;
    auto handle = Start(&D::MoveToAction, {"8", "8", "0", "1"}, whole);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle.get(), static_cast<zt::IActionExecuter*>(go->GetComponent<zt::TweenerPositionController>()));
    frames.StepFrames(2, kEighth);
    EXPECT_NE(Start(&D::MoveToXAction, {"0", "1"}, x), nullptr);
    EXPECT_EQ(whole, 1) << "the whole-vector step ends at once";
    frames.StepFrames(2, kEighth);
    // A quarter of the way to (8, 8, 0) left the target at (2, 2, 0). The X step then covers a
    // quarter of the way from 2 to 0, which gives 1.5, while y stays where the cut left it.
    EXPECT_EQ(Position(), Vector3(1.5f, 2.0f, 0.0f));

    EXPECT_NE(Start(&D::MoveByYAction, {"4", "0.5"}, y), nullptr);
    EXPECT_EQ(x, 0) << "a Y step leaves the X step running";
    frames.StepFrames(4, kEighth);
    EXPECT_EQ(y, 1);
    // Four frames are the full half second: 2 + 4 = 6. The X step has then run six of its eight
    // frames, so two more end it.
    EXPECT_FLOAT_EQ(Position().y, 6.0f);
    frames.StepFrames(2, kEighth);
    EXPECT_EQ(x, 1);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
}

TEST_F(ActionExecuterTest, AWrongParameterCountStopsTheKindLogsAndCompletes) {
    int running = 0, rejected = 0;
    Start(&D::MoveToXAction, {"8", "1"}, running);
    frames.Step(kEighth);
    EXPECT_EQ(Start(&D::MoveToAction, {"1", "2", "3"}, rejected), nullptr);
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(running, 1) << "kept: the kind's running tweens are stopped before the count is checked";
    EXPECT_EQ(log.Errors("MoveTo takes"), 1);
    frames.StepFrames(4, kEighth);
    // One frame of the cut step moved x by 8 / 8 = 1, and nothing moves it afterwards.
    EXPECT_FLOAT_EQ(Position().x, 1.0f);

    struct Case {
        zt::ActionExecuterDelegate executer;
        std::vector<std::string> parameters;
        const char* error;
    };
    // The target carries no widget here, which is enough for the widget steps because they check
    // the count before asking for a tweener.
    const std::vector<Case> cases = {
        {&D::SendMessageAction, {"a", "b", "c"}, "SendMessage takes"},
        {&D::DelayAction, {}, "Delay takes"},
        {&D::BezierToAction, {"1", "2", "3"}, "BezierTo takes"},
        {&D::ScaleToYAction, {"1"}, "ScaleToY takes"},
        {&zt::UIWidgetActions::AlphaToAction, {"1", "2", "3"}, "AlphaTo takes"},
        {&zt::UIWidgetActions::ColorByAction, {"1", "2", "3"}, "ColorBy takes"},
        {&zt::UIWidgetActions::SizeToAction, {"1"}, "SizeTo takes"},
    };
    for (const Case& c : cases) {
        int completions = 0;
        EXPECT_EQ(Start(c.executer, c.parameters, completions), nullptr) << c.error;
        EXPECT_EQ(completions, 1) << c.error;
        EXPECT_EQ(log.Errors(c.error), 1) << c.error;
    }
}

TEST_F(ActionExecuterTest, TenParameterBezierStartsWhereTheTargetStands) {
    go->transform()->SetLocalPosition({1.0f, 1.0f, 0.0f});
    int completions = 0;
    // Ten numbers are three points and a duration; the curve's first point is the target's own
    // position, (1, 1, 0).
    auto handle = Start(&D::BezierToAction, {"0", "1", "0", "0", "1", "0", "4", "1", "0", "1"}, completions);
    ASSERT_NE(handle, nullptr);
    zt::Bezier expected({1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 0.0f});
    frames.StepFrames(4, kEighth);
    const Vector3 middle = expected.getPointAt(0.5f);
    EXPECT_NEAR(Position().x, middle.x, 1e-4f);
    EXPECT_NEAR(Position().y, middle.y, 1e-4f);
    frames.StepFrames(4, kEighth);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Position(), Vector3(4.0f, 1.0f, 0.0f));
}

TEST_F(ActionExecuterTest, MessagesReachTheObjectsHandlersAndComplete) {
    auto* script = go->AddComponent<engine::MonoBehaviour>();
    std::vector<std::string> heard;
    // A message sent without an argument arrives as a null box, so that is tested before the text
    // is read.
    script->RegisterMessage("OnCue", [&heard](const runtime::Box& argument) {
        heard.push_back(argument.IsNull() ? "<none>" : argument.As<std::string>());
    });
    int completions = 0;
    EXPECT_EQ(Start(&D::SendMessageAction, {"OnCue", "1 + 1"}, completions), nullptr);
    Start(&D::SendMessageAction, {"OnCue"}, completions);
    Start(&D::SendMessageAction, {"NobodyListens"}, completions);
    // The argument travels as text: 1 + 1 is not worked out to 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 + 1", "<none>"}));
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ActionExecuterTest, DelaysRunOutPauseAndStopWithoutCompleting) {
    int completions = 0;
    EXPECT_EQ(Start(&D::DelayAction, {"0"}, completions), nullptr);
    EXPECT_EQ(completions, 1);

    auto handle = Start(&D::DelayAction, {"2"}, completions);
    auto* delay = dynamic_cast<zt::TweenerDelayController*>(handle.get());
    ASSERT_NE(delay, nullptr);
    frames.StepFrames(8, kEighth);
    handle->Pause();
    // Two and a half seconds pass here, more than the whole delay, and none of it may count.
    frames.StepFrames(20, kEighth);
    EXPECT_EQ(completions, 1);
    handle->Resume();
    // One second ran before the pause, so 7 frames bring the delay to 1.875 seconds and the next
    // one to exactly 2.
    frames.StepFrames(7, kEighth);
    EXPECT_EQ(completions, 1);
    frames.Step(kEighth);
    EXPECT_EQ(completions, 2);

    // A stopped delay never completes, and its instance is free at once, paused or not.
    handle = Start(&D::DelayAction, {"1"}, completions);
    // Taken before Stop, which empties the controller's reference.
    zt::TweenerDelay* instance = static_cast<zt::TweenerDelayController*>(handle.get())->tweener();
    frames.Step(kEighth);
    handle->Pause();
    handle->Stop();
    EXPECT_FALSE(instance->inUse);
    auto next = Start(&D::DelayAction, {"1"}, completions);
    EXPECT_EQ(static_cast<zt::TweenerDelayController*>(next.get())->tweener(), instance);
    // The delays on this object shared one pooled component instead of adding one each.
    EXPECT_EQ(go->GetComponents<zt::TweenerDelay>().size(), 1u);
    next->Stop();
    frames.StepFrames(16, kEighth);
    EXPECT_EQ(completions, 2);
}

TEST_F(ActionExecuterTest, ColourStepsTakeBytesAndColorByKeepsItsSign) {
    auto* widget = go->AddComponent<zt::UIWidget>();
    struct Case {
        zt::ActionExecuterDelegate executer;
        std::vector<std::string> parameters;
        engine::Color colour;
    };
    const float b44 = 44.0f / 255.0f;
    // Each case starts from the colour the one before left, which matters to the last: from red 1
    // and green 0 it goes down by 1 / 255 and up by 51 / 255 = 0.2. The first case omits alpha and
    // gets 1.
    const std::vector<Case> cases = {
        {&zt::UIWidgetActions::ColorToAction, {"255", "0", "0", "0"}, {1.0f, 0.0f, 0.0f, 1.0f}},
        {&zt::UIWidgetActions::ColorToAction, {"300", "0", "255.9", "51", "0"}, {b44, 0.0f, 1.0f, 0.2f}},
        {&zt::UIWidgetActions::ColorToAction, {"-1", "256", "0", "255", "0"}, {1.0f, 0.0f, 0.0f, 1.0f}},
        {&zt::UIWidgetActions::ColorByAction, {"-1", "51", "0", "0", "0"}, {254.0f / 255.0f, 0.2f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        int completions = 0;
        EXPECT_EQ(Start(c.executer, c.parameters, completions), nullptr);
        EXPECT_EQ(completions, 1);
        const engine::Color colour = widget->color();
        EXPECT_NEAR(colour.r, c.colour.r, 1e-6f) << c.parameters.front();
        EXPECT_NEAR(colour.g, c.colour.g, 1e-6f) << c.parameters.front();
        EXPECT_NEAR(colour.b, c.colour.b, 1e-6f) << c.parameters.front();
        EXPECT_NEAR(colour.a, c.colour.a, 1e-6f) << c.parameters.front();
    }
}

TEST_F(ActionExecuterTest, WidgetStepsSizeAndFadeThroughTheirControllers) {
    auto* widget = go->AddComponent<zt::UIWidget>();
    widget->SetDimensions(20, 20);
    int completions = 0;
    EXPECT_EQ(Start(&zt::UIWidgetActions::SizeToAction, {"10.9", "30", "0"}, completions), nullptr);
    // The fraction is cut off, not rounded: 10.9 gives 10.
    EXPECT_EQ(widget->width(), 10);
    EXPECT_EQ(completions, 1);

    auto handle = Start(&zt::UIWidgetActions::AlphaByAction, {"-0.5", "0.5"}, completions);
    EXPECT_EQ(handle.get(), static_cast<zt::IActionExecuter*>(go->GetComponent<zt::TweenerUIWidgetAlphaController>()));
    frames.StepFrames(4, kEighth);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ActionExecuterTest, WidgetActionsJoinScriptsOnceInitHasRun) {
    auto* widget = go->AddComponent<zt::UIWidget>();
    auto* player = zt::ActionPlayer::Get(go);
    player->Play("SizeTo(40, 40, 0)");
    // Holds only if the global table does not have SizeTo yet, so an Init left over from elsewhere
    // would break this.
    EXPECT_EQ(log.Errors("SizeTo"), 1) << "not known before Init";

    const zt::ActionExecuterDelegate custom = [](engine::GameObject*, const std::vector<std::string>&, zt::Ease,
                                                  const zt::CalculateDelegate&, const zt::ActionCompletion& done) {
        done();
        return zt::ExecuterHandle();
    };
    EXPECT_TRUE(zt::ActionPlayer::RegisterGlobalActionExecuter("AlphaTo", custom));
    zt::UIWidgetActions::Init();
    zt::UIWidgetActions::Init();
    // The 27 defaults, the custom AlphaTo and the five other widget names make 33; the second Init
    // adds none.
    EXPECT_EQ(zt::ActionPlayer::global_action_executer().size(), 33u);
    player->Play("Sequence(SizeTo(40, 30, 0), AlphaTo(0.2, 0), ColorTo(0, 255, 0, 0))");
    EXPECT_EQ(widget->width(), 40);
    EXPECT_EQ(widget->height(), 30);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f) << "a name taken before keeps its executer";
    EXPECT_EQ(widget->color().g, 1.0f);
}

}  // namespace
