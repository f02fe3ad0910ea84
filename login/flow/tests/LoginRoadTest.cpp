/*
 * Drives the login flow from sign-in to world entry against loopback servers, checking both what
 * the client shows and logs and what arrives on the wire. The fixture writes configuration, starts
 * the servers and initialises the managers; a test then scripts a server's behaviour, signs in and
 * runs frames until a condition holds. Two clocks are in play: sockets work in real time, while
 * timers and log stamps follow game time, which moves only by the frame length a test asks for.
 * Log lines kept with their game time are the shared evidence for order, spacing and time-outs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/DES.h"
#include "core/TimerSimple.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/flow/LoginMsgHandler.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "protocol/ids/core.pb.h"
#include "resources/HotfixManager.h"
#include "shell/GameStateManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackRun.h"
#include "testing/LoopbackWait.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TarpitListener.h"
#include "testing/TempDataRoot.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using testing::LoginGameServer;
using testing::RowMessage;

// WriteConfig puts these strings into the data files and the tests compare dialogs against the
// same constants, so a match proves the text came through the configuration. LoginLevel has to
// name both the config row and the registered scene.
constexpr const char* LoginLevel = "LoginLevel";
constexpr const char* KickedText = "Signed in elsewhere";
constexpr const char* LostText = "The connection was lost";
constexpr const char* MaintenanceText = "The server is being serviced";

// The last login time is what the client sorts its role list by; the level is fixed because no
// test looks at it.
pb::AccountRole4Login Role(int id, const std::string& name, int lastLogin) {
    pb::AccountRole4Login role;
    role.set_role_id(id);
    role.set_role_name(name);
    role.set_role_level(12);
    role.set_last_login_time(lastLogin);
    return role;
}

// Each test gets a fresh fixture object, but the managers are reached through singletons, so SetUp
// has to initialise them after the new data files are written. Tests read wire messages through
// Last and log lines through TimesOf and IndexOf.
class LoginRoadTest : public testing::DataRootTest {
protected:
    // The order matters: the servers must be running before the data set is written, because the
    // login port is only known then, and the files must be in place before the managers are
    // initialised and the service configuration is loaded.
    void SetUp() override {
        native.UseDemoPreset();
        servers = std::make_unique<LoginGameServer>();
        testing::LoginDataSet(8000, static_cast<uint16_t>(servers->login().port()))
            .WriteLocal(engine::Application::streamingAssetsPath());
        WriteConfig();
        // The level change needs a scene by the name that the ConfLevelConfig row gives; the empty
        // function makes it one with nothing to build.
        engine::SceneManager::RegisterScene(LoginLevel, [] {});
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<GameStateManager>::GetInstance()->Init();
        NetHandlerRegister::RegisterAllHandler();
        PlatformManager::GetInstance()->Init();
        // Attached before the service configuration loads, so the log also holds what is written
        // during that step. Lines logged earlier in SetUp are not recorded.
        engine::Application::logMessageReceived += logHandler;
        bool ready = false;
        // The flag latches: once a code of 0 has come, a later non-zero code does not take it
        // back. The callback refers to a local variable, which is why SetUp runs frames until it
        // is set.
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
        // The loaded configuration must have selected the gateway that LoginGameServer stands for,
        // since later expectations compare requests with that id. A fatal failure in SetUp makes
        // GoogleTest skip the test body.
        ASSERT_EQ(ServiceManager::instance()->ActiveGatewayID(), static_cast<int>(LoginGameServer::GatewayId));
    }
    // The handler captures this fixture, so it has to come off the global event before the fixture
    // is destroyed.
    void TearDown() override { engine::Application::logMessageReceived -= logHandler; }

    // Writes two containers: one with the level row that leads to LoginLevel, one with the dialog
    // texts and the message row for DialogCode. The field numbers given to RowMessage are protobuf
    // field numbers and have to agree with the row types named beside them.
    static void WriteConfig() {
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("ConfLevelConfig", "ConfLevelConfig",
                    RowMessage().Message(11, RowMessage().Int32(1, 999).String(2, LoginLevel)).bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        auto& keyed = sheets.KeySheet(BinarySheetConfigManager::KeySheet);
        // The braced list only deduces if the pairs share one type. std::pair turns the literals
        // into const char*, so "Reconnect" and "Return" fit next to the named constants.
        for (auto [key, text] : {std::pair{LoginManager::ReasonKickedKey, KickedText},
                                 std::pair{LoginManager::ReasonLostKey, LostText},
                                 std::pair{LoginManager::ReconnectKey, "Reconnect"},
                                 std::pair{LoginManager::ReturnLoginKey, "Return"}})
            keyed.Row(std::string(key), "ConfRuntime.PBLang", RowMessage().String(1, key).String(11, text).bytes());
        // The id stands twice, as the sheet's key and as field 1 of the row. Field 15 carries the
        // text that the refused sign-in test expects to see in the dialog.
        sheets.IdSheet(MsgCodeManager::MsgCodeSheetName)
            .Row(LoginConstants::DialogCode, "ConfMsgCodeEx",
                 RowMessage().Int32(1, LoginConstants::DialogCode).String(11, "notice").String(15, MaintenanceText).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    }

    static LoginManager* login() { return LoginManager::GetInstance(); }
    // The ids the tests wait for: 2 is the login screen, 3 the state after a sign-in without
    // roles, where one is created, 4 the role list and 6 the world.
    static int State() { return SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId(); }
    static DialogBoxManager* dialog() { return Singleton<DialogBoxManager>::GetInstance(); }

    // Frames of `frame` seconds of game time, with a little real time for the
    // loopback servers between them, until `done` holds or the time is up.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 60.0f, float frame = 0.1f) {
        return testing::RunWithLoopback(frames, done, maxGameSeconds, frame);
    }
    // The condition never holds, so the given time is always used up. That suits checks that
    // something does not happen, or happens a certain number of times within a span.
    void Advance(float seconds, float frame = 0.1f) {
        Run([] { return false; }, seconds, frame);
    }
    // What the login panel's enter button does in account mode.
    void SignIn(const std::string& address = {}) {
        auto* services = ServiceManager::instance();
        // The preferences come first because StartLogin is handed the entry looked up by the
        // account name just stored. The password reaches the login only through that entry.
        login()->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, LoginConstants::DemoPassword,
                                                       services->ActiveServerID(), true);
        // An empty address means the one from the loaded service configuration; the time-out test
        // passes another to send the connect elsewhere.
        login()->StartLogin(login()->GetAccountPrefs()->GetAccountInfo(LoginConstants::DemoAccount),
                            address.empty() ? services->ActiveLoginAddr() : address, services->ActiveShardID(),
                            services->ActiveServerID());
    }
    // Index 0 is the newest role, so the player enters as role 12, "Newer". Tests with scripted
    // refusals set them before calling this, and the wait for state 6 then spans the repeated
    // sign-ins.
    void EnterWorldWithTwoRoles() {
        servers->roles = {Role(11, "Older", 5), Role(12, "Newer", 9)};
        SignIn();
        ASSERT_TRUE(Run([] { return State() == 4; }));
        login()->JoinGame(0);
        ASSERT_TRUE(Run([] { return State() == 6; }));
    }
    // Game times of log lines containing `part`.
    std::vector<float> TimesOf(const std::string& part) const {
        std::vector<float> times;
        for (const auto& [time, text] : log)
            if (text.find(part) != std::string::npos) times.push_back(time);
        return times;
    }
    // Gives the first match, or -1 if there is none. As -1 is less than any position, an order
    // check needs a separate check that the earlier line exists.
    int IndexOf(const std::string& part) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].second.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    T Last(testing::FakeGameServer& server, int id) {
        // The newest message with that id counts. If none came, the result is a default message,
        // so a field comparison fails on its value instead of reading from an empty list. The
        // local name hides the FrameStepper member here.
        auto frames = server.ReceivedWithId(id);
        return frames.empty() ? T() : LoginGameServer::Decode<T>(frames.back().body);
    }

    testing::ScriptedNativeFacade native;
    std::unique_ptr<LoginGameServer> servers;
    testing::FrameStepper frames;
    // Game time and text of each line since the handler was attached. Tests clear it when they
    // repeat a step and want to count only the new lines.
    std::vector<std::pair<float, std::string>> log;
    // Kept as a member because TearDown needs the same handler again to remove it. The time is
    // taken at the moment of logging, which makes distances between lines game time.
    engine::LogCallback logHandler = [this](const std::string& text, const std::string&, engine::LogType) {
        log.emplace_back(engine::Time::time(), text);
    };
};

TEST_F(LoginRoadTest, TheAccountRoadSignsInJoinsTheNewestRoleAndEntersTheWorld) {
    // Roles 11 and 13 share the time 5 and 12 has 9, so the expected order is 12, 11, 13. The tie
    // shows that the sort keeps the order of equal entries.
    servers->roles = {Role(11, "Older", 5), Role(12, "Newer", 9), Role(13, "Same", 5)};
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));

    // Read from what the server received, not from client state, so encoding and sending are
    // covered too.
    const auto request = Last<pb::PBMsgC2SLoginInfoRequest>(servers->login(), pb::ID_CORE_LOGIN_INFO_REQUEST);
    EXPECT_EQ(request.user_name(), LoginConstants::DemoAccount);
    EXPECT_EQ(request.uid(), LoginConstants::DemoAccount);
    // The password travels as a digest made from account and password together, 32 characters
    // long.
    EXPECT_EQ(request.passwd(), LoginConstants::PasswordDigest(LoginConstants::DemoAccount, LoginConstants::DemoPassword));
    EXPECT_EQ(request.passwd().size(), 32u);
    EXPECT_EQ(request.client_type(), 1);
    EXPECT_EQ(request.game_id(), 1001u);
    EXPECT_EQ(request.gateway_id(), LoginGameServer::GatewayId);
    EXPECT_EQ(request.palt_code(), testing::LoginDataSet::PlatformCode);
    EXPECT_EQ(request.ad_id(), testing::LoginDataSet::AdId);
    EXPECT_FALSE(request.ldid().empty());
    // In account mode the digest identifies the player and the token field stays unset. The SDK
    // sign-in is the reverse: a token and an empty password.
    EXPECT_FALSE(request.has_token());

    // Newest first; equal times keep the server's order.
    ASSERT_EQ(login()->roleCount(), 3);
    EXPECT_EQ(login()->GetRoleInfo(0)->role_id(), 12);
    EXPECT_EQ(login()->GetRoleInfo(1)->role_id(), 11);
    EXPECT_EQ(login()->GetRoleInfo(2)->role_id(), 13);
    EXPECT_EQ(login()->GetRoleInfo(3), nullptr);

    login()->JoinGame(0);
    ASSERT_TRUE(Run([] { return State() == 6; }));
    EXPECT_EQ(Last<pb::PBMsgC2SJoinGameRequest>(servers->login(), pb::ID_CORE_JOIN_GAME_REQUEST).role_id(), 12);
    const auto enter = Last<pb::PBMsgC2SEnterGameRequest>(servers->scene(), pb::ID_CORE_ENTER_GAME_REQUEST);
    // The test server derives the scene session from its session number: number 2 gives 2 * 1000 +
    // 17 = 2017. Matching the latest one shows that the client did not keep a session from an
    // earlier join.
    EXPECT_EQ(enter.scene_session(), servers->LastSession() * 1000 + 17);
    EXPECT_EQ(enter.role_id(), 12);
    EXPECT_EQ(enter.account_id(), LoginGameServer::AccountId);
    EXPECT_EQ(enter.gateway_id(), static_cast<int>(LoginGameServer::GatewayId));
    // The login connection went quietly: no queue dialog, no disconnect dialog.
    EXPECT_TRUE(servers->login().WaitUntil([&] { return servers->login().OpenCount() == 0; }));
    EXPECT_EQ(dialog()->currentType(), DialogBoxManager::None);

    // The world: the player and three others, the current role, then the
    // enter-game steps in their order.
    auto* entities = EntityManager::GetInstance();
    ASSERT_NE(entities->get_userEntity(), nullptr);
    EXPECT_EQ(entities->get_userEntityId(), 12);
    ASSERT_NE(login()->CurrentRole(), nullptr);
    EXPECT_EQ(login()->CurrentRole()->role_name(), "Newer");
    const int cinema = IndexOf("CinemaManager: 1 cutscenes already seen");
    const int play = IndexOf("GameStateManager: entered state 6");
    const int platform = IndexOf("PlatformManager: entering the game 11");
    const int preload = IndexOf("PreloadManager: world resources preloaded");
    // Checking only the first position is enough: if cinema is at least 0 and each following line
    // must be greater than the one before, none of the others can be -1.
    ASSERT_GE(cinema, 0);
    EXPECT_LT(cinema, play);
    EXPECT_LT(play, platform);
    EXPECT_LT(platform, preload);
    // The native side must hear of the entry exactly once, with the role's name somewhere in the
    // first argument.
    const auto enterGame = native.CallsTo("uxsdkEnterGame");
    ASSERT_EQ(enterGame.size(), 1u);
    EXPECT_NE(enterGame[0].arguments[0].find("Newer"), std::string::npos);

    // Pings every 5 s of game time on the scene connection.
    Advance(16.0f, 0.1f);
    const auto pings = TimesOf("MsgPingMgr: ping at");
    // In 16 s at least three pings fit. A ping can only go out on a frame, and frames are 0.1 s
    // apart, so a gap may be off by one frame; 0.15 allows that but not two.
    ASSERT_GE(pings.size(), 3u);
    for (std::size_t i = 1; i < pings.size(); ++i) EXPECT_NEAR(pings[i] - pings[i - 1], 5.0f, 0.15f);
    EXPECT_TRUE(servers->scene().WaitUntil([&] { return servers->scene().ReceivedWithId(267).size() >= pings.size(); }));
}

TEST_F(LoginRoadTest, WithoutRolesTheClientCreatesOneJoinsItAndRemembersTheAccountObscured) {
    SignIn();
    // The server's role list is empty by default here, so the sign-in leads to state 3 instead of
    // the role list.
    ASSERT_TRUE(Run([] { return State() == 3; }));
    const int sign = login()->xingzuo();
    EXPECT_GE(sign, 1);
    EXPECT_LE(sign, 12);
    // Reading the value again must not draw a new one, since the same number is expected as
    // star_sign in the create request below.
    EXPECT_EQ(login()->xingzuo(), sign);
    // The name a role gets is the one asked for, wherever the server lists it.
    servers->roles.clear();
    // Name and fashion are fields that RequestCreateRole reads, so they have to be set before the
    // call. The join that follows comes from the client itself; the test makes no JoinGame call.
    login()->createRoleName = LoginConstants::DemoRoleName;
    login()->createRoleFashion = pb::PBRoleFashionView();
    login()->RequestCreateRole();
    ASSERT_TRUE(Run([] { return State() == 6; }));
    const auto create = Last<pb::PBMsgC2SCreateRoleRequest>(servers->login(), pb::ID_CORE_CREATE_ROLE_REQUEST);
    EXPECT_EQ(create.role_name(), LoginConstants::DemoRoleName);
    EXPECT_EQ(create.star_sign(), sign);
    const auto created = servers->Roles();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(Last<pb::PBMsgC2SJoinGameRequest>(servers->login(), pb::ID_CORE_JOIN_GAME_REQUEST).role_id(),
              created[0].role_id());

    // The store file: the account once, the password only in its stored form.
    login()->GetAccountPrefs()->UpdateAccountPrefs(LoginConstants::DemoAccount, "second-pass", 1001, false);
    const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / engine::PlayerPrefs::FileName;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. The file is read straight after the update, so the update itself has
    // to have written it.
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw.find(LoginConstants::DemoPassword), std::string::npos);
    EXPECT_EQ(raw.find("second-pass"), std::string::npos);
    // Works because encrypting the same text again gives the same result. It also shows that the
    // password is stored even though the save flag is false.
    EXPECT_NE(raw.find(*DES::TryEncryptDES("second-pass")), std::string::npos);
    EXPECT_EQ(login()->GetAccountPrefs()->GetAccountCount(), 1);
    EXPECT_FALSE(login()->GetAccountPrefs()->GetAccountInfo(0)->GetIsSave());
    // Exactly read and write for the owner, mode 0600. The mask leaves special bits such as
    // set-user-id out of the comparison.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(LoginRoadTest, TheQueuePollsEveryTwoSecondsAndTheSignInGoesOnAtItsEnd) {
    // Position 7 with steps of 3 gives 7, 4, 1 and then the end, so the expected number of polls
    // is known beforehand.
    servers->queueStart = 7;
    servers->queueStep = 3;
    SignIn();
    ASSERT_TRUE(Run([] { return Singleton<DialogBoxManager>::GetInstance()->currentType() != DialogBoxManager::None; }));
    // The first answer uses QueueFirstEstimate, half the position rounded up: 7 gives 4. Later
    // answers use QueueLaterEstimate, a hundredth rounded up: 4 gives 1.
    EXPECT_EQ(dialog()->strMessageInfo(), "Position 7 in the queue, about 4 minutes");
    // A timer id of 1 or more means that polling is on; 0 means that no poll timer runs.
    EXPECT_GE(login()->queueTimerId(), 1);
    // Each poll's answer travels in real time: the clock holds from the poll
    // until its answer is in, so a late answer cannot make room for a poll more.
    const auto answered = [&](std::size_t poll, const std::function<bool()>& in) {
        // The count has to be equal, not merely reached: if two polls went out at once, the
        // condition would be passed over and the step would fail after 10 s.
        return Run([&] { return TimesOf("LoginMsgHandler: sent 306").size() == poll; }, 10.0f) && Run(in, 1.0f, 0.0f);
    };
    // The space after the number keeps "Position 4 " from matching a position such as 40.
    ASSERT_TRUE(answered(1, [] { return dialog()->strMessageInfo().find("Position 4 ") != std::string::npos; }));
    EXPECT_EQ(dialog()->strMessageInfo(), "Position 4 in the queue, about 1 minutes");
    ASSERT_TRUE(answered(2, [] { return dialog()->strMessageInfo().find("Position 1 ") != std::string::npos; }));
    ASSERT_TRUE(answered(3, [] { return login()->queueTimerId() == 0; }));
    // The end of the queue is not the end of the sign-in: its own answer follows, and without
    // roles it leads to state 3.
    ASSERT_TRUE(Run([] { return State() == 3; }, 20.0f));
    // 7 -> 4 -> 1 -> 0: three polls, two seconds apart.
    const auto polls = servers->login().ReceivedWithId(pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST);
    EXPECT_EQ(polls.size(), 3u);
    EXPECT_EQ(LoginManager::QueueLaterEstimate(250), 3);
    EXPECT_EQ(LoginManager::QueueFirstEstimate(7), 4);
}

TEST_F(LoginRoadTest, ASecondQueueAnswerKeepsOnePollEveryTwoSecondsAndNoneAfterTheEnd) {
    servers->queueStart = 9;
    servers->queueStep = 3;
    SignIn();
    ASSERT_TRUE(Run([] { return login()->queueTimerId() >= 1; }));
    // Remembered so that the second queue answer can be recognised by the new timer id. If the old
    // timer kept running beside the new one, polls would come twice as often.
    const int first = login()->queueTimerId();
    // The server answers with the queue once more; frames that take no time
    // hold the clock while it travels, so no poll is due in between.
    pb::PBMsgS2CLoginInfoResponse again;
    again.set_return_code(LoginConstants::QueueCode);
    again.set_queue_pos(9);
    servers->login().Send(pb::ID_CORE_LOGIN_INFO_RESPONSE, LoginGameServer::Encode(again));
    ASSERT_TRUE(Run([&] { return login()->queueTimerId() != first; }, 1.0f, 0.0f));
    // The clock stood still between the two answers, so a poll here could only come from handling
    // the second answer itself.
    EXPECT_TRUE(TimesOf("LoginMsgHandler: sent 306").empty());

    ASSERT_TRUE(Run([] { return login()->queueTimerId() == 0; }, 30.0f));
    const auto polls = TimesOf("LoginMsgHandler: sent 306");
    // Position 9 with steps of 3 goes 9, 6, 3, 0, which takes three polls.
    ASSERT_GE(polls.size(), 3u);
    // A second timer running alongside would put extra polls between these and make some gaps far
    // shorter than 2 s.
    for (std::size_t i = 1; i < polls.size(); ++i) EXPECT_NEAR(polls[i] - polls[i - 1], 2.0f, 0.25f) << i;
    // Six seconds hold three polling intervals, enough for a timer left running to show itself.
    Advance(6.0f);
    EXPECT_EQ(TimesOf("LoginMsgHandler: sent 306").size(), polls.size()) << "a poll after the queue ended";
    // A poll is logged when the client sends it and may reach the server later. Waiting for enough
    // arrivals first makes the exact count below meaningful.
    EXPECT_TRUE(servers->login().WaitUntil(
        [&] { return servers->login().ReceivedWithId(pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST).size() >= polls.size(); }));
    EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_C2S_LOGIN_QUEUE_INFO_REQUEST).size(), polls.size());
}

// The server's position is any 32-bit number.
TEST(LoginQueueEstimateTest, EveryPositionGivesAnEstimateTheTextCanHold) {
    struct Row {
        int position, first, later;
    };
    // Half and a hundredth, both rounded up: 2147483647 gives 1073741824 and 21474837. Adding 1
    // before halving in 32 bits would overflow at that position, so the largest value is part of
    // the table.
    for (const Row& row : {Row{0, 0, 0}, Row{1, 1, 1}, Row{2147483647, 1073741824, 21474837}}) {
        EXPECT_EQ(LoginManager::QueueFirstEstimate(row.position), row.first) << row.position;
        EXPECT_EQ(LoginManager::QueueLaterEstimate(row.position), row.later) << row.position;
    }
}

TEST_F(LoginRoadTest, ALateLoginAnswerStillSwitchesAndCodeZeroWithoutRolesStaysPut) {
    // Silence stops the server's own answers only; the test still sends by hand through Send
    // below.
    servers->login().SetSilent(true);
    SignIn();
    // The time-out counts from the request, which leaves once the connection is up.
    ASSERT_TRUE(Run([&] { return !TimesOf("LoginMsgHandler: sent 257").empty(); }));
    Advance(20.5f, 0.25f);
    // The answer is due within 20 s of the request, so 20.5 s brings the time-out, once. It must
    // not close the connection or drop the handler, because the late answer still has to lead to
    // the role list.
    EXPECT_EQ(TimesOf("LoginManager: code -50001").size(), 1u);
    pb::PBMsgS2CLoginInfoResponse late;
    *late.mutable_role_list()->add_account_role() = Role(11, "Older", 5);
    servers->login().Send(pb::ID_CORE_LOGIN_INFO_RESPONSE, LoginGameServer::Encode(late));
    EXPECT_TRUE(Run([] { return State() == 4; }, 5.0f));

    const int before = State();
    // A default message has return code 0 and no roles. It must not move a player who is already
    // at the role list.
    servers->login().Send(pb::ID_CORE_LOGIN_INFO_RESPONSE, LoginGameServer::Encode(pb::PBMsgS2CLoginInfoResponse()));
    Advance(1.0f);
    EXPECT_EQ(State(), before);
}

// The step at which a run gets stuck. Each value is prepared in the switch of the test and has a
// row in the table with the code and time expected.
enum class Stall { LoginConnect, LoginAnswer, SceneConnect, SceneRefused, JoinAnswer, EnterAnswer, CreateAnswer };
// The code is the start of a log line, not a number, and is searched for with TimesOf. The name
// also becomes the test's name once its spaces are replaced.
struct TimeoutRow {
    const char* name;
    Stall stall;
    const char* code;
    float after;  // seconds of game time from the stalled request to the code
};

// The base fixture takes no parameter, so WithParamInterface adds GetParam beside it, keeping
// SetUp and the helpers.
class LoginTimeoutTest : public LoginRoadTest, public ::testing::WithParamInterface<TimeoutRow> {};

// Prepares one stall, walks the flow up to it, and moves start to the moment the client began to
// wait. The distance from there to the first line with the code is then compared with the row.
TEST_P(LoginTimeoutTest, EachStallEndsInItsCodeAtItsTime) {
    const TimeoutRow& row = GetParam();
    // Connects to this port hang without being accepted or refused. It exists for every row but is
    // used by the two connect stalls.
    testing::TarpitListener tarpit;
    std::string address;
    switch (row.stall) {
        case Stall::LoginConnect: address = "127.0.0.1:" + std::to_string(tarpit.port()); break;
        case Stall::LoginAnswer: servers->login().SetSilent(true); break;
        case Stall::SceneConnect: servers->scenePort = tarpit.port(); break;
        case Stall::SceneRefused: servers->scene().StopListening(); break;
        // Only this one request goes unanswered: an empty list of frames is sent back. Silencing
        // the whole login server would already stop the sign-in that has to succeed first.
        case Stall::JoinAnswer:
            servers->login().AnswerRequest(pb::ID_CORE_JOIN_GAME_REQUEST, [](const auto&) {
                return std::vector<testing::FakeGameServer::OutFrame>();
            });
            break;
        // The connection to the scene server still comes up, so the client gets as far as its
        // enter-game request before it has to wait.
        case Stall::EnterAnswer: servers->scene().SetSilent(true); break;
        case Stall::CreateAnswer:
            servers->login().AnswerRequest(pb::ID_CORE_CREATE_ROLE_REQUEST, [](const auto&) {
                return std::vector<testing::FakeGameServer::OutFrame>();
            });
            break;
    }
    // A role sends the client to state 4, where it can join. The create stall needs the empty
    // list, which leads to state 3.
    const bool withRole = row.stall != Stall::CreateAnswer;
    if (withRole) servers->roles = {Role(11, "Older", 5)};
    SignIn(address);
    // Good as it stands for the hanging login connect, which begins with SignIn. The other stalls
    // start later and replace it below.
    float start = engine::Time::time();
    const bool signInStall = row.stall == Stall::LoginConnect || row.stall == Stall::LoginAnswer;
    if (!signInStall) {
        ASSERT_TRUE(Run([&] { return State() == (withRole ? 4 : 3); }));
        start = engine::Time::time();
        if (withRole) {
            login()->JoinGame(0);
        } else {
            login()->createRoleName = "Someone";
            login()->createRoleFashion = pb::PBRoleFashionView();
            login()->RequestCreateRole();
        }
    }
    if (row.stall == Stall::EnterAnswer || row.stall == Stall::SceneConnect || row.stall == Stall::SceneRefused) {
        ASSERT_TRUE(Run([&] { return !TimesOf("LoginManager: connecting to the scene server").empty(); }));
        // The first attempt counts, because the expected time for the hanging connect covers the
        // whole series of attempts.
        start = TimesOf("LoginManager: connecting to the scene server").front();
    }
    if (row.stall == Stall::LoginAnswer) {
        ASSERT_TRUE(Run([&] { return !TimesOf("LoginMsgHandler: sent 257").empty(); }));
        start = TimesOf("LoginMsgHandler: sent 257").front();
    }
    // Replaces the connect time set just above: the time-out for the answer runs from the
    // enter-game request, which is only sent once the connection is up.
    if (row.stall == Stall::EnterAnswer) {
        ASSERT_TRUE(Run([&] { return !TimesOf("LoginManager: enter-game request").empty(); }));
        start = TimesOf("LoginManager: enter-game request").front();
    }
    // A refusal comes in real time: the clock holds until it has, so a late one cannot pass for a time-out.
    const float frame = row.stall == Stall::SceneRefused ? 0.0f : 0.25f;
    ASSERT_TRUE(Run([&] { return !TimesOf(row.code).empty(); }, row.after + 5.0f, frame)) << row.name;
    // The code can only appear on a frame, and the start is itself only known to a frame. With
    // frames of 0.25 s that makes up to 0.5 s, so 0.6 leaves a little room.
    EXPECT_NEAR(TimesOf(row.code).front() - start, row.after, 0.6f) << row.name;
    if (row.stall == Stall::SceneConnect) {
        const auto attempts = TimesOf("LoginManager: connecting to the scene server");
        // Five attempts begin at 0, 8, 16, 24 and 32 s. The last one also gets its 8 s, which
        // gives the 40 s in the table.
        ASSERT_EQ(attempts.size(), 5u);
        for (std::size_t i = 0; i < attempts.size(); ++i) EXPECT_NEAR(attempts[i] - start, 8.0f * i, 0.6f);
    }
    // A refusal is final at once; only a connect that hangs is tried again.
    if (row.stall == Stall::SceneRefused) {
        EXPECT_EQ(TimesOf("LoginManager: connecting to the scene server").size(), 1u);
    }
    if (row.stall == Stall::EnterAnswer) {  // shown after the way back to the login screen began
        EXPECT_LT(IndexOf("LoginManager: back to the login screen"), IndexOf("LoginManager: code -50045"));
    }
}

// The times fall into groups: 8 s for one hanging connect, 5 * 8 = 40 s for the scene server's
// series, 20 s for an answer that never comes, and 0 for a refusal.
INSTANTIATE_TEST_SUITE_P(
    Stalls, LoginTimeoutTest,
    ::testing::Values(TimeoutRow{"login connect hangs", Stall::LoginConnect, "LoginManager: code -50002", 8.0f},
                      TimeoutRow{"login answer never comes", Stall::LoginAnswer, "LoginManager: code -50001", 20.0f},
                      TimeoutRow{"scene connect hangs", Stall::SceneConnect, "LoginManager: code -50042", 40.0f},
                      TimeoutRow{"scene connect refused", Stall::SceneRefused, "LoginManager: code -50042", 0.0f},
                      TimeoutRow{"join answer never comes", Stall::JoinAnswer, "LoginManager: code -50032", 20.0f},
                      TimeoutRow{"enter answer never comes", Stall::EnterAnswer, "LoginManager: code -50045", 20.0f},
                      TimeoutRow{"create answer never comes", Stall::CreateAnswer, "LoginManager: code -50012", 20.0f}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "login
        // connect hangs" becomes "login_connect_hangs".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Refusals short of the limit, the last one included: each signs in again
// and joins the same role, never through role selection.
class RefusedEnterTest : public LoginRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedEnterTest, RefusalsShortOfTheLimitSignInAgainAndJoinTheSameRoleWithoutSelection) {
    const int refusals = GetParam();
    servers->refuseEnters = refusals;
    EnterWorldWithTwoRoles();
    // Each refusal costs one complete round and the last round succeeds. One refusal therefore
    // means two sign-ins and two joins.
    const std::size_t attempts = static_cast<std::size_t>(refusals) + 1;
    EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), attempts);
    const auto joins = servers->login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST);
    ASSERT_EQ(joins.size(), attempts);
    EXPECT_EQ(LoginGameServer::Decode<pb::PBMsgC2SJoinGameRequest>(joins.back().body).role_id(), 12);
    // Only the first sign-in goes through the role list. The repeated ones join the remembered
    // role directly, so a second entry into state 4 would mean that the player was asked again.
    EXPECT_EQ(TimesOf("GameStateManager: entered state 4").size(), 1u);
    // A successful entry resets the count; otherwise refusals from different entries would add up
    // to the limit.
    EXPECT_EQ(login()->reloginCount(), 0);
}

// The two ends of the range that must still succeed: a single refusal, and the last number before
// the limit.
INSTANTIATE_TEST_SUITE_P(ShortOfTheLimit, RefusedEnterTest, ::testing::Values(1, LoginManager::MaxRefusedEnters - 1));

TEST_F(LoginRoadTest, AServerThatAlwaysRefusesEnteringSendsThePlayerBackAfterThreeTries) {
    // A negative number makes the server refuse without end, so only the client's own limit can
    // stop the rounds.
    servers->refuseEnters = -1;
    servers->roles = {Role(11, "Older", 5)};
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));
    login()->JoinGame(0);
    ASSERT_TRUE(Run([] { return State() == 2; }));
    // Three refused answers: the first sign-in and two more, then the login screen.
    EXPECT_EQ(servers->scene().ReceivedWithId(pb::ID_CORE_ENTER_GAME_REQUEST).size(), 3u);
    EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), 3u);
    EXPECT_EQ(TimesOf("the enter-game request was refused 3 times in a row").size(), 1u);
    // Three refusals, but the server's code is shown only once. The repeated tries before the
    // limit stay silent towards the player.
    EXPECT_EQ(TimesOf("LoginManager: return code " + std::to_string(servers->refuseCode)).size(), 1u);
    // Time for a fourth sign-in to show itself if the client went on trying from the login screen.
    Advance(2.0f);
    EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), 3u);
}

TEST_F(LoginRoadTest, RefusalsBeforeAReturnToLoginDoNotCountAgainstTheNextSignIn) {
    servers->refuseEnters = -1;
    servers->roles = {Role(11, "Older", 5)};
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));
    login()->JoinGame(0);
    // Two refusals, each followed by a new sign-in; the third enter request goes unanswered.
    ASSERT_TRUE(Run([&] { return servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size() == 3; }));
    // The third sign-in request shows that both refusals are over. The enter request still needs a
    // login answer and a join first, so the scene server falls silent before it arrives.
    servers->scene().SetSilent(true);
    ASSERT_TRUE(Run([&] { return !TimesOf("LoginManager: code -50045").empty(); }, 30.0f, 0.25f));
    ASSERT_TRUE(Run([] { return State() == 2; }));
    // The third request did arrive but was not refused, so the client stands at two refusals, one
    // short of the limit, when it returns to login.
    ASSERT_EQ(servers->scene().ReceivedWithId(pb::ID_CORE_ENTER_GAME_REQUEST).size(), 3u);

    servers->scene().SetSilent(false);
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));
    login()->JoinGame(0);
    ASSERT_TRUE(Run([&] { return !TimesOf("the enter-game request was refused").empty(); }));
    // Had the two old refusals been kept, the first new one would reach the limit and the total
    // would be 3 + 1 = 4 enter requests. Starting from zero gives 3 + 3 = 6.
    EXPECT_EQ(TimesOf("the enter-game request was refused 3 times in a row").size(), 1u);
    EXPECT_EQ(servers->scene().ReceivedWithId(pb::ID_CORE_ENTER_GAME_REQUEST).size(), 3u + 3u)
        << "three new refusals before the login screen";
    EXPECT_TRUE(Run([] { return State() == 2; }));
}

TEST_F(LoginRoadTest, AServerMoveEntersTheNewPortWithTheNewSessionQuietly) {
    EnterWorldWithTwoRoles();
    servers->OrderMove();
    auto& moved = servers->secondScene();
    ASSERT_TRUE(Run([&] { return !moved.ReceivedWithId(pb::ID_CORE_ENTER_GAME_REQUEST).empty(); }));
    EXPECT_EQ(Last<pb::PBMsgC2SEnterGameRequest>(moved, pb::ID_CORE_ENTER_GAME_REQUEST).scene_session(),
              servers->LastSession() * 1000 + 17);
    // The counter reads its full constant after a move that worked. The test with addresses out of
    // bounds shows it at 0 after a failure.
    EXPECT_EQ(login()->sceneConnectAttempts(), LoginManager::SceneConnectAttempts);
    // Leaving the old scene connection must not look like a loss. One second gives a disconnect
    // dialog time to appear before the check that there is none.
    Advance(1.0f);
    EXPECT_EQ(dialog()->currentType(), DialogBoxManager::None);
    EXPECT_EQ(State(), 6);
}

TEST_F(LoginRoadTest, ADisconnectOffersReconnectingAndReturningAndShowsItsReasonOnce) {
    EnterWorldWithTwoRoles();
    pb::PBMsgS2CDisconnectNotify notice;
    notice.set_ret_code(LoginManager::DisconnectKickedCode);
    servers->scene().Send(pb::ID_S2C_DISCONNECT_NOTIFY, LoginGameServer::Encode(notice));
    // The notice only stores the code; the dialog comes with the closing of the connection.
    // Waiting here makes sure the reason is in place before the server closes.
    ASSERT_TRUE(Run([&] { return login()->DisconenctCode == LoginManager::DisconnectKickedCode; }));
    servers->scene().CloseGracefully();
    ASSERT_TRUE(Run([] { return Singleton<DialogBoxManager>::GetInstance()->currentType() == DialogBoxManager::DoubleButton; }));
    EXPECT_EQ(dialog()->strMessageInfo(), KickedText);
    EXPECT_EQ(dialog()->strLeftButtonInfo(), "Return");
    EXPECT_EQ(dialog()->strRightButtonInfo(), "Reconnect");

    dialog()->TriggerFun(DialogBoxManager::Right);
    // The first enter request came from entering the world, so the second one is the reconnect,
    // sent to the same scene server.
    ASSERT_TRUE(Run([&] { return servers->scene().ReceivedWithId(pb::ID_CORE_ENTER_GAME_REQUEST).size() == 2; }));
    // Reconnecting restores the player without entering state 6 again: the single log line is
    // still that of the first entry. One open connection means that the old one is gone.
    ASSERT_TRUE(Run([&] { return EntityManager::GetInstance()->get_userEntity() != nullptr &&
                                 TimesOf("GameStateManager: entered state 6").size() == 1 &&
                                 servers->scene().OpenCount() == 1; }));
    EXPECT_EQ(State(), 6);

    // A later drop without a notice is a plain loss.
    servers->scene().CloseGracefully();
    // The text is part of the condition because the earlier dialog had the same type. Seeing
    // LostText shows that the kicked code was used up by the first dialog.
    ASSERT_TRUE(Run([] { return Singleton<DialogBoxManager>::GetInstance()->currentType() == DialogBoxManager::DoubleButton &&
                                Singleton<DialogBoxManager>::GetInstance()->strMessageInfo() == LostText; }));
    dialog()->TriggerFun(DialogBoxManager::Left);
    ASSERT_TRUE(Run([] { return State() == 2; }));
    EXPECT_EQ(EntityManager::GetInstance()->get_userEntity(), nullptr);
    // On the login level already, the scene's completion ran inside the way back.
    const int loginState = IndexOf("GameStateManager: entered state 2");
    // Without this check a missing line, reported as -1, would satisfy the comparison that
    // follows.
    ASSERT_GE(loginState, 0);
    EXPECT_LT(loginState, IndexOf("LoginManager: log-out reported"));
}

TEST_F(LoginRoadTest, TheCreatedRoleIsTheOneWithTheNameAskedForWhereverTheListHasIt) {
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 3; }));
    // The scripted list puts the wanted name first and another role after it. A client that took
    // the last entry as the new one would join 901 instead of 900.
    servers->login().AnswerRequest(pb::ID_CORE_CREATE_ROLE_REQUEST, [](const auto&) {
        pb::PBMsgS2CCreateRoleResponse answer;
        *answer.mutable_role_list()->add_account_role() = Role(900, LoginConstants::DemoRoleName, 1);
        *answer.mutable_role_list()->add_account_role() = Role(901, "Other", 1);
        return std::vector<testing::FakeGameServer::OutFrame>{
            {pb::ID_CORE_CREATE_ROLE_RESPONSE, LoginGameServer::Encode(answer)}};
    });
    login()->createRoleName = LoginConstants::DemoRoleName;
    login()->createRoleFashion = pb::PBRoleFashionView();
    login()->RequestCreateRole();
    ASSERT_TRUE(Run([&] { return !servers->login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST).empty(); }));
    EXPECT_EQ(Last<pb::PBMsgC2SJoinGameRequest>(servers->login(), pb::ID_CORE_JOIN_GAME_REQUEST).role_id(), 900);
}

TEST_F(LoginRoadTest, SceneAddressesOutsideTheirBoundsFailAsARefusedConnect) {
    struct Case {
        std::string host;
        // A host of 256 bytes, an empty host, and ports on either side of the valid range. 70000
        // cut down to 16 bits would be 4464, so it has to be rejected before any narrowing.
        int port;
    } cases[] = {{std::string(256, 'h'), 4000}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}, {"", 4000}};
    servers->roles = {Role(11, "Older", 5)};
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));
    for (const auto& c : cases) {
        log.clear();
        pb::PBMsgS2CJoinGameResponse answer;
        answer.set_scene_ip(c.host);
        answer.set_scene_port(c.port);
        answer.set_role_id(11);
        // The handler is called directly, with no frames run afterwards, so the failure code has
        // to be logged within the call itself.
        login()->OnJoinGameResponse(&answer);
        EXPECT_EQ(TimesOf("LoginManager: code -50042").size(), 1u) << c.host.size() << ":" << c.port;
        // No connect may have been started: an address like this ends in the code of a failed
        // connect before the network is touched.
        EXPECT_TRUE(TimesOf("LoginManager: scene server ").empty()) << c.port;
        EXPECT_EQ(login()->sceneConnectAttempts(), 0);
    }
}

TEST_F(LoginRoadTest, AFailedPlatformSignInLeavesTheLoginConnectionOpenWithoutATimeout) {
    auto* services = ServiceManager::instance();
    login()->SDKStartLogin(services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
    // The platform is asked only after some frames. Its answer is given by hand afterwards, as the
    // native facade would deliver it.
    ASSERT_TRUE(Run([&] { return !native.CallsTo("uxsdkLogin").empty(); }));
    PlatformManager::GetInstance()->onLoginFinish(R"({"code":2})");
    // Longer than the 20 s allowed for a login answer. No request was sent, so there must be
    // nothing to time out.
    Advance(30.0f, 0.25f);
    EXPECT_TRUE(TimesOf("LoginManager: code ").empty());
    EXPECT_EQ(servers->login().OpenCount(), 1);
    // Sends still under way are settled first, so the empty list below means that nothing was
    // sent, not that it was read too early.
    ASSERT_TRUE(testing::SettleSends(servers->login()));
    EXPECT_TRUE(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).empty());
}

// The platform answers its sign-in whenever its window closes. One asked for
// before the way back to login signs nobody in after it: no sign-in request
// to the next sign-in's login server, no time-out over the login screen.
TEST_F(LoginRoadTest, APlatformSignInAnsweredAfterTheWayBackToLoginSendsAndShowsNothing) {
    auto* services = ServiceManager::instance();
    for (const bool atTheRoleList : {false, true}) {
        SCOPED_TRACE(atTheRoleList ? "at the role list" : "at the login screen");
        // The recorded native calls add up over both rounds, so the wait is for one more than
        // before.
        const std::size_t logins = native.CallsTo("uxsdkLogin").size();
        login()->SDKStartLogin(services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
        ASSERT_TRUE(Run([&] { return native.CallsTo("uxsdkLogin").size() > logins; }));
        login()->ReturnLogin();
        ASSERT_TRUE(Run([] { return State() == 2; }));
        if (atTheRoleList) {
            SignIn();
            ASSERT_TRUE(Run([] { return State() == 3 || State() == 4; }));
        }
        // The state, account and number of requests before the stale answer arrives. They must be
        // the same after it, whichever screen the player is on.
        const int state = State();
        const std::string account = login()->UserAccount;
        const std::size_t requests = servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size();
        log.clear();
        PlatformManager::GetInstance()->onLoginFinish(testing::ScriptedNativeFacade::LoginSuccess("other", "T9"));
        // One second past the request time-out, so that a request started by the old answer would
        // have had time to fail visibly.
        Advance(LoginManager::RequestTimeout + 1.0f, 0.25f);
        EXPECT_TRUE(TimesOf("LoginManager: code -50001").empty());
        EXPECT_EQ(servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), requests);
        EXPECT_EQ(State(), state);
        EXPECT_EQ(login()->UserAccount, account);
    }
}

TEST_F(LoginRoadTest, TheSdkSignInIsTakenWithTheTokenTheAccountServiceIssuedOnly) {
    // Stands in for the account service's check: only the demo account with T7 is accepted.
    servers->sdkToken = [](const std::string& user, const std::string& token) {
        return user == LoginConstants::DemoAccount && token == "T7";
    };
    auto* services = ServiceManager::instance();
    // The refused token comes first, so the second round also shows that a refusal does not block
    // the next sign-in.
    for (const char* token : {"T6", "T7"}) {
        SCOPED_TRACE(token);
        log.clear();
        auto logins = native.CallsTo("uxsdkLogin").size();
        login()->SDKStartLogin(services->ActiveLoginAddr(), services->ActiveShardID(), services->ActiveServerID());
        ASSERT_TRUE(Run([&] { return native.CallsTo("uxsdkLogin").size() > logins; }));
        PlatformManager::GetInstance()->onLoginFinish(
            testing::ScriptedNativeFacade::LoginSuccess(LoginConstants::DemoAccount, token));
        if (std::string(token) == "T6") {
            ASSERT_TRUE(Run([&] { return !TimesOf("LoginManager: return code -10002").empty(); }));
            EXPECT_NE(State(), 3);
            EXPECT_NE(State(), 4);
        } else {
            ASSERT_TRUE(Run([] { return State() == 3 || State() == 4; }));
        }
    }
    const auto asked = Last<pb::PBMsgC2SLoginInfoRequest>(servers->login(), pb::ID_CORE_LOGIN_INFO_REQUEST);
    // The newest request is the accepted one. It carries the platform's token and no password.
    EXPECT_EQ(asked.token(), "T7");
    EXPECT_EQ(asked.passwd(), "");
}

TEST_F(LoginRoadTest, RefusedSignInsShowTheirReasonAndStayAtTheLogin) {
    struct Case {
        const char* name;
        int loginCode;
        const char* serverPassword;
        const char* shown;  // the dialog's text, or a log line
    };
    // The first case has the right password, so only the forced code can refuse it. The second
    // sets the code back to 0 and leaves the password as the only reason.
    for (const Case& c : {Case{"a code with a dialog row", LoginConstants::DialogCode, LoginConstants::DemoPassword, MaintenanceText},
                          Case{"a wrong password", 0, "not the demo password", "LoginManager: return code -10002"}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        servers->loginCode = c.loginCode;
        servers->password = c.serverPassword;
        // Requests from the earlier case are still counted, so the test waits for a new one before
        // it looks for the reason.
        const auto asked = servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size();
        SignIn();
        ASSERT_TRUE(Run([&] { return servers->login().ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size() > asked; }));
        if (c.loginCode == LoginConstants::DialogCode) {
            ASSERT_TRUE(Run([] { return Singleton<DialogBoxManager>::GetInstance()->currentType() != DialogBoxManager::None; }));
            EXPECT_EQ(dialog()->strMessageInfo(), c.shown);
            // Answers the dialog before the next case, which expects its reason in the log and not
            // in a dialog.
            dialog()->TriggerFun(DialogBoxManager::Center);
        } else {
            ASSERT_TRUE(Run([&] { return !TimesOf(c.shown).empty(); }));
        }
        Advance(1.0f);
        EXPECT_NE(State(), 3);
        EXPECT_NE(State(), 4);
        EXPECT_EQ(login()->roleCount(), 0);
    }
}

TEST_F(LoginRoadTest, DeletingARoleRemovesOrMarksItAndRestoringClearsTheMark) {
    servers->roles = {Role(11, "Older", 5), Role(12, "Newer", 9)};
    SignIn();
    ASSERT_TRUE(Run([] { return State() == 4; }));
    // Looks the role up anew on each call because answers change the list; a pointer kept across
    // frames might no longer be good. Gives null if the role is gone.
    auto roleById = [](int id) -> const pb::AccountRole4Login* {
        for (int i = 0; i < login()->roleCount(); ++i)
            if (login()->GetRoleInfo(i)->role_id() == id) return login()->GetRoleInfo(i);
        return nullptr;
    };
    pb::PBMsgC2SDeleteRoleRequest remove;
    remove.set_role_id(11);
    LoginMsgHandler::SendRequestDeleteRole(remove);
    ASSERT_TRUE(Run([&] { return login()->roleCount() == 1; }));
    EXPECT_EQ(roleById(11), nullptr);

    // With no time left to wait, as above, the role disappears at once. With 3600 it stays in the
    // list and carries the remaining time as its mark.
    servers->deleteLeftTime = 3600;
    remove.set_role_id(12);
    LoginMsgHandler::SendRequestDeleteRole(remove);
    ASSERT_TRUE(Run([&] { return roleById(12) && roleById(12)->delete_left_time() == 3600; }));
    EXPECT_EQ(login()->roleCount(), 1);
    pb::PBMsgC2SCancleDeleteRoleRequest restore;
    restore.set_role_id(12);
    LoginMsgHandler::SendRequestCancleDeleteRole(restore);
    // Restoring changes the entry in place: the role is still found and its remaining time is back
    // to 0.
    ASSERT_TRUE(Run([&] { return roleById(12) && roleById(12)->delete_left_time() == 0; }));
    EXPECT_EQ(Last<pb::PBMsgC2SCancleDeleteRoleRequest>(servers->login(), pb::ID_CORE_CANCLE_DELETE_ROLE_REQUEST).role_id(), 12);
}

TEST_F(LoginRoadTest, TheServersPanelOrderReachesTheUiManagerSplitAtItsColons) {
    EnterWorldWithTwoRoles();
    struct Case {
        std::string param;
        std::string logged;
    };
    // In the first case the name logged ends before the comma, although the first colon comes
    // later. In the second, 300 bytes are counted for the name alone, without ":1", so the split
    // comes before the length check.
    for (const Case& c : {Case{"UINoSuchPanel,2:7:eight", "ZtUIManager: no panel script for UINoSuchPanel"},
                          Case{std::string(300, 'P') + ":1", "ZtUIManager: panel name of 300 bytes refused"}}) {
        SCOPED_TRACE(c.logged);
        log.clear();
        pb::PBMsgS2CShowUINotify order;
        order.set_param(c.param);
        // The order arrives on the scene connection, which is why the test has to enter the world
        // first.
        servers->scene().Send(pb::ID_CORE_SHOW_UI_NOTIFY, LoginGameServer::Encode(order));
        // Other panels log under the same prefix meanwhile: wait for this order's own line.
        ASSERT_TRUE(Run([&] { return !TimesOf(c.logged).empty(); }));
        EXPECT_EQ(TimesOf(c.logged).size(), 1u);
    }
}

}  // namespace
}  // namespace zt
