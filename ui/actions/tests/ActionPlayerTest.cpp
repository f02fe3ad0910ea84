/*
 * Runs scripts on an ActionPlayer and checks the order of the calls, the moment of the finish
 * callback and the player's state. Fixture functions write their names into calls, CountFinish
 * counts the ends, and time moves only when the FrameStepper steps, so a check before the first
 * step sees just what Play did on its own. The tests cover steps that finish at once, the limit on
 * steps per frame, pausing, stopping and replacing a play, late completions, registration,
 * variables and errors in scripts. Within a test, calls and finished go on counting unless they
 * are reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/ReversePolish.h"
#include "platform/runtime/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "ui/actions/ActionPlayer.h"
#include "ui/actions/ActionScriptAnalysis.h"
#include "ui/tween/TweenerPosition.h"

namespace {

// Exact in binary, so sixteen frames make two seconds with no rounding and a step ends on a known
// frame.
constexpr float kEighth = 0.125f;

class ActionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = zt::ActionPlayer::Get(go);
        // The name is captured as a pointer; it points to a string literal, which outlives the
        // player.
        for (const char* name : {"a", "b", "c", "tick"})
            player->RegisterFunction(name, zt::CallFuncDelegate([this, name] { calls.push_back(name); }));
    }

    float X() const { return go->transform()->localPosition().x; }
    zt::ActionPlayerDelegate CountFinish() {
        return [this](zt::ActionPlayer* finishedPlayer) {
            EXPECT_EQ(finishedPlayer, player);
            ++finished;
        };
    }

    engine::GameObject* go = engine::GameObject::Create("Actor");
    zt::ActionPlayer* player = nullptr;
    zt::testing::FrameStepper frames;
    zt::testing::LogRecorder log;
    std::vector<std::string> calls;
    int finished = 0;
};

TEST_F(ActionPlayerTest, ImmediateStepsFinishInsidePlayInScriptOrder) {
    EXPECT_EQ(zt::ActionPlayer::Get(go), player);
    EXPECT_EQ(zt::ActionPlayer::Get(static_cast<engine::GameObject*>(nullptr)), nullptr);

    player->Play("", CountFinish());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->isPlaying());

    player->Play("Sequence(CallFunc(a), CallFunc(b), CallFunc(c))", CountFinish());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(player->isPlaying());

    // Chained in a loop, yet in the order direct calls give.
    calls.clear();
    player->Play("Spawn(Sequence(CallFunc(a), CallFunc(b)), CallFunc(c))");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    // Fits into the budget of one frame, so the whole count runs inside Play.
    player->Play("Repeat(10000, CallFunc(tick))", CountFinish());
    EXPECT_EQ(calls.size(), 10000u);
    EXPECT_EQ(finished, 3);
}

TEST_F(ActionPlayerTest, ARunOfImmediateStepsPastAFramesBudgetGoesOnInTheNextFramesInOrder) {
    // The test needs this to be under 40000, or the first script would end inside Play.
    constexpr size_t budget = zt::ActionPlayer::MaxStepsPerFrame;
    player->Play("Sequence(Spawn(Repeat(40000, CallFunc(a)), CallFunc(b)), CallFunc(c))", CountFinish());
    EXPECT_LE(calls.size(), budget);
    EXPECT_TRUE(player->isPlaying());
    size_t before = calls.size();
    // The condition also does the checking: it compares calls with the count at its last run, so a
    // frame that goes over the budget is caught when it happens.
    ASSERT_TRUE(frames.StepUntil([&] {
        EXPECT_LE(calls.size() - before, budget) << "one frame's steps";
        before = calls.size();
        return finished == 1;
    }));
    std::vector<std::string> expected(40000, "a");
    expected.push_back("b");
    expected.push_back("c");
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(player->isPlaying());

    // A count of a billion holds neither Play nor a frame; pause holds the
    // rest, and stop drops it.
    calls.clear();
    player->Play("Repeat(1e9, CallFunc(tick))", CountFinish());
    EXPECT_LE(calls.size(), budget);
    frames.Step();
    EXPECT_LE(calls.size(), 2 * budget);
    player->Pause();
    before = calls.size();
    frames.StepFrames(3);
    EXPECT_EQ(calls.size(), before);
    player->Resume();
    frames.Step();
    EXPECT_GT(calls.size(), before);
    player->Stop();
    before = calls.size();
    frames.StepFrames(3);
    EXPECT_EQ(calls.size(), before);
    // The 1 is from the first play; the stopped one adds nothing.
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, RepeatCountsRoundHalvesToEven) {
    struct Case {
        const char* count;
        size_t runs;
    };
    player->SetVariables(zt::ReversePolish::FloatTable{{"n", 3.0f}});
    // 2.5 goes down to 2 and 3.5 up to 4, the even neighbours; n - 0.4 is 2.6 and gives 3. A count
    // of zero or less runs nothing but still finishes.
    for (const Case c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-1", 0}, Case{"0", 0}, Case{"n - 0.4", 3}}) {
        calls.clear();
        finished = 0;
        player->Play(std::string("Repeat(") + c.count + ", CallFunc(tick))", CountFinish());
        EXPECT_EQ(calls.size(), c.runs) << c.count;
        EXPECT_EQ(finished, 1) << c.count;
    }
}

TEST_F(ActionPlayerTest, SpawnFinishesOnceWhenItsLongestStepEnds) {
    player->Play("Spawn(MoveTo(1, 0, 0, 1), RotateToZ(90, 2))", CountFinish());
    EXPECT_TRUE(player->isPlaying());
    // After one second the move is done, but the rotation has another second to go; frame 16 ends
    // it and with it the Spawn.
    frames.StepFrames(8, kEighth);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_EQ(finished, 0);
    frames.StepFrames(7, kEighth);
    EXPECT_EQ(finished, 0);
    frames.Step(kEighth);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->isPlaying());
    frames.StepFrames(8, kEighth);
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, UnknownActionsAndFunctionsAreLoggedAndSkipped) {
    player->RegisterFunction("pair", zt::CallFuncDelegate2([this](const std::string& x, const std::string& y) {
                                 calls.push_back(x + y);
                             }));
    // Both functions stay under one name: the call's argument count picks between them, so 3
    // arguments find neither.
    player->RegisterFunction("pair", zt::CallFuncDelegate1G([this](engine::GameObject* target, const std::string& x) {
                                 EXPECT_EQ(target, go);
                                 calls.push_back("G" + x);
                             }));
    player->Play("Sequence(Nowhere(1, 2), CallFunc(pair, 1, 2, 3), CallFunc(pair, x + 1, y), CallFunc(pair, q), "
                 "CallFunc(c))",
                 CountFinish());
    EXPECT_EQ(log.Errors("Nowhere"), 1);
    EXPECT_EQ(log.Errors("pair with 3"), 1);
    // No variable x is set, so evaluating x + 1 would throw; the texts arrive untouched, and x + 1
    // joined to y reads x + 1y.
    EXPECT_EQ(calls, (std::vector<std::string>{"x + 1y", "Gq", "c"})) << "arguments go as texts";
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, ExecuterRegistrationKeepsTheFirstAndPlayersOwnWin) {
    int own = 0;
    // Completes at once without moving anything, which is why x stays 0 below.
    const zt::ActionExecuterDelegate mine = [&own](engine::GameObject*, const std::vector<std::string>&, zt::Ease,
                                                   const zt::CalculateDelegate&, const zt::ActionCompletion& done) {
        ++own;
        done();
        return zt::ExecuterHandle();
    };
    const zt::ActionExecuterDelegate other = [](engine::GameObject*, const std::vector<std::string>&, zt::Ease,
                                                const zt::CalculateDelegate&, const zt::ActionCompletion&) {
        ADD_FAILURE() << "replaced executer ran";
        return zt::ExecuterHandle();
    };
    EXPECT_TRUE(player->RegisterActionExecuter("MoveTo", mine));
    EXPECT_FALSE(player->RegisterActionExecuter("MoveTo", other));
    EXPECT_FALSE(player->RegisterActionExecuter("", mine));
    EXPECT_FALSE(player->RegisterActionExecuter("Other", nullptr));
    EXPECT_FALSE(zt::ActionPlayer::RegisterGlobalActionExecuter("MoveTo", other)) << "a default stays";
    EXPECT_EQ(zt::ActionPlayer::global_action_executer().size(), 27u);

    player->Play("MoveTo(5, 0, 0, 1)", CountFinish());
    EXPECT_EQ(own, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    // Another player still has the default.
    auto* second = zt::ActionPlayer::Get(engine::GameObject::Create("Second"));
    second->Play("MoveTo(5, 0, 0, 0)");
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 5.0f);
}

TEST_F(ActionPlayerTest, PauseAndResumeHoldTheRunningSteps) {
    player->Pause();  // idle: nothing
    EXPECT_FALSE(player->paused());
    player->Play("Sequence(MoveToX(8, 1), CallFunc(a))", CountFinish());
    player->Resume();  // not paused: nothing
    frames.StepFrames(2, kEighth);
    player->Pause();
    // Pausing does not nest: one Resume undoes both calls.
    player->Pause();
    EXPECT_TRUE(player->paused());
    frames.StepFrames(8, kEighth);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    player->Resume();
    EXPECT_FALSE(player->paused());
    // Two frames ran before the pause, so five more make seven of eight and x is 7. The eighth
    // ends the move and runs CallFunc(a) in the same frame.
    frames.StepFrames(5, kEighth);
    EXPECT_TRUE(calls.empty());
    frames.Step(kEighth);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, PlayReplacesAndStopLeavesTheObjectWhereItStood) {
    int firstFinished = 0;
    player->Play("Sequence(MoveToX(8, 1), CallFunc(a))", [&firstFinished](zt::ActionPlayer*) { ++firstFinished; });
    frames.StepFrames(4, kEighth);
    player->Play("Sequence(Delay(0.5), CallFunc(b))", CountFinish());
    frames.StepFrames(12, kEighth);
    // Four of eight frames took x halfway; the replaced move must not go on while the new play
    // runs its delay.
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_EQ(finished, 1);

    player->Play("MoveToX(0, 1)", CountFinish());
    frames.StepFrames(2, kEighth);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    frames.StepFrames(12, kEighth);
    // From 4 towards 0, two of eight frames cover a quarter and leave 3.
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, ACompletionAfterTheEndOfItsPlayDoesNothing) {
    player->Play("Sequence(MoveToX(8, 1), CallFunc(a))", CountFinish());
    frames.StepFrames(2, kEighth);
    player->Stop();
    // A stopped tweener keeps the step's callback; running it out later must
    // find the play gone (and its tree freed) and start nothing.
    auto* tweener = go->GetComponent<zt::TweenerPositionX>();
    ASSERT_EQ(tweener->onFinish().size(), 1u);
    // Switches the tweener back on by hand; it still has six of its eight frames to run, and eight
    // are given.
    tweener->SetEnabled(true);
    frames.StepFrames(8, kEighth);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(player->isPlaying());

    // The same when the player itself is gone.
    player->Play("Sequence(MoveToX(0, 1), CallFunc(a))", CountFinish());
    frames.Step(kEighth);
    // Destroyed with the move still under way, so the step's callback may come when there is no
    // player to call.
    engine::Object::DestroyImmediate(player);
    frames.StepFrames(10, kEighth);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(ActionPlayerTest, StoppingFromInsideAStepEndsThePlayThere) {
    player->RegisterFunction("halt", zt::CallFuncDelegate1([this](const std::string& why) {
                                 player->Stop();
                                 calls.push_back(why);  // the argument outlives the stop
                             }));
    player->Play("Sequence(CallFunc(a), CallFunc(halt, enough), CallFunc(b))", CountFinish());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "enough"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finished, 0);

    // Playing again from the finish callback starts the new play cleanly.
    calls.clear();
    int rounds = 0;
    // Refers to itself so that each new play gets the same callback. The third finish starts
    // nothing, so the plays are b, then twice a with a delay.
    std::function<void(zt::ActionPlayer*)> again = [&](zt::ActionPlayer* p) {
        if (++rounds < 3) p->Play("Sequence(CallFunc(a), Delay(0.25))", again);
    };
    player->Play("CallFunc(b)", again);
    frames.StepFrames(8, kEighth);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "a"}));
}

TEST_F(ActionPlayerTest, AParseErrorLeavesThePlayerIdle) {
    // The closing bracket is missing. The script is parsed as a whole before a step runs, so not
    // even CallFunc(a) is heard.
    EXPECT_THROW(player->Play("Sequence(CallFunc(a)", CountFinish()), zt::ActionScriptException);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->paused());
    EXPECT_TRUE(calls.empty());
    player->Play("CallFunc(b)", CountFinish());
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, EvaluatorErrorsStopTheChainAtTheirStep) {
    // Out of Play when the first steps run at once; nothing would ever end
    // that play, so the player reads as stopped, as after a parse error.
    for (const char* script : {"Sequence(CallFunc(a), MoveToX(nowhere, 1), CallFunc(b))",
                               "Sequence(CallFunc(a), Spawn(MoveToX(8, 1), Repeat(1+, CallFunc(b))))"}) {
        SCOPED_TRACE(script);
        calls.clear();
        // In the second script MoveToX has already started when the broken count throws, so the
        // player has a running step to stop.
        EXPECT_THROW(player->Play(script, CountFinish()), runtime::Exception);
        EXPECT_EQ(calls, std::vector<std::string>{"a"});
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->paused());
    }
    frames.StepFrames(10, kEighth);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "a step that had started is stopped with the play";
    EXPECT_EQ(finished, 0);

    // Into the tween's update otherwise, where the engine logs it.
    calls.clear();
    player->Play("Sequence(MoveToX(1, 0.25), MoveToX(nowhere, 1), CallFunc(b))", CountFinish());
    // The first move ends after two frames, and its completion starts the second, whose unknown
    // variable throws inside the tween's update. The exception does not reach Play's caller, so
    // the play stays open until the next Play replaces it.
    frames.StepFrames(6, kEighth);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(finished, 0);
    player->Play("CallFunc(c)", CountFinish());
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionPlayerTest, VariablesFromLaterMapsWinAndTheGetterComesFirst) {
    player->SetVariables(zt::ReversePolish::FloatTable{{"x", 1.0f}, {"y", 2.0f}},
                         zt::ReversePolish::FloatTable{{"x", 5.0f}});
    // x comes from the later map and y from the only map that has it: 5 + 2.
    EXPECT_DOUBLE_EQ(player->Calculate("x + y"), 7.0);
    player->Play("MoveTo(x, y, 0, 0)");
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // With NaN the getter says it does not know a name; the player then looks in the maps, so y is
    // still 2 and the sum is 10 + 2.
    player->set_variableGetterFunction(zt::VariableGetterDelegate([](const std::string& name) {
        return name == "x" ? 10.0 : std::numeric_limits<double>::quiet_NaN();
    }));
    EXPECT_DOUBLE_EQ(player->Calculate("x + y"), 12.0);
    player->ClearAllVariables();
    // With the maps cleared, y has no value left, and that is an error rather than 0.
    EXPECT_THROW(player->Calculate("y"), runtime::Exception);
}

}  // namespace
