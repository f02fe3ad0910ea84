// The creation scene's stage machine: loading with its deadline, the stage
// changes and their notifications, the fly-out's occupation change.

#include <vector>

#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "login/role/CreatePlayerConfig.h"
#include "login/role/CreatePlayerMgr.h"
#include "login/role/CreatePlayerStageManager.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/RoleScreenFixture.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorInstance.h"

namespace zt {
namespace {

// Runs the stage machine without the panel and records each notice in told, so a test can check
// the order of the stages and that none is told twice. Stage 1 is loading and 3 is standing.
class CreatePlayerStageManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::RoleScreenFixture fixture;
        fixture.Template({2, {{1, 21}, {2, 22}}}).IdlePlay({2.0f, 3.0f, "idle"});
        testing::CreationSceneSpec scene;
        // One second is ten frames of 0.1 s, which the fly-out test counts on.
        scene.fullDisappearTime = 1.0f;
        fixture.CreationScene(CreatePlayerConfig::ConfigName, scene);
        fixture.Install();
        stages()->listener += StageChangeFunc([this](int stage) { told.push_back(stage); });
    }
    static CreatePlayerStageManager* stages() { return CreatePlayerStageManager::GetInstance(); }
    static CreatePlayerMgr* preview() { return MonoBehaviourSingle<CreatePlayerMgr>::GetInstance(); }
    // 0 means that no stage is active, as after a clear.
    static int Stage() { return stages()->currentStage() ? stages()->currentStage()->stage() : 0; }
    // A frame: the models' hand-over (unless held back), then the machine, as the panel runs it.
    void Frame(bool loadModels = true, float seconds = 0.1f) {
        frames.Step(seconds);
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        if (loadModels) SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        stages()->DoUpdate();
        preview()->PlayIdleUpdate();
    }

    std::vector<int> told;
    testing::FrameStepper frames;
};

TEST_F(CreatePlayerStageManagerTest, ANewPairLoadsAndStandsAndTheSamePairOrStageChangesNothing) {
    stages()->SetData(2, 1);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(stages()->pendingLoads(), 1) << "the model is still loading";
    ASSERT_NE(stages()->player(1), nullptr);
    EXPECT_EQ(stages()->player(1), preview()->preview());
    stages()->SetData(2, 1);
    stages()->ChangeStage(1);
    EXPECT_EQ(told, (std::vector<int>{1})) << "no re-entry and no second notice";

    // One frame is enough: the model is handed over first, and the machine then sees no load left
    // and moves from 1 to 3.
    Frame();
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(told, (std::vector<int>{1, 3}));
    // Its loaded callback was the machine's: this preview does not idle.
    for (int i = 0; i < 50; ++i) Frame();
    // The 50 frames make 5 s, more than the longest idle interval of 3 s, so an idle would have
    // been planned by now.
    EXPECT_EQ(preview()->nextIdleTime(), 0.0f);
    EXPECT_EQ(preview()->currentAnimation(), CreatePlayerMgr::DefaultStandbyAnimation);

    stages()->SetData(2, 2);
    EXPECT_EQ(Stage(), 1);
    // Players are looked up by sex, and the new pair replaces the old, so sex 1 is empty again.
    EXPECT_EQ(stages()->player(1), nullptr);
    ASSERT_NE(stages()->player(2), nullptr);
}

TEST_F(CreatePlayerStageManagerTest, ModelsThatFinishInTheUpdateOfTheDeadlineAreKept) {
    stages()->SetData(2, 1);
    for (int i = 0; i < 79; ++i) Frame(false);  // 7.9 s with the model held back
    ASSERT_EQ(Stage(), 1);
    // 7.9 s plus 0.2 s passes the limit of 8 s. The hand-over runs before the machine, so finished
    // loads have to be counted before the deadline is applied.
    Frame(true, 0.2f);  // past the deadline, and the model arrives in this very update
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(told, (std::vector<int>{1, 3}));
    ASSERT_NE(preview()->preview(), nullptr) << "the model that just finished is kept";
    EXPECT_NE(preview()->preview()->GetActorObj(), nullptr);
    EXPECT_EQ(stages()->requestedOccupation(), 2);
}

TEST_F(CreatePlayerStageManagerTest, LoadsThatNeverFinishAreCutOffAfterEightSeconds) {
    stages()->SetData(2, 1);
    ActorInstance* loading = stages()->player(1);
    ASSERT_NE(loading, nullptr);
    for (int i = 0; i < 79; ++i) Frame(false);
    EXPECT_EQ(Stage(), 1);
    // Three more frames bring 7.9 s to 8.2 s, which leaves room for rounding in the summed frame
    // times.
    for (int i = 0; i < 3; ++i) Frame(false);
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
    EXPECT_EQ(preview()->preview(), nullptr) << "everything cleared";
    // The request has to be forgotten too, or the SetData below would count as the same pair and
    // change nothing.
    EXPECT_EQ(stages()->requestedOccupation(), CreatePlayerStageManager::NoOccupation);
    stages()->SetData(2, 1);
    EXPECT_EQ(Stage(), 1) << "the same pair loads again after a clear";
}

TEST_F(CreatePlayerStageManagerTest, TheFlyOutWaitsForTheDisappearTimeAndChangesTheOccupationOnce) {
    stages()->SetData(2, 1);
    Frame();
    ASSERT_EQ(Stage(), 3);
    // A marker: it stays 30 until the fly-out changes the occupation, which sets it back to 0.
    stages()->rootAngle = 30.0f;
    stages()->ChangeStage(4);
    for (int i = 0; i < 9; ++i) {
        Frame();
        EXPECT_EQ(Stage(), 4);
        EXPECT_EQ(stages()->rootAngle, 30.0f) << "nothing before the disappear time";
    }
    // Nine frames made 0.9 s. Two more pass 1.0 s even if the sum of the frame times falls
    // slightly short at the tenth.
    Frame();
    Frame();
    EXPECT_EQ(stages()->rootAngle, 0.0f);
    // No painting: its animation counts as ended, so loading follows at once and stands.
    EXPECT_EQ(told, (std::vector<int>{1, 3, 4, 1, 3}));
}

TEST_F(CreatePlayerStageManagerTest, AFlyInWithoutACameraModelEndsAtOnce) {
    stages()->SetData(2, 1);
    Frame();
    stages()->ChangeStage(2);
    // Entering stage 2 picks the selected player at once, before any frame has run.
    EXPECT_EQ(stages()->selectedPlayer(), stages()->player(1));
    Frame();
    EXPECT_EQ(Stage(), 3);
    stages()->ChangeStage(7);
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(told.back(), 7) << "a number with no stage still tells the listener";
}

}  // namespace
}  // namespace zt
