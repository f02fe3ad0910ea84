// The way back to login ends the session: what a session left pending (a
// countdown, a timer, a bar, a prompt, a wait for the next scene, a voice
// recording) neither opens a window nor reaches the server after the next
// sign-in, also when its delay ends while the login level loads. Each row is
// also measured: once the login screen is up, every timer kit holds no more
// than before the first sign-in, only the login screen's panels are shown,
// and the next session sends nothing the same road without the row sends not.
// The ended session's connection reaches nothing either: from the way back
// to the next sign-in's connect no server message is dispatched, whatever
// that connection still does (connects, closes, delivers, holds queued).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ComponentPool.h"
#include "core/CountDownManager.h"
#include "core/FileUtility.h"
#include "core/FrameTimerHeap.h"
#include "core/RealTimerHeap.h"
#include "core/TaskScheduler.h"
#include "core/TimerSimple.h"
#include "features/activities/ActivityManager.h"
#include "features/chat/CHudHornPanel.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "features/chat/VoiceManager.h"
#include "features/cutscene/CinemaBaseAction.h"
#include "features/cutscene/CinemaManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/UIguildbattle_final_panel.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/pets/UIPetHuanhuaPanel.h"
#include "features/pets/UserPetMgr.h"
#include "features/pvp/CampBattleMgr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/UISettlePanels.h"
#include "features/pvp/TangledFightManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/UIofflinearena_windows.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/UIPersonalShopADPanel.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/location/LBSManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "login/service/UINoticePanel.h"
#include "net/HttpAccessorManager.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProcessHelper.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/SimpleClient.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Application.h"
#include "platform/engine/LocationService.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/runtime/Box.h"
#include "platform/timer/vp_Timer.h"
#include "platform/tween/DOTween.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/task.pb.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/battlefield.pb.h"
#include "protocol/messages/camp.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/guild_battle.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/player.pb.h"
#include "resources/HotfixManager.h"
#include "resources/runtime/UIResourceManager.h"
#include "richtext/NewUIRichLabel.h"
#include "shell/ClientDataManager.h"
#include "shell/GameScripts.h"
#include "shell/GameStates.h"
#include "shell/GameStateManager.h"
#include "shell/SoundManager.h"
#include "shell/UISystemSettingPanel.h"
#include "testing/BoundServerMessages.h"
#include "testing/ChatFixture.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/CinemaPanelBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/CutsceneConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LogRecorder.h"
#include "testing/LocationFixture.h"
#include "testing/LoginGameServer.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackRun.h"
#include "testing/LoopbackWait.h"
#include "testing/ObjectTree.h"
#include "testing/PersonalShopSellBuilder.h"
#include "testing/PetSkinWindowBuilder.h"
#include "testing/PrefabBuilder.h"
#include "testing/RevivePanelBuilder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/SettleFixture.h"
#include "testing/TangledFightFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/UIRevivePanel.h"
#include "world/movement/UserController.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using testing::LoginGameServer;
using testing::RowMessage;

// Each world scene on a level of its own, so that entering it loads.
constexpr int FirstScene = 1001, NextSessionScene = 1002, LoadingScene = 1003;
constexpr float FollowSeconds = 10.0f, CaptainSeconds = 15.0f;
constexpr int MeleeResultWait = 4;
constexpr int WinCountdown = 15, LoseCountdown = 10;
constexpr int ReviveTownSeconds = 5;
// A tracked cutscene of one title card; a finished Jianmen loop stage.
constexpr int TitleCutscene = 7001, JianmenStage = 7101;
const std::map<int, std::string> Levels{{999, "LoginLevel"},
                                        {FirstScene, "FirstWorld"},
                                        {NextSessionScene, "NextWorld"},
                                        {LoadingScene, "ThirdWorld"}};

// What each timer kit holds pending, by kit.
using PendingCounts = std::map<std::string, long>;

PendingCounts Pending() {
    const auto& world = engine::detail::World::Get();
    auto size = [](const auto& list) { return static_cast<long>(list.size()); };
    return {
        {"vp_Timer", vp_Timer::ActiveCount()},
        {"FrameTimerHeap", FrameTimerHeap::PendingCount()},
        {"RealTimerHeap", RealTimerHeap::PendingCount()},
        {"delayed client events", MonoBehaviourSingle<ClientEventManager>::HasInstance()
                                      ? static_cast<long>(MonoBehaviourSingle<ClientEventManager>::GetInstance()->DelayedCount())
                                      : 0},
        {"TaskScheduler", size(TaskScheduler::GetInstance()->taskers())},
        {"CountDownManager", SingleBase<CountDownManager>::HasInstance()
                                 ? size(SingleBase<CountDownManager>::GetInstance()->registeredInfos())
                                 : 0},
        {"TimerSimple", size(TimerSimple::GetInstance()->timers())},
        {"DOTween", DOTween::TotalActiveTweens()},
        {"coroutines", world.CoroutineCount()},
        {"invokes", world.InvokeCount()},
    };
}

// Entries a login screen keeps on purpose beyond what was pending before the
// first sign-in, by kit, each with why (none today: the login screen holds
// nothing pending that the start-up did not).
const PendingCounts KeptOnPurpose{};

// What the login screen itself shows. The play state's panels stay loaded
// under the main parent, which the way back hides: the next play state shows
// them again.
const std::set<std::string> LoginScreenPanels{GameStatePanels::Login};

class ReturnToLoginTest;

// One thing a session leaves pending: started in the world, it would act
// `delay` seconds later by opening one of `windows` or sending one of
// `requests`.
struct PendingCase {
    const char* name;
    std::function<void(ReturnToLoginTest&)> start;
    float delay;
    // The way back begins just before the delay ends, which then ends while
    // the login level loads (before the managers' Clear).
    bool endsWhileLoading;
    std::vector<std::string> windows;
    std::vector<int> requests;
};
void PrintTo(const PendingCase& c, std::ostream* out) { *out << c.name; }

