#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/tracking/RvEventsDB.h"
#include "native/sdk/tracking/RvTrack.h"
#include "native/sdk/tracking/RvTrackEvent.h"
#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/engine/Application.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LoopbackWait.h"
#include "testing/TempDataRoot.h"
#include "testing/native/BundleBuilder.h"
#include "testing/native/StatisticsServiceFake.h"

namespace zt {
namespace {

using Fake = testing::StatisticsServiceFake;

// The data root a child of this program tracks its event in.
constexpr const char* ChildRootVariable = "ZT_TRACKING_CHILD_ROOT";
constexpr const char* ChildTest = "TrackingChild.DISABLED_TracksOneEventUntilKilled";

class Tracking : public ::testing::Test {
protected:
    void SetUp() override {
        testing::BundleBuilder()
            .Setting(NativeSettings::TrackingKey, Fake::Key())
            .Setting(NativeSettings::StatisticsBaseUrl, fake.BaseUrl())
            .Write();
        iOS::FileManager::createDirectoryAtPath(iOS::FileManager::documentsDirectory(), true);
        iOS::HttpClient::SetTimeoutScale(0.01);
    }
    void TearDown() override {
        Settle();
        iOS::HttpClient::SetTimeoutScale(1.0);
    }

    // Until the tracking queue, the HTTP tasks and their hand-over are all
    // idle, sixty times over. Hundreds of posts can keep them busy for long
    // on a loaded machine, so only a hang past the overall bound fails.
    static void Settle() {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        for (int idleRounds = 0; idleRounds < 60;) {
            bool idle = TrackingQueue::WaitIdle(5.0);
            idle = iOS::HttpClient::WaitIdle(5.0) && idle;
            idle = iOS::GlobalQueue::WaitIdle(5.0) && idle;
            if (idle) ++idleRounds;
            ASSERT_LT(std::chrono::steady_clock::now(), bound) << "the tracking upload never settled";
        }
    }
    static void Track(const std::string& type, const std::string& value = "{}") {
        RvTrack::shareInstance().eventTrackWithEventType_andEventValue(type, value);
    }
    static std::vector<RvTrackEvent> Queued() { return RvEventsDBController().queryAllEvents(); }
    static RvTrackEvent Row(const std::string& id, const std::string& time, const std::string& type = "rv_sdk_reward",
                            const std::string& value = "{}") {
        RvTrackEvent event;
        event.eventId = id;
        event.eventTime = time;
        event.eventType = type;
        event.eventValue = value;
        return event;
    }
    std::vector<iOS::Value> Bodies() const {
        std::vector<iOS::Value> bodies;
        for (const auto& upload : fake.Uploads()) {
            EXPECT_TRUE(upload.body) << upload.request.body;
            if (upload.body) bodies.push_back(*upload.body);
        }
        return bodies;
    }

