#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "login/location/GetGPS.h"
#include "login/location/LBSManager.h"
#include "login/location/UIGetGPSPanel.h"
#include "net/HttpAccessorManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/LocationService.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/LocationFixture.h"
#include "testing/LogRecorder.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The location road against a scripted device, the loopback geocoder and
// the loopback game server: fix, address, report or clear, and the window.
namespace zt {
namespace {

using engine::LocationService;
using Panel = UIGetGPSPanel;
using Strings = std::vector<std::string>;

LBSManager* Lbs() { return Singleton<LBSManager>::GetInstance(); }

class LocationTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        for (int code : {LBSManager::LocatingCode, LBSManager::NotEnabledCode, LBSManager::TimedOutCode,
                         LBSManager::FailedCode})
            items.MsgCode(code, "code " + std::to_string(code));
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        StaticStringMgr::GetInstance()->AddStaticString(Panel::NoLocationTextType, Panel::NoLocationKey, "nowhere");
        testing::RecordNotices(107, notices);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            LBSManager::LocatedEvent, EventDelegate([this](const ClientEvent& e) {
                std::string city;
                e.GetParameter(0, city);
                cities.push_back(city);
            }));
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            LBSManager::LbsInfoChangedEvent, EventDelegate([this](const ClientEvent&) { ++changes; }));
        panel = panels.CodePanel<Panel>(Panel::PanelName, 1, [](engine::GameObject* root) {
            testing::EnsureChild(root, Panel::LocationLabelPath)->AddComponent<UILabel>();
            for (const char* button : {Panel::UseGPSBtnPath, Panel::ClearGPSBtnPath, Panel::SaveBtnPath, Panel::CloseBtnPath})
                testing::EnsureChild(root, button);
        });
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        lbsScript.Install(server);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        AddUser();
        http.Answer("/geocode", testing::GeocodeAnswer({}));
        Lbs()->SetGeocoder(testing::GeocoderTemplate(http), "key1");
    }
    void TearDown() override { testing::DestroyNetManager(); }

    static void AddUser() {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.set_entity_type(0);
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(77);
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    }
    static pb::PBPlayerMainData* Own() {
        return Singleton<EntityManager>::GetInstance()->get_userEntity()->get_pbEntity()->mutable_player_main_data();
    }
    // One frame as the game runs it; `seconds` of game time pass.
    void Frame(float seconds = 0.0f) {
        frames.Step(seconds);
        HttpAccessorManager::GetInstance()->OnUpdate(seconds);
    }
    // Frames without game time until `done` holds (bounded in real time).
    bool Until(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + testing::LoopbackWait;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame();
            std::this_thread::yield();
        }
        return true;
    }
    // Every request made until now has reached the server (no download runs, nor starts a frame later).
    bool SettleDownloads() {
        return zt::testing::SettleDownloads([this](const std::function<bool()>& done) { return Until(done); },
                                            [this] { Frame(); });
    }
    // Before a check that nothing more was sent or that an answer changed
    // nothing: what the server sent is handled and what the client sent is
    // at the server, over the fixture's frames.
    void Settle() {
        EXPECT_TRUE(testing::SettleExchange(server, [this](const std::function<bool()>& done) { return Until(done); }))
            << "the marker behind the frames never came back";
    }
    void Open() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Panel::PanelName, true);
        frames.StepFrames(2, 0.0f);
    }
    void Click(const char* button) { ZtUIEventListener::Get(testing::EnsureChild(panel, button))->Click(); }
    std::string Label() { return testing::EnsureChild(panel, Panel::LocationLabelPath)->GetComponent<UILabel>()->text(); }
    static void Device(float initializingSeconds, bool fails = false) {
        LocationService::SetDevice({.enabledByUser = true,
                                    .initializingSeconds = initializingSeconds,
                                    .fails = fails,
                                    .fix = {.latitude = 31.25f, .longitude = 121.5f}});
    }
    std::vector<pb::PBMsgC2SLbsInfoReportRequest> Reports() {
        return server.ReceivedAs<pb::PBMsgC2SLbsInfoReportRequest>(pb::ID_SCENE_C2S_LBS_INFO_REPORT_REQUEST);
    }
    size_t Clears() { return server.ReceivedWithId(pb::ID_SCENE_C2S_LBS_INFO_CLEAR_REQUEST).size(); }
    // Locates (the device answers at once) and waits for the geocoder's answer.
    void LocateAndResolve() {
        Device(0.0f);
        const size_t asked = http.RequestCount();
        Click(Panel::UseGPSBtnPath);
        ASSERT_TRUE(Until([&] { return http.RequestCount() > asked && !Lbs()->lastAnswer()->result->addressComponent->city.empty(); }));
    }

    Strings notices, cities;
    int changes = 0;
    engine::GameObject* panel = nullptr;
    testing::UiPanelFixture panels;
    testing::LbsServerScript lbsScript;
    testing::FakeGameServer server;
    testing::LoopbackHttpServer http;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