// Signed in and in the world, with the timer kits' counts from before the sign-in.
class SessionFixture : public testing::DataRootTest {
protected:
    void SetUp() override {
        native.UseDemoPreset();
        servers = std::make_unique<LoginGameServer>();
        pb::AccountRole4Login role;
        role.set_role_id(LoginGameServer::FirstRoleId);
        role.set_role_name(LoginConstants::DemoRoleName);
        role.set_role_level(30);
        servers->roles = {role};
        testing::LoginDataSet(8000, static_cast<uint16_t>(servers->login().port()))
            .WriteLocal(engine::Application::streamingAssetsPath());
        WriteConfig();
        for (const auto& [id, scene] : Levels) engine::SceneManager::RegisterScene(scene, [] {});
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<GameStateManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        PlatformManager::GetInstance()->Init();
        // The login panel as the data set has it: full-screen, so its opening
        // closes the windows of every layer but the main and independent ones.
        panels.Panel(GameStatePanels::Login, ZtUIManager::FullScreenLayer);
        panels.Prefab(GameStatePanels::Login, *testing::LoginScreensBuilder::LoginPanel(GameStatePanels::Login));
        // Each on the layer the login screen leaves open.
        panels.DialogPanel(ZtUIManager::IndependentLayer);
        panels.ProgressPanel(ZtUIManager::IndependentLayer);
        panels.Panel(UINoticePanel::PanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(UINoticePanel::PanelName, *testing::LoginScreensBuilder::BroadcastPanel());
        for (const char* prompt : {ScreenPromptManager::ReadyPanelName, ScreenPromptManager::ResultPanelName}) {
            panels.Panel(prompt, ZtUIManager::IndependentLayer);
            panels.Prefab(prompt, prompt);
        }
        // The settlement screens lie over every window.
        testing::PrefabBuilder victory(SettleMgr::VictoryPanelName);
        victory.root().Add(SettleMgr::VictoryPanelName);
        testing::PrefabNodePaths(victory.root())
            .At(std::string(UIvictory_single_panel::LeaveBtnPath) + "/" + UIvictory_single_panel::ButtonLabelPath)
            .Add("UILabel");
        testing::PrefabBuilder failed(SettleMgr::FailedPanelName);
        failed.root().Add(SettleMgr::FailedPanelName);
        failed.root().Child(UIMessionFailedPanel::CountdownPath).Add("UILabel");
        for (const auto& [name, prefab] : {std::pair{SettleMgr::VictoryPanelName, &victory},
                                           std::pair{SettleMgr::FailedPanelName, &failed}}) {
            panels.Panel(name, ZtUIManager::IndependentLayer);
            panels.Prefab(name, *prefab);
        }
        panels.Panel(SettleMgr::AllAwardPanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(SettleMgr::AllAwardPanelName, SettleMgr::AllAwardPanelName);
        panels.Panel(UIRevivePanel::PanelName, ZtUIManager::FullScreenLayer);
        panels.Prefab(UIRevivePanel::PanelName, *testing::RevivePanelPrefab());
        panels.InitManager();
        bool ready = false;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
        beforeSignIn = Pending();
        musicBeforeSignIn = sound()->get_enable_music();
        engine::Application::logMessageReceived += wayBackWatch;
        if (EntersTheWorldFirst()) EnterWorld(FirstScene);
    }
    void TearDown() override { engine::Application::logMessageReceived -= wayBackWatch; }
    virtual bool EntersTheWorldFirst() const { return true; }

    static void WriteConfig() {
        RowMessage levels;
        for (const auto& [id, scene] : Levels) levels.Message(11, RowMessage().Int32(1, id).String(2, scene));
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("ConfLevelConfig", "ConfLevelConfig", levels.bytes());
        const testing::ConfigObject melee = testing::TangledFightConfigObject({.waitTime = MeleeResultWait});
        objects.Add(melee.name, melee.typeName, melee.message);
        const testing::ConfigObject channels = testing::ChatChannelObject({{.type = pb::CHANNEL_PRIVATE}});
        objects.Add(channels.name, channels.typeName, channels.message);
        // One client-settings object (the first of a name is the one read): the
        // team's, then the revive panel's town countdown and the settlement's
        // countdowns (serialised records concatenated merge).
        const testing::ConfigObject team = testing::TeamSettingObject(4, FollowSeconds, CaptainSeconds);
        objects.Add(team.name, team.typeName,
                    team.message + RowMessage()
                                       .Message(21, RowMessage().Int32(3, ReviveTownSeconds))
                                       .Message(24, RowMessage().Int32(1, WinCountdown).Int32(2, LoseCountdown))
                                       .bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.KeySheet(BinarySheetConfigManager::KeySheet);
        sheets.IdSheet(ZtSceneManager::SceneSheetName);
        for (const auto& [id, scene] : Levels)
            if (id != 999)
                sheets.Row(id, "ConfScene", RowMessage().Int32(1, id).Message(11, RowMessage().Int32(2, 1).Int32(7, id)).bytes());
        sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
        sheets.Row(TitleCutscene, "ConfCutscene",
                   testing::CutsceneConfigBuilder::CutsceneRow(
                       {.id = TitleCutscene, .actions = {{.type = 4, .titleId = "gate"}}, .triggerEvent = true})
                       .bytes());
        sheets.Row(JianmenStage, "ConfTaskInfo", testing::TaskRowBytes({.id = JianmenStage, .type = pb::TASK_TYPE_TAOFA}));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    }

public:
    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }
    static SoundManager* sound() { return SingleBase<SoundManager>::GetInstance(); }
    // The panels whose objects are active in the hierarchy: what the player sees.
    static std::set<std::string> Visible() {
        std::set<std::string> shown;
        for (const ZtUIManager::PanelInfo& record : ui()->panelInfos)
            if (ui()->IsPanelVisible(record.name)) shown.insert(record.name);
        return shown;
    }
    static UINoticePanel* banner() { return dynamic_cast<UINoticePanel*>(ui()->GetPanel(UINoticePanel::PanelName)); }
    // Horns waiting on every horn strip, shown or hidden (the HUD hides with the main parent).
    static std::size_t HornsQueued() {
        std::size_t queued = 0;
        for (engine::GameObject* go : engine::AllGameObjects())
            for (const CHudHornPanel* horn : go->GetComponents<CHudHornPanel>()) queued += horn->queue().size();
        return queued;
    }

    // Frames with a little real time for the loopback servers between them.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 60.0f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, Frame);
    }
    void Advance(float seconds) { Run([] { return false; }, seconds); }

    static void StartSignIn() {
        auto* services = ServiceManager::instance();
        auto* login = LoginManager::GetInstance();
        login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                     services->ActiveServerID(), true);
        login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                          services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
    }
    void SignInToTheRoleList() {
        StartSignIn();
        ASSERT_TRUE(Run([] { return State() == 4; }));
    }
    void SignIn() {
        SignInToTheRoleList();
        LoginManager::GetInstance()->JoinGame(0);
        ASSERT_TRUE(Run([] { return State() == 6; }));
    }
    // The server moves the player to a scene.
    void ChangeScene(int sceneId) {
        pb::PBMsgS2CChangeScene change;
        change.set_scene_id(sceneId);
        ASSERT_TRUE(servers->scene().Send(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change.SerializeAsString()));
        ASSERT_TRUE(Run([&] { return scenes()->get_scene_id() == sceneId; }));
    }
    void EnterWorld(int sceneId) {
        SignIn();
        ChangeScene(sceneId);
        ASSERT_TRUE(Run([] { return !scenes()->get_loadingState(); }));
    }
    std::size_t Received(int id) const { return servers->scene().ReceivedWithId(id).size(); }
    // Message ids the scene and login ports received from the given frame counts on.
    std::set<int> IdsSince(std::pair<std::size_t, std::size_t> from) const {
        std::set<int> ids;
        const auto scene = servers->scene().Received(), login = servers->login().Received();
        for (std::size_t i = from.first; i < scene.size(); ++i) ids.insert(scene[i].id);
        for (std::size_t i = from.second; i < login.size(); ++i) ids.insert(login[i].id);
        return ids;
    }
    std::pair<std::size_t, std::size_t> ReceivedSoFar() const {
        return {servers->scene().Received().size(), servers->login().Received().size()};
    }
    // Before a count of what the two ports received: a marker behind what the
    // client sent on the link it holds (to `held`), and every other link of
    // either port closed as its server saw it, since what was sent on a link
    // is in before its end of stream. A link still waiting to be accepted is
    // open too. False when a link stays open.
    bool SettleBothPorts(testing::FakeGameServer& held) {
        testing::FakeGameServer& other = &held == &servers->scene() ? servers->login() : servers->scene();
        return other.WaitUntil([&] { return other.OpenOrWaitingCount() == 0; }) &&
               held.WaitUntil([&] { return held.OpenOrWaitingCount() == 1; }) &&
               testing::SettleSends(held);
    }

    // The disconnect dialog, two buttons: "reconnect" on the right.
    static DialogBoxManager* dialog() { return Singleton<DialogBoxManager>::GetInstance(); }
    static bool DisconnectDialogShown() { return dialog()->currentType() == DialogBoxManager::DoubleButton; }

    // Server messages dispatched since the way back began (0 before any).
    std::uint64_t DispatchedSinceTheWayBack() const {
        return afterWayBack ? MessageDataFactory::DispatchedCount() - dispatchedAtWayBack : 0;
    }

    // Once the login screen is up after the way back: nothing pending beyond
    // what was before the first sign-in, only the login screen shown, and no
    // server message dispatched since the way back.
    void ExpectNothingOfTheSessionLeft(const std::string& when) {
        // The login screen is up once its panel, asked for by the login state, has loaded.
        EXPECT_TRUE(Run([] { return ui()->IsPanelVisible(GameStatePanels::Login); })) << "no login panel " << when;
        EXPECT_EQ(DispatchedSinceTheWayBack(), 0u) << "server messages dispatched after the way back, " << when;
        const PendingCounts now = Pending();
        for (const auto& [kit, count] : now) {
            const auto kept = KeptOnPurpose.find(kit);
            EXPECT_LE(count, beforeSignIn.at(kit) + (kept == KeptOnPurpose.end() ? 0 : kept->second))
                << kit << " " << when;
        }
        EXPECT_EQ(Visible(), LoginScreenPanels) << when;
        // A voice would play over the login screen with the game music off,
        // and horns and banner texts would run first in the next session.
        if (engine::GameObject* bridge = engine::GameObject::Find(VoiceManager::kBridgeName)) {
            EXPECT_FALSE(bridge->GetComponent<VoiceManager>()->isPlaying) << "a voice plays " << when;
        }
        if (Singleton<NewChatManager>::HasInstance()) {
            EXPECT_NE(Singleton<NewChatManager>::GetInstance()->m_voiceState, NewChatManager::VoicePlaying) << when;
        }
        EXPECT_EQ(sound()->get_enable_music(), musicBeforeSignIn) << "the game music " << when;
        EXPECT_EQ(HornsQueued(), 0u) << "horns queued " << when;
        if (const UINoticePanel* notices = banner()) {
            EXPECT_TRUE(notices->queue().empty()) << "banner texts queued " << when;
            EXPECT_FALSE(notices->playing()) << when;
        }
    }

    // The way back, the login screen, the next sign-in into NextSessionScene,
    // then frames until `until` (game time) has passed; answers the message
    // ids the servers received from the next sign-in on.
    std::set<int> ReturnAndSignInAgain(float until, const std::string& when, float started = -1.0f,
                                       float delay = 0.0f) {
        LoginManager::GetInstance()->ReturnLogin();
        EXPECT_TRUE(Run([] { return State() == 2; })) << when;
        if (started >= 0.0f) {
            EXPECT_GT(engine::Time::time(), started + delay) << "the delay must end before the login level has loaded";
        }
        ExpectNothingOfTheSessionLeft(when);
        const auto from = ReceivedSoFar();
        EnterWorld(NextSessionScene);
        Advance(std::max(0.0f, until - engine::Time::time()));
        EXPECT_TRUE(SettleBothPorts(servers->scene())) << when;
        return IdsSince(from);
    }

    // The game connection's processing side.
    static MessageProcessHelper& processing() {
        return static_cast<SimpleClient*>(MonoBehaviourSingle<NetManager>::GetInstance()->client())->processHelper();
    }
    // Sends the frames in one write on `server`'s latest connection, then
    // waits (in real time, no frame runs) until the client has decoded them
    // all. False when they cannot arrive: the client has closed.
    static bool SendAndAwaitDecoded(testing::FakeGameServer& server,
                                    const std::vector<testing::FakeGameServer::OutFrame>& frames) {
        const int decoded = processing().decodedCount() + static_cast<int>(frames.size());
        if (!server.SendMany(frames)) return false;
        server.WaitUntil([&] { return processing().decodedCount() >= decoded || server.OpenCount() == 0; });
        return processing().decodedCount() >= decoded;
    }

