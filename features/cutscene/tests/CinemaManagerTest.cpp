#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/ShadowRender.h"
#include "combat/skills/TargetManager.h"
#include "features/cutscene/CCutsceneInfoList.h"
#include "features/cutscene/CinemaBaseAction.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/CutsceneResMgr.h"
#include "features/cutscene/DialogMgr.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "platform/cutscene/CameraPathBezierAnimator.h"
#include "platform/cutscene/Cutscene.h"
#include "platform/cutscene/CutsceneKitScripts.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "shell/GameScripts.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "world/scene/ZtSceneManager.h"
#include "testing/CameraRig.h"
#include "testing/LogRecorder.h"
#include "testing/ManualResourceLoads.h"
#include "testing/NoticeRecorder.h"
#include "ui/manager/ZtUIManager.h"
#include "world/CustomManager.h"
#include "world/ai/AIActions.h"
#include "world/entities/EntityManager.h"
#include "platform/engine/RenderSettings.h"

namespace zt {
namespace {

using namespace cutscenetest;
using testing::CutsceneActionSpec;
using testing::ManualResourceLoads;

constexpr int kOnce = 70, kTwice = 71, kSeen = 72, kThree = 73, kCamera = 74, kQuiet = 75, kShows = 76, kTimeline = 77;
constexpr int kNoPaths = 80, kNoRow = 79, kDialog = 701, kNpc = 9501;
constexpr int kShowsHidden = 81, kShowsToHidden = 82, kShowsTwoSteps = 83;
constexpr int kMusic = 78, kStartMusic = 8801, kEndMusic = 8802, kSceneWithCutscene = 3301;
constexpr float kFlight = 2.0f;

std::pair<float, float> RenderSettingsFog() {
    return {engine::RenderSettings::fogStartDistance, engine::RenderSettings::fogEndDistance};
}

CutsceneActionSpec Title(const char* id) { return {.type = 4, .titleId = id}; }

// An actor whose model arrives when the test says so.
class HeldReplacement : public CCutSceneInfo {
public:
    void ReplaceActorAsync(Replaced callback) override { pending = std::move(callback); }
    static void Report() {
        Replaced report = std::move(pending);
        pending = nullptr;
        if (report) report(true);
    }
    inline static Replaced pending;
};
ZT_SCRIPT(HeldReplacement, engine::MonoBehaviour) {}
void RegisterHeldReplacement(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, HeldReplacement); }

class CinemaManagerTest : public npctest::LoopbackTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterCutsceneKitScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterHeldReplacement);
        testing::CutsceneConfigBuilder cinema;
        cinema.Cutscene({.id = kOnce, .actions = {Title("t")}, .musicVolume = 0.5f})
            .Cutscene({.id = kTwice, .triggerCount = 2, .actions = {Title("t")}})
            .Cutscene({.id = kSeen, .actions = {Title("t")}})
            .Cutscene({.id = kThree,
                       .actions = {Title("first"), {.type = 2, .id = kDialog}, Title("third")},
                       .triggerEvent = true,
                       .startMusic = 0,
                       .modifyFog = true,
                       .fogStart = 5,
                       .fogEnd = 50})
            .Cutscene({.id = kCamera, .actions = {Title("t"), {.type = 2, .id = kDialog}, {.type = 1, .resName = "path_a"}}})
            .Cutscene({.id = kQuiet, .actions = {Title("t")}, .skipable = false})
            .Cutscene({.id = kShows, .actions = {{.type = 4, .startShow = 0, .endShow = 1, .titleId = "t"}}})
            .Cutscene({.id = kShowsHidden, .actions = {{.type = 4, .startShow = 2, .endShow = 3, .titleId = "t"}}})
            .Cutscene({.id = kShowsToHidden, .actions = {{.type = 4, .startShow = 3, .endShow = 0, .titleId = "t"}}})
            .Cutscene({.id = kShowsTwoSteps,
                       .actions = {{.type = 4, .startShow = 0, .endShow = 2, .titleId = "t"},
                                   {.type = 4, .startShow = 3, .endShow = 1, .titleId = "t"}}})
            .Cutscene({.id = kTimeline, .actions = {{.type = 3, .resName = "tl_a"}, Title("after")}})
            .Cutscene({.id = kNoPaths, .actions = {{.type = 1, .hasItem = false}, {.type = 3}, Title("after")}})
            .Story({.id = kDialog, .items = {{.content = "Hello"}}})
            .Cutscene({.id = kMusic, .actions = {Title("t")}, .startMusic = kStartMusic, .endMusic = kEndMusic})
            .MsgCode(CinemaManager::NoCutsceneCode, "no cutscene {0}");
        Install(cinema, [](testing::ObjectContainerBuilder&, testing::SheetContainerBuilder& sheets) {
            sheets.IdSheet("ConfCharacterSheet");
            sheets.Row(kNpc, "ConfCharacterSheet", testing::NpcConfigBuilder::SheetRow({.id = kNpc, .showName = "Npc"}).bytes());
            sheets.IdSheet(SoundData::AudioSheetName);
            // Each on its own audio type, so the end music does not take the start music's player.
            for (int audio : {kStartMusic, kEndMusic})
                sheets.Row(audio, SoundData::AudioSheetName,
                           testing::RowMessage().Int32(1, audio).String(11, "music").Int32(16, audio - kStartMusic + 301).bytes());
            sheets.IdSheet("ConfScene");
            sheets.Row(kSceneWithCutscene, "ConfScene",
                       testing::RowMessage()
                           .Int32(1, kSceneWithCutscene)
                           .Message(11, testing::RowMessage().String(1, "Vale").Int32(11, kOnce))
                           .bytes());
        });
        testing::RecordNotices(MsgCodeManager::NoticeEvent, notices);
        Events()->RegisterEvent(CinemaManager::CutsceneEndEvent, EventDelegate([this](const ClientEvent& e) {
                                    ended.push_back(e.GetParameter<int>(0));
                                }));
        Cinema()->Init();
        user = npctest::AddUser();
    }
    static CinemaManager* Cinema() { return SingleBase<CinemaManager>::GetInstance(); }
    static ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
    static bool Shown(const char* panel) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(panel); }
    void Play(int id) { Cinema()->PlayCutscene(id, [this] { ++callbacks; }); }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) frames.Step(0.1f);
    }
    // A camera path prefab whose flight lasts kFlight seconds.
    static std::shared_ptr<engine::Prefab> PathPrefab() {
        testing::PrefabBuilder prefab("path_a");
        prefab.root().Add("CameraPathBezierAnimator").Set("duration", kFlight);
        return engine::Prefab::Create(prefab.Build());
    }

    UserEntity* user = nullptr;
    std::vector<std::string> notices;
    std::vector<int> ended;
    int callbacks = 0;
};

