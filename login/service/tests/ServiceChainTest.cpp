/*
 * Runs the service loading chain against a loopback HTTP server, from the packaged settings
 * through the update control document to the server list. A test prepares packaged files, cached
 * texts and server routes, calls Start(), and steps frames with RunChain() until a final code
 * arrives in `codes`. It then compares the codes, the getters, the PlayerPrefs cache and the
 * requests the server recorded. Retries and time limits count game seconds while the server
 * answers in real time, so the frame loop has to keep the two in step. The remaining tests call
 * the text, name and version functions directly.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "net/HttpAccessorManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoginDataSet.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/TempDataRoot.h"
#include "testing/ThreadsAtRest.h"

namespace {

namespace k = zt::ServiceConstants;
using zt::ServiceManager;
using zt::testing::LoginDataSet;

std::string WithVersion(std::string text, const std::string& version) {
    // Changes the first match only. The text has to contain it: otherwise find() gives npos and
    // replace() throws std::out_of_range. The closing quote is part of the pattern, so an XML
    // declaration with version="1.0" is not touched.
    const std::string from = "version=\"1\"";
    text.replace(text.find(from), from.size(), "version=\"" + version + "\"");
    return text;
}

class ServiceChainTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override {
        // The document addresses contain the loopback port, which is known only once `server` is
        // running, so the data set is made here.
        data = std::make_unique<LoginDataSet>(server.port(), 9000);
        data->WriteStreaming(Streaming());
        engine::Application::logMessageReceived += logHandler;
    }
    static std::filesystem::path Streaming() { return engine::Application::streamingAssetsPath(); }
    static void WritePackaged(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the chain can read it. Binary mode keeps the bytes as given.
        std::ofstream(Streaming() / name, std::ios::binary | std::ios::trunc) << text;
    }
    static ServiceManager* manager() { return ServiceManager::instance(); }
    void Start() {
        manager()->StartLoadServiceConf(ServiceManager::ServiceDelegate([this](int code) { codes.push_back(code); }));
    }
    // Code 1 only says that the chain is under way. Any other last code ends it: 0 for success or
    // an error such as NoServerList.
    bool Finished() const { return !codes.empty() && codes.back() != 1; }
    // Frames of game time, with a little real time for the loopback server
    // between them, until the chain sends its last code.
    bool RunChain(float maxGameSeconds = 200.0f, float frame = 0.1f) {
        // `maxGameSeconds` is a reading of the game clock, not a duration, so a test that runs the
        // chain more than once adds the current time to it. The real-time limit ends the loop if
        // the server stalls.
        const auto until = std::chrono::steady_clock::now() + 3 * zt::testing::LoopbackWait;
        zt::testing::FrameHold hold;
        while (!Finished() && engine::Time::time() < maxGameSeconds && std::chrono::steady_clock::now() < until) {
            // A request's time limit is game time: the clock does not move while the server works on
            // an answer (a route that sleeps before it answers does not hold it).
            hold.BeforeFrame();
            frames.Step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Finished();
    }
    // Game seconds from the failure of the first update-control request to
    // the start of the second, from the log; -1 without a second request.
    float SecondRequestGap() const {
        // A failed transfer logs a line with the request's path, but a malformed document is
        // noticed only on loading, so that message counts as a failure too. `failed` is
        // overwritten by each such line and ends up as the last failure before the second request.
        std::vector<float> requests;
        float failed = -1.0f;
        for (const auto& [time, text] : log) {
            const bool updateControl = text.find(LoginDataSet::UpdateControlPath) != std::string::npos;
            if (updateControl && text.find("requesting") != std::string::npos) {
                requests.push_back(time);
                if (requests.size() == 2) return time - failed;
            } else if (updateControl || text.find("update control does not load") != std::string::npos) {
                failed = time;
            }
        }
        return -1.0f;
    }

    static size_t Requests(const zt::testing::LoopbackHttpServer& http, const std::string& path) {
        size_t count = 0;
        // The comparison adds 1 or 0. The path must match in full.
        for (const auto& request : http.Requests()) count += request.path == path;
        return count;
    }
    size_t Requests(const std::string& path) const { return Requests(server, path); }

    zt::testing::LoopbackHttpServer server;
    std::unique_ptr<LoginDataSet> data;
    zt::testing::FrameStepper frames;
    std::vector<int> codes;
    // Every log line with the game time it was written at.
    std::vector<std::pair<float, std::string>> log;
    // Stamps each line with game time as it is written, which SecondRequestGap() needs to measure
    // the pause between requests.
    engine::LogCallback logHandler = [this](const std::string& text, const std::string&, engine::LogType) {
        log.emplace_back(engine::Time::time(), text);
    };
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    // A line logged later would otherwise reach a dead object.
    void TearDown() override { engine::Application::logMessageReceived -= logHandler; }
};

// Each document comes from the first source that gives a good text: remote,
// then the cached copy, then the packaged copy; what loads becomes the cache.
TEST_F(ServiceChainTest, EachDocumentFallsBackFromRemoteToCacheToPackage) {
    using Serve = std::function<void(zt::testing::LoopbackHttpServer&, const std::string&, const std::string&)>;
    const Serve good = [](auto& s, const std::string& path, const std::string& text) { s.Answer(path, text); };
    const Serve status500 = [](auto& s, const std::string& path, const std::string&) { s.Fail(path); };
    const Serve reset = [](auto& s, const std::string& path, const std::string&) {
        s.Handle(path, [](const zt::testing::LoopbackHttpServer::Request&) {
            zt::testing::LoopbackHttpServer::Reply reply;
            reply.reset = true;
            return reply;
        });
    };
    const Serve malformed = [](auto& s, const std::string& path, const std::string&) { s.Answer(path, "<update"); };
    const Serve silent = [](auto& s, const std::string& path, const std::string&) { s.Silent(path); };
    struct Case {
        const char* name;
        Serve updateControl, serverList;
        bool cached, packaged;
        // "remote" 1, cached 7, packaged 5; 0: none loaded.
        int controlVersion, listVersion;
        size_t updateControlRequests, serverListRequests;
        std::vector<int> codes;
        // The silent case waits through 60 s of game time: 600 steps at 0.1 s, but 240 at 0.25 s.
        float frame = 0.1f;
    };
    // The request counts multiply rounds by attempts. Update control gets two rounds, and a failed
    // transfer is tried twice in each: 2 x 2 = 4. A malformed answer is not tried again within its
    // round, which gives 2 x 1 = 2. The server list gets a single round: 2 requests for a failed
    // or silent transfer, 1 for a malformed answer.
    const Case cases[] = {
        {"remote good", good, good, true, true, 1, 1, 1, 1, {1, 0}},
        {"remote fails, cached", reset, status500, true, true, 7, 7, 4, 2, {1, 0}},
        // A malformed document is a good transfer: no extra attempt.
        {"remote and cache fail, packaged", status500, malformed, false, true, 5, 5, 4, 1, {1, 0}},
        // Two silent attempts of 30 s each: longer frames.
        {"every source fails", malformed, silent, false, false, 0, 0, 2, 2, {1, ServiceManager::NoServerList}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt::testing::TempDataRoot root;
        // A server of its own for each case, so the request counts below start from zero.
        zt::testing::LoopbackHttpServer http;
        LoginDataSet set(http.port(), 9000);
        set.WriteStreaming(Streaming());
        data = std::make_unique<LoginDataSet>(http.port(), 9000);
        // With the last case's final code still in place, Finished() would be true at once and
        // RunChain() would not step a frame. The log is cleared for a like reason:
        // SecondRequestGap() reads it from the start.
        codes.clear();
        log.clear();
        // Each case leaves what it loaded in the cache. If that stayed, the two cases without a
        // cached copy would find one.
        engine::PlayerPrefs::DeleteAll();
        c.updateControl(http, LoginDataSet::UpdateControlPath, set.UpdateControlXml());
        c.serverList(http, LoginDataSet::ServerListPath, set.ServerListXml());
        if (c.cached) {
            engine::PlayerPrefs::SetString(k::UpdateControlCacheKey, WithVersion(set.UpdateControlXml(), "7"));
            engine::PlayerPrefs::SetString(k::ServerListCacheKey, WithVersion(set.ServerListXml(), "7"));
        }
        if (c.packaged) {
            WritePackaged(k::DefaultPackedUpdateControl, WithVersion(set.UpdateControlXml(), "5"));
            WritePackaged(k::DefaultPackedServerList, WithVersion(set.ServerListXml(), "5"));
        } else {
            // remove() does not fail on a missing file, so this holds whether or not
            // WriteStreaming() has put a copy there.
            std::filesystem::remove(Streaming() / k::DefaultPackedUpdateControl);
            std::filesystem::remove(Streaming() / k::DefaultPackedServerList);
        }
        // The game clock runs on from case to case, so the limit is counted from here.
        const float started = engine::Time::time();
        Start();
        ASSERT_TRUE(RunChain(started + 400.0f, c.frame));
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(manager()->ControlVersion(), c.controlVersion);
        if (c.listVersion != 0) {
            ASSERT_NE(manager()->serverList(), nullptr);
            EXPECT_EQ(manager()->serverList()->ListVersion(), c.listVersion);
            // Nothing was remembered, so 1001 is the fallback's choice, and it is the same from
            // whichever source the list came.
            EXPECT_EQ(manager()->ActiveServerID(), 1001);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(k::ActiveServerKey), 1001);
        }
        // Turns the expected number into the text that WithVersion() needs. There is no entry for
        // 0 and at() would throw, hence the guards on both cache checks. A packaged document must
        // end up in the cache as well, with version 5.
        const std::map<int, std::string> versions = {{1, "1"}, {7, "7"}, {5, "5"}};
        if (c.controlVersion != 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(k::UpdateControlCacheKey),
                      WithVersion(set.UpdateControlXml(), versions.at(c.controlVersion)));
        }
        if (c.listVersion != 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(k::ServerListCacheKey),
                      WithVersion(set.ServerListXml(), versions.at(c.listVersion)));
        }
        EXPECT_EQ(Requests(http, LoginDataSet::UpdateControlPath), c.updateControlRequests);
        EXPECT_EQ(Requests(http, LoginDataSet::ServerListPath), c.serverListRequests);
        // The delayed call fires in the first frame at or past 2.5 s.
        EXPECT_NEAR(SecondRequestGap(), c.updateControlRequests > 1 ? 2.5f + c.frame / 2 : -1.0f, c.frame / 2 + 0.01f)
            << "the second request starts 2.5 s after the first has failed";
        http.Stop();
    }
}

TEST_F(ServiceChainTest, EmptyAddressesStopAfterThePackagedFilesWithAnErrorCode) {
    struct Case {
        std::string serverList, updateControl;
        size_t updateControlRequests;
    };
    // An empty server list address ends the chain even when update control can be fetched: the
    // second case makes that one request and still ends with NoServerList.
    const Case cases[] = {
        {"", "", 0},
        {"", data->Address(LoginDataSet::UpdateControlPath), 1},
    };
    data->Serve(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateControl);
        WritePackaged(k::SrvListSettingFile, LoginDataSet::SrvListSettingXml(c.serverList, c.updateControl));
        // Hides the fixture's `log` within the loop; the counts below come from this recorder and
        // cover one case.
        zt::testing::LogRecorder log;
        codes.clear();
        // The server lives through both cases and keeps its record, so only the difference belongs
        // to this one.
        const size_t before = Requests(LoginDataSet::UpdateControlPath);
        Start();
        ASSERT_TRUE(RunChain(engine::Time::time() + 20.0f));
        EXPECT_EQ(codes, (std::vector<int>{1, ServiceManager::NoServerList}));
        EXPECT_EQ(Requests(LoginDataSet::UpdateControlPath) - before, c.updateControlRequests);
        EXPECT_EQ(Requests(LoginDataSet::ServerListPath), 0u);
        // One warning is expected in each case, although the first has two empty addresses.
        EXPECT_EQ(log.Warnings("address is empty"), 1);
        EXPECT_EQ(log.Errors("no server list can be requested"), 1);
    }
}

TEST_F(ServiceChainTest, TheFailureMarkerAnywhereRejectsAText) {
    const std::string marker = "HTTP request failed: ";
    // The third text is well-formed and has the marker only inside an XML comment, so it is turned
    // down for its text and not for its structure.
    for (const std::string& text : {std::string(), marker, "<update_control version=\"3\"><!-- " + marker + "--></update_control>"})
        EXPECT_FALSE(manager()->LoadUpdateControl(text)) << text;
    EXPECT_EQ(manager()->updateControl(), nullptr);
    const std::string list = data->ServerListXml();
    EXPECT_FALSE(manager()->LoadServerList(list + "<!-- " + marker + "-->"));
    // A rejected text must not reach the cache, where a later run would take it as a fallback.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(k::ServerListCacheKey));
    // The same list without the marker loads, so the marker alone was the reason for the refusal.
    EXPECT_TRUE(manager()->LoadServerList(list));
}

TEST_F(ServiceChainTest, PackagedNamesComeFromTheAddressesLastPart) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:8000/lists/server_list.xml", "pack_server_list.xml"},
        {"server_list.xml", "previous"},  // no '/'
        {"/server_list.xml", "previous"},  // its only '/' first
        {"http://host/", "pack_"},
    };
    // The last '/' has to stand after the first character; what follows it gets the "pack_"
    // prefix, even when nothing follows. Otherwise the second argument comes back unchanged.
    for (const auto& [address, name] : cases) EXPECT_EQ(ServiceManager::PackedName(address, "previous"), name) << address;
}

TEST_F(ServiceChainTest, GettersFollowTheFetchedDocument) {
    // Before any document: the values for a missing record.
    EXPECT_EQ(manager()->AppForceUpgrade(), 3);
    EXPECT_EQ(manager()->ResVersionInt32(), -1);
    // The text is made from the -1 above: the sign stays in the last part and the other parts are
    // 0.
    EXPECT_EQ(manager()->ResVersionString(), "v0.0.0.-1");
    EXPECT_EQ(manager()->DataPath(), "");
    EXPECT_FALSE(manager()->DownloadLowOnly());
    data->Serve(server);
    Start();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(manager()->AppForceUpgrade(), 0);
    EXPECT_EQ(manager()->ResVersionInt32(), 10000000);
    // 10000000 splits into 1, 00, 00 and 000, so the text is v1.0.0.0.
    EXPECT_EQ(manager()->ResVersionString(), "v1.0.0.0");
    EXPECT_EQ(manager()->DataPath(), data->Address("/res/10000000"));
    EXPECT_EQ(manager()->news_addr(), data->Address(LoginDataSet::NoticePath));
    EXPECT_EQ(manager()->AppUpgradeVersion(), 10000);
    // It was false before any document was there, so the default depends on whether a record
    // exists, not just on the attribute.
    EXPECT_TRUE(manager()->DownloadLowOnly()) << "download_low is true when absent";
    EXPECT_EQ(ServiceManager::TrueGameId(), LoginDataSet::GameId);
    EXPECT_EQ(ServiceManager::PackResVersion().ResVersionTxt(), "1.0.0.0");
    EXPECT_EQ(ServiceManager::ClientVersionKey(), "ClientVersion_linux");
    EXPECT_EQ(manager()->ActiveLoginAddr(), "127.0.0.1:9000");
}

TEST_F(ServiceChainTest, GameIdIsAnUnsigned32BitNumberOrZeroWithAWarningEachRead) {
    // A good id is cached for the run, so it comes last.
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0u}, {"12ab", 0u}, {"4294967296", 0u}, {"-1", 0u}, {"4294967295", 4294967295u}};
    // 4294967296 is 2^32, one more than 32 bits can hold. "-1" must give 0 and not wrap round to
    // 4294967295, and "12ab" is refused as a whole instead of being read as 12.
    for (const auto& [text, id] : cases) {
        SCOPED_TRACE(text);
        WritePackaged(k::ADIDConfgFile, LoginDataSet::ADIDConfgXml(text));
        codes.clear();
        Start();
        // Only the first code is awaited: the packaged id can be read by then, and no document has
        // to be fetched for it.
        ASSERT_TRUE(frames.StepUntil([this] { return !codes.empty(); }, 10));
        // Created after the chain has started, so warnings from the start are not counted with
        // those of the two reads below.
        zt::testing::LogRecorder log;
        // The text is kept as written even when it is no valid number; only game_id() turns it
        // into 0.
        EXPECT_EQ(ServiceManager::TrueGameId(), text);
        EXPECT_EQ(ServiceManager::game_id(), id);
        EXPECT_EQ(ServiceManager::game_id(), id);
        EXPECT_EQ(log.Warnings("game id"), id == 0 ? 2 : 0) << "a bad id is tried again on every read";
    }
}

TEST(VersionTextTest, FourAndThreePartTexts) {
    // The last three digits form the fourth part, the next two pairs the third and second, and the
    // rest the first: 2147483647 gives 647, 83, 74 and 214. Leading zeros are dropped, so 004
    // becomes 4.
    const std::pair<int, std::string> resource[] = {
        {10203004, "1.2.3.4"}, {-1, "0.0.0.-1"}, {0, "0.0.0.0"}, {2147483647, "214.74.83.647"}};
    for (const auto& [value, text] : resource) EXPECT_EQ(ServiceManager::VersionInt2String(value), text) << value;
    // There is no three-digit part here: the last two pairs are split off, so 10203 gives 3, 2 and
    // 1. The first part is not limited to two digits, as 214 shows.
    const std::pair<int, std::string> application[] = {{10203, "1.2.3"}, {0, "0.0.0"}, {2147483, "214.74.83"}};
    for (const auto& [value, text] : application) EXPECT_EQ(ServiceManager::AppVersionInt2String(value), text) << value;
}

}  // namespace