    static constexpr float Frame = 0.1f;
    // The login level loads for 2 s, as a real level does.
    static constexpr int LoginLevelLoadFrames = 20;
    PendingCounts beforeSignIn;
    bool musicBeforeSignIn = true;
    // From the way back (its first line) to the next sign-in's connect.
    bool afterWayBack = false;
    std::uint64_t dispatchedAtWayBack = 0;
    engine::LogCallback wayBackWatch = [this](const std::string& text, const engine::CapturedStack&, engine::LogType) {
        if (text == "LoginManager: back to the login screen") {
            if (!afterWayBack) dispatchedAtWayBack = MessageDataFactory::DispatchedCount();
            afterWayBack = true;
        } else if (afterWayBack && text.starts_with("LoginManager: connecting to the login server")) {
            EXPECT_EQ(DispatchedSinceTheWayBack(), 0u)
                << "server messages dispatched between the way back and the next sign-in's connect";
            afterWayBack = false;
        }
    };
    testing::ScriptedNativeFacade native;
    std::unique_ptr<LoginGameServer> servers;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

class ReturnToLoginTest : public SessionFixture, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(ReturnToLoginTest, NothingOfTheOldSessionOpensAWindowOrReachesTheServerAfterTheNextSignIn) {
    const PendingCase& c = GetParam();
    // The same road without the row's start: what a next session sends of itself.
    float started = engine::Time::time();
    const std::set<int> ownIds = ReturnAndSignInAgain(started + c.delay + 1.0f, "without the row");

    started = engine::Time::time();
    c.start(*this);
    if (c.endsWhileLoading) Advance(c.delay - 1.5f * Frame);
    const std::set<int> ids = ReturnAndSignInAgain(started + c.delay + 1.0f, "after the row", c.endsWhileLoading ? started : -1.0f,
                                                   c.delay);

    for (const std::string& window : c.windows)
        EXPECT_FALSE(ui()->IsPanelShown(window) || ui()->IsPanelVisible(window)) << window;
    for (int id : c.requests) EXPECT_EQ(Received(id), 0u) << "request " << id;
    for (int id : ids) EXPECT_TRUE(ownIds.count(id)) << "message " << id << " reached the server in the next session";
}

std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify> ArenaDefeat() {
    auto notify = std::make_shared<pb::PBMsgS2CLXJJSummaryNotify>();
    notify->mutable_result()->set_win(false);
    notify->mutable_result()->set_before_rank(5);
    notify->mutable_result()->set_after_rank(7);
    return notify;
}

void ArenaSummary(ReturnToLoginTest&) { Singleton<OfflineArenaManager>::GetInstance()->OnLXJJSummary(ArenaDefeat()); }
// With automatic following off, the invitation asks (and its countdown accepts).
void FollowInvitation(ReturnToLoginTest&) {
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    team->OnAutoFollowChange(false);
    team->InviteFollowNotify();
}
void CaptainRequest(ReturnToLoginTest&) { Singleton<TeamManager>::GetInstance()->ApplyCaptaionNotify(); }
void MeleeResult(ReturnToLoginTest&) {
    Singleton<TangledFightManager>::GetInstance()->OnClearBonusNotify(std::make_shared<pb::PBMsgS2CDaluandouResultNotify>());
}
void GuildBossBar(ReturnToLoginTest&) { Singleton<GuildController>::GetInstance()->OnGotoGuildBoss(); }
void CampBattleResult(ReturnToLoginTest&) {
    Singleton<CampBattleMgr>::GetInstance()->OnCampBattleResultNotify(std::make_shared<pb::PBMsgS2CJudianResultNotify>());
}
void GuildBattleResult(ReturnToLoginTest&) {
    SingleBase<GuildBattleManager>::GetInstance()->OnGuildBattleFinalNotify(
        std::make_shared<pb::PBMsgS2CGuildBattleClearBonusNotice>());
}
// Asked for while a scene loads, it waits for the scene's loaded event.
void ReadyPromptForTheLoadingScene(ReturnToLoginTest& t) {
    pb::PBMsgS2CChangeScene change;
    change.set_scene_id(LoadingScene);
    ASSERT_TRUE(t.servers->scene().Send(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change.SerializeAsString()));
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::scenes()->get_loadingState(); }));
    ScreenPromptManager::GetInstance()->PlayReadyTime(3, ECountDownEffect::Ready, {});
}
// The voice module records, then answers the stop with the recording and its upload.
void VoiceRecording(ReturnToLoginTest& t) {
    VoiceManager::get_instance()->Init();
    auto named = [](const std::string& suffix) {
        return [suffix](const testing::NativeCall&) { return VoiceManager::get_instance()->recordName + suffix; };
    };
    t.native.On("stopRecord")
        .Answer("onRecordFinish", named(":see you at the gate"))
        .To(VoiceManager::kBridgeName)
        .Answer("onUploadFinish", named(":0"))
        .To(VoiceManager::kBridgeName);
    Singleton<NewChatManager>::GetInstance()->RecordStart();
}

// Horns waiting on the HUD's strip, a second banner text waiting behind the
// first, and a voice that plays on into the next session unless stopped.
constexpr int VoiceFrames = 200;
void HornsABannerAndAVoice(ReturnToLoginTest& t) {
    ASSERT_NE(ZtUIManager::mainParent(), nullptr);
    engine::GameObject* strip = testing::ChatWindowBuilder::HornMarquee();
    strip->transform()->SetParent(ZtUIManager::mainParent(), false);
    strip->SetActive(true);
    ASSERT_TRUE(t.Run([strip] { return strip->GetComponent<CHudHornPanel>()->root() != nullptr; }));
    for (const char* text : {"first", "second", "third"})
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
            NewChatManager::HornEvent, true, 0.0f,
            std::make_shared<NewChatItem>(std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(pb::CHANNEL_HORN, text))));

    std::size_t texts = 0;
    for (const char* text : {"the gate opens at noon", "bring a torch"}) {
        ReturnToLoginTest::ui()->ShowPanel(MsgCodeManager::BroadcastPanelName, true, {},
                                           runtime::BoxArray{runtime::Box(std::string(text))});
        ++texts;
        ASSERT_TRUE(t.Run([texts] {
            const UINoticePanel* banner = ReturnToLoginTest::banner();
            return banner && banner->queue().size() == texts;
        }));
    }

    VoiceManager::get_instance()->Init();
    auto named = [](const std::string& prefix) {
        return [prefix](const testing::NativeCall& call) { return prefix + call.arguments.at(0); };
    };
    t.native.On("startVoicePlay")
        .Answer("onPlayerStart", named(""))
        .To(VoiceManager::kBridgeName)
        .Answer("onPlayerFinish", named("0:"))
        .AfterFrames(VoiceFrames)
        .To(VoiceManager::kBridgeName);
    // The native stop's own answer names the stopped voice.
    t.native.On("stopVoicePlay")
        .Answer("onPlayerFinish",
                [](const testing::NativeCall&) { return "-1:" + VoiceManager::get_instance()->playingName; })
        .To(VoiceManager::kBridgeName);
    auto voice = std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(pb::CHANNEL_PRIVATE, "at the gate"));
    voice->mutable_content()->set_content_type(pb::CONTENT_VOICEl);
    voice->mutable_content()->add_param("gate_voice");
    Singleton<NewChatManager>::GetInstance()->AddVoiceItem(std::make_shared<NewChatItem>(voice));
    ASSERT_TRUE(t.Run([] { return !ReturnToLoginTest::sound()->get_enable_music(); }));
    ASSERT_EQ(strip->GetComponent<CHudHornPanel>()->queue().size(), 2u) << "one horn on show, two waiting";
}

// A dungeon won, its victory screen counting down to leaving, with the
// award list opened from it.
void DungeonWon(ReturnToLoginTest& t) {
    std::vector<pb::PBDungeonStatics> statics{testing::Statics(LoginGameServer::FirstRoleId, 1234)};
    auto* settle = Singleton<SettleMgr>::GetInstance();
    settle->GenerateSettleInfos(statics);
    settle->set_settleType(SettleMgr::Common);
    ReturnToLoginTest::ui()->ShowPanel(SettleMgr::VictoryPanelName, true);
    ReturnToLoginTest::ui()->ShowPanel(SettleMgr::AllAwardPanelName, true);
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::ui()->IsPanelVisible(SettleMgr::VictoryPanelName); }));
}
void DungeonLost(ReturnToLoginTest& t) {
    pb::PBMsgS2CDungeonLose lose;
    lose.set_reason(4);
    Singleton<SettleMgr>::GetInstance()->OnDungeonLose(0, lose);
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::ui()->IsPanelVisible(SettleMgr::FailedPanelName); }));
}

// The player lies dead with no entrance revival left: the panel's town
// countdown revives there by itself.
void DeadWithTheTownCountdown(ReturnToLoginTest& t) {
    EntityManager::GetInstance()->get_userEntity()->SetEntityState(1);
    ReturnToLoginTest::ui()->ShowPanel(UIRevivePanel::PanelName, true, {}, runtime::MakeBoxArray(0));
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::ui()->IsPanelVisible(UIRevivePanel::PanelName); }));
}

// A tracked cutscene shows its title card; the card's end would end the
// cutscene and tell the server.
void TitleCardCutscene(ReturnToLoginTest&) { SingleBase<CinemaManager>::GetInstance()->PlayCutscene(TitleCutscene); }
// A refused Jianmen challenge is retried later through the loop task, whose
// stage is finished: the retry hands it in.
void JianmenRetry(ReturnToLoginTest&) {
    google::protobuf::RepeatedPtrField<pb::PBTask> loop;
    *loop.Add() = testing::MakeTask(JianmenStage, pb::TASK_STATUS_COMPLETED);
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(loop);
    ASSERT_NE(Singleton<TaskManager>::GetInstance()->GetLoopTask(), nullptr);
    Singleton<ActivityManager>::GetInstance()->TryagainJianmenChallenge();
}