    testing::TempDataRoot dataRoot;
    Fake fake;
};

TEST_F(Tracking, AnEventReachesTheServiceEncryptedWithItsFields) {
    iOS::DeviceProfile::current().interfaces = {{"en0", 2, "10.1.2.3", ""}};
    Track("rv_sdk_login_failure", R"({"rv_track_passport_id":"p-1","rv_track_passport_name":"O'Brien"})");
    Settle();
    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    auto body = bodies[0];
    EXPECT_EQ(body["eventId"], "rv_sdk_login");
    EXPECT_EQ(body["status"], "0");
    EXPECT_EQ(body["SDKVersion"], "1.2.1");
    EXPECT_EQ(body["message"], "");
    EXPECT_EQ(body["eventTime"].get<std::string>().size(), 13u);
    auto value = body["eventValue"];
    EXPECT_EQ(value["passportId"], "p-1");
    EXPECT_EQ(value["passportName"], "O'Brien");
    EXPECT_EQ(value["ip"], "10.1.2.3");
    EXPECT_EQ(value["brandName"], "Apple");
    EXPECT_NE(value["loginTime"], "0");
    EXPECT_TRUE(value.contains("packageName"));
    // Accepted: nothing waits in the queue, and the body never holds the key in the clear.
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(fake.Uploads()[0].request.body.find("p-1"), std::string::npos);
}

TEST_F(Tracking, TheConfiguredAddressWinsAndAnEmptyOneFallsBackToTheService) {
    auto write = [](const std::string& text) {
        std::ofstream(iOS::FileManager::applicationDirectory() / "rvstatis.cfg") << text;
    };
    testing::LoopbackHttpServer other;
    other.Answer("/collect", R"({"ok":"true"})");
    write("data.url = " + other.Url("/collect") + "\n");
    Track("rv_sdk_reward");
    Settle();
    EXPECT_EQ(other.RequestCount(), 1u);
    EXPECT_EQ(fake.Uploads().size(), 0u);
    write("data.url=\n");
    Track("rv_sdk_reward");
    Settle();
    EXPECT_EQ(other.RequestCount(), 1u);
    EXPECT_EQ(fake.Uploads().size(), 1u);
}

TEST_F(Tracking, TypesMapToTheirUploadedNamesAndStatuses) {
    struct Case {
        const char* type;
        const char* uploaded;  // nullptr: refused, nothing sent
        const char* status;
    };
    const Case cases[] = {
        {"rv_sdk_login_success", "rv_sdk_login", "1"},  {"rv_sdk_login_cancel", "rv_sdk_login", "2"},
        {"rv_sdk_purchase_failure", "rv_sdk_purchase", "1"}, {"rv_sdk_puchase_cancel", "rv_sdk_purchase", "1"},
        {"rv_sdk_purchase_cancel", nullptr, nullptr},  {"rv_sdk_reward", "rv_sdk_reward", "1"},
        {"rv_sdk_custom", "rv_sdk_custom", "1"},       {"rv_sdk_pass_result", "rv_sdk_pass_result", "1"},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::size_t before = fake.Uploads().size();
        Track(c.type, R"({"rv_track_customInfo":"ci","rv_track_result_id":"r9"})");
        Settle();
        auto bodies = Bodies();
        if (!c.uploaded) {
            EXPECT_EQ(bodies.size(), before) << c.type;
            continue;
        }
        ASSERT_EQ(bodies.size(), before + 1) << c.type;
        EXPECT_EQ(bodies.back()["eventId"], c.uploaded) << c.type;
        EXPECT_EQ(bodies.back()["status"], c.status) << c.type;
    }
    auto bodies = Bodies();
    EXPECT_EQ(bodies[5]["eventValue"]["customInfo"], "ci");
    EXPECT_EQ(bodies[6]["eventValue"]["resultId"], "r9");
}

TEST_F(Tracking, UseItemCarriesExactlyItsSixKeysAndAMissingKeyClearsItsField) {
    // Uploads of events tracked back to back may reach the service in any order; settling after
    // each keeps the bodies in tracking order.
    Track("rv_sdk_enter_game", R"({"rv_track_role_id":"r1","rv_track_role_union":"guild"})");
    Settle();
    Track("rv_sdk_role_upgrade", R"({"rv_track_role_level":"9"})");
    Settle();
    Track("rv_sdk_use_item", R"({"rv_track_role_id":"r2"})");
    Settle();
    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]["eventValue"]["roleUnion"], "guild");
    EXPECT_EQ(bodies[1]["eventValue"]["roleUnion"], "");
    EXPECT_EQ(bodies[1]["eventValue"]["roleId"], "r1");
    std::set<std::string> keys;
    for (const auto& [key, value] : bodies[2]["eventValue"].items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"gameId", "dvid/idfa", "passportName", "roleId", "roleName", "serverId"}));
    EXPECT_EQ(bodies[2]["eventValue"]["roleId"], "r2");
}