// Each device on the manual clock in quarter-second frames: the prompt it gives,
// after how many seconds, and the service stopped however it ended.
TEST_F(LocationTest, EachWayAFixEndsShowsItsCodeOnTimeAndStopsTheService) {
    struct Case {
        const char* name;
        bool enabled;
        float initializing;
        bool fails;
        int seconds;  // whole seconds until the prompt
        const char* prompt;
    };
    const Case cases[] = {
        {"disabled", false, 0, false, 0, "code -51011"},
        {"slower than twenty waits", true, 25, false, 20, "code -51012"},
        {"failing", true, 2, true, 2, "code -51013"},
        {"located", true, 3, false, 3, "code -51010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocationService::SetDevice({.enabledByUser = c.enabled,
                                    .initializingSeconds = c.initializing,
                                    .fails = c.fails,
                                    .fix = {.latitude = 31.25f, .longitude = 121.5f}});
        notices.clear();
        Lbs()->StartUpGPS();
        Frame();
        for (int s = 0; s < c.seconds; ++s) {
            EXPECT_TRUE(notices.empty()) << "at " << s << " s";
            for (int quarter = 0; quarter < 4; ++quarter) Frame(0.25f);
        }
        Frame();
        EXPECT_EQ(notices, Strings{c.prompt});
        EXPECT_EQ(LocationService::status(), engine::LocationServiceStatus::Stopped);
    }
    EXPECT_EQ(LocationService::startCount(), 3) << "a disabled device is never started";
    EXPECT_FLOAT_EQ(LocationService::desiredAccuracy(), 10.0f);
    EXPECT_EQ(Lbs()->fixText(), "31.25,121.5");
    EXPECT_EQ(Lbs()->pendingAction(), LBSManager::Report);
}

// A slow fix outlives the way back to login: no prompt on the login screen,
// no address asked for; the next session's fix is its own.
TEST_F(LocationTest, AFixDueAfterTheWayBackToLoginShowsAndAsksNothing) {
    Device(3.0f);
    const size_t asked = http.RequestCount();
    Lbs()->StartUpGPS();
    Frame();
    GameSession::End();
    for (int quarter = 0; quarter < 20; ++quarter) Frame(0.25f);
    EXPECT_EQ(LocationService::status(), engine::LocationServiceStatus::Stopped);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Lbs()->fixText(), "");
    ASSERT_TRUE(SettleDownloads());
    EXPECT_EQ(http.RequestCount(), asked);

    Device(0.0f);
    Lbs()->StartUpGPS();
    Frame();
    EXPECT_EQ(notices, Strings{"code -51010"});
    EXPECT_TRUE(Until([&] { return http.RequestCount() > asked; }));
}

// The address lookup is a pooled request that outlives the way back to
// login: one asked for before it neither reaches the next session's window
// nor stands in for the next role's own failed lookup when that one saves.
TEST_F(LocationTest, AnAddressDueAfterTheWayBackToLoginIsNeitherKeptNorReported) {
    testing::LogRecorder log;
    Device(0.0f);
    http.Hold("/geocode");
    const size_t asked = http.RequestCount();
    Lbs()->StartUpGPS();
    ASSERT_TRUE(Until([&] { return http.RequestCount() > asked; }));
    GameSession::End();
    Lbs()->Clear();  // as the managers' Clear once the login level has loaded
    ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    http.Release("/geocode");
    ASSERT_TRUE(Until([&] { return !cities.empty() || log.Warnings("before the way back to login is dropped") > 0; }));
    EXPECT_TRUE(cities.empty()) << "the left role's city shown";
    EXPECT_FALSE(Lbs()->lastAnswer()) << "the left role's address kept";

    http.Fail("/geocode");
    Open();
    Click(Panel::UseGPSBtnPath);
    ASSERT_TRUE(Until([&] { return log.Warnings("the geocoding request failed") > 0; }));
    Click(Panel::SaveBtnPath);
    Settle();
    EXPECT_TRUE(Reports().empty()) << "the left role's address reported for the next";
}