// A finished guild battle's result window counting down to leaving the dungeon.
void GuildBattleFinal(ReturnToLoginTest& t) {
    t.panels.Panel(GuildBattleManager::FinalPanelName, ZtUIManager::IndependentLayer);
    t.panels.Prefab(GuildBattleManager::FinalPanelName, GuildBattleManager::FinalPanelName);
    ReturnToLoginTest::ui()->ShowPanel(GuildBattleManager::FinalPanelName, true);
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::ui()->IsPanelVisible(GuildBattleManager::FinalPanelName); }));
}
// An arena fight's result window counting down to leaving the dungeon.
void ArenaFinal(ReturnToLoginTest& t) {
    t.panels.Panel(OfflineArenaManager::FinalPanelName, ZtUIManager::IndependentLayer);
    t.panels.Prefab(OfflineArenaManager::FinalPanelName, OfflineArenaManager::FinalPanelName);
    ReturnToLoginTest::ui()->ShowPanel(OfflineArenaManager::FinalPanelName, true, {}, runtime::MakeBoxArray(ArenaDefeat()));
    ASSERT_TRUE(t.Run([] { return ReturnToLoginTest::ui()->IsPanelVisible(OfflineArenaManager::FinalPanelName); }));
}

// Rows of the sweep: each place whose delayed end outlived the way back.

const std::string Dialog = DialogBoxManager::DialogPanelName;
const PendingCase Cases[] = {
    {"ArenaResultWindow", ArenaSummary, OfflineArenaManager::ResultDelay, false,
     {OfflineArenaManager::FinalPanelName, UICommonKillPromptPanel::PanelName}, {}},
    {"ArenaResultDueWhileTheLoginLevelLoads", ArenaSummary, OfflineArenaManager::ResultDelay, true,
     {OfflineArenaManager::FinalPanelName}, {}},
    {"FollowInvitationAnsweredByItsCountdown", FollowInvitation, FollowSeconds, false, {Dialog},
     {pb::ID_C2S_TEAM_REPLY_FOLLOW_INVITE_REQUEST}},
    {"CaptainRequestDueWhileTheLoginLevelLoads", CaptainRequest, CaptainSeconds, true, {Dialog},
     {pb::ID_C2S_TEAM_ASK_CAPTAIN_AFFIRM_REQUEST}},
    {"MeleeResultScreenDueWhileTheLoginLevelLoads", MeleeResult, MeleeResultWait, true,
     {TangledFightManager::DataPanelName}, {}},
    {"GuildBossBar", GuildBossBar, 3.0f, false, {CommonProgressManager::PanelName}, {pb::ID_C2S_GUILD_BOSS_ENTER_REQUEST}},
    {"CampBattleResultPrompt", CampBattleResult, CampBattleMgr::ResultSeconds, false,
     {ScreenPromptManager::ResultPanelName, CampBattleMgr::FinalPanelName}, {}},
    {"GuildBattleResultPrompt", GuildBattleResult, GuildBattleManager::ResultSeconds, false,
     {ScreenPromptManager::ResultPanelName, GuildBattleManager::FinalPanelName}, {}},
    {"ReadyPromptWaitingForTheSceneLoad", ReadyPromptForTheLoadingScene, 0.0f, false,
     {ScreenPromptManager::ReadyPanelName}, {}},
    {"VoiceRecordingTimeLimit", VoiceRecording, NewChatManager::RecordTimeLimit, false,
     {NewChatManager::VoiceInputPanelName}, {pb::ID_CHAT_C2S_CHAT_REQUEST}},
    {"VoiceTimeLimitDueWhileTheLoginLevelLoads", VoiceRecording, NewChatManager::RecordTimeLimit, true, {},
     {pb::ID_CHAT_C2S_CHAT_REQUEST}},
    {"HornsABannerTextAndAVoicePlaying", HornsABannerAndAVoice, VoiceFrames * ReturnToLoginTest::Frame, false,
     {UINoticePanel::PanelName}, {}},
    {"VictoryScreenCountingDown", DungeonWon, UIvictory_single_panel::CommonSeconds, false,
     {SettleMgr::VictoryPanelName, SettleMgr::AllAwardPanelName}, {pb::ID_SCENE_LEAVE_DUNGEON_REQUEST}},
    {"VictoryCountdownEndingWhileTheLoginLevelLoads", DungeonWon, UIvictory_single_panel::CommonSeconds, true,
     {SettleMgr::VictoryPanelName, SettleMgr::AllAwardPanelName}, {pb::ID_SCENE_LEAVE_DUNGEON_REQUEST}},
    {"FailureScreenCountingDown", DungeonLost, LoseCountdown, false, {SettleMgr::FailedPanelName},
     {pb::ID_SCENE_LEAVE_DUNGEON_REQUEST}},
    {"ReviveTownCountdownDueWhileTheLoginLevelLoads", DeadWithTheTownCountdown, ReviveTownSeconds, true,
     {UIRevivePanel::PanelName}, {pb::ID_SCEEN_REVIVE_REQUEST}},
    {"CutsceneTitleEndingWhileTheLoginLevelLoads", TitleCardCutscene, CinemaTitleAction::ShowSeconds, true,
     {CinemaManager::TitlePanelName, CinemaManager::SkipPanelName}, {pb::ID_SCENE_VEDIO_PLAY_FINISH}},
    {"JianmenRetryDueWhileTheLoginLevelLoads", JianmenRetry, ActivityManager::JianmenRetrySeconds, true, {},
     {pb::ID_TASK_COMMIT_REQUEST}},
    {"GuildBattleFinalLeaveCountdown", GuildBattleFinal, UIguildbattle_final_panel::LeaveSeconds, false,
     {GuildBattleManager::FinalPanelName}, {pb::ID_SCENE_LEAVE_DUNGEON_REQUEST}},
    {"ArenaFinalLeaveDueWhileTheLoginLevelLoads", ArenaFinal, UIofflinearena_final_panel::CountdownSeconds, true,
     {OfflineArenaManager::FinalPanelName}, {pb::ID_SCENE_LEAVE_DUNGEON_REQUEST}},
};

INSTANTIATE_TEST_SUITE_P(PendingWork, ReturnToLoginTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PendingCase>& info) { return std::string(info.param.name); });

// The link drops after an enter-game request went out and before its
// answer; the player then goes on through the disconnect dialog. The old
// request's time-out must end none of what follows.
enum class AfterTheDrop { ReconnectThatWorks, BackToLoginAndANewSignIn, BackToLoginToTheRoleList };
struct DropRoad {
    const char* name;
    AfterTheDrop then;
};
void PrintTo(const DropRoad& road, std::ostream* out) { *out << road.name; }

class InterruptedEnterTest : public SessionFixture, public ::testing::WithParamInterface<DropRoad> {
protected:
    std::size_t Enters() const { return Received(pb::ID_CORE_ENTER_GAME_REQUEST); }
};

TEST_P(InterruptedEnterTest, TheInterruptedRequestsTimeOutEndsNothingThatFollows) {
    testing::LogRecorder log;
    servers->scene().CloseAbruptly();
    ASSERT_TRUE(Run([&] { return DisconnectDialogShown(); }));
    // The reconnect's enter-game request goes unanswered, then the link drops again.
    servers->unansweredEnters = 1;
    const std::size_t enters = Enters();
    dialog()->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(Run([&] { return Enters() == enters + 1; }));
    const float requested = engine::Time::time();
    servers->scene().CloseAbruptly();
    ASSERT_TRUE(Run([&] { return DisconnectDialogShown(); }));

    switch (GetParam().then) {
        case AfterTheDrop::ReconnectThatWorks:
            dialog()->TriggerFun(DialogBoxManager::Right);
            ASSERT_TRUE(Run([&] { return Enters() == enters + 2 && EntityManager::GetInstance()->get_userEntity(); }));
            break;
        case AfterTheDrop::BackToLoginAndANewSignIn:
        case AfterTheDrop::BackToLoginToTheRoleList:
            dialog()->TriggerFun(DialogBoxManager::Left);
            ASSERT_TRUE(Run([] { return State() == 2; }));
            ExpectNothingOfTheSessionLeft("after the way back");
            if (GetParam().then == AfterTheDrop::BackToLoginAndANewSignIn) {
                EnterWorld(NextSessionScene);
            } else {
                SignInToTheRoleList();
            }
            break;
    }
    ASSERT_LT(engine::Time::time(), requested + LoginManager::RequestTimeout) << "the road must beat the old time-out";
    Advance(requested + LoginManager::RequestTimeout + 1.0f - engine::Time::time());

    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: code -50045"), 0);
    if (GetParam().then == AfterTheDrop::BackToLoginToTheRoleList) {
        EXPECT_EQ(State(), 4);
        EXPECT_EQ(servers->login().OpenCount(), 1) << "the login connection stays";
    } else {
        EXPECT_EQ(State(), 6);
        EXPECT_NE(EntityManager::GetInstance()->get_userEntity(), nullptr);
        EXPECT_EQ(servers->scene().OpenCount(), 1) << "the scene connection stays";
    }
}

class CameraPivotTest : public SessionFixture {
protected:
    static long Pivots() {
        const auto objects = engine::detail::World::Get().AllGameObjects();
        return std::count_if(objects.begin(), objects.end(), [](const engine::GameObject* go) {
            return go && go->name() == UserController::PivotName;
        });
    }
};

// Each enter-game answer makes the user's controller anew on a pooled body.
TEST_F(CameraPivotTest, OnePivotStaysAcrossAReconnectAndAReturnToLogin) {
    EXPECT_EQ(Pivots(), 1);
    const std::size_t enters = Received(pb::ID_CORE_ENTER_GAME_REQUEST);
    servers->scene().CloseAbruptly();
    ASSERT_TRUE(Run([] { return DisconnectDialogShown(); }));
    dialog()->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(Run([&] { return Received(pb::ID_CORE_ENTER_GAME_REQUEST) == enters + 1; }));
    Advance(1.0f);
    EXPECT_EQ(Pivots(), 1) << "after the reconnect";

    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    EnterWorld(NextSessionScene);
    EXPECT_EQ(Pivots(), 1) << "after the return to login and a new sign-in";
}

