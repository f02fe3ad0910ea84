/*
 * Drives the real login panel from its prefab through to the loopback login server, once with
 * account sign-in and once with the platform's. SetUp writes the data files, starts the managers
 * and waits for the server list before it prepares the panels. The tests then open the panel,
 * press its buttons through their click listeners and step frames by hand. What they check is read
 * from the panel's widgets, the stored preferences, the messages the server received, the calls
 * made to the native side and the collected log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimerSimple.h"
#include "login/flow/AccountInfo.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/flow/LoginState.h"
#include "login/flow/UIplo_login_panel.h"
#include "login/platform/PlatformManager.h"
#include "login/service/NoticeList.h"
#include "login/service/NoticeManager.h"
#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "login/service/UInotice_panel.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/core.pb.h"
#include "resources/HotfixManager.h"
#include "resources/update/ClientVersion.h"
#include "shell/GameScripts.h"
#include "shell/GameStateManager.h"
#include "shell/GameStates.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/LoopbackRun.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using testing::LoginGameServer;
using testing::RowMessage;

constexpr const char* LoginLevel = "LoginLevel";

// The login panel opened by name over a loaded service chain, against the
// loopback login and scene servers; the parameter is the identity's
// account sign-in switch.
class LoginPanelTest : public testing::DataRootTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        native.UseDemoPreset();
        // The server comes up before the data set is made, because its port is written into the
        // server list.
        servers = std::make_unique<LoginGameServer>();
        testing::LoginDataSet data(8000, static_cast<uint16_t>(servers->login().port()));
        // Must be set before WriteLocal, which writes the switch into the files that the managers
        // read later.
        data.accountLogin = GetParam();
        data.WriteLocal(engine::Application::streamingAssetsPath());
        WriteConfig();
        // The scene's name is the one in the level row from WriteConfig, so loading that level
        // ends in a scene that builds nothing.
        engine::SceneManager::RegisterScene(LoginLevel, [] {});
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // The managers read the files written above, so none of these calls may move ahead of
        // WriteConfig.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<GameStateManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        PlatformManager::GetInstance()->Init();
        engine::Application::logMessageReceived += logHandler;
        // The service manager keeps the callback and calls it again for a later server list, so
        // the flag must outlive SetUp.
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([this](int code) { serviceReady = serviceReady || code == 0; }));
        // A fatal failure in SetUp keeps the test body from running, so a test can rely on a
        // loaded server list.
        ASSERT_TRUE(Run([&] { return serviceReady; }));
        panels.Panel(GameStatePanels::Login, 1);
        panels.Prefab(GameStatePanels::Login, *testing::LoginScreensBuilder::LoginPanel(GameStatePanels::Login));
        panels.Panel(UInotice_panel::PanelName, 2);
        panels.Prefab(UInotice_panel::PanelName, *testing::LoginScreensBuilder::NoticePanel());
        // Comes last, once both panels have their config rows and prefabs.
        panels.InitManager();
    }
    // The handler captures this fixture while the event is global, so leaving it attached would
    // call into a destroyed object during the next test. TearDown runs even when SetUp failed.
    void TearDown() override { engine::Application::logMessageReceived -= logHandler; }

    static void WriteConfig() {
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("ConfLevelConfig", "ConfLevelConfig",
                    RowMessage().Message(11, RowMessage().Int32(1, 999).String(2, LoginLevel)).bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.KeySheet(BinarySheetConfigManager::KeySheet);
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    }

    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }
    static LoginManager* login() { return LoginManager::GetInstance(); }
    // The panel's own request then finds no notices anywhere, so the test decides when a list arrives.
    static void NoNoticesToFetch() {
        // Removing a file that is not there is no error, so this can be called whether or not the
        // data set wrote one.
        std::filesystem::remove(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                                NoticeManager::PackedNoticeName);
    }
    static ServiceManager* services() { return ServiceManager::instance(); }
    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    // Null until the panel has been loaded, so Open must come before the helpers that use it.
    static UIplo_login_panel* panel() {
        return dynamic_cast<UIplo_login_panel*>(ui()->GetPanel(GameStatePanels::Login));
    }
    void Open() {
        ui()->ShowPanel(GameStatePanels::Login, true);
        // The panel is not expected right after ShowPanel; the pumps give it frames to load and
        // start. The assertion below leaves only this helper on failure, not the calling test.
        for (int i = 0; i < 3; ++i) panels.Pump();
        ASSERT_NE(panel(), nullptr);
    }
    // Goes through the listener that InitComponents attached, so it tests the binding as well as
    // the handler. The panel must be open and the path must exist.
    static void Press(const char* path) {
        panel()->transform()->Find(path)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    }
    // Steps frames until the condition holds or the game time is used up: with the defaults that
    // is 60 seconds at 0.1 a frame, about 600 frames. The result tells which of the two happened.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 60.0f, float frame = 0.1f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, frame);
    }
    bool Logged(const std::string& part) const {
        // Looks for a part of a line, so a test need not repeat the prefix that the code puts
        // before its message.
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string ServerLabel() const { return panel()->serverLabel->text(); }

    testing::ScriptedNativeFacade native;
    std::unique_ptr<LoginGameServer> servers;
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    std::vector<std::string> log;
    bool serviceReady = false;
    // Kept as a member so that SetUp and TearDown add and remove the same handler.
    engine::LogCallback logHandler = [this](const std::string& text, const std::string&, engine::LogType) {
        log.push_back(text);
    };
};

// Runs each test twice and names the runs Account and Sdk, so a failure tells which sign-in it
// belongs to.
INSTANTIATE_TEST_SUITE_P(SignInModes, LoginPanelTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Account" : "Sdk"; });

TEST_P(LoginPanelTest, TheEnterButtonRunsTheSignInRoadToTheRoleScreens) {
    Open();
    EXPECT_EQ(panel()->transform()->Find("Account")->gameObject()->activeSelf(), GetParam())
        << "the account rows follow the identity's switch";
    EXPECT_EQ(panel()->appVersionLabel->text(), ClientVersion::get_StrAppVersion());
    EXPECT_EQ(panel()->resVersionLabel->text(), ClientVersion::get_StrResVersion());
    // Only account sign-in reads the inputs; in the other mode the identity comes from the
    // platform's answer below.
    if (GetParam()) {
        panel()->accountInput->set_value(LoginConstants::DemoAccount);
        panel()->passwordInput->set_value(LoginConstants::DemoPassword);
    }
    Press(UIplo_login_panel::EnterPath);
    if (!GetParam()) {
        // The platform's own sign-in answers first.
        servers->sdkToken = [](const std::string& user, const std::string& token) {
            return user == LoginConstants::DemoAccount && token == "T1";
        };
        // The answer may be given only after the panel's press has led to the native login call;
        // before that there is no sign-in for it to finish.
        ASSERT_TRUE(Run([&] { return !native.CallsTo("uxsdkLogin").empty(); }));
        PlatformManager::GetInstance()->onLoginFinish(
            testing::ScriptedNativeFacade::LoginSuccess(LoginConstants::DemoAccount, "T1"));
    }
    // Either state id counts as having arrived, so the test does not depend on which of them the
    // run ends in.
    ASSERT_TRUE(Run([] { return State() == 3 || State() == 4; }));
    // Lets messages still under way reach the server before counting, so that a second sign-in
    // request could not slip past the check for exactly one.
    ASSERT_TRUE(testing::SettleSends(servers->login()));
    EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), 1u);
    // The account is saved only in account mode, so only there can the preferences and the list be
    // checked.
    if (GetParam()) {
        EXPECT_EQ(engine::PlayerPrefs::GetString(LoginConstants::LastAccountKey), LoginConstants::DemoAccount);
        EXPECT_NE(login()->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount), nullptr);
    } else {
        EXPECT_FALSE(native.CallsTo("uxsdkLogin").empty());
    }
}

TEST_P(LoginPanelTest, TheUnregisteredLoginStateShowsThePanelWhileItLasts) {
    LoginState state(GameStatePanels::Login);
    // The neighbouring states are not used by LoginState, so null will do for both calls.
    state.EnterState(nullptr);
    for (int i = 0; i < 3; ++i) panels.Pump();
    EXPECT_TRUE(ui()->IsPanelShown(GameStatePanels::Login));
    state.LeaveState(nullptr);
    panels.Pump();
    EXPECT_FALSE(ui()->IsPanelShown(GameStatePanels::Login));
}

TEST_P(LoginPanelTest, AnEmptyLoginAddressStopsTheEnterButtonWithAWarning) {
    // A list whose only server has no usable login address.
    ASSERT_TRUE(services()->LoadServerList(R"(<server_list version="1" random_count="0" all_closed="0" login="">
  <zone id="1" name="Normal" type="0"><server srv_id="7" gw_id="7" shard_id="1" state="0" name="Lonely"/></zone>
</server_list>)"));
    Open();
    if (GetParam()) {
        panel()->accountInput->set_value(LoginConstants::DemoAccount);
        panel()->passwordInput->set_value(LoginConstants::DemoPassword);
    }
    Press(UIplo_login_panel::EnterPath);
    // The condition never holds, so this simply lets 2 game seconds pass, about 20 frames, and its
    // result is of no interest. A connection or native call that came late would show up in the
    // checks below.
    Run([] { return false; }, 2.0f);
    EXPECT_TRUE(Logged("has no login address"));
    EXPECT_EQ(servers->login().OpenCount(), 0);
    EXPECT_TRUE(native.CallsTo("uxsdkLogin").empty());
    // The account was typed in but must not be saved, since the address is checked before the
    // inputs are read.
    EXPECT_EQ(login()->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount), nullptr);
}

TEST_P(LoginPanelTest, TheRememberedAccountServerAndAChosenServerFillThePanel) {
    if (!GetParam()) GTEST_SKIP() << "the account rows belong to account sign-in";
    engine::PlayerPrefs::SetString(LoginConstants::LastAccountKey, "remembered");
    login();  // sets the password key
    bool local = false;
    // Stores the password as the game would, in its encrypted form, so that the panel has to
    // decrypt it before showing it.
    engine::PlayerPrefs::SetString(LoginConstants::LastPasswordKey, AccountInfo::StoredForm("secret", &local));
    ASSERT_TRUE(local);
    engine::PlayerPrefs::SetInt(LoginConstants::LastServerIdKey, 1002);
    Open();
    EXPECT_EQ(panel()->accountInput->value(), "remembered");
    EXPECT_EQ(panel()->passwordInput->value(), "secret") << "shown in its plain form";
    // The remembered server must win over the one that was active when the panel opened.
    EXPECT_EQ(ServerLabel(), "Server 1002");
    EXPECT_EQ(services()->ActiveServerID(), 1002);

    // Event 8 from the server choice makes its server active and stores it.
    ClientEventManager::GetInstance()->PushEvent(UIplo_login_panel::ChooseServerEvent, true, 0.0f, 1001);
    // No frame is pumped after the push, so this also checks that the event is handled at once.
    EXPECT_EQ(ServerLabel(), "Server 1001");
    EXPECT_EQ(panel()->chosenServerId, 1001);
    EXPECT_EQ(services()->ActiveServerID(), 1001);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServiceConstants::ActiveServerKey), 1001);
    // No such server: the label keeps its text.
    ClientEventManager::GetInstance()->PushEvent(UIplo_login_panel::ChooseServerEvent, true, 0.0f, 4242);
    // Server 4242 is not in the list, so the label must still name the server chosen before it.
    EXPECT_EQ(ServerLabel(), "Server 1001");
}

TEST_P(LoginPanelTest, TheNoticePanelOpensByItselfOnceAndNotAfterEnterWasPressed) {
    auto show = [] {
        // The list is put in place before it is announced, because the panel may open on the
        // announcement and reads the list then.
        NoticeManager::GetInstance()->SetNoticeList(NoticeList::Load(testing::LoginDataSet::NoticeListXml()));
        NoticeManager::GetInstance()->SendNotifyToNotice();
    };
    // Must come before Open, because the panel asks for notices as soon as it is shown.
    NoNoticesToFetch();
    Open();
    show();
    for (int i = 0; i < 3; ++i) panels.Pump();
    EXPECT_TRUE(ui()->IsPanelShown(UInotice_panel::PanelName));
    ui()->ShowPanel(UInotice_panel::PanelName, false);
    panels.Pump();
    // Announces the same list again after the panel was closed; the shown flag set the first time
    // must keep it closed.
    show();
    panels.Pump();
    EXPECT_FALSE(ui()->IsPanelShown(UInotice_panel::PanelName)) << "once a run";
    // The notice button still opens it.
    Press(UIplo_login_panel::NoticePath);
    for (int i = 0; i < 3; ++i) panels.Pump();
    EXPECT_TRUE(ui()->IsPanelShown(UInotice_panel::PanelName));
}

TEST_P(LoginPanelTest, ANoticeListArrivingAfterEnterDoesNotCoverTheSignIn) {
    NoNoticesToFetch();
    Open();
    if (GetParam()) {
        panel()->accountInput->set_value(LoginConstants::DemoAccount);
        panel()->passwordInput->set_value(LoginConstants::DemoPassword);
    }
    // Enter marks the notices as shown before the list exists, so the announcement that follows
    // finds the flag already set.
    Press(UIplo_login_panel::EnterPath);
    NoticeManager::GetInstance()->SetNoticeList(NoticeList::Load(testing::LoginDataSet::NoticeListXml()));
    NoticeManager::GetInstance()->SendNotifyToNotice();
    // As many pumps as the other test needs to see the notice panel open, so a hidden panel here
    // means it was held back and not merely still loading.
    for (int i = 0; i < 3; ++i) panels.Pump();
    EXPECT_FALSE(ui()->IsPanelShown(UInotice_panel::PanelName));
}

}  // namespace
}  // namespace zt