// Locate, the address resolved and shown, save: the report at the server,
// its answer in the player's record, the window closed.
TEST_F(LocationTest, ALocatedAddressIsShownReportedAndKeptFromTheServersAnswer) {
    Open();
    EXPECT_EQ(Label(), "nowhere");
    LocateAndResolve();
    const testing::LoopbackHttpServer::Request request = http.Requests().back();
    EXPECT_EQ(request.path, "/geocode");
    EXPECT_EQ(request.Param("location"), "31.25,121.5");
    EXPECT_EQ(request.Param("key"), "key1");
    ASSERT_TRUE(Until([&] { return !cities.empty(); }));
    EXPECT_EQ(cities, Strings{"Harbour City"});
    EXPECT_EQ(Label(), "Harbour City");

    Click(Panel::SaveBtnPath);
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Panel::PanelName));
    ASSERT_TRUE(Until([&] { return changes == 1; }));
    ASSERT_EQ(Reports().size(), 1u);
    const auto reports = Reports();
    const pb::PBLbsInfo& sent = reports.back().lbs_info();
    EXPECT_EQ(sent.lbs_api_code(), 1);
    EXPECT_FLOAT_EQ(sent.lng(), 121.5f);
    EXPECT_FLOAT_EQ(sent.lat(), 31.25f);
    EXPECT_EQ(sent.country_name(), "Country");
    EXPECT_EQ(sent.country_code(), "86");
    EXPECT_EQ(sent.city_code(), "289");
    EXPECT_EQ(sent.province() + "|" + sent.city() + "|" + sent.district() + "|" + sent.street() + "|" + sent.postcode(),
              "Province|Harbour City|East|Harbour Road|200000");
    EXPECT_EQ(sent.address(), "1 Harbour Road");
    EXPECT_TRUE(Lbs()->get_IsLBSInfo());
    EXPECT_TRUE(Lbs()->IsSameLocation("Harbour City"));
    EXPECT_FALSE(Lbs()->IsSameLocation("harbour city"));
    EXPECT_EQ(Lbs()->pendingAction(), LBSManager::None) << "closing the window resets the manager";
    EXPECT_FALSE(Lbs()->lastAnswer().has_value());

    // Opened again: the published city; an empty text is never the player's.
    Open();
    EXPECT_EQ(Label(), "Harbour City");
    Own()->mutable_lbs_info()->set_city("");
    EXPECT_FALSE(Lbs()->IsSameLocation(""));
}

// Answers that give no city: a failed request, malformed, oversized or
// component-less JSON; each raises nothing and the bad ones are logged.
TEST_F(LocationTest, AnswersWithoutACityRaiseNothingAndAreLogged) {
    testing::LogRecorder log;
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* logged;
    };
    testing::GeocodeSpec noComponent;
    noComponent.withComponent = false;
    const Case cases[] = {
        {"refused", [&] { http.Fail("/geocode"); }, "request failed"},
        {"malformed", [&] { http.Answer("/geocode", "{\"status\": 0, \"result\": "); }, "cannot be read"},
        {"oversized", [&] { http.Answer("/geocode", std::string(LocationInfo::MaxAnswerBytes + 1, ' ') + "{}"); }, "over the bound"},
        {"no address component", [&] { http.Answer("/geocode", testing::GeocodeAnswer(noComponent)); }, "no address component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        Device(0.0f);
        const size_t asked = http.RequestCount();
        const int logged = log.Count(engine::LogType::Warning, c.logged) + log.Errors(c.logged);
        Lbs()->StartUpGPS();
        ASSERT_TRUE(Until([&] { return log.Count(engine::LogType::Warning, c.logged) + log.Errors(c.logged) > logged; }));
        EXPECT_GT(http.RequestCount(), asked);
    }
    EXPECT_TRUE(cities.empty());

    // The last answer (no component) is kept: a save reports the location,
    // the city code and the address, with empty address texts.
    Lbs()->SaveGPSInfo();
    ASSERT_TRUE(Until([&] { return !Reports().empty(); }));
    const auto reports = Reports();
    const pb::PBLbsInfo& sent = reports.back().lbs_info();
    EXPECT_FLOAT_EQ(sent.lng(), 121.5f);
    EXPECT_EQ(sent.city_code(), "289");
    EXPECT_EQ(sent.address(), "1 Harbour Road");
    EXPECT_FALSE(sent.has_city());
    EXPECT_FALSE(sent.has_country_code());
}