// The settings window's own return button, one shield switch changed: the
// way back closes the window once the connection is gone, so its write-back
// goes before that, and neither that close nor a later request to hide it
// (here once the next session's connection is up) sends anything more.
struct ShieldSwitch {
    const char* name;
    const char* path;
};
void PrintTo(const ShieldSwitch& s, std::ostream* out) { *out << s.name; }

class SettingsWindowAtTheWayBackTest : public SessionFixture, public ::testing::WithParamInterface<ShieldSwitch> {
protected:
    using Panel = UISystemSettingPanel;
    static constexpr const char* Switches[] = {"Op/Hug", "Op/Pk", "Op/Team"};

    void ShowTheWindow() {
        window = panels.CodePanel<Panel>(Panel::PanelName, 2, [](engine::GameObject* root) {
            for (const char* path : {"Op/LockCamera", "Op/FreeCamera", "Op/RockerOn", "Op/RockerOff", "Op/Push"})
                testing::EnsureChild(root, path)->AddComponent<UIToggle>();
            for (const char* path : Switches) testing::EnsureChild(root, path)->AddComponent<UIToggle>();
            testing::EnsureChild(root, "Buttons/ReturnLogin");
        });
        ui()->ShowPanel(Panel::PanelName, true);
        ASSERT_TRUE(Run([this] { return ui()->IsPanelVisible(Panel::PanelName) && window->GetComponent<Panel>()->isStarted(); }));
    }
    UIToggle* Switch(const char* path) const { return window->transform()->Find(path)->gameObject()->GetComponent<UIToggle>(); }
    // The shield requests the scene server received, as (type, shield).
    std::vector<std::pair<int, bool>> ShieldRequests() const {
        std::vector<std::pair<int, bool>> requests;
        for (const auto& r : servers->scene().ReceivedAs<pb::PBMsgC2SShieldRequest>(pb::ID_C2S_SHIELD_REQUEST))
            requests.emplace_back(r.shield_type(), r.shield());
        return requests;
    }

    engine::GameObject* window = nullptr;
};

TEST_P(SettingsWindowAtTheWayBackTest, ItsShieldRequestsCarryTheNewValueAndGoOnce) {
    ShowTheWindow();
    UIToggle* changed = Switch(GetParam().path);
    changed->set_value(!changed->value());
    const std::vector<std::pair<int, bool>> expected{{pb::EShield_Jiaohu, Switch("Op/Hug")->value()},
                                                     {pb::EShield_PlayerPk, Switch("Op/Pk")->value()},
                                                     {pb::EShield_Team, Switch("Op/Team")->value()}};
    ASSERT_TRUE(ShieldRequests().empty());

    window->transform()->Find("Buttons/ReturnLogin")->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    ASSERT_TRUE(servers->scene().WaitUntil([this] { return servers->scene().OpenCount() == 0; }));
    EXPECT_EQ(ShieldRequests(), expected);

    EnterWorld(NextSessionScene);
    ui()->ShowPanel(Panel::PanelName, false);
    // Once a ping behind the close is in, so is anything the close sent.
    ASSERT_TRUE(testing::SettleSends(servers->scene()));
    EXPECT_EQ(ShieldRequests(), expected) << "the close sent the requests a second time";
}

INSTANTIATE_TEST_SUITE_P(EachShieldSwitch, SettingsWindowAtTheWayBackTest,
                         ::testing::Values(ShieldSwitch{"Interaction", "Op/Hug"}, ShieldSwitch{"PlayerPk", "Op/Pk"},
                                           ShieldSwitch{"Team", "Op/Team"}),
                         [](const ::testing::TestParamInfo<ShieldSwitch>& info) { return std::string(info.param.name); });

// The advertise dialog saves its channels in the client data at every close.
// The way back closes it, on its own layer or the independent one, once the
// session's connection has ended: the channels ticked go at the way back, on
// either road, and the dialog is shown neither at the login screen nor in the
// next session, where a save would reach the server, into the next role's
// client data.
struct AdvertiseRoad {
    const char* name;
    void (*road)();
    int layer;
};
void PrintTo(const AdvertiseRoad& r, std::ostream* out) { *out << r.name; }

class AdvertiseDialogAtTheWayBackTest : public SessionFixture, public ::testing::WithParamInterface<AdvertiseRoad> {
protected:
    using Dialog = UIPersonalShopADPanel;

    void SetUp() override {
        // The server kept the world channel (and the potions and rune cases,
        // so that entering sends no client data of its own).
        pb::PBClientData saved;
        saved.mutable_auction_channel()->set_channel_id(PersonalShopManager::ChannelWorld);
        saved.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        saved.mutable_runecasedata();
        SessionFixture::SetUp();
        servers->clientData = saved;
        panels.Panel(Dialog::PanelName, GetParam().layer);
        panels.Prefab(Dialog::PanelName, *testing::PersonalShopADPanelPrefab());
    }
    bool EntersTheWorldFirst() const override { return false; }

    void ShowTheDialog() {
        ui()->ShowPanel(Dialog::PanelName, true, {}, runtime::MakeBoxArray(77, 1001));
        ASSERT_TRUE(Run([] {
            const UIPanelBase* dialog = ui()->GetPanel(Dialog::PanelName);
            return ui()->IsPanelVisible(Dialog::PanelName) && dialog && dialog->isStarted();
        }));
    }
    static Dialog* TheDialog() { return dynamic_cast<Dialog*>(ui()->GetPanel(Dialog::PanelName)); }
    static bool DialogClosed() { return !TheDialog() || !TheDialog()->gameObject()->activeInHierarchy(); }
    // The channel masks of the client data the scene server received, in order.
    std::vector<int> SavedMasks() const {
        std::vector<int> masks;
        for (const auto& n : servers->scene().ReceivedAs<pb::PBMsgC2SClientDataNotify>(pb::ID_CORE_CLIENTDATA_NOTIFY))
            masks.push_back(n.client_data().auction_channel().channel_id());
        return masks;
    }
};

TEST_P(AdvertiseDialogAtTheWayBackTest, TheTickedChannelsAreSavedOnceAndTheDialogClosesWithTheSession) {
    constexpr int Ticked = PersonalShopManager::ChannelWorld | PersonalShopManager::ChannelGuild;
    EnterWorld(FirstScene);
    ShowTheDialog();
    ASSERT_EQ(TheDialog()->channelMask, PersonalShopManager::ChannelWorld);
    TheDialog()->transform()->Find(Dialog::GuildPath)->gameObject()->GetComponent<UIToggle>()->Tap();
    ASSERT_EQ(TheDialog()->channelMask, Ticked);
    ASSERT_TRUE(testing::SettleSends(servers->scene()));
    ASSERT_EQ(SavedMasks(), std::vector<int>{}) << "nothing saved while the dialog is open";

    GetParam().road();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    ASSERT_TRUE(servers->scene().WaitUntil([this] { return servers->scene().OpenCount() == 0; }));
    EXPECT_EQ(SavedMasks(), std::vector<int>{Ticked});
    EXPECT_TRUE(DialogClosed()) << "at the login screen";
    ExpectNothingOfTheSessionLeft("at the login screen");

    EnterWorld(NextSessionScene);
    EXPECT_TRUE(DialogClosed()) << "in the next session";
    // Once a ping behind the next session's sign-in is in, so is anything the dialog sent.
    ASSERT_TRUE(testing::SettleSends(servers->scene()));
    EXPECT_EQ(SavedMasks(), std::vector<int>{Ticked}) << "the channels were saved again";
}

void WayBack() { LoginManager::GetInstance()->ReturnLogin(); }
void PlatformLogOut() { LoginManager::GetInstance()->SDKLogout(); }

INSTANTIATE_TEST_SUITE_P(BothRoads, AdvertiseDialogAtTheWayBackTest,
                         ::testing::Values(AdvertiseRoad{"WayBackOnItsLayer", &WayBack, 3},
                                           AdvertiseRoad{"WayBackOnTheIndependentLayer", &WayBack, ZtUIManager::IndependentLayer},
                                           AdvertiseRoad{"PlatformLogOutOnItsLayer", &PlatformLogOut, 3},
                                           AdvertiseRoad{"PlatformLogOutOnTheIndependentLayer", &PlatformLogOut,
                                                         ZtUIManager::IndependentLayer}),
                         [](const ::testing::TestParamInfo<AdvertiseRoad>& info) { return std::string(info.param.name); });

// A window of the session that counts its shows by panel name, across the
// objects the name is loaded into.
class UISessionWindow : public UIPanelBase {
public:
    void OnShow() override { ++shows[gameObject()->name()]; }
    static inline std::map<std::string, int> shows;
};
ZT_SCRIPT(UISessionWindow, UIPanelBase) {}
void RegisterSessionWindow(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, UISessionWindow); }

// A window open on each layer when the way back comes, the independent one
// included, among them one opened from another (its opening saved the windows
// under it) and one that rolled a window back; two more asked for in the way
// back's frame, still loading; and the HUD on the main layer. The way back
// closes them and shows nothing again on the way (a request to hide would
// reopen the saved windows and the HUD); at the login screen only its panel
// shows; the next session shows the same HUD and none of the windows, each of
// which opens again when asked.
struct WindowsRoad {
    const char* name;
    void (*road)();
};
struct SessionWindow {
    const char* name;
    int layer;
    bool canRollback = false;
    // Asked for just before the way back, with no frame between.
    bool late = false;
};
// In the order they open; the third rolls the second back, the fourth is
// opened from the third.
constexpr SessionWindow SessionWindows[] = {
    {"FullScreenWindow", ZtUIManager::FullScreenLayer},
    {"RolledBackWindow", 2, true},
    {"SecondLayerWindow", 2, true},
    {"ThirdLayerWindow", 3},
    {"FifthLayerWindow", 5},
    {"IndependentWindow", ZtUIManager::IndependentLayer},
    {"LateWindow", 4, false, true},
    {"LateIndependentWindow", ZtUIManager::IndependentLayer, false, true},
};
void PrintTo(const WindowsRoad& r, std::ostream* out) { *out << r.name; }

class SessionWindowsAtTheWayBackTest : public SessionFixture, public ::testing::WithParamInterface<WindowsRoad> {
protected:
    static constexpr const char* Hud = GameStatePanels::Play[0];
    using Window = SessionWindow;
    static constexpr const auto& Windows = SessionWindows;
    static constexpr const char* OpenedFrom = "SecondLayerWindow";
    static constexpr const char* OpenedFromIt = "ThirdLayerWindow";

    void SetUp() override {
        UISessionWindow::shows.clear();
        SessionFixture::SetUp();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterSessionWindow);
        panels.Panel(Hud, ZtUIManager::MainLayer);
        panels.Prefab(Hud, "UISessionWindow");
        for (const Window& w : Windows) {
            panels.Panel(w.name, w.layer, false, w.canRollback);
            panels.Prefab(w.name, "UISessionWindow");
        }
    }
    bool EntersTheWorldFirst() const override { return false; }

    void Open(const Window& w) {
        ui()->ShowPanel(w.name, true, w.name == std::string(OpenedFromIt) ? OpenedFrom : "");
        ASSERT_TRUE(Run([&] { return Started(w.name); })) << w.name;
    }
    // Shown, and its first show counted.
    static bool Started(const char* name) {
        const UIPanelBase* panel = ui()->GetPanel(name);
        return ui()->IsPanelVisible(name) && panel && panel->isStarted();
    }
    static std::set<std::string> WindowsVisible() {
        std::set<std::string> shown;
        for (const Window& w : Windows)
            if (ui()->IsPanelVisible(w.name)) shown.insert(w.name);
        return shown;
    }
};

TEST_P(SessionWindowsAtTheWayBackTest, TheyCloseShowingNothingAgainAndOpenAfreshInTheNextSession) {
    EnterWorld(FirstScene);
    ASSERT_TRUE(Run([] { return Started(Hud); }));
    const int hud = ui()->GetPanelInfo(Hud)->panelObj->GetInstanceID();
    for (const Window& w : Windows)
        if (!w.late) Open(w);
    ASSERT_EQ(WindowsVisible(), (std::set<std::string>{"FullScreenWindow", "SecondLayerWindow", "ThirdLayerWindow",
                                                       "FifthLayerWindow", "IndependentWindow"}));
    ASSERT_FALSE(ui()->windowStack.empty());
    ASSERT_FALSE(ui()->rollbackPanels.empty());
    const std::map<std::string, int> shows = UISessionWindow::shows;
    for (const Window& w : Windows)
        if (w.late) ui()->ShowPanel(w.name, true);

    GetParam().road();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    // The late windows' loads come after the way back began: their shows are
    // counted once none is on the way any more.
    ASSERT_TRUE(Run([] {
        for (const Window& w : Windows)
            if (w.late && UIResourceManager::GetInstance()->IsLoading(w.name)) return false;
        return true;
    })) << "a late window's load never came";
    ExpectNothingOfTheSessionLeft("at the login screen");
    EXPECT_EQ(UISessionWindow::shows, shows) << "a window or the HUD showed again on the way back";

    EnterWorld(NextSessionScene);
    ASSERT_TRUE(ui()->IsPanelVisible(Hud));
    EXPECT_EQ(ui()->GetPanelInfo(Hud)->panelObj->GetInstanceID(), hud) << "the HUD was closed and loaded anew";
    EXPECT_EQ(WindowsVisible(), std::set<std::string>{}) << "in the next session";
    for (const Window& w : Windows) Open(w);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, SessionWindowsAtTheWayBackTest,
                         ::testing::Values(WindowsRoad{"WayBack", &WayBack}, WindowsRoad{"PlatformLogOut", &PlatformLogOut}),
                         [](const ::testing::TestParamInfo<WindowsRoad>& info) { return std::string(info.param.name); });

// Counts each time a window's object turns visible, by object name (a
// panel's object carries its panel's name).
class ShownCounter : public engine::MonoBehaviour {
public:
    void OnEnable() override { ++shows[gameObject()->name()]; }
    static inline std::map<std::string, int> shows;
};
ZT_SCRIPT(ShownCounter, engine::MonoBehaviour) {}
void RegisterShownCounter(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, ShownCounter); }

// Windows whose own close would open another: the pet skin window's close
// asks for the pet window, and a hide of the full-screen window brings back
// the list window its opening saved. The way back, plain or from the
// disconnect dialog, shows none of them again: not on the way, not while the
// login level loads, and each opens again in the next session.
struct ReopenRoad {
    const char* name;
    // Through the disconnect dialog once the scene link has dropped, else ReturnLogin.
    bool afterADrop;
};
void PrintTo(const ReopenRoad& r, std::ostream* out) { *out << r.name; }

class WindowsTheirClosesWouldOpenTest : public SessionFixture, public ::testing::WithParamInterface<ReopenRoad> {
protected:
    static constexpr const char* SavedList = "SavedListWindow";
    static constexpr const char* FullScreen = "FullScreenOverTheList";
    static constexpr const char* Pet = UserPetMgr::PetPanelName;
    static constexpr const char* PetSkin = UIPetHuanhuaPanel::PanelName;
    static constexpr const char* Windows[] = {SavedList, FullScreen, Pet, PetSkin};
    // In the order they open: the full-screen window, opened from the list,
    // closes and saves it; the skin window closes the pet window, which lies above it and
    // opens again over it, so that the pet window was asked for first and
    // the way back closes it before the skin window.
    static constexpr const char* Opening[] = {SavedList, FullScreen, Pet, PetSkin, Pet};

    void SetUp() override {
        ShownCounter::shows.clear();
        SessionFixture::SetUp();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterShownCounter);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterSessionWindow);
        const std::pair<const char*, int> layers[] = {
            {SavedList, 2}, {FullScreen, ZtUIManager::FullScreenLayer}, {Pet, 9}};
        for (const auto& [name, layer] : layers) {
            panels.Panel(name, layer);
            testing::PrefabBuilder prefab(name);
            prefab.root().Add("UISessionWindow");
            prefab.root().Add("ShownCounter");
            panels.Prefab(name, prefab);
        }
        // The skin window as it is, with no pet of the player's to show.
        auto skin = testing::PetSkinWindowBuilder::SkinPanel();
        skin->root().Add("ShownCounter");
        panels.Panel(PetSkin, 8);
        panels.Prefab(PetSkin, *skin);
    }
    bool EntersTheWorldFirst() const override { return false; }

    void OpenAll(const std::set<std::string>& expected, const char* when) {
        for (const char* name : Opening) {
            // Opened from the list, the full-screen window saves it, to open it again when it is hidden.
            ui()->ShowPanel(name, true, name == std::string(FullScreen) ? SavedList : "");
            // Started: the skin window's first show has run.
            ASSERT_TRUE(Run([&] {
                const UIPanelBase* panel = ui()->GetPanel(name);
                return ui()->IsPanelVisible(name) && panel && panel->isStarted();
            })) << name << " " << when;
        }
        ASSERT_EQ(VisibleWindows(), expected) << when;
    }
    static std::set<std::string> VisibleWindows() {
        std::set<std::string> visible;
        for (const char* name : Windows)
            if (ui()->IsPanelVisible(name)) visible.insert(name);
        return visible;
    }
};

TEST_P(WindowsTheirClosesWouldOpenTest, TheWayBackShowsNoneOfThemAgain) {
    EnterWorld(FirstScene);
    const std::set<std::string> open{FullScreen, Pet, PetSkin};
    ASSERT_NO_FATAL_FAILURE(OpenAll(open, "in the first session"));

    if (GetParam().afterADrop) {
        servers->scene().CloseAbruptly();
        ASSERT_TRUE(Run([] { return DisconnectDialogShown(); }));
        ASSERT_EQ(VisibleWindows(), open) << "the drop closed none";
    }
    const std::map<std::string, int> shows = ShownCounter::shows;
    if (GetParam().afterADrop)
        dialog()->TriggerFun(DialogBoxManager::Left);
    else
        LoginManager::GetInstance()->ReturnLogin();
    std::set<std::string> seenOnTheWay = VisibleWindows();
    ASSERT_TRUE(Run([&] {
        const std::set<std::string> now = VisibleWindows();
        seenOnTheWay.insert(now.begin(), now.end());
        return State() == 2;
    }));
    EXPECT_EQ(seenOnTheWay, std::set<std::string>{}) << "visible while the login level loaded";
    ExpectNothingOfTheSessionLeft("at the login screen");
    EXPECT_EQ(ShownCounter::shows, shows) << "shown again from the way back's start to the login screen";

    EnterWorld(NextSessionScene);
    EXPECT_EQ(VisibleWindows(), std::set<std::string>{}) << "in the next session";
    ASSERT_NO_FATAL_FAILURE(OpenAll(open, "in the next session"));
}

