/*
 * Exercises the pieces around the resource and package update on a fresh fixture for each test:
 * list diffs and their JSON, version and free-space helpers, dialog texts, local install,
 * checksums, package download and script extraction. Most tests call a helper directly and compare
 * its result. The install, download and extraction tests start a job and step frames until a
 * callback, a quit request or the dialog shows that it has ended. The package tests first store a
 * file, its position and its validator as an earlier launch would leave them, then check the
 * requests the server saw and what remains on disk and in PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "login/platform/PluginTool.h"
#include "platform/engine/Application.h"
#include "resources/update/FileToCRC32.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/InstallData.h"
#include "resources/update/UpdateMgr.h"
#include "resources/update/tests/UpdateFixture.h"
#include "core/UtilFile.h"
#include "world/pathfinding/PathController.h"

namespace zt::testing {
namespace {

// The size is always 1, so in the diff test only the name, the crc, the stream flag and the files
// on disk can make a difference.
std::shared_ptr<BundleInfo> Entry(const std::string& name, uint32_t crc, bool isStream = false) {
    auto entry = std::make_shared<BundleInfo>();
    entry->name = name;
    entry->crc = crc;
    entry->size = 1;
    entry->isStream = isStream;
    return entry;
}

// Keeps the order and any duplicates of the list, so a comparison with the result checks the order
// of a diff as well as its content.
std::vector<std::string> Names(const BundleInfoList& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->name);
    return names;
}

// Adds nothing to the fixture; it gives these tests a suite name and serves as the base of the
// parameterized suite below.
class UpdateHelpersTest : public UpdateFixture {};

// A matching crc is not enough to skip a download: the file must also exist in the folder its
// local entry points to. An entry with isStream set is looked for in the packaged folder, any
// other in the writable one.
TEST_F(UpdateHelpersTest, GetDiffSkipsOnlyCurrentFilesThatAreWhereTheListSays) {
    WriteBytes(ResourcePath::persistentBundlePath() + "/kept.bundle", "k");
    WriteBytes(ResourcePath::streamingBundlePath() + "/packed.bundle", "p");
    FileList local;
    // packed.bundle is listed twice, first with crc 3 and then with 99. The server also has 3, so
    // the bundle is skipped; were the later entry to win, it would be downloaded again.
    local.bundleList = {Entry("kept.bundle", 1), Entry("deleted.bundle", 2), Entry("packed.bundle", 3, true),
                        Entry("packed.bundle", 99), Entry("changed.bundle", 4), Entry("old.bundle", 5)};
    FileList server;
    server.bundleList = {Entry("kept.bundle", 1), Entry("deleted.bundle", 2), Entry("packed.bundle", 3),
                         Entry("changed.bundle", 40), Entry("new.bundle", 6)};
    BundleInfoList download, removed;
    FileList::GetDiff(&download, &removed, &local, &server);
    // Same crc but the file is gone: fetched again; the first local entry of a name decides.
    EXPECT_EQ(Names(download), (std::vector<std::string>{"deleted.bundle", "changed.bundle", "new.bundle"}));
    // Only a name the server no longer lists counts as removed. changed.bundle, whose crc goes
    // from 4 to 40, is a download and not a removal.
    EXPECT_EQ(Names(removed), (std::vector<std::string>{"old.bundle"}));

    // Both output lists still hold the first result here. An empty download list therefore also
    // shows that GetDiff clears what it is given instead of appending to it.
    FileList empty;
    FileList::GetDiff(&download, &removed, &local, &empty);
    EXPECT_TRUE(download.empty());
    // With nothing on the server, all six local entries come back as removed, the repeated
    // packed.bundle included.
    EXPECT_EQ(removed.size(), local.bundleList.size());
    // GetDiff only reports: kept.bundle is now in the removed list, yet its file is still on disk,
    // so deleting is left to the caller.
    EXPECT_TRUE(std::filesystem::exists(ResourcePath::persistentBundlePath() + "/kept.bundle"));
}

// Adding a name twice updates the one entry: crc and size become 7 and 13, while the isStream flag
// set on the first call survives.
TEST_F(UpdateHelpersTest, FileListJsonRoundTripsAndRefusesWhatIsNotAList) {
    FileList list;
    list.AddBundleInfo("a/b.bundle", 4294967295u, 12)->isStream = true;
    list.AddBundleInfo("a/b.bundle", 7, 13);
    auto back = FileList::FromJson(list.ToJson());
    ASSERT_EQ(back->bundleList.size(), 1u);
    EXPECT_EQ(back->bundleList[0]->crc, 7u);
    EXPECT_EQ(back->bundleList[0]->size, 13);
    EXPECT_TRUE(back->bundleList[0]->isStream);
    // Each text breaks one rule: no document at all, an array at the top, an object in place of
    // the list, a crc below 0 or one past the largest 32-bit value (4294967295), a name that is no
    // string, and a flag given as a number. All must throw, so that a damaged list is not taken
    // for an empty one.
    for (const char* text : {"", "[]", "{\"bundleList\":{}}", "{\"bundleList\":[{\"crc\":-1}]}",
                             "{\"bundleList\":[{\"crc\":4294967296}]}", "{\"bundleList\":[{\"name\":3}]}",
                             "{\"bundleList\":[{\"isStream\":1}]}"})
        EXPECT_THROW(FileList::FromJson(text), std::exception) << text;
}

// The first read finds no stored value and yields 0. That 0 is then kept, which is why the 5
// written straight to PlayerPrefs goes unseen.
TEST_F(UpdateHelpersTest, InstalledVersionsAreReadOnceAndWrittenThrough) {
    EXPECT_EQ(ClientVersion::get_AppVersion(), 0);
    engine::PlayerPrefs::SetInt(ServiceManager::ClientVersionKey(), 5);
    EXPECT_EQ(ClientVersion::get_AppVersion(), 0);  // kept in memory
    ClientVersion::set_ResVersion(10203045);
    // Dropping the values in memory forces the next read back to PlayerPrefs, which proves that
    // the setter stored the version there. As text, 10203045 splits into 1, 02, 03 and 045, hence
    // 1.2.3.45.
    ClientVersion::ResetStatics();
    EXPECT_EQ(ClientVersion::get_ResVersion(), 10203045);
    EXPECT_EQ(ClientVersion::get_StrResVersion(), "1.2.3.45");
}

// The configuration runtime opens its files here, and the resource update replaces them here.
TEST_F(UpdateHelpersTest, ConfigurationFilesLiveInTheWritableConfigurationFolder) {
    const std::string expected = engine::Application::persistentDataPath() + "/bundles/conf/gamecfg.bytes";
    EXPECT_EQ(PathController::GetConfigPath("gamecfg.bytes"), expected);
    EXPECT_EQ(HotfixManager::GetConfigPath("gamecfg.bytes"), expected);
}

// A free size of 0 means that nothing was reported, and then even a 5 TiB download is let through.
TEST_F(UpdateHelpersTest, EnoughSpaceWantsTheDownloadAndAMargin) {
    PluginTool* tool = PluginTool::instance();
    tool->installAssetsFreeBytes = 0;
    EXPECT_TRUE(UpdateController::EnoughSpace(5ull << 40));
    // With 300 MiB free, a download one byte under 100 MiB passes and one of exactly 100 MiB does
    // not, so more than 200 MiB must be left over.
    tool->installAssetsFreeBytes = 300l << 20;
    EXPECT_TRUE(UpdateController::EnoughSpace((100ull << 20) - 1));
    EXPECT_FALSE(UpdateController::EnoughSpace(100ull << 20));
    // 5 << 32 is 20 GiB, and its low 32 bits are all zero. Cut to 32 bits it would look like an
    // empty download and pass.
    EXPECT_FALSE(UpdateController::EnoughSpace(5ull << 32));  // no wrap above 4 GiB
}

// Zero and negative readings count as no report and do not block anything. From 1 byte up to one
// byte under 100 MiB the card is short; at exactly 100 MiB it is not.
TEST_F(UpdateHelpersTest, TheCardIsShortOnlyWhenItReportsLessThanTheThreshold) {
    PluginTool* tool = PluginTool::instance();
    for (auto [free, shortOfSpace] : std::initializer_list<std::pair<long, bool>>{
             {0, false}, {-1, false}, {1, true}, {(100l << 20) - 1, true}, {100l << 20, false}, {5l << 32, false}}) {
        tool->sdFreeBytes = free;
        EXPECT_EQ(InstallData::SDCardNotEnoughSpace(), shortOfSpace) << free;
    }
    // The tool is reached through a shared instance, so the reading goes back to 0, which counts
    // as no report.
    tool->sdFreeBytes = 0;
}

// The fixture's loading screen has no tip label, so one is attached before the first message can
// write to it.
TEST_F(UpdateHelpersTest, ScreensFollowTheMessageKinds) {
    LoadingController::instance()->tipLabel = engine::GameObject::Create("Tip")->AddComponent<UILabel>();
    UILabel* tip = LoadingController::instance()->tipLabel.get();
    ui->ShowMessage(UpdateMessageType::CheckRes, {int64_t{2}});
    EXPECT_EQ(tip->text(), "text11");
    // These kinds, like CheckRes with a 3 further down, must leave the tip at text11 and open no
    // dialog.
    for (int32_t kind : {8, 2, 14}) ui->ShowMessage(kind, {UpdateAction([] {}), int64_t{1}});
    ui->ShowMessage(UpdateMessageType::CheckRes, {int64_t{3}});
    EXPECT_EQ(tip->text(), "text11");
    EXPECT_FALSE(DialogShown());

    // The arguments are positional and differ by kind: the actions come first, then the number or
    // address that fills the placeholder.
    struct Row {
        UpdateMessageType kind;
        UpdateArgs args;
        std::string message;
    };
    // Sizes are shown in whole MiB, rounded down: 5242879 is one byte short of 5 * 1048576 and
    // reads 4, the next byte makes it 5. The forced version 10203 splits into 1, 02 and 03. Where
    // an address is expected but a number arrives, the placeholder is filled with nothing instead
    // of failing.
    const Row rows[] = {
        {UpdateMessageType::UpdateFailed, {UpdateAction(), UpdateAction(), int64_t{43000}}, "text15"},
        {UpdateMessageType::UpdateFailed, {UpdateAction(), UpdateAction(), int64_t{-22511}}, "text15"},
        {UpdateMessageType::UpdateOverSize, {UpdateAction(), UpdateAction(), int64_t{5242879}}, "text14 4"},
        {UpdateMessageType::UpdateOverSize, {UpdateAction(), UpdateAction(), int64_t{5242880}}, "text14 5"},
        {UpdateMessageType::ForceUpdate, {UpdateAction(), int64_t{0}, int64_t{10203}}, "text5 1.2.3"},
        {UpdateMessageType::DownLoadApplicationFailed, {UpdateAction(), std::string("http://x/app")}, "text22 http://x/app"},
        {UpdateMessageType::DownLoadApplicationFailed, {UpdateAction(), int64_t{5}}, "text22 "},
    };
    for (const Row& row : rows) {
        ui->ShowMessage(row.kind, row.args);
        EXPECT_EQ(DialogText(), row.message);
    }
}

// If the dialog hid itself after running the action, it would close the second dialog that the
// action had just opened.
TEST_F(UpdateHelpersTest, TheDialogHidesBeforeItsActionSoTheActionMayShowItAgain) {
    int again = 0;
    ui->updateDialog->ShowDialog("first", "ok", [&] {
        EXPECT_FALSE(DialogShown());
        ui->updateDialog->ShowDialog("second", "ok", [&] { ++again; });
    });
    Click("SingleButtons/SingleButton");
    EXPECT_EQ(DialogText(), "second");
    Click("SingleButtons/SingleButton");
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(DialogShown());
    // An exception thrown by an action must end as one logged warning and not travel on through
    // the click. The right button's action is null, which is accepted when the dialog is shown.
    ui->updateDialog->ShowDialog("throws", "l", "r", [] { throw std::runtime_error("boom"); }, nullptr);
    Click("DoubleButtons/LeftButton");
    EXPECT_EQ(log.Warnings("boom"), 1);
}

TEST_F(UpdateHelpersTest, InstallShowsProgressOnlyAboveAThousandLocalFiles) {
    for (size_t count : {size_t{1000}, size_t{1001}}) {
        SCOPED_TRACE(count);
        // The second round needs exactly 1001 files, so whatever the first one left behind is
        // cleared before writing.
        std::filesystem::remove_all(ResourcePath::persistentBundlePath());
        for (size_t i = 0; i < count; ++i) WriteBytes(ResourcePath::persistentBundlePath() + "/f" + std::to_string(i), "");
        PackagedContentBuilder(streaming()).WithoutList().Write();
        auto* install = engine::GameObject::Create("Install")->AddComponent<InstallData>();
        bool done = false;
        install->onInstallEnd = [&] { done = true; };
        std::vector<float> shown;
        UIProgressBar* bar = LoadingController::instance()->progressBar.get();
        // A value the install does not set by itself, so any other reading means that the bar was
        // moved.
        constexpr float untouched = 0.77f;
        bar->set_value(untouched);
        install->BeginInstall();
        while (!done && shown.size() < 100) {
            // Read before each frame, with repeats dropped, so the list holds the distinct values
            // in the order a player would see them.
            if (bar->value() != untouched && (shown.empty() || shown.back() != bar->value())) shown.push_back(bar->value());
            frames.Step();
        }
        ASSERT_TRUE(done);
        if (count == 1000) {
            EXPECT_TRUE(shown.empty());
        } else {
            // The bar moves once per 200 files and this pass fills its first half: after 200 of
            // 1001 files it stands at 200 / 1001 * 0.5, about 0.1. Later values are allowed, as
            // only the first six are compared.
            const std::vector<float> steps = {0.0f, 200.0f / 1001 * 0.5f, 400.0f / 1001 * 0.5f, 600.0f / 1001 * 0.5f,
                                              800.0f / 1001 * 0.5f, 1000.0f / 1001 * 0.5f};
            ASSERT_GE(shown.size(), steps.size());
            for (size_t i = 0; i < steps.size(); ++i) EXPECT_FLOAT_EQ(shown[i], steps[i]);
        }
        // The recorder lives through both rounds, so the second one sees two messages in total.
        EXPECT_EQ(log.Count(engine::LogType::Log, "mini client installed"), count == 1000 ? 1 : 2);
    }
}

// The two sizes lie one byte apart at 50 MiB (50 * 1048576 = 52428800). The file of exactly
// MaxFileBytes is hashed; the other is refused with 0 and RefusedText.
TEST_F(UpdateHelpersTest, PackageChecksumStopsAtFiftyMebibytes) {
    const std::string path = dataRoot.path().string() + "/package";
    for (uint64_t size : {uint64_t{52428799}, uint64_t{52428800}}) {
        { std::ofstream(path, std::ios::trunc); }
        // Growing an empty file fills it with zero bytes, so its checksum must equal that of the
        // zero string built next.
        std::filesystem::resize_file(path, size);
        const std::string zeros(size, '\0');
        if (size == FileToCRC32::MaxFileBytes) {
            EXPECT_EQ(FileToCRC32::GetFileCRC32Int(path), FileToCRC32::Compute(zeros.data(), zeros.size()));
            EXPECT_NE(FileToCRC32::GetFileCRC32Str(path), FileToCRC32::RefusedText);
        } else {
            EXPECT_EQ(FileToCRC32::GetFileCRC32Int(path), 0u);
            EXPECT_EQ(FileToCRC32::GetFileCRC32Str(path), FileToCRC32::RefusedText);
        }
    }
    EXPECT_EQ(FileToCRC32::Compute("123456789", 9), 0xCBF43926u);  // the check value of this CRC
    // An empty path also gives 0, so the number alone does not tell a refused file from one that
    // cannot be read.
    EXPECT_EQ(FileToCRC32::GetFileCRC32Int(""), 0u);
}

// The stored length becomes the start of the Range header, and the stored validator goes out as
// If-Range, so that a package changed in the meantime comes whole instead of being joined to old
// bytes.
TEST_F(UpdateHelpersTest, PackageDownloadResumesWhereTheFileEnds) {
    const size_t chunk = engine::HttpResponse::MaxReadBytes;
    std::string package;
    // The letters repeat every 26 bytes, so a part joined at the wrong offset shows up in the
    // comparison unless the shift is a multiple of 26.
    for (size_t i = 0; i < 10 * chunk; ++i) package += static_cast<char>('a' + i % 26);
    WriteBytes(siteRoot() / "app.pkg", package);
    // Three chunks written by an earlier launch.
    const std::string path = PackagePath();
    StorePart(package.substr(0, 3 * chunk), LoopbackHttpServer::ETagOf(package));

    ASSERT_TRUE(DownloadPackage());
    // DownloadPackage also returns true when the failure dialog opens; the quit request is what
    // tells an installed package apart.
    ASSERT_TRUE(engine::Application::quitRequested());
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Range"), "bytes=" + std::to_string(3 * chunk) + "-");
    EXPECT_EQ(server.Requests()[0].Header("If-Range"), LoopbackHttpServer::ETagOf(package));
    EXPECT_EQ(LocalFileAt(path), package);
    // The position returns to 0 once the package is complete, so a later download does not start
    // from this one's end.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UpdateAppController::get_strUpdatepositionName()), 0);
    EXPECT_EQ(UpdateAppController::get_apk_size(), static_cast<int>(package.size()));
    EXPECT_EQ(UpdateAppController::get_apk_crc(), std::to_string(FileToCRC32::Compute(package.data(), package.size())));
}

// A resume the server cannot or will not answer from the stored position.
struct ResumeCase {
    // Names the test and is printed on failure.
    const char* name;
    size_t storedChunks;  // of the package's ten; more: the stored file goes on past the package
    bool rangeIgnored;    // every request answered 200 with the whole package
    // One entry per expected request, so the list fixes both the number of requests and their
    // order.
    std::vector<size_t> rangeStarts;  // in chunks, as the client asks
};

// GoogleTest finds this through the parameter's namespace and prints the case by name; without it
// the struct would be shown as raw bytes.
void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the fixture's own.
class PackageResumeTest : public UpdateHelpersTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PackageResumeTest, EndsWithTheWholePackageInstalled) {
    const ResumeCase& c = GetParam();
    const size_t chunk = engine::HttpResponse::MaxReadBytes;
    std::string bytes;
    // With 12 stored chunks the pattern runs on past the package, so the stored file begins with
    // the right ten chunks and is wrong only in its length.
    for (size_t i = 0; i < std::max<size_t>(10, c.storedChunks) * chunk; ++i) bytes += static_cast<char>('a' + i % 26);
    const std::string package = bytes.substr(0, 10 * chunk);
    if (c.rangeIgnored) {
        server.Handle("/app.pkg", [package](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, package};
        });
    } else {
        WriteBytes(siteRoot() / "app.pkg", package);
    }
    const std::string path = PackagePath();
    StorePart(bytes.substr(0, c.storedChunks * chunk), LoopbackHttpServer::ETagOf(package));

    ASSERT_TRUE(DownloadPackage());
    EXPECT_FALSE(DialogShown()) << DialogText();
    EXPECT_TRUE(engine::Application::quitRequested());
    std::vector<std::string> ranges, expected;
    for (const auto& request : server.Requests()) ranges.push_back(request.Header("Range"));
    for (size_t start : c.rangeStarts) expected.push_back("bytes=" + std::to_string(start * chunk) + "-");
    EXPECT_EQ(ranges, expected);
    EXPECT_EQ(server.Requests()[0].Header("If-Range"), LoopbackHttpServer::ETagOf(package));
    const std::string onDisk = LocalFileAt(path);
    EXPECT_EQ(onDisk.size(), package.size());
    // Compared as a plain condition, so a mismatch prints this short message and not two strings
    // of ten chunks each.
    EXPECT_TRUE(onDisk == package) << "the package on disk is not the site's";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UpdateAppController::get_strUpdatepositionName()), 0);
    EXPECT_EQ(UpdateAppController::get_apk_size(), static_cast<int>(package.size()));
    EXPECT_EQ(UpdateAppController::get_apk_crc(), std::to_string(FileToCRC32::Compute(package.data(), package.size())));
}

// The function at the end makes each case's name part of the test name, so the names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, PackageResumeTest,
    ::testing::Values(
        // Left whole by a launch cut in its last frames: refused with 416, and complete.
        ResumeCase{"WholeFileStored", 10, false, {10}},
        // The site's package was replaced by a smaller one: refused with 416, and fetched again from 0.
        // (With the site's own validator: a changed file would have come whole.)
        ResumeCase{"LongerFileStored", 12, false, {12, 0}},
        // Answered 200 with the whole package, which replaces the part.
        ResumeCase{"RangeIgnored", 3, true, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only one fresh start: a site that refuses that too ends in the dialog (the
// third answer, a 500, ends a client that would go on asking).
TEST_F(UpdateHelpersTest, AResumeRefusedAgainFromTheStartShowsTheFailure) {
    // The count sits behind a shared pointer, so copies of the handler go on with the same number,
    // and it is atomic in case requests arrive on the server's own thread.
    server.Handle("/app.pkg", [calls = std::make_shared<std::atomic<int>>(0)](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{++*calls <= 2 ? 416 : 500, {}};
    });
    const std::string path = PackagePath();
    StorePart(std::string(1000, 'x'), "\"x\"");

    ASSERT_TRUE(DownloadPackage());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "text22 " + server.Url("/app.pkg"));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[1].Header("Range"), "bytes=0-");
    // After the second refusal neither the part nor its position is kept, so the next attempt has
    // nothing stale to resume from.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UpdateAppController::get_strUpdatepositionName()), 0);
}

// Unlike a refused resume, a broken stream keeps its progress: the 70000 bytes that arrived stay
// recorded as the position from which a later attempt can go on.
TEST_F(UpdateHelpersTest, PackageStreamThatEndsEarlyShowsTheFailure) {
    WriteBytes(siteRoot() / "app.pkg", std::string(100000, 'x'));
    server.CutShort("/app.pkg", 70000);
    UpdateAppController* app = UpdateAppController::get_instance();
    app->StartCoroutine(app->HttpDownLoad(server.Url("/app.pkg")));
    ASSERT_TRUE(PumpUntil([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), "text22 " + server.Url("/app.pkg"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UpdateAppController::get_strUpdatepositionName()), 70000);
}

// Only http, https and itms-apps addresses reach the system, in the order given. Local files,
// scripts and an empty address are dropped.
TEST_F(UpdateHelpersTest, UpgradeAddressesOpenOnlyOnTheWebOrTheStore) {
    for (const char* address : {"https://a/app", "http://a/app", "itms-apps://store/app", "file:///etc/passwd",
                                "javascript:alert(1)", ""})
        UpdateAppController::OpenUrl(address);
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"https://a/app", "http://a/app", "itms-apps://store/app"}));
}

TEST_F(UpdateHelpersTest, ScriptExtractionRebuildsTheFolderAndAlwaysCallsBack) {
    // The path already ends with a slash, so file names are appended to it directly.
    const std::string scripts = UtilFile::get_DataPath();
    // Not part of the package: its absence later shows that the folder is emptied before the
    // copies, not merely written over.
    WriteBytes(scripts + "stale.lua", "old");
    PackagedContentBuilder pack(streaming());
    pack.AddScript("main.lua", "print(1)").AddScript("lib/util.lua", "u").AddScript("lib/deep/x.lua", "x").Write();
    // Game time is never negative, so -1 marks a callback that has not come yet.
    float calledAt = -1.0f;
    auto* manager = engine::GameObject::Create("UpdateMgr")->AddComponent<UpdateMgr>();
    manager->init(DelegateVoidVoid([&] { calledAt = engine::Time::time(); }));
    const float started = engine::Time::time();
    ASSERT_TRUE(PumpUntil([&] { return calledAt >= 0.0f; }, 0.02f));
    EXPECT_EQ(LocalFileAt(scripts + "lib/deep/x.lua"), "x");
    EXPECT_EQ(LocalFileAt(scripts + "main.lua"), "print(1)");
    EXPECT_FALSE(std::filesystem::exists(scripts + "stale.lua"));
    // Three frames of copies, then 0.1 s.
    EXPECT_NEAR(calledAt - started, 0.1f + 4 * 0.02f, 0.03f);

    // Bad lines and a missing file are logged and skipped; the callback still comes.
    PackagedContentBuilder bad(streaming());
    bad.ScriptListLine("../outside.lua|x").ScriptListLine("|").ScriptListLine("absent.lua|y").AddScript("ok.lua", "ok").Write();
    // Reset before the second run; with the old time still in place the wait would end at once.
    calledAt = -1.0f;
    manager->init(DelegateVoidVoid([&] { calledAt = engine::Time::time(); }));
    ASSERT_TRUE(PumpUntil([&] { return calledAt >= 0.0f; }, 0.02f));
    EXPECT_EQ(LocalFileAt(scripts + "ok.lua"), "ok");
    // The path that climbs out of the folder and the line without a name are skipped before any
    // copy. absent.lua is a valid name whose file is missing, so it fails at the copy and is
    // logged separately.
    EXPECT_EQ(log.Errors("UpdateMgr: skipped"), 2);
    EXPECT_EQ(log.Errors("copying absent.lua failed"), 1);
}

// The check guards a recursive delete. The path with ".." starts with the data folder and ends in
// the right name, yet leads outside it, so comparing the beginning and the end of the text would
// not be enough.
TEST_F(UpdateHelpersTest, OnlyTheScriptFolderBelowTheDataFolderIsDeleted) {
    const std::string persistent = engine::Application::persistentDataPath();
    EXPECT_TRUE(UpdateMgr::IsDeletableScriptFolder(persistent + "/gamedata/"));
    for (const std::string& folder : {std::string(), persistent, persistent + "/other/", std::string("/gamedata/"),
                                      persistent + "/../gamedata/", std::string("/tmp/gamedata")})
        EXPECT_FALSE(UpdateMgr::IsDeletableScriptFolder(folder)) << folder;
}

}  // namespace
}  // namespace zt::testing
