/*
 * Checks the developer scripts by what they leave behind: the pet's record, the label reference,
 * and the error lines of the cinema script. The scripts with a Start are driven by a frame step,
 * while the pet is called directly. The cinema tests share a fixture that fills every field, and
 * each test then changes what it needs before or after stepping.
 */
#include <gtest/gtest.h>

#include "features/debug/TestCinema.h"
#include "features/debug/TestPet.h"
#include "platform/cutscene/DirectorRuntimeHelper.h"
#include "features/debug/TestUILabel.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::testing {
namespace {

class TestScriptsTest : public DataRootTest {};

TEST_F(TestScriptsTest, TheTestPetStandsBesideThePlayerInWholeUnits) {
    LogRecorder log;
    TestPet* pet = Singleton<TestPet>::GetInstance();
    // No user entity has been added yet, so the call logs one error and stops before it touches
    // the position.
    EXPECT_FALSE(pet->InitPb());
    EXPECT_EQ(log.Errors("no player entity"), 1);
    EXPECT_EQ(pet->testEntity.entity_id(), TestPet::EntityId);  // what was set before the stop stays
    EXPECT_FALSE(pet->testEntity.has_position());

    WriteEntitySheets();
    auto* player = Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, UserRecord(1, 77));
    ASSERT_NE(player, nullptr);
    // The values tell truncation from its neighbours: rounding would turn 12.7 into 1300, and
    // flooring would turn -3.2 into -400.
    player->SetPosition({12.7f, -3.2f, 0.5f});
    ASSERT_TRUE(pet->InitPb());
    EXPECT_EQ(pet->testEntity.position().x(), 1200.0f);
    EXPECT_EQ(pet->testEntity.position().y(), -300.0f);
    EXPECT_EQ(pet->testEntity.position().z(), 0.0f);
    EXPECT_EQ(pet->testEntity.template_id(), static_cast<unsigned>(TestPet::TemplateId));
}

TEST(TestUILabelTest, KeepsTheLabelOfItsObject) {
    FrameStepper frames;
    auto* go = engine::GameObject::Create("label");
    auto* label = go->AddComponent<UILabel>();
    auto* script = go->AddComponent<TestUILabel>();
    // The step runs Start, which does the look-up, so the label has to be on the object before
    // this.
    frames.Step();
    EXPECT_EQ(script->label.get(), label);
}

class TestCinemaTest : public ::testing::Test {
protected:
    // Fills the fields without stepping a frame, so Start has not run yet and a test can still
    // clear a field first.
    void SetUp() override {
        auto* go = engine::GameObject::Create("cinema");
        cinema = go->AddComponent<TestCinema>();
        cinema->shotTrack = go->AddComponent<ShotTrack>();
        cinema->audioTrack = go->AddComponent<AudioTrack>();
        cinema->globalItemTrack = go->AddComponent<GlobalItemTrack>();
        cinema->actorItemTrack = go->AddComponent<ActorItemTrack>();
        cinema->curveTrack = go->AddComponent<CurveTrack>();
        cinema->multiActorItemTrack = go->AddComponent<MultiActorItemTrack>();
        cinema->directorGroup = go->AddComponent<DirectorGroup>();
        cinema->actorTrackGroup = go->AddComponent<ActorTrackGroup>();
        cinema->characterTrackGroup = go->AddComponent<CharacterTrackGroup>();
        cinema->multiActorTrackGroup = go->AddComponent<MultiActorTrackGroup>();
        // An item class the game adds for actor tracks.
        CutsceneItemTypes::Register("ShowTalkEvent", {"Game", "Show Talk", {ItemGenre::ActorItem}});
    }
    // The switch is static and outlives the fixture; left on, it would change the lists seen by
    // later tests.
    void TearDown() override { DirectorRuntimeHelper::SetUseRuntimeLists(false); }

    // Keeps the error-level lines, the level TestCinema prints at, so other log output cannot
    // shift the indexes the tests use.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& line : log.lines)
            if (line.type == engine::LogType::Error) texts.push_back(line.text);
        return texts;
    }

    TestCinema* cinema = nullptr;
    FrameStepper frames;
    LogRecorder log;
};

TEST_F(TestCinemaTest, EachTrackAndGroupLogsWhatTheLookUpAllowsOrItsOwnListUnderTheSwitch) {
    frames.Step();
    const auto lines = Errors();
    // Six track lines at 0 to 5, then four group lines at 6 to 9.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "ShotTrack takes items: [ShotCut]");
    // The kit's own first, the game's after them in the order they became known;
    // with the game's scripts installed its timeline events are among them.
    EXPECT_EQ(lines[3].rfind("ActorItemTrack takes items: [SendMessageEvent] [SetActiveEvent] [PlayAnimationEvent] [", 0), 0u)
        << lines[3];
    // The registered class comes last, behind the kit's three and whatever else is known.
    EXPECT_TRUE(lines[3].ends_with(" [ShowTalkEvent]")) << lines[3];
    EXPECT_EQ(lines[5], "MultiActorItemTrack takes items:");  // nothing allowed: the name and the text only
    EXPECT_EQ(lines[6], "DirectorGroup takes tracks: [ShotTrack] [AudioTrack] [GlobalItemTrack]");
    EXPECT_EQ(lines[7], "ActorTrackGroup takes tracks: [ActorItemTrack] [CurveTrack]");

    // Under the switch the same track lists its three built-in classes, and the registered
    // ShowTalkEvent is gone.
    DirectorRuntimeHelper::SetUseRuntimeLists(true);
    log.lines.clear();
    EXPECT_TRUE(TestCinema::PrintTrack(cinema->actorItemTrack.get()));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"ActorItemTrack takes items: [SendMessageEvent] [SetActiveEvent] [PlayAnimationEvent]"}));
}

TEST_F(TestCinemaTest, AnEmptyFieldStopsAfterTheLinesPrintedSoFar) {
    // The curve track is fifth in the walk, so four track lines come first, the error is the fifth
    // line, and no group is reached.
    cinema->curveTrack = nullptr;
    frames.Step();
    const auto lines = Errors();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].rfind("ActorItemTrack", 0), 0u);
    EXPECT_EQ(lines[4], "TestCinema: a track is not set");
}

}  // namespace
}  // namespace zt::testing