INSTANTIATE_TEST_SUITE_P(BothRoads, WindowsTheirClosesWouldOpenTest,
                         ::testing::Values(ReopenRoad{"WayBack", false}, ReopenRoad{"DisconnectDialog", true}),
                         [](const ::testing::TestParamInfo<ReopenRoad>& info) { return std::string(info.param.name); });

// A private line is saved by the saver's next update, which comes after the
// role has gone when the line arrived in the frame of the way back.
class WayBackPrivateChatTest : public SessionFixture {};

TEST_F(WayBackPrivateChatTest, ALineOfTheWayBacksFrameIsInTheRolesFileAtTheLoginScreen) {
    const int roleId = NewChatPrivateContentController::GetUserRoleId();
    ASSERT_NE(roleId, 0);
    const pb::PBPlayerMainData pal = testing::Player(roleId + 1, "pal");
    Singleton<NewChatManager>::GetInstance()->OnChatContentNotify(
        std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(pb::CHANNEL_PRIVATE, "see you at the gate", &pal)), true);
    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));

    FileUtility::FlushBackgroundWrites();
    std::ifstream in(Singleton<NewChatPrivateContentController>::GetInstance()->FilePath(roleId), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto saved = NewChatPrivateContentController::ParseFile(bytes, roleId);
    ASSERT_TRUE(saved.has_value()) << "no file of role " << roleId;
    std::vector<std::string> lines;
    for (const auto& conversation : saved->broad_casts())
        for (const pb::PBMsgChatBroadcast& line : conversation.broad_cast()) lines.push_back(line.content().content());
    EXPECT_EQ(lines, std::vector<std::string>{"see you at the gate"});
}

// The role list loads the login level behind it; a join answered before
// that level has loaded has left the role list, which must not open then.
class FirstSignInTest : public SessionFixture {
protected:
    bool EntersTheWorldFirst() const override { return false; }
};

TEST_F(FirstSignInTest, ARoleJoinedBeforeTheLoginLevelHasLoadedLeavesTheRoleListClosed) {
    constexpr int LoadFrames = 30;
    engine::SceneManager::SetLoadFrames(LoadFrames);
    SignIn();
    ASSERT_EQ(State(), 6);
    Advance((LoadFrames + 10) * Frame);  // the login level has loaded since
    EXPECT_FALSE(ui()->IsPanelShown(GameStatePanels::SelectRole));
}

// The platform's log-out while the sign-in still waits in the queue.
TEST_F(FirstSignInTest, AWayBackWhileQueuedEndsTheQueuesPoll) {
    servers->queueStart = 90;
    StartSignIn();
    ASSERT_TRUE(Run([] { return LoginManager::GetInstance()->queueTimerId() >= 1; }));
    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    ExpectNothingOfTheSessionLeft("after the way back");
    testing::LogRecorder log;
    Advance(3 * LoginManager::QueuePollInterval);
    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginMsgHandler: sent 306"), 0);
}

// The analytics log-out (bound silver, silver, experience, as texts) names
// the role that leaves.
class LogOutReportTest : public SessionFixture {
protected:
    using Reports = std::vector<std::vector<std::string>>;
    // What `act` reported as log-outs.
    Reports LogOutsOf(const std::function<void()>& act) const {
        const std::size_t before = native.CallsTo("RvTrackEvent").size();
        act();
        Reports reports;
        const auto calls = native.CallsTo("RvTrackEvent");
        for (std::size_t i = before; i < calls.size(); ++i) {
            if (calls[i].arguments.at(0) != "rv_sdk_logout") continue;
            const auto value = nlohmann::json::parse(calls[i].arguments.at(1));
            std::vector<std::string> report;
            for (const char* key : {"rv_track_money1", "rv_track_money2", "rv_track_exprience"})
                report.push_back(value.at(key).get<std::string>());
            reports.push_back(report);
        }
        return reports;
    }
    static void Purse(std::int64_t experience, std::int64_t silverBind, std::int64_t silver) {
        EntityManager::GetInstance()->get_userEntity()->get_Attributes()->set_currentExp(experience);
        pb::PBPlayerNumericalData numbers;
        numbers.set_silver_bind(silverBind);
        numbers.set_silver(silver);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    }
    static void WayBack() { LoginManager::GetInstance()->ReturnLogin(); }
    static void PlatformLogOut() { LoginManager::GetInstance()->SDKLogout(); }
};

TEST_F(LogOutReportTest, TheWayBackReportsTheExperienceAndThePlatformsLogOutInTheWorldTheCurrenciesToo) {
    Purse(4321, 200, 300);
    EXPECT_EQ(LogOutsOf(WayBack), (Reports{{"", "", "4321"}})) << "the way back";
    ASSERT_TRUE(Run([] { return State() == 2; }));
    EXPECT_EQ(LogOutsOf(PlatformLogOut), (Reports{{"", "", ""}})) << "the platform's log-out at the login screen";
    ASSERT_TRUE(Run([] { return State() == 2; }));

    EnterWorld(NextSessionScene);
    Purse(5678, 20, 30);
    EXPECT_EQ(LogOutsOf(PlatformLogOut), (Reports{{"", "", "5678"}, {"20", "30", "5678"}}))
        << "the platform's log-out in the world";
}

// The platform's log-out at the login screen goes the way back too, with
// nothing of a session open: the login screen keeps its panel, which its
// state, already current, would not show again.
class LogOutAtTheLoginScreenTest : public SessionFixture {};

TEST_F(LogOutAtTheLoginScreenTest, KeepsTheLoginPanelShown) {
    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    ExpectNothingOfTheSessionLeft("after the way back");
    LoginManager::GetInstance()->SDKLogout();
    Advance(3 * Frame);
    EXPECT_EQ(State(), 2);
    ExpectNothingOfTheSessionLeft("after the platform's log-out at the login screen");
}

// The pooled requests' share of the game's frame: a finished accessor goes
// back to the pool, whose root outlives level loads, and is handed out again.
class PooledRequestsFrame : public engine::MonoBehaviour {
public:
    void Update() override {
        HttpAccessorManager::GetInstance()->OnUpdate(engine::Time::deltaTime());
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
};

// The ended session's address lookup, still unanswered at the way back,
// leaves the geocoder (and every address without a query) to the next role.
class LocateAfterTheWayBackTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        engine::GameObject* frame = engine::GameObject::Create("PooledRequestsFrame");
        frame->AddComponent<PooledRequestsFrame>();
        engine::Object::DontDestroyOnLoad(frame);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            LBSManager::LocatedEvent, EventDelegate([this](const ClientEvent& e) {
                std::string city;
                e.GetParameter(0, city);
                cities.push_back(city);
            }));
        // The first lookup is never answered; the later ones name the next town.
        geocoder.Handle("/geocode", [this](const testing::LoopbackHttpServer::Request&) {
            testing::LoopbackHttpServer::Reply reply;
            if (lookups++ == 0)
                reply.silent = true;
            else
                reply.body = testing::GeocodeAnswer({.city = "Next Town"});
            return reply;
        });
        Singleton<LBSManager>::GetInstance()->SetGeocoder(testing::GeocoderTemplate(geocoder), "key1");
        // As after the start-up's lists: an accessor waits in the pool.
        geocoder.Answer("/notice", "");
        bool answered = false;
        ASSERT_TRUE(HttpAccessorManager::GetInstance()->StartRequestGet(
            geocoder.Url("/notice"), [&answered](const std::string&, bool) { answered = true; }, 30000, 0));
        ASSERT_TRUE(Until([&] { return answered && HttpAccessorManager::GetInstance()->activeAccessors().empty(); }));
        engine::LocationService::SetDevice({.enabledByUser = true, .fix = {.latitude = 31.25f, .longitude = 121.5f}});
    }
    // Frames without game time, so no time-out moves, until `done` holds.
    bool Until(const std::function<bool()>& done) { return testing::RunWithLoopback(frames, done, 1.0f, 0.0f); }

    std::atomic<int> lookups{0};
    std::vector<std::string> cities;
    testing::LoopbackHttpServer geocoder;
};

TEST_F(LocateAfterTheWayBackTest, TheNextRolesLocateAtOnceShowsItsOwnCity) {
    Singleton<LBSManager>::GetInstance()->StartUpGPS();
    ASSERT_TRUE(Until([&] { return lookups == 1; }));
    const float asked = engine::Time::time();
    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    EXPECT_FALSE(HttpAccessorManager::GetInstance()->IsLoading(geocoder.Url("/notice"))) << "an address without a query";

    EnterWorld(NextSessionScene);
    ASSERT_LT(engine::Time::time(), asked + LBSManager::GeocodingTimeoutMs / 1000.0f)
        << "the road must beat the old lookup's time-out";
    Singleton<LBSManager>::GetInstance()->StartUpGPS();
    ASSERT_TRUE(Until([&] { return !cities.empty(); })) << "no city";
    EXPECT_EQ(cities, std::vector<std::string>{"Next Town"});
}

INSTANTIATE_TEST_SUITE_P(DropBeforeTheEnterAnswer, InterruptedEnterTest,
                         ::testing::Values(DropRoad{"ReconnectThatWorks", AfterTheDrop::ReconnectThatWorks},
                                           DropRoad{"BackToLoginAndANewSignIn", AfterTheDrop::BackToLoginAndANewSignIn},
                                           DropRoad{"BackToLoginToTheRoleList", AfterTheDrop::BackToLoginToTheRoleList}),
                         [](const ::testing::TestParamInfo<DropRoad>& info) { return std::string(info.param.name); });

// Runs a step in a frame's update after the network pump's (it is made after
// NetManager), so what the step lets arrive waits, decoded, for the next
// frame's pump; the step returns true once done.
class AfterTheNetworkPump : public engine::MonoBehaviour {
public:
    std::function<bool()> step;
    void Update() override {
        if (step && step()) step = nullptr;
    }
};