TEST_F(CinemaManagerTest, StartRulesFollowThePlayedListAndTheTriggerCount) {
    Cinema()->InitCinema({kSeen});
    struct Case {
        const char* name;
        int id;
        bool plays;
        size_t notices;
    } cases[] = {{"FirstPlay", kOnce, true, 0},  {"SecondRequestOfAOnce", kOnce, false, 0}, {"InThePlayedList", kSeen, false, 0},
                 {"TwiceAllowed", kTwice, true, 0}, {"AndAgain", kTwice, true, 0},          {"NoRow", kNoRow, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        callbacks = 0;
        Play(c.id);
        EXPECT_EQ(Cinema()->IsPlaying(), c.plays);
        EXPECT_EQ(notices.size(), c.notices);
        if (c.plays) {
            Cinema()->StopCutscene();
            EXPECT_EQ(callbacks, 1);
        }
        EXPECT_EQ(callbacks, c.plays ? 1 : 0) << "a refused cutscene never calls back";
    }
    EXPECT_EQ(notices, std::vector<std::string>{"no cutscene 79"});
    EXPECT_EQ(Cinema()->playedIds, (std::vector<int>{kSeen, kOnce, kTwice}));
}

// A walk that ends at a cutscene's place plays it on arrival, and only then.
TEST_F(CinemaManagerTest, AWalksCutsceneActionPlaysItsCutsceneOnlyOnArrival) {
    CinemaAction action;
    action.cinemaId = kTwice;
    action.Execute(false);
    EXPECT_FALSE(Cinema()->IsPlaying()) << "a walk given up plays nothing";
    action.Execute(true);
    EXPECT_TRUE(Cinema()->IsPlaying());
    EXPECT_EQ(Cinema()->cutsceneId, kTwice);
    Cinema()->StopCutscene();
    EXPECT_EQ(ended, std::vector<int>{kTwice});
}

TEST_F(CinemaManagerTest, TheGameLogicIsHeldWhilePlayingAndGivenBackAtTheEnd) {
    SoundManager* sound = SingleBase<SoundManager>::GetInstance();
    sound->set_music_volume(0.8f);
    TargetManager* targets = Singleton<TargetManager>::GetInstance();
    struct Case {
        int id;
        float musicWhilePlaying;
        bool skipPanel;
    } cases[] = {{kOnce, 0.5f, true}, {kQuiet, 0.8f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Play(c.id);
        ASSERT_EQ(Cinema()->state, CinemaManager::StatePlaying);
        EXPECT_FLOAT_EQ(sound->get_music_volume(), c.musicWhilePlaying) << "-1 leaves the player's volume";
        EXPECT_FALSE(targets->get_canPickTarget());
        EXPECT_EQ(Shown(CinemaManager::SkipPanelName), c.skipPanel);
        EXPECT_TRUE(Cinema()->get_isPlaying());
        Run(CinemaTitleAction::ShowSeconds + 0.2f);
        EXPECT_EQ(Cinema()->state, CinemaManager::StateIdle) << "the title step ends by itself";
        EXPECT_FLOAT_EQ(sound->get_music_volume(), 0.8f);
        EXPECT_TRUE(targets->get_canPickTarget());
        EXPECT_FALSE(Shown(CinemaManager::SkipPanelName)) << "closed at every end";
        EXPECT_FALSE(Cinema()->IsPlaying());
    }
    EXPECT_EQ(ended, (std::vector<int>{kOnce, kQuiet}));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(CinemaManagerTest, ASkipDuringTheFirstOfThreeStepsEndsOnceAndTellsTheServer) {
    Connect();
    testing::LogRecorder log;
    Play(kThree);
    ASSERT_TRUE(Shown(CinemaManager::TitlePanelName));
    EXPECT_EQ(RenderSettingsFog(), (std::pair<float, float>{5, 50}));
    Play(kOnce);
    EXPECT_EQ(log.Warnings("refused"), 1) << "a second request while one plays is refused";
    EXPECT_EQ(Cinema()->cutsceneId, kThree);

    Cinema()->StopCutscene();
    EXPECT_FALSE(Shown(CinemaManager::TitlePanelName)) << "the first step's Stop ran";
    EXPECT_EQ(SingleBase<DialogMgr>::GetInstance()->lastDialogId, 0) << "the second step never ran";
    EXPECT_EQ(ended, std::vector<int>{kThree});
    EXPECT_EQ(callbacks, 1);
    EXPECT_NE(RenderSettingsFog(), (std::pair<float, float>{5, 50})) << "the scene's own fog again";
    const auto bodies = Await(pb::ID_SCENE_VEDIO_PLAY_FINISH);
    ASSERT_EQ(bodies.size(), 1u);
    pb::PBMsgC2SVedioPlayFinish finish;
    ASSERT_TRUE(finish.ParseFromString(bodies[0]));
    EXPECT_EQ(finish.vedio_id(), kThree);

    // The stopped title's timer still runs out, into a later cutscene.
    Play(kTwice);
    Run(CinemaTitleAction::ShowSeconds - 0.5f);
    EXPECT_EQ(Cinema()->state, CinemaManager::StatePlaying) << "a stale finish notice is ignored";
    Cinema()->StopCutscene();
    EXPECT_EQ(ended, (std::vector<int>{kThree, kTwice}));
}

// The way back to login drops the running cutscene: neither the server nor
// the task waiting on it hears of an end, and the logic it held comes back.
TEST_F(CinemaManagerTest, TheWayBackToLoginDropsTheCutsceneWithoutItsEnd) {
    Connect();
    TargetManager* targets = Singleton<TargetManager>::GetInstance();
    Play(kThree);
    ASSERT_TRUE(Shown(CinemaManager::TitlePanelName));
    ASSERT_TRUE(Shown(CinemaManager::SkipPanelName));

    Cinema()->EndSession();
    EXPECT_FALSE(Cinema()->IsPlaying());
    EXPECT_FALSE(Shown(CinemaManager::TitlePanelName));
    EXPECT_FALSE(Shown(CinemaManager::SkipPanelName));
    EXPECT_TRUE(targets->get_canPickTarget());
    EXPECT_NE(RenderSettingsFog(), (std::pair<float, float>{5, 50})) << "the scene's own fog again";
    EXPECT_EQ(callbacks, 0) << "the task's next step belongs to the old session";
    EXPECT_TRUE(ended.empty());
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    EXPECT_EQ(SingleBase<DialogMgr>::GetInstance()->lastDialogId, 0) << "no later step runs";

    // The next tracked end is the only one the server hears of.
    Cinema()->InitCinema({});
    Play(kThree);
    Cinema()->StopCutscene();
    EXPECT_EQ(Await(pb::ID_SCENE_VEDIO_PLAY_FINISH).size(), 1u);
    EXPECT_EQ(ended, std::vector<int>{kThree});
}

// A task's callback may go straight on to its next cutscene.
TEST_F(CinemaManagerTest, TheEndNoticeNamesTheEndedCutsceneWhenItsCallbackStartsTheNext) {
    Cinema()->PlayCutscene(kOnce, [this] { Play(kTwice); });
    Cinema()->StopCutscene();
    EXPECT_EQ(ended, std::vector<int>{kOnce});
    EXPECT_EQ(Cinema()->cutsceneId, kTwice) << "the next one plays";
    Cinema()->StopCutscene();
    EXPECT_EQ(ended, (std::vector<int>{kOnce, kTwice}));
}

TEST_F(CinemaManagerTest, StepsRunInOrderWithTheCameraPathRequestedAtTheStart) {
    ManualResourceLoads loads;
    const int before = ManualResourceLoads::ApplyCount();
    Play(kCamera);
    EXPECT_EQ(ManualResourceLoads::ApplyCount(), before + 1) << "the camera path is asked for at the start";
    EXPECT_TRUE(Shown(CinemaManager::TitlePanelName));
    ASSERT_TRUE(ManualResourceLoads::Complete(CinemaCameraAction::GetPath("path_a"), PathPrefab()));
    auto* camera = dynamic_cast<CinemaCameraAction*>(Cinema()->actionStack.front().get());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->pathAnimator);
    EXPECT_TRUE(camera->pathObject->activeSelf()) << "ready while the earlier steps run";
    EXPECT_FALSE(camera->pathAnimator->isPlaying()) << "the flight waits for its turn";

    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    EXPECT_FALSE(Shown(CinemaManager::TitlePanelName));
    EXPECT_EQ(SingleBase<DialogMgr>::GetInstance()->lastDialogId, kDialog) << "then the dialogue";
    SingleBase<DialogMgr>::GetInstance()->EndDialog(0);
    ASSERT_TRUE(Cinema()->currentAction.get() == camera);
    EXPECT_TRUE(camera->pathAnimator->isPlaying()) << "then the flight";
    engine::Ref<engine::GameObject> path = camera->pathObject;
    Run(kFlight + 0.2f);
    EXPECT_FALSE(path) << "the path is gone with its step";
    EXPECT_EQ(ended, std::vector<int>{kCamera});
}

// With blob shadows in use, the flying camera takes the game camera's
// real-time shadow settings; the game camera's renderer stays woken after it.
TEST_F(CinemaManagerTest, TheFlyingCameraTakesTheGameCamerasShadowSettings) {
    TPCamera* rig = testing::MakeCameraRig();
    ShadowRender* game = rig->mainCamera->gameObject()->AddComponent<ShadowRender>();
    game->visibleLayers = 1 << 9;
    game->SetViewDistance(0);
    ManualResourceLoads loads;
    Play(kCamera);
    ASSERT_TRUE(ManualResourceLoads::Complete(CinemaCameraAction::GetPath("path_a"), PathPrefab()));
    auto* camera = dynamic_cast<CinemaCameraAction*>(Cinema()->actionStack.front().get());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->cameraObject);
    ShadowRender* own = camera->cameraObject->GetComponent<ShadowRender>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(game->get_centerTarget(), camera->cameraObject->transform());
    EXPECT_EQ(own->get_centerTarget(), camera->cameraObject->transform());
    EXPECT_EQ(own->visibleLayers, 1 << 9);
    EXPECT_EQ(own->get_viewDistance(), 0);
    EXPECT_FLOAT_EQ(own->orthoSize, game->orthoSize);

    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    SingleBase<DialogMgr>::GetInstance()->EndDialog(0);
    Run(kFlight + 0.2f);
    ASSERT_EQ(ended, std::vector<int>{kCamera});
    EXPECT_EQ(game->get_instance(), game) << "the game camera's shadow can still be switched on";
}

TEST_F(CinemaManagerTest, ASkipDuringTheFlightEndsTheCutsceneOnce) {
    ManualResourceLoads loads;
    Play(kCamera);
    ASSERT_TRUE(ManualResourceLoads::Complete(CinemaCameraAction::GetPath("path_a"), PathPrefab()));
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    SingleBase<DialogMgr>::GetInstance()->EndDialog(0);
    ASSERT_TRUE(dynamic_cast<CinemaCameraAction*>(Cinema()->currentAction.get()));
    Cinema()->StopCutscene();
    EXPECT_EQ(ended, std::vector<int>{kCamera}) << "the animator's finish raised by Stop ends nothing";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Cinema()->state, CinemaManager::StateIdle);
}