TEST_F(Tracking, AFailedUploadIsQueuedAndTheNextAcceptedOneDrainsOldestFirst) {
    struct Case {
        Fake::Reply reply;
        std::size_t posts;
    };
    const Case cases[] = {{Fake::ServerError(), 3}, {Fake::Stall(), 3}, {Fake::Refuse(), 1}, {Fake::NotJson(), 1}};
    std::size_t posts = 0;
    int round = 0;
    for (const auto& c : cases) {
        fake.Always(c.reply);
        Track("rv_sdk_login_success", R"({"rv_track_passport_name":"O'Brien )" + std::to_string(round++) + "\"}");
        Settle();
        posts += c.posts;
        EXPECT_EQ(fake.Uploads().size(), posts) << c.reply.status << c.reply.body;
        EXPECT_EQ(Queued().size(), static_cast<std::size_t>(round));
    }
    fake.Always(Fake::Accept());
    Track("rv_sdk_reward");
    Settle();
    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), posts + 1 + 4);
    EXPECT_EQ(bodies[posts]["eventId"], "rv_sdk_reward");
    for (int i = 0; i < 4; ++i) {
        auto drained = bodies[posts + 1 + static_cast<std::size_t>(i)];
        EXPECT_EQ(drained["eventValue"]["passportName"], "O'Brien " + std::to_string(i));
        // A queued record goes out again without its status and SDK version.
        EXPECT_FALSE(drained.contains("status"));
        EXPECT_FALSE(drained.contains("SDKVersion"));
    }
    EXPECT_TRUE(Queued().empty());
}

TEST_F(Tracking, LogoutWaitsInTheQueueWhenTheServiceSaysSo) {
    fake.Parameters({200, R"({"ok":"true","logoutSendMethod":1})"});
    Track("rv_sdk_active", R"({"rv_track_app_id":"app-5"})");
    Settle();
    EXPECT_EQ(iOS::UserDefaults::standard().integerForKey("logoutSendMethod"), 1);
    ASSERT_EQ(fake.ParameterRequests().size(), 1u);
    EXPECT_EQ((*fake.ParameterRequests()[0])["appId"], "app-5");

    Track("rv_sdk_logout", R"({"rv_track_money1":"100"})");
    Settle();
    EXPECT_EQ(fake.Uploads().size(), 1u);
    ASSERT_EQ(Queued().size(), 1u);
    Track("rv_sdk_reward");
    Settle();
    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2]["eventId"], "rv_sdk_logout");
    EXPECT_EQ(bodies[2]["eventValue"]["money1"], "100");
    EXPECT_TRUE(Queued().empty());

    // A reply without the member removes the setting; a refused one changes nothing.
    fake.Parameters({200, R"({"ok":"false"})"});
    Track("rv_sdk_active");
    Settle();
    EXPECT_EQ(iOS::UserDefaults::standard().integerForKey("logoutSendMethod"), 1);
    fake.Parameters({200, R"({"ok":"true"})"});
    Track("rv_sdk_active");
    Settle();
    EXPECT_FALSE(iOS::UserDefaults::standard().objectForKey("logoutSendMethod"));
}

TEST_F(Tracking, ActivationIsSentUntilOneIsAcceptedAndTheParametersAreAskedEveryTime) {
    fake.Script(Fake::Refuse());
    Track("rv_sdk_active", R"({"rv_track_gpu_model":"Mali"})");
    Settle();
    EXPECT_FALSE(iOS::UserDefaults::standard().boolForKey("rv_sdk_active"));
    Track("rv_sdk_active");
    Settle();
    auto bodies = Bodies();
    // The second one is accepted, and its drain sends the refused first one.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]["eventValue"]["gpuModle"], "Mali");
    EXPECT_EQ(bodies[1]["eventValue"]["gpuModle"], "");
    EXPECT_TRUE(iOS::UserDefaults::standard().boolForKey("rv_sdk_active"));
    Track("rv_sdk_active");
    Settle();
    EXPECT_EQ(fake.Uploads().size(), 3u);
    EXPECT_EQ(fake.ParameterRequests().size(), 3u);
}