// Before any answer of the run the last answer is the empty record: a fix
// whose geocoding fails reports zero coordinates and the codes -1; once
// the window has closed there is no answer and a save sends nothing.
TEST_F(LocationTest, TheInitialEmptyAnswerIsReportedUntilTheWindowFirstCloses) {
    http.Fail("/geocode");
    Open();
    Device(0.0f);
    testing::LogRecorder log;
    Click(Panel::UseGPSBtnPath);
    ASSERT_TRUE(Until([&] { return log.Warnings("request failed") > 0; }));
    Click(Panel::SaveBtnPath);
    ASSERT_TRUE(Until([&] { return !Reports().empty(); }));
    const auto reports = Reports();
    const pb::PBLbsInfo& sent = reports.back().lbs_info();
    EXPECT_FLOAT_EQ(sent.lng(), 0.0f);
    EXPECT_EQ(sent.country_code(), "-1");
    EXPECT_EQ(sent.city_code(), "-1");
    EXPECT_EQ(sent.city(), "");

    Open();
    Click(Panel::UseGPSBtnPath);
    Frame();
    Click(Panel::SaveBtnPath);
    Settle();
    EXPECT_EQ(Reports().size(), 1u) << "no answer after the window closed";
}

// Clear then save asks the server to forget; its answer empties the record.
TEST_F(LocationTest, ClearingThenSavingAsksTheServerToForgetTheLocation) {
    Own()->mutable_lbs_info()->set_city("Harbour City");
    Open();
    EXPECT_EQ(Label(), "Harbour City");
    Click(Panel::ClearGPSBtnPath);
    EXPECT_EQ(Label(), "nowhere");
    EXPECT_EQ(Lbs()->pendingAction(), LBSManager::ClearInfo);
    Click(Panel::SaveBtnPath);
    ASSERT_TRUE(Until([&] { return changes == 1; }));
    EXPECT_EQ(Clears(), 1u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(Lbs()->get_IsLBSInfo());

    // A refused clear keeps the record.
    lbsScript.clearCode = -1;
    Own()->mutable_lbs_info()->set_city("Harbour City");
    Lbs()->ClearGPSInfo();
    Lbs()->SaveGPSInfo();
    ASSERT_TRUE(Until([&] { return Clears() == 2; }));
    Settle();
    EXPECT_TRUE(Lbs()->get_IsLBSInfo());
    EXPECT_EQ(changes, 1);
}

// An answer whose first place is `lists` empty lists inside one another.
std::string Nested(int lists) {
    std::string place(static_cast<std::size_t>(lists), '[');
    place.append(static_cast<std::size_t>(lists), ']');
    return R"({"result": {"pois": [)" + place + "]}}";
}

TEST(LocationInfoReadTest, CodesAreWholeNumbersWithinIntAndAnswersNestAtMostSixtyFourDeep) {
    const std::pair<const char*, std::string> refused[] = {
        {"float out of range", R"({"status": 1e10})"},
        {"fraction", R"({"status": 1.5})"},
        {"past int", R"({"status": 2147483648})"},
        {"below int", R"({"status": -2147483649})"},
        {"unsigned past int", R"({"result": {"city_code": 18446744073709551615}})"},
        {"not a number", R"({"result": {"address_component": {"country_code": true}}})"},
        {"coordinate not a number", R"({"result": {"location": {"lng": "east"}}})"},
        {"16,000 lists deep", Nested(16000)},
        {"65 levels", Nested(62)},
    };
    for (const auto& [name, answer] : refused) EXPECT_THROW(LocationInfo::Read(answer), std::runtime_error) << name;

    const LocationInfo info = LocationInfo::Read(
        R"({"status": -2147483648, "result": {"city_code": 131.0, "location": {"lng": 121, "lat": 31.25},
            "address_component": {"country_code": 2147483647}}})");
    EXPECT_EQ(info.status, INT_MIN);
    ASSERT_TRUE(info.result && info.result->addressComponent && info.result->location);
    EXPECT_EQ(info.result->cityCode, 131);
    EXPECT_EQ(info.result->addressComponent->country_code, INT_MAX);
    EXPECT_DOUBLE_EQ(info.result->location->lng, 121.0);

    // 64 levels: the answer, its result, the list and 61 lists inside it.
    const LocationInfo deepest = LocationInfo::Read(Nested(61));
    ASSERT_TRUE(deepest.result);
    ASSERT_EQ(deepest.result->pois.size(), 1u);
    EXPECT_EQ(deepest.result->pois[0].size(), 2u * 61);
}

TEST(LocationDistanceTest, GreatCircleDistancesInMetres) {
    EXPECT_NEAR(GetGPS::Distance(0, 0, 0, 1), 111320.0f, 50.0f);
    EXPECT_NEAR(GetGPS::Distance(0, 0, 1, 0), 111320.0f, 50.0f);
    EXPECT_FLOAT_EQ(GetGPS::Distance(121.5f, 31.25f, 121.5f, 31.25f), 0.0f);
    EXPECT_NEAR(GetGPS::Distance(0, 60, 1, 60), 55660.0f, 50.0f) << "a degree of longitude at 60° is half as long";
}

}  // namespace
}  // namespace zt