// Skipped before its panel arrived, the dialogue step's dialogue still ends,
// so it does not hold later dialogues back.
TEST_F(CinemaManagerTest, ASkipDuringTheDialogueStepLeavesTheNextDialogueFreeToShow) {
    Play(kCamera);
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    DialogMgr* dialogs = SingleBase<DialogMgr>::GetInstance();
    ASSERT_EQ(dialogs->lastDialogId, kDialog);
    Cinema()->StopCutscene();
    EXPECT_EQ(callbacks, 1);
    std::vector<int> results;
    dialogs->PlayDialog(kDialog, [&results](int r) { results.push_back(r); }, true, true);
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "it starts at once";
    dialogs->EndDialog(0);
    EXPECT_EQ(results, std::vector<int>{0});
}

// Each step gives every entity its start show state as it begins and its end
// state as it ends; models are visible for 1 and 3 only.
TEST_F(CinemaManagerTest, ShowStatesHideTheModelsDuringAStepAndShowThemAfter) {
    NPCEntity* npc = npctest::AddNpc(20, kNpc, 3.0f);
    ASSERT_NE(npc, nullptr);
    int allShown = 0;
    Events()->RegisterEvent(EntityManager::EventAllShown, EventDelegate([&allShown](const ClientEvent&) { ++allShown; }));
    struct Case {
        int id;
        std::vector<int> afterEachStep;  // the state when the cutscene starts, then after each step
    } cases[] = {{kShows, {0, 1}}, {kShowsHidden, {2, 3}}, {kShowsToHidden, {3, 0}}, {kShowsTwoSteps, {0, 3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        allShown = 0;
        Play(c.id);
        for (size_t step = 0; step < c.afterEachStep.size(); ++step) {
            if (step > 0) Run(CinemaTitleAction::ShowSeconds + 0.2f);
            const int state = c.afterEachStep[step];
            EXPECT_EQ(npc->ShowState, state) << "step " << step;
            EXPECT_EQ(npc->get_tran()->gameObject()->activeSelf(), state == 1 || state == 3) << "step " << step;
        }
        EXPECT_EQ(ended.back(), c.id);
        EXPECT_EQ(allShown, 2 * static_cast<int>(c.afterEachStep.size() - 1)) << "event 22 at each start and end";
    }
}

TEST_F(CinemaManagerTest, ATimelineWithoutItsResourceEndsItsStepAtOnceAndTheSequenceGoesOn) {
    ManualResourceLoads loads;
    testing::LogRecorder log;
    Play(kTimeline);
    ASSERT_TRUE(ManualResourceLoads::Fail(CutsceneResMgr::GetPath("tl_a")));
    EXPECT_EQ(log.Warnings("ends at once"), 1);
    EXPECT_TRUE(Shown(CinemaManager::TitlePanelName)) << "the next step plays";
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    EXPECT_EQ(ended, std::vector<int>{kTimeline});
}

// A camera or timeline step with nothing to load ends at its turn.
TEST_F(CinemaManagerTest, CameraAndTimelineStepsThatNameNoResourceEndAtTheirTurn) {
    testing::LogRecorder log;
    Play(kNoPaths);
    EXPECT_EQ(log.Warnings("ends at once"), 2);
    EXPECT_TRUE(Shown(CinemaManager::TitlePanelName)) << "straight on to the title";
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    EXPECT_EQ(ended, std::vector<int>{kNoPaths});
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CinemaManagerTest, ATimelinePlaysOnceItsActorsAreReplacedAndItsEndStartsTheNextStep) {
    TPCamera* rig = testing::MakeCameraRig();
    ManualResourceLoads loads;
    Play(kTimeline);
    testing::PrefabBuilder prefab("tl_a");
    prefab.root().Add("Cutscene").Set("duration", 1.0f);
    auto actor = prefab.root().Child("Actor").Add("HeldReplacement");
    prefab.root().Add("CCutsceneInfoList").Set("infos", testing::PrefabValue::List({actor}));
    ASSERT_TRUE(ManualResourceLoads::Complete(CutsceneResMgr::GetPath("tl_a"), engine::Prefab::Create(prefab.Build())));
    auto* step = dynamic_cast<CinemaCutsceneAction*>(Cinema()->currentAction.get());
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->cutscene);
    EXPECT_FALSE(step->cutscene->isPlaying()) << "its actor is not in place yet";
    EXPECT_FALSE(step->cinemaObject->activeSelf());
    HeldReplacement::Report();
    EXPECT_TRUE(step->cutscene->isPlaying());
    EXPECT_TRUE(step->cinemaObject->activeSelf());
    EXPECT_FALSE(rig->get_EnableCamera());
    Run(1.2f);
    EXPECT_TRUE(Shown(CinemaManager::TitlePanelName)) << "then the next step";
    EXPECT_TRUE(rig->get_EnableCamera());
    EXPECT_FALSE(CutsceneResMgr::GetInstance()->HasLoadingTask("tl_a")) << "released with its step";
}

TEST_F(CinemaManagerTest, TheStartMusicPlaysWithTheCutsceneAndTheEndMusicAfterIt) {
    SoundManager* sound = SingleBase<SoundManager>::GetInstance();
    sound->Init();
    auto played = [&] {
        std::vector<int> ids;
        for (SoundPlayer* player : sound->playerList())
            if (player && player->AudioConfId() != 0) ids.push_back(player->AudioConfId());
        return ids;
    };
    Play(kMusic);
    EXPECT_EQ(played(), std::vector<int>{kStartMusic});
    Run(CinemaTitleAction::ShowSeconds + 0.2f);
    ASSERT_EQ(ended, std::vector<int>{kMusic});
    EXPECT_EQ(played(), (std::vector<int>{kStartMusic, kEndMusic}));
}

TEST_F(CinemaManagerTest, ASceneLoadStopsTheRunningCutsceneAndPlaysTheScenesOwn) {
    Play(kThree);
    ASSERT_TRUE(Cinema()->IsPlaying());
    // The scene's level is the one already loaded, so it is ready (37) inside the call.
    ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(kSceneWithCutscene));
    EXPECT_EQ(ended, std::vector<int>{kThree}) << "stopped";
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Cinema()->IsPlaying());
    EXPECT_EQ(Cinema()->cutsceneId, kOnce) << "the scene's own";
    EXPECT_TRUE(Shown(CinemaManager::TitlePanelName));
}

}  // namespace
}  // namespace zt