TEST_F(Tracking, OverdueRowsGoAtStartInWholeLocalDays) {
    const double now = iOS::WallClock::now();
    auto millis = [&](double secondsAgo) { return RvTrack::stringFromDate(now - secondsAgo); };
    {
        RvEventsDBController db;
        ASSERT_TRUE(db.insertEventsWith(Row("eight-days", millis(8 * 86400.0 + 60))));
        ASSERT_TRUE(db.insertEventsWith(Row("seven-23", millis(7 * 86400.0 + 23 * 3600.0))));
        ASSERT_TRUE(db.insertEventsWith(Row("no-time", "")));
        ASSERT_TRUE(db.insertEventsWith(Row("fresh", millis(60))));
    }
    RvTrack::shareInstance();
    Settle();
    std::set<std::string> left;
    for (const auto& event : Queued()) left.insert(*event.eventId);
    EXPECT_EQ(left, (std::set<std::string>{"seven-23", "fresh"}));
    EXPECT_EQ(RvLocalDataHandle::WholeDaysBetween(now - 86400.0 * 3 - 1, now), 3);
    EXPECT_EQ(RvLocalDataHandle::WholeDaysBetween(now - 86400.0 * 3 + 1, now), 2);
}

TEST_F(Tracking, TheQueueFileKeepsOneRowPerIdAndGetsItsTableWhenMissing) {
    // An empty file where the queue belongs (an interrupted first start).
    std::ofstream(RvDatabaseManager::DatabasePath()).close();
    RvTrackEvent event = RvTrackEvent::initWithValue(R"({"name":"it's"})");
    event.eventType = "rv_sdk_reward";
    {
        RvEventsDBController db;
        EXPECT_TRUE(db.insertEventsWith(event));
        EXPECT_FALSE(db.insertEventsWith(event));
    }
    // A new record that meets a queued id gets a new tail; a queued one keeps its one row.
    RvLocalDataHandle::Store(event);
    auto rows = Queued();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].eventId, rows[1].eventId);
    EXPECT_EQ(rows[0].eventId->substr(0, 17), rows[1].eventId->substr(0, 17));
    RvLocalDataHandle::Store(rows[0]);
    EXPECT_EQ(Queued().size(), 2u);
    EXPECT_EQ(Queued()[0].eventValue, R"({"name":"it's"})");
    // Opened again, the table keeps its rows.
    RvDatabaseManager::defaultManager().Reset();
    EXPECT_EQ(Queued().size(), 2u);
}