// The ended session's connection after the way back, with the login level
// loading for 2 s. Each test holds whether that connection was closed at the
// way back or only once the level had loaded: a send or a close the loopback
// server cannot make because the client has already closed passes.
class OldConnectionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        engine::SceneManager::SetLoadFrames(LoginLevelLoadFrames);
    }
    static bool LoginLevelLoading() { return State() != 2 && engine::SceneManager::GetActiveScene().name != "LoginLevel"; }
    // The frames the old session's connection still had when the link dropped,
    // a pet-rest notice and a photo check answer among them.
    static std::vector<testing::FakeGameServer::OutFrame> EveryBoundMessage() {
        std::vector<testing::FakeGameServer::OutFrame> frames;
        for (auto& [id, body] : testing::BoundServerMessageBodies()) frames.push_back({id, std::move(body)});
        return frames;
    }
    std::size_t PhotoPickers() const { return native.CallsTo("StartUploadHeadImage").size(); }
};

// The link dropped and the player tapped "reconnect"; the platform's log-out
// came before the connect's result. The connect, whether the server takes
// it or refuses it, ends with no enter-game request, no time-out, no code
// and no second way back, also once the player has signed in again.
struct UnderWayConnect {
    const char* name;
    bool refused;
};
void PrintTo(const UnderWayConnect& c, std::ostream* out) { *out << c.name; }

class ConnectUnderWayTest : public OldConnectionTest, public ::testing::WithParamInterface<UnderWayConnect> {};

TEST_P(ConnectUnderWayTest, EndsWithoutARequestACodeOrASecondWayBack) {
    testing::LogRecorder log;
    servers->scene().CloseAbruptly();
    ASSERT_TRUE(Run([] { return DisconnectDialogShown(); }));
    if (GetParam().refused) servers->scene().StopListening();
    const std::size_t enters = Received(pb::ID_CORE_ENTER_GAME_REQUEST);
    const float reconnected = engine::Time::time();
    dialog()->TriggerFun(DialogBoxManager::Right);
    LoginManager::GetInstance()->SDKLogout();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    ExpectNothingOfTheSessionLeft("after the way back");
    SignInToTheRoleList();
    Advance(reconnected + LoginManager::RequestTimeout + 1.0f - engine::Time::time());
    ASSERT_TRUE(SettleBothPorts(servers->login()));

    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: back to the login screen"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: code -50042"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: code -50045"), 0);
    EXPECT_EQ(Received(pb::ID_CORE_ENTER_GAME_REQUEST), enters) << "the left role's enter-game request went out";
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(servers->login().OpenCount(), 1) << "the next sign-in's connection stays";
}

INSTANTIATE_TEST_SUITE_P(TheWayBackBeforeTheResult, ConnectUnderWayTest,
                         ::testing::Values(UnderWayConnect{"ConnectTaken", false}, UnderWayConnect{"ConnectRefused", true}),
                         [](const ::testing::TestParamInfo<UnderWayConnect>& info) { return std::string(info.param.name); });

// The server or the network closes the old link while the login level loads.
TEST_F(OldConnectionTest, ItsCloseWhileTheLoginLevelLoadsOpensNoDisconnectDialog) {
    testing::LogRecorder log;
    const std::size_t enters = Received(pb::ID_CORE_ENTER_GAME_REQUEST);
    LoginManager::GetInstance()->ReturnLogin();
    Advance(3 * Frame);
    ASSERT_TRUE(LoginLevelLoading());
    servers->scene().CloseAbruptly();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    Advance(3 * Frame);
    EXPECT_EQ(log.Count(engine::LogType::Log, "LoginManager: the scene connection closed"), 0);
    EXPECT_FALSE(DisconnectDialogShown());
    ExpectNothingOfTheSessionLeft("after the close");
    EXPECT_EQ(Received(pb::ID_CORE_ENTER_GAME_REQUEST), enters);
}

// At the role list the connection is the login server's: a join answer it
// holds decoded when the platform's log-out comes connects no scene server.
TEST_F(OldConnectionTest, AJoinAnswerQueuedAtTheRoleListEntersNoRole) {
    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    SignInToTheRoleList();
    const int sceneConnects = servers->scene().AcceptedCount();
    const std::size_t enters = Received(pb::ID_CORE_ENTER_GAME_REQUEST);
    // Between frames: the join request leaves from the processing thread and
    // its answer waits, decoded, for a pump that comes after the log-out.
    LoginManager::GetInstance()->JoinGame(0);
    ASSERT_TRUE(servers->login().WaitUntil([] { return processing().decodedCount() >= 1; }));
    LoginManager::GetInstance()->SDKLogout();
    ASSERT_EQ(State(), 2) << "the login level was up: the way back ends at once";
    Advance(LoginManager::ConnectTimeout + 1.0f);
    ExpectNothingOfTheSessionLeft("after the way back from the role list");
    EXPECT_EQ(servers->scene().AcceptedCount(), sceneConnects) << "the left role's scene server was connected";
    EXPECT_EQ(Received(pb::ID_CORE_ENTER_GAME_REQUEST), enters);
}

// Every server message the game binds, on the ended session's connection:
// sent while the login level loads, decoded and waiting when the way back
// runs or when the level has loaded, or held by the login connection at the
// role list. None reaches a handler; the row takes the measure of the rows
// above, against the same road without the messages.
enum class OldMessagesMoment { WhileTheLoginLevelLoads, WaitingAtTheWayBack, WaitingWhenTheLevelHasLoaded, AtTheRoleList };
struct OldMessagesCase {
    const char* name;
    OldMessagesMoment moment;
};
void PrintTo(const OldMessagesCase& c, std::ostream* out) { *out << c.name; }

class OldMessagesTest : public OldConnectionTest, public ::testing::WithParamInterface<OldMessagesCase> {
protected:
    // Past what the messages' handlers would start in the next session.
    static constexpr float NextSessionSeconds = 5.0f;

    // From the world back to the login screen, with or without the messages,
    // then into the next session; the message ids the servers received from
    // the next sign-in on.
    std::set<int> Road(bool withMessages, const std::string& when) {
        using M = OldMessagesMoment;
        const M moment = GetParam().moment;
        const auto frames = withMessages ? EveryBoundMessage() : std::vector<testing::FakeGameServer::OutFrame>{};
        auto* login = LoginManager::GetInstance();
        if (moment == M::AtTheRoleList) {
            login->ReturnLogin();
            EXPECT_TRUE(Run([] { return State() == 2; })) << when;
            SignInToTheRoleList();
            if (withMessages) { EXPECT_TRUE(SendAndAwaitDecoded(servers->login(), frames)) << when; }
            login->SDKLogout();
        } else {
            if (withMessages && moment == M::WaitingAtTheWayBack) {
                EXPECT_TRUE(SendAndAwaitDecoded(servers->scene(), frames)) << when;
            }
            if (withMessages && moment == M::WaitingWhenTheLevelHasLoaded) {
                hook = engine::GameObject::Create("AfterTheNetworkPump")->AddComponent<AfterTheNetworkPump>();
                engine::Object::DontDestroyOnLoad(hook->gameObject());
                // In the update of the frame whose start finished the load,
                // before the loader's callback.
                hook->step = [this, frames] {
                    if (engine::SceneManager::GetActiveScene().name != "LoginLevel") return false;
                    SendAndAwaitDecoded(servers->scene(), frames);
                    return true;
                };
            }
            login->ReturnLogin();
            if (withMessages && moment == M::WhileTheLoginLevelLoads) {
                Advance(3 * Frame);
                EXPECT_TRUE(LoginLevelLoading()) << when;
                SendAndAwaitDecoded(servers->scene(), frames);
            }
        }
        EXPECT_TRUE(Run([] { return State() == 2; })) << when;
        if (hook) {
            EXPECT_FALSE(hook->step) << "the level's load was not seen";
            engine::Object::Destroy(hook->gameObject());
            hook = nullptr;
        }
        // What was left queued would come with the next frames' pumps.
        Advance(5 * Frame);
        ExpectNothingOfTheSessionLeft(when);
        const auto from = ReceivedSoFar();
        EnterWorld(NextSessionScene);
        Advance(NextSessionSeconds);
        EXPECT_TRUE(SettleBothPorts(servers->scene())) << when;
        return IdsSince(from);
    }

    AfterTheNetworkPump* hook = nullptr;
};

TEST_P(OldMessagesTest, NoneReachesAHandlerOrLeavesAnythingForTheNextSession) {
    const std::set<int> ownIds = Road(false, "without the messages");
    const std::size_t pickers = PhotoPickers();
    const std::set<int> ids = Road(true, "with the messages");
    EXPECT_EQ(PhotoPickers(), pickers) << "the photo picker opened";
    for (int id : ids) EXPECT_TRUE(ownIds.count(id)) << "message " << id << " reached the server in the next session";
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoundMessage, OldMessagesTest,
    ::testing::Values(OldMessagesCase{"WhileTheLoginLevelLoads", OldMessagesMoment::WhileTheLoginLevelLoads},
                      OldMessagesCase{"DecodedAndWaitingWhenTheWayBackRuns", OldMessagesMoment::WaitingAtTheWayBack},
                      OldMessagesCase{"DecodedAndWaitingWhenTheLoginLevelHasLoaded",
                                      OldMessagesMoment::WaitingWhenTheLevelHasLoaded},
                      OldMessagesCase{"HeldByTheLoginConnectionAtTheRoleList", OldMessagesMoment::AtTheRoleList}),
    [](const ::testing::TestParamInfo<OldMessagesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt
