// The way back to login ends the session: what a session left pending (a
// countdown, a timer, a bar, a prompt, a wait for the next scene, a voice
// recording) neither opens a window nor reaches the server after the next
// sign-in, also when its delay ends while the login level loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/TimerSimple.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/VoiceManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildController.h"
#include "features/pvp/CampBattleMgr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/TangledFightManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/team/TeamManager.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/battlefield.pb.h"
#include "protocol/messages/camp.pb.h"
#include "protocol/messages/guild_battle.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "resources/HotfixManager.h"
#include "shell/GameScripts.h"
#include "shell/GameStateManager.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackRun.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TangledFightFixture.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using testing::LoginGameServer;
using testing::RowMessage;

// Each world scene on a level of its own, so that entering it loads.
constexpr int FirstScene = 1001, NextSessionScene = 1002, LoadingScene = 1003;
constexpr float FollowSeconds = 10.0f, CaptainSeconds = 15.0f;
constexpr int MeleeResultWait = 4;
const std::map<int, std::string> Levels{{999, "LoginLevel"},
                                        {FirstScene, "FirstWorld"},
                                        {NextSessionScene, "NextWorld"},
                                        {LoadingScene, "ThirdWorld"}};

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

class ReturnToLoginTest : public testing::DataRootTest, public ::testing::WithParamInterface<PendingCase> {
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
        // Each on the layer the login screen leaves open.
        panels.DialogPanel(ZtUIManager::IndependentLayer);
        panels.ProgressPanel(ZtUIManager::IndependentLayer);
        for (const char* prompt : {ScreenPromptManager::ReadyPanelName, ScreenPromptManager::ResultPanelName}) {
            panels.Panel(prompt, ZtUIManager::IndependentLayer);
            panels.Prefab(prompt, prompt);
        }
        panels.InitManager();
        bool ready = false;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
        EnterWorld(FirstScene);
    }

    static void WriteConfig() {
        RowMessage levels;
        for (const auto& [id, scene] : Levels) levels.Message(11, RowMessage().Int32(1, id).String(2, scene));
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("ConfLevelConfig", "ConfLevelConfig", levels.bytes());
        for (const testing::ConfigObject& object : {testing::TeamSettingObject(4, FollowSeconds, CaptainSeconds),
                                                    testing::TangledFightConfigObject({.waitTime = MeleeResultWait})})
            objects.Add(object.name, object.typeName, object.message);
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.KeySheet(BinarySheetConfigManager::KeySheet);
        sheets.IdSheet(ZtSceneManager::SceneSheetName);
        for (const auto& [id, scene] : Levels)
            if (id != 999)
                sheets.Row(id, "ConfScene", RowMessage().Int32(1, id).Message(11, RowMessage().Int32(2, 1).Int32(7, id)).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    }

public:
    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }

    // Frames with a little real time for the loopback servers between them.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 60.0f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, Frame);
    }
    void Advance(float seconds) { Run([] { return false; }, seconds); }

    void SignIn() {
        auto* services = ServiceManager::instance();
        auto* login = LoginManager::GetInstance();
        login->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                     services->ActiveServerID(), true);
        login->StartLogin(login->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                          services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
        ASSERT_TRUE(Run([] { return State() == 4; }));
        login->JoinGame(0);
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

    static constexpr float Frame = 0.1f;
    testing::ScriptedNativeFacade native;
    std::unique_ptr<LoginGameServer> servers;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_P(ReturnToLoginTest, NothingOfTheOldSessionOpensAWindowOrReachesTheServerAfterTheNextSignIn) {
    const PendingCase& c = GetParam();
    const float started = engine::Time::time();
    c.start(*this);
    if (c.endsWhileLoading) Advance(c.delay - 1.5f * Frame);

    LoginManager::GetInstance()->ReturnLogin();
    ASSERT_TRUE(Run([] { return State() == 2; }));
    if (c.endsWhileLoading)
        ASSERT_GT(engine::Time::time(), started + c.delay) << "the delay must end before the login level has loaded";
    EnterWorld(NextSessionScene);
    Advance(std::max(0.0f, started + c.delay + 1.0f - engine::Time::time()));

    for (const std::string& window : c.windows) EXPECT_FALSE(ui()->IsPanelShown(window)) << window;
    for (int id : c.requests) EXPECT_EQ(Received(id), 0u) << "request " << id;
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
};

INSTANTIATE_TEST_SUITE_P(PendingWork, ReturnToLoginTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PendingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt
