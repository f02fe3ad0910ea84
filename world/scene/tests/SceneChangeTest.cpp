/*
 * Follows scene changes from a server message or a direct LoadScene call through to arrival, and
 * checks the order of client events, the loading screen, the camera, the fog and the shown codes.
 * The fixture writes scene rows, registers stand-alone engine levels that take several frames to
 * load, and builds a hidden loading screen and a camera rig. Timeline turns the events into texts
 * that can be compared as one list. Tests of a full load step frames until the manager's loading
 * state drops; the login path leaves that flag alone, so its test waits for the callback instead.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfGuildActivity.h"
#include "core/ComponentPool.h"
#include "features/guild/GuildBattleManager.h"
#include "features/pvp/CampBattleMgr.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/BlockBundleWriter.h"
#include "testing/BlockMapGenerator.h"
#include "testing/CameraRig.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/UILabel.h"
#include "world/ActorAssembleMgr.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/LoadingController.h"
#include "world/scene/ZtSceneManager.h"
#include "world/scene/tests/SceneFixtures.h"

namespace zt {
namespace {

using engine::Vector3;

// What a scene change shows, one text per step, in order.
class Timeline {
public:
    // The delegates capture this object, so it has to stay at the same address and alive for as
    // long as the listed events can be raised.
    explicit Timeline(std::vector<int> ids) {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : ids)
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) { OnEvent(e); }));
    }
    std::function<void(std::vector<std::string>&, const ClientEvent&)> onEvent;
    std::vector<std::string> steps;

private:
    void OnEvent(const ClientEvent& e) {
        if (onEvent) onEvent(steps, e);
        std::string text = std::to_string(e.eventId());
        // These three carry an int as their first parameter, giving texts such as "50 12". Other
        // events are recorded by id alone, since their first parameter may be missing or of
        // another type.
        if (e.eventId() == ZtSceneManager::EventHudType || e.eventId() == ZtSceneManager::EventSceneReady ||
            e.eventId() == ZtSceneManager::EventSceneChangeStart)
            text.append(" ").append(std::to_string(e.GetParameter<int>(0)));
        steps.push_back(text);
    }
};

// Tests compare the whole list of steps, so an unexpected event from this set fails them as surely
// as a missing one.
const std::vector<int> SceneEvents{ZtSceneManager::EventSceneChangeStart, ZtSceneManager::EventSceneReady,
                                   ZtSceneManager::EventHudType,          ZtSceneManager::EventMultiPveHud,
                                   ZtSceneManager::EventAttackModeChanged, ZtSceneManager::EventAreaTip,
                                   ZtSceneManager::EventCampAreaTip,      ZtSceneManager::EventBlocksReset};

class SceneChangeTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Rows for particular checks: 1006 has a grid and the attack mode, 1013 can show the camp
        // tip, and 1020 forbids automatic fighting and sits on level 2.
        testing::WriteSceneData({{1006, 6, 1, 1, "grid/town", true, true, {}},
                                 {1013, 13, 1, 0, "", false, true, {}},
                                 {1020, 1, 2, 0, "", true, false, {}}});
        WriteGrid("grid/town");
        for (const auto& [id, name] : testing::SceneLevels()) {
            // A plain copy for the lambda to capture by value, because the callback runs at load
            // time, long after this loop has ended.
            const std::string level = name;
            engine::SceneManager::RegisterScene(level, [level] {
                engine::GameObject::Create("level " + level);
                // Loading a level sets this fog, and the arrival test expects the manager to have
                // saved the same 15 and 150.
                engine::RenderSettings::fogStartDistance = 15;
                engine::RenderSettings::fogEndDistance = 150;
            });
        }
        engine::SceneManager::SetLoadFrames(LoadFrames);
        MakeLoadingScreen();
        camera = testing::MakeCameraRig();
        auto* frameObject = engine::GameObject::Create("entities");
        frameObject->AddComponent<testing::EntityFrame>();
        // Keeps the object through level loads, which would otherwise destroy it and end its
        // per-frame work at the first scene change.
        engine::Object::DontDestroyOnLoad(frameObject);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the client connection goes while the
        // server and the message handler still exist.
        if (connected) engine::Object::DestroyImmediate(net()->gameObject());
    }

    static void WriteGrid(const std::string& name) {
        testing::WriteBlockBundle(name, testing::BlockMapGenerator::Open(8, 8).File());
    }
    // Wakes the panel once so that its instance exists, then closes it and runs 0.6 s, past the
    // close delay. Each test therefore starts with a known instance and a hidden display.
    void MakeLoadingScreen() {
        auto* root = engine::GameObject::Create(LoadingController::LoadingObjectName);
        display = engine::GameObject::Create(LoadingController::DisplayChildName);
        display->transform()->SetParent(root->transform());
        display->SetActive(false);
        auto* panel = display->AddComponent<LoadingController>();
        auto* percent = engine::GameObject::Create("Percent");
        percent->transform()->SetParent(display->transform());
        panel->progressLabel = percent->AddComponent<UILabel>();
        LoadingController::init();
        frames.Step();
        panel->close();
        frames.Run(0.6f);
    }
    // Message handlers are registered before connecting, so they are in place for the first
    // message. A failed ASSERT leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Connect() {
        handler.RegisterMessageHandler();
        bool ok = false;
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool done) { ok = done; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return ok; }));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
        connected = true;
    }
    // The player's character in view, of `level`, its body up and the camera on the pivot above it.
    UserEntity* EnterWithUser(int level) {
        pb::PBMsgS2CEntityInVision vision;
        *vision.add_entity() = testing::UserRecord(1001, 77, 10, 10);
        // EXPECT is used because ASSERT cannot return from a function with a result. If the
        // character never appears the result is null, and callers check for that.
        EXPECT_TRUE(server.Send(pb::ID_CORE_ENTITY_IN_VISION, vision.SerializeAsString()));
        EXPECT_TRUE(testing::PumpUntil(frames, [&] {
            UserEntity* user = entities()->get_userEntity();
            return user && camera->target && camera->target->parent() == user->get_tran();
        }));
        UserEntity* user = entities()->get_userEntity();
        if (user) user->get_Attributes()->set_level(level);
        return user;
    }
    bool SendChangeScene(int sceneId, int line, Vector3 at, float frameSeconds = testing::FrameStepper::DefaultFrame) {
        pb::PBMsgS2CChangeScene change;
        change.set_scene_id(sceneId);
        change.set_line_id(line);
        change.mutable_position()->set_x(at.x);
        change.mutable_position()->set_y(at.y);
        change.mutable_position()->set_z(at.z);
        if (!server.Send(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change.SerializeAsString())) return false;
        // The line number is the sign that the message was handled, so `line` must differ from the
        // current one; otherwise the wait could end before the message has landed.
        return testing::PumpUntil(
            frames, [&] { return Singleton<SwitchLineMgr>::GetInstance()->get_CurLine() == line; },
            testing::LoopbackWait, frameSeconds);
    }
    // Frames until the loading screen is hidden, noting each percent shown.
    bool RunUntilHidden(std::vector<std::string>& percents, int maxFrames = 200) {
        // Repeats in a row are dropped, so 0%, 0%, 50% is noted as 0%, 50%. Returns false if the
        // screen is still up after maxFrames frames.
        for (int i = 0; i < maxFrames; ++i) {
            if (!display->activeSelf()) return true;
            const std::string& text = LoadingController::instance()->progressLabel->text();
            if (percents.empty() || percents.back() != text) percents.push_back(text);
            frames.Step();
        }
        return false;
    }

    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }

    static constexpr int LoadFrames = 6;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    EntityMsgHandler handler;
    TPCamera* camera = nullptr;
    engine::GameObject* display = nullptr;
    bool connected = false;
};

TEST_F(SceneChangeTest, TheChangeSceneMessageLoadsTheSceneBehindTheLoadingScreenAndArrives) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UserEntity* user = EnterWithUser(10);
    ASSERT_NE(user, nullptr);
    // Created once the character is in, so nothing raised while entering gets into the list.
    Timeline timeline(SceneEvents);
    float readyAt = -1.0f;
    Vector3 rigAtReady;
    engine::Vector2 fogAtReady;
    timeline.onEvent = [&](std::vector<std::string>& steps, const ClientEvent& e) {
        if (e.eventId() == ZtSceneManager::EventSceneChangeStart) {
            // Sampled at the first event of the change to prove that the line and the player's
            // position are already the new ones while the screen is still down.
            steps.push_back("line " + std::to_string(Singleton<SwitchLineMgr>::GetInstance()->get_CurLine()));
            const Vector3 at = user->get_position();
            steps.push_back("user " + std::to_string(int(at.x)) + "," + std::to_string(int(at.z)));
            steps.push_back(display->activeSelf() ? "screen up" : "screen down");
        }
        if (e.eventId() == ZtSceneManager::EventSceneReady) {
            readyAt = engine::Time::time();
            rigAtReady = camera->transform()->position();
            fogAtReady = scenes()->get_fogDistance();
        }
    };

    ASSERT_TRUE(SendChangeScene(1006, 3, Vector3(40, 0, 50)));
    EXPECT_TRUE(display->activeSelf()) << "the screen goes up with the load";
    EXPECT_TRUE(LoadingController::isShowing() || display->activeSelf());
    EXPECT_TRUE(scenes()->get_loadingState());
    std::vector<std::string> percents;
    ASSERT_TRUE(RunUntilHidden(percents));
    const float hiddenAt = engine::Time::time();

    // The grid and the level complete in either order; everything else is fixed.
    std::vector<std::string> steps = timeline.steps;
    // The grid event must occur, but its place can vary, so it is removed before the rest is
    // compared exactly.
    auto grid = std::find(steps.begin(), steps.end(), "10025");
    ASSERT_NE(grid, steps.end()) << "the grid was loaded";
    steps.erase(grid);
    // The change starts from scene id 0 because no scene was current. Scene type 6 maps to HUD
    // type 12, and the level-10 character then gets the attack mode (1601) and the area tip (103).
    EXPECT_EQ(steps, (std::vector<std::string>{"line 3", "user 40,50", "screen down", "36 0", "50 12", "37 1006",
                                               "1601", "103"}));
    EXPECT_EQ(scenes()->get_scene_id(), 1006);
    EXPECT_EQ(scenes()->get_curLevelId(), 1);
    EXPECT_FALSE(scenes()->get_loadingState());
    EXPECT_TRUE(user->get_IsAttackPlayerFirst()) << "the scene's attack mode";
    EXPECT_EQ(fogAtReady, engine::Vector2(15, 150)) << "the level's fog, saved before the scene is ready";
    // Measured from the player at 40, 50, the camera is off by 1.652 in x and -4.719 in z, a
    // horizontal distance of about 5, and stands 1.5 above the pivot.
    EXPECT_NEAR((rigAtReady - Vector3(41.652f, 1.5f + UserEntity::PivotHeight, 45.281f)).magnitude(), 0.0f, 1e-2f)
        << "the camera snapped behind the pivot above the player before the scene is ready";

    ASSERT_GE(percents.size(), 2u);
    EXPECT_EQ(percents.front(), "0%");
    // Repeats were already dropped, so each value must be strictly greater than the one before.
    // std::stoi stops at the percent sign.
    for (size_t i = 1; i < percents.size(); ++i) {
        EXPECT_LT(std::stoi(percents[i - 1]), std::stoi(percents[i])) << "rising";
        EXPECT_LE(std::stoi(percents[i]), 100);
    }
    // The close delay counts from arrival. Two extra frames are allowed because hiding can only
    // happen on a frame boundary.
    EXPECT_GE(hiddenAt - readyAt, LoadingController::CloseDelay);
    EXPECT_LT(hiddenAt - readyAt, LoadingController::CloseDelay + 2 * testing::FrameStepper::DefaultFrame);
}

TEST_F(SceneChangeTest, ASecondLoadStartedWhileTheFirstScreenClosesKeepsItsScreen) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NE(EnterWithUser(10), nullptr);
    ASSERT_TRUE(SendChangeScene(1001, 1, Vector3(10, 0, 10)));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    ASSERT_TRUE(LoadingController::instance()->closing());
    frames.Run(0.2f);

    // Small frames while the message travels, so it lands inside the close
    // delay; the second level takes a second, well past that delay.
    engine::SceneManager::SetLoadFrames(30);
    ASSERT_TRUE(SendChangeScene(1002, 2, Vector3(5, 0, 5), 0.001f));
    ASSERT_TRUE(scenes()->get_loadingState());
    int hiddenFrames = 0;
    ASSERT_TRUE(frames.StepUntil([&] {
        // Adds one for each frame on which the display is down, so even a single-frame flicker
        // between the two loads is caught.
        hiddenFrames += !display->activeSelf();
        return !scenes()->get_loadingState();
    }));
    EXPECT_EQ(hiddenFrames, 0) << "up until the second level is in";
    EXPECT_EQ(scenes()->get_curLevelId(), 2);
    frames.Run(0.6f);
    EXPECT_FALSE(display->activeSelf());
}

TEST_F(SceneChangeTest, SameLevelMissingRowsAndTheNewcomer) {
    Timeline timeline(SceneEvents);
    testing::ShownCodes codes;
    ASSERT_TRUE(scenes()->LoadScene(1001));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    frames.Run(0.6f);
    // No character: arrival stops after event 37.
    auto grid = std::find(timeline.steps.begin(), timeline.steps.end(), "10025");
    ASSERT_NE(grid, timeline.steps.end());
    timeline.steps.erase(grid);
    EXPECT_EQ(timeline.steps, (std::vector<std::string>{"36 0", "50 1", "37 1001"}));

    // Scene 1003 shares level 1: no screen, no snap, no tip.
    timeline.steps.clear();
    // With a level-10 character present, a missing area tip can no longer be put down to there
    // being no character or one of too low a level.
    entities()->AddEntity(1, 0, testing::UserRecord(1, 77, 10, 10));
    entities()->get_userEntity()->get_Attributes()->set_level(10);
    // Parked far from the player at 10, 10, so any snap would move it visibly.
    camera->transform()->SetPosition(Vector3(100, 100, 100));
    ASSERT_TRUE(scenes()->LoadScene(1003));
    EXPECT_FALSE(display->activeSelf());
    // Checked without stepping a frame: on a shared level the change completes inside LoadScene.
    // The ready event also comes before the HUD type here, the reverse of a real load.
    EXPECT_EQ(timeline.steps, (std::vector<std::string>{"36 1001", "37 1003", "50 3"}));
    EXPECT_EQ(codes.texts, std::vector<std::string>{"50006"});
    EXPECT_EQ(camera->transform()->position(), Vector3(100, 100, 100));

    // A scene without a row leaves no current scene; a level the table lacks
    // leaves the row current with its grid load running, but nothing arrives.
    timeline.steps.clear();
    codes.texts.clear();
    // The start event is still raised and the current scene is dropped, so the next change reports
    // 0 as its previous id.
    EXPECT_FALSE(scenes()->LoadScene(4242));
    EXPECT_EQ(scenes()->get_scene_id(), 0);
    EXPECT_TRUE(scenes()->LoadScene(1005));
    frames.StepFrames(10);
    EXPECT_EQ(codes.texts, (std::vector<std::string>{"-50301 4242", "-50306 77"}));
    EXPECT_EQ(scenes()->get_scene_id(), 1005);
    // The level id stays at 1 because level 77 was never loaded.
    EXPECT_EQ(scenes()->get_curLevelId(), 1);
    EXPECT_FALSE(display->activeSelf());
    EXPECT_EQ(timeline.steps, (std::vector<std::string>{"36 1003", "36 0"}));
    EXPECT_FALSE(scenes()->LoadScene(1005)) << "the current scene again is ignored";

    // A level-1 character gets neither the attack mode nor the tip; a scene
    // that forbids automatic fighting stops it.
    timeline.steps.clear();
    entities()->get_userEntity()->get_Attributes()->set_level(1);
    entities()->get_userEntity()->set_IsAutoFight(true);
    ASSERT_TRUE(scenes()->LoadScene(1020));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    // Scene 1020 has no grid, so event 10025 is absent as well as 1601 and 103.
    EXPECT_EQ(timeline.steps, (std::vector<std::string>{"36 1005", "50 1", "37 1020"}));
    EXPECT_FALSE(entities()->get_userEntity()->get_IsAutoFight());
}

TEST_F(SceneChangeTest, HudTypeByScene) {
    // Static because the guild manager is given a pointer to it, which stays valid after the test
    // body ends.
    static ConfGuildBattleConfig battleConfig;
    battleConfig.set_rule_id(77);
    SingleBase<GuildBattleManager>::GetInstance()->battleConfig = &battleConfig;
    // Brings up the level first, so the changes in the loop complete inside LoadScene and their
    // events can be checked without stepping frames.
    ASSERT_TRUE(scenes()->LoadScene(2000));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    struct Case {
        int type;
        std::vector<std::string> steps;
        int rule;  // image rule shown first, 0 for none
    };
    // HUD types are not simply scene types: 6 gives 12, 8 gives 6 and 9 gives 8, while 14 and 0
    // raise nothing. Type 10 shows the rule id set in battleConfig, 77. Type 0 comes last because
    // scene 2000 is already current at the start, and loading the current scene returns false.
    const Case cases[] = {
        {1, {"50 1"}, 0},  {2, {"50 2"}, 0},           {3, {"50 3"}, 0},   {4, {"50 4"}, 0},
        {5, {"50 5"}, ZtSceneManager::ImageRuleMultiPvp}, {6, {"50 12"}, 0}, {7, {"50 7"}, 0},
        {8, {"50 6"}, 0},  {9, {"50 8"}, 0},           {10, {"50 9"}, 77}, {11, {"50 10"}, 0},
        {12, {"7025", "50 11"}, 0},                    {13, {"50 13"}, 0}, {14, {}, 0},
        {0, {}, 0},
    };
    Timeline timeline({ZtSceneManager::EventHudType, ZtSceneManager::EventMultiPveHud});
    auto* rules = Singleton<CommonRuleManager>::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        timeline.steps.clear();
        // Comparing against the count before the change shows that a scene adds exactly one rule
        // or none, whatever earlier cases left behind.
        const size_t rulesBefore = rules->shownRules().size();
        ASSERT_TRUE(scenes()->LoadScene(2000 + c.type));
        EXPECT_EQ(timeline.steps, c.steps);
        if (c.rule) {
            ASSERT_EQ(rules->shownRules().size(), rulesBefore + 1);
            EXPECT_EQ(rules->shownRules().back(), std::make_pair(c.rule, true));
        } else {
            EXPECT_EQ(rules->shownRules().size(), rulesBefore);
        }
    }
}

TEST_F(SceneChangeTest, TheCampTipInACampScene) {
    entities()->AddEntity(1, 0, testing::UserRecord(1, 77, 10, 10));
    entities()->get_userEntity()->get_Attributes()->set_level(10);
    std::vector<std::string> tips;
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(ZtSceneManager::EventCampAreaTip, EventDelegate([&](const ClientEvent& e) {
                              // Parameter 1 is the camp name and 2 the camp id; parameter 0, the
                              // scene name, is left out of the text.
                              tips.push_back("127 " + e.GetParameter<std::string>(1) + " " +
                                             std::to_string(e.GetParameter<int>(2)));
                          }));
    events->RegisterEvent(ZtSceneManager::EventAreaTip, EventDelegate([&](const ClientEvent& e) {
                              tips.push_back("103 " + e.GetParameter<std::string>(0));
                          }));
    // No camp owner is known yet, so even this scene gives the plain tip.
    ASSERT_TRUE(scenes()->LoadScene(1013));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    // A camp in the player's area counts only in a camp scene.
    auto owner = std::make_shared<pb::PBMsgS2CJudianDataNotify>();
    owner->set_camp_id(4);
    owner->set_guild_name("North");
    Singleton<CampBattleMgr>::GetInstance()->OnCampBattleNotify(owner);
    // The owner's guild name fills {0}, which makes "held by North" in the last check.
    StaticStringMgr::GetInstance()->AddStaticString(0, CampBattleMgr::AreaOwnerKey, "held by {0}");
    ASSERT_TRUE(scenes()->LoadScene(2002));  // another level, so it arrives again
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    EXPECT_EQ(tips, (std::vector<std::string>{"103 scene1013", "103 scene2002"}));
    tips.clear();
    // Scene 2002 was loaded in between, so 1013 is no longer current and arrives in full again,
    // this time with the owner known.
    ASSERT_TRUE(scenes()->LoadScene(1013));
    ASSERT_TRUE(frames.StepUntil([] { return !scenes()->get_loadingState(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"127 held by North 4"});
}

TEST_F(SceneChangeTest, TheLoginLevel) {
    testing::ShownCodes codes;
    int called = 0;
    ZtSceneManager::Action onLoaded([&] { ++called; });
    // Level 3 has no row, so the code is shown with the level id and the callback is not run.
    scenes()->LoadLoginScene(3, onLoaded);
    EXPECT_EQ(codes.texts, std::vector<std::string>{"-50306 3"});
    EXPECT_EQ(called, 0);

    Timeline timeline(SceneEvents);
    scenes()->LoadLoginScene(999, onLoaded);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(frames.StepUntil([&] { return called == 1; }));
    // The level's registered load callback creates this object, so finding it shows that the
    // engine level really loaded.
    EXPECT_NE(engine::GameObject::Find("level Login"), nullptr);
    EXPECT_FALSE(scenes()->get_loadingState()) << "the login path leaves the flag alone";
    frames.Run(0.6f);
    EXPECT_FALSE(display->activeSelf());

    // The same level again runs the callback before returning, without raising the loading screen.
    scenes()->LoadLoginScene(999, onLoaded);
    EXPECT_EQ(called, 2) << "already up: at once";
    EXPECT_FALSE(display->activeSelf());
    EXPECT_TRUE(timeline.steps.empty()) << "no scene events on the login path";
}

}  // namespace
}  // namespace zt