TEST_F(Tracking, TwoAcceptedUploadsDrainAQueuedRowOnce) {
    ASSERT_TRUE(RvEventsDBController().insertEventsWith(Row("20260101000000000" "1234", RvTrack::stringFromDate(iOS::WallClock::now() - 60), "rv_sdk_fixed_event")));
    fake.Always({200, R"({"ok":"true"})", 0.05});
    Track("rv_sdk_reward");
    Track("rv_sdk_reward");
    Settle();
    int drained = 0;
    for (auto body : Bodies()) drained += body["eventId"] == "rv_sdk_fixed_event";
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(fake.Uploads().size(), 3u);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(Tracking, OverTheSizeLimitTheOldestFiftyGoOnceAndNotAgain) {
    const std::string big(180 * 1024, 'x');
    const double start = iOS::WallClock::now() - 3600;
    {
        RvEventsDBController db;
        for (int i = 0; i < 120; ++i)
            ASSERT_TRUE(db.insertEventsWith(
                Row("row-" + std::to_string(i), RvTrack::stringFromDate(start + i), "rv_sdk_reward", big)));
        ASSERT_TRUE(db.databaseIsBeyondSize());
    }
    fake.Always(Fake::Refuse());
    Track("rv_sdk_reward");
    Settle();
    auto rows = Queued();
    ASSERT_EQ(rows.size(), 71u);
    for (const auto& row : rows)
        if (row.eventId->rfind("row-", 0) == 0) { EXPECT_GE(std::stoi(row.eventId->substr(4)), 50); }
    // The file keeps its size, but the data in it is under the limit now.
    EXPECT_GE(std::filesystem::file_size(RvDatabaseManager::DatabasePath()), RvEventsDBController::SizeLimitBytes);
    EXPECT_FALSE(RvEventsDBController().databaseIsBeyondSize());
    Track("rv_sdk_reward");
    Settle();
    EXPECT_EQ(Queued().size(), 72u);
}

// This program again, running only the child case on `root`, its output into `log`.
pid_t StartChild(const std::filesystem::path& root, const std::filesystem::path& log) {
    char self[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return -1;
    std::string filter = std::string("--gtest_filter=") + ChildTest;
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv{self, filter.data(), disabled.data(), nullptr};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    variables.push_back(std::string(ChildRootVariable) + "=" + root.string());
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execve(self, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output);
    return child;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Tracking, AnEventOutWhenTheClientIsKilledIsPostedFromTheQueueOnceAfterRestart) {
    // The first post never gets its answer, so the child is killed while it waits.
    fake.Always(Fake::Stall());
    const auto log = dataRoot.path() / "child.log";
    const pid_t child = StartChild(dataRoot.path(), log);
    ASSERT_GT(child, 0);
    int status = 0;
    bool exited = false;
    // A sanitized child starts slowly on a loaded machine.
    const auto until = std::chrono::steady_clock::now() + 3 * testing::LoopbackWait;
    while (fake.Uploads().empty() && !exited && std::chrono::steady_clock::now() < until) {
        exited = ::waitpid(child, &status, WNOHANG) == child;
        std::this_thread::yield();
    }
    if (!exited) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_EQ(fake.Uploads().size(), 1u) << ReadFile(log);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadFile(log);

    // The restarted client: its next accepted upload drains the killed one's event.
    fake.Always(Fake::Accept());
    Track("rv_sdk_reward", R"({"rv_track_passport_name":"after"})");
    Settle();
    auto bodies = Bodies();
    ASSERT_GE(bodies.size(), 1u);
    int killed = 0;
    for (std::size_t i = 1; i < bodies.size(); ++i)
        if (bodies[i]["eventValue"]["passportName"] == "killed") {
            ++killed;
            EXPECT_FALSE(bodies[i].contains("SDKVersion")) << "sent again from the queue";
        }
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(bodies.size(), 3u);
    EXPECT_TRUE(Queued().empty());
}

// Only the kill test above runs this, as a child process on its data root.
TEST(TrackingChild, DISABLED_TracksOneEventUntilKilled) {
    const char* root = std::getenv(ChildRootVariable);
    if (!root) GTEST_SKIP() << "run as the kill test's child only";
    engine::Application::SetDataRoot(root);
    RvTrack::shareInstance().eventTrackWithEventType_andEventValue("rv_sdk_reward",
                                                                   R"({"rv_track_passport_name":"killed"})");
    // The parent kills it once the post arrives; the bound only ends an orphan.
    std::this_thread::sleep_for(6 * testing::LoopbackWait);
}

TEST_F(Tracking, EventsFromTwoThreadsNeverMixTheirRecords) {
    constexpr int PerThread = 200;
    auto submit = [](const char* type, const char* idKey, const char* nameKey, char tag) {
        for (int i = 0; i < PerThread; ++i) {
            std::string mark = tag + std::to_string(i);
            Track(type, std::string("{\"") + idKey + "\":\"" + mark + "\",\"" + nameKey + "\":\"" + mark + "\"}");
        }
    };
    std::thread a(submit, "rv_sdk_login_success", "rv_track_passport_id", "rv_track_passport_name", 'a');
    std::thread b(submit, "rv_sdk_create_role", "rv_track_role_id", "rv_track_role_name", 'b');
    a.join();
    b.join();
    Settle();
    auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u * PerThread);
    for (auto body : bodies) {
        auto value = body["eventValue"];
        EXPECT_EQ(value["passportId"], value["passportName"]);
        if (value.contains("roleId")) { EXPECT_EQ(value["roleId"], value["roleName"]); }
    }
}

}  // namespace
}  // namespace zt
