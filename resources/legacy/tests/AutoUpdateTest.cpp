/*
 * Runs the legacy update against a local HTTP server that serves a site built in a temporary
 * folder, and checks what was requested, what ended up on disk and what was reported. A test
 * writes the site and, where needed, an earlier manifest or files into the download and packaged
 * folders, then calls Run, which blocks until the update is over, the saves are finished and the
 * requests have settled. Only after that can the request list and the folders be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "resources/legacy/AutoUpdate.h"
#include "resources/loading/WWWPathManager.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UpdateSiteBuilder.h"

namespace zt::legacy {
namespace {

namespace fs = std::filesystem;
using LegacyFile = testing::UpdateSiteBuilder::LegacyFile;

// One call of the progress callback, with the frame it came in so that the tests can check the
// pacing.
struct Progress {
    int frame;
    int32_t done, total;
    int64_t bytesDone, bytesTotal;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Serves the site folder under the data root and collects the update's callbacks. The counters and
// lists add up over repeated runs in one test, so a test that calls Run again must reset overs
// first.
class AutoUpdateTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        server.ServeFiles((dataRoot.path() / "site").string());
        WWWPathManager::GetInstance();
    }
    fs::path Downloads() const { return fs::path(WWWPathManager::GetDownLoadDiretory()); }
    fs::path Streaming() const { return fs::path(WWWPathManager::GetStreamDirectoryName()); }

    // Runs the update to its end, the loopback transfers on a held clock.
    void Run(float frameSeconds = 0.0f) {
        ResLoader_Micro::GetInstance()->StartThread();
        update = AutoUpdate::GetInstance();
        update->CheckClientVersion(
            server.Url("/legacy/"), [this](float) { checkFrames.push_back(engine::Time::frameCount()); },
            [this](int32_t done, int32_t total, int64_t bytesDone, int64_t bytesTotal, int64_t) {
                progress.push_back({engine::Time::frameCount(), done, total, bytesDone, bytesTotal});
            },
            [this] { ++overs; });
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return overs > 0; }, testing::LoopbackWait, frameSeconds));
        ASSERT_TRUE(testing::WaitFor([] { return ResLoader_Micro::GetInstance()->get_saveFileOver(); }));
        // Every download the update started has had its answer: the file requests are all counted.
        ASSERT_TRUE(testing::SettleDownloads(frames));
    }
    // Paths requested from the server, in the server's order, without the check record and the
    // manifest, which leaves the content files.
    std::vector<std::string> FileRequests() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
            if (request.path != std::string("/legacy/") + AutoUpdate::CheckName &&
                request.path != std::string("/legacy/") + AutoUpdate::ManifestName)
                paths.push_back(request.path);
        return paths;
    }

    testing::LoopbackHttpServer server;
    testing::FrameStepper frames;
    testing::UpdateSiteBuilder site{dataRoot.path() / "site", 1};
    AutoUpdate* update = nullptr;
    std::vector<int> checkFrames;
    std::vector<Progress> progress;
    int overs = 0;
};

TEST_F(AutoUpdateTest, EqualCheckRecordDownloadsNothing) {
    site.AddLegacyFile({"a/one.txt", "one"});
    site.WriteLegacy("legacy", 3);
    // Same bytes as the site's manifest, so the update sees no difference. The listed file itself
    // is absent from the folder, yet nothing is fetched.
    testing::WriteBytes(Downloads() / AutoUpdate::ManifestName, site.LegacyManifest());
    Run();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(update->get_failed());
    EXPECT_FALSE(update->get_needUpdate());
    EXPECT_TRUE(FileRequests().empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(update->get_localManifest().has_value());
}

// No manifest in the download folder: the packaged one is read in its place.
TEST_F(AutoUpdateTest, EqualPackagedManifestDownloadsNothing) {
    site.AddLegacyFile({"a/one.txt", "one"});
    site.WriteLegacy("legacy", 3);
    testing::WriteBytes(Streaming() / AutoUpdate::ManifestName, site.LegacyManifest());
    testing::WriteBytes(Streaming() / "a/one.txt", "one");
    Run();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(update->get_failed());
    EXPECT_TRUE(FileRequests().empty());
    EXPECT_TRUE(update->get_packManifest().has_value());
}

TEST_F(AutoUpdateTest, FortyFiveFilesComeInListOrderCheckedInGroups) {
    std::vector<std::string> expected;
    for (int i = 0; i < 45; ++i) {
        const std::string path = "files/f" + std::to_string(i) + ".txt";
        site.AddLegacyFile({path, "content " + std::to_string(i)});
        expected.push_back("/legacy/" + path);
    }
    site.WriteLegacy("legacy", 7);
    Run();
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(update->get_failed());
    EXPECT_EQ(FileRequests(), expected);
    EXPECT_EQ(ReadFile(Downloads() / "files/f44.txt"), "content 44");
    EXPECT_EQ(ReadFile(Downloads() / AutoUpdate::ManifestName), site.LegacyManifest());

    // Twenty checks run without a pause, the twenty-first is waited for.
    ASSERT_EQ(checkFrames.size(), 45u);
    // Collapses the frame numbers into runs of equal frames: a check in the same frame as the one
    // before extends the run, and a new frame starts one. The 45 checks give 21 + 21 + 3.
    std::vector<int> groups;
    for (size_t i = 0; i < checkFrames.size(); ++i)
        if (i == 0 || checkFrames[i] != checkFrames[i - 1]) groups.push_back(1);
        else ++groups.back();
    EXPECT_EQ(groups, (std::vector<int>{21, 21, 3}));

    // One report a frame, the last 45 of 45, and none after it.
    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_EQ(progress[i].frame, progress[i - 1].frame + 1);
    EXPECT_EQ(progress.back().done, 45);
    EXPECT_EQ(progress.back().total, 45);
    EXPECT_EQ(progress.back().bytesDone, progress.back().bytesTotal);
    for (size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i].done, 45);
    EXPECT_EQ(AutoUpdate::bytesMD5Value(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// Each case breaks one thing and expects the same end: one final callback, the failed and over
// flags set, and no manifest saved.
TEST_F(AutoUpdateTest, FailuresEndTheUpdateAndCallBack) {
    struct Case {
        const char* name;
        bool badCheckMd5;
        bool badFile;
        bool noSite;
        bool badPath = false;
    };
    for (const Case& c : {Case{"manifest md5 differs from the check record", true, false, false},
                          Case{"a file differs from its md5 and size", false, true, false},
                          Case{"no check record", false, false, true},
                          Case{"a path that leads out of the folder", false, false, false, true}}) {
        SCOPED_TRACE(c.name);
        testing::TempDataRoot root;
        testing::UpdateSiteBuilder legacySite(root.path() / "site", 1);
        // The fixture's server is pointed at this case's own site, so no file from an earlier case
        // can be served.
        server.ServeFiles((root.path() / "site").string());
        WWWPathManager::GetInstance()->Awake();
        legacySite.AddLegacyFile({"good.txt", "good"});
        // The third argument is what the manifest describes: in the bad file case the server sends
        // "tampered" while the manifest lists the MD5 and size of "bad".
        legacySite.AddLegacyFile({"bad.txt", c.badFile ? "tampered" : "bad", std::string("bad")});
        if (c.badPath) legacySite.AddLegacyFile({"../evil.txt", "evil"});
        if (!c.noSite)
            legacySite.WriteLegacy("legacy", 2, c.badCheckMd5 ? std::optional<std::string>("0123") : std::nullopt);
        // A missing check record is tried again after 1, 2 and 4 s of real time.
        Run(c.noSite ? 0.5f : 0.0f);
        EXPECT_EQ(overs, 1);
        EXPECT_TRUE(update->get_failed());
        EXPECT_TRUE(update->get_over());
        // True only in the bad path case, where bad.txt is intact and listed before the path that
        // leads out. In the others it must not be there.
        EXPECT_EQ(fs::exists(Downloads() / "bad.txt"), c.badPath);
        EXPECT_FALSE(fs::exists((Downloads() / "../evil.txt").lexically_normal()));
        // Kept as it was, so the next check fetches again.
        EXPECT_FALSE(fs::exists(Downloads() / AutoUpdate::ManifestName));
        if (c.badFile) {
            // Listed ahead of the bad file, so it had already been saved when the update failed.
            EXPECT_EQ(ReadFile(Downloads() / "good.txt"), "good");
        }
        // Both singletons are destroyed so the next case starts with new ones, and the final
        // callback count is reset because Run waits for it to rise above zero.
        engine::Object::DestroyImmediate(update->gameObject());
        engine::Object::DestroyImmediate(ResLoader_Micro::GetInstance()->gameObject());
        frames.Step(0.0f);
        overs = 0;
    }
}

// Compares an old manifest with a new one, with one file for each outcome: changed, dropped,
// protected, unchanged, packaged, missing on disk, new, and not listed at all.
TEST_F(AutoUpdateTest, OnlyFilesTheOldManifestListedAreDeleted) {
    const std::vector<LegacyFile> old = {{"changed.txt", "v1"}, {"dropped.txt", "old"}, {"kept/forever.txt", "k"},
                                         {"same.txt", "same"}, {"packaged.txt", "pack"}};
    for (const LegacyFile& file : old)
        if (file.fullPath != "packaged.txt") testing::WriteBytes(Downloads() / file.fullPath, file.bytes);
    testing::WriteBytes(Streaming() / "packaged.txt", "pack");
    testing::WriteBytes(Downloads() / AutoUpdate::ManifestName, testing::UpdateSiteBuilder::LegacyManifest(old));
    testing::WriteBytes(Downloads() / "mine.txt", "not the site's");
    // Listed by the old manifest with the new one's MD5, but in neither folder.
    std::vector<LegacyFile> withMissing = old;
    withMissing.push_back({"missing.txt", "m"});
    // Replaces the manifest written above with one that also lists missing.txt.
    testing::WriteBytes(Downloads() / AutoUpdate::ManifestName, testing::UpdateSiteBuilder::LegacyManifest(withMissing));
    // Left out of the new site like dropped.txt, but this entry protects it from the cleanup.
    StaticFunc::SetUnDeleteFile("kept/forever.txt");

    site.AddLegacyFile({"changed.txt", "v2"})
        .AddLegacyFile({"same.txt", "same"})
        .AddLegacyFile({"packaged.txt", "pack"})
        .AddLegacyFile({"missing.txt", "m"})
        .AddLegacyFile({"new.txt", "fresh"});
    site.WriteLegacy("legacy", 9);
    Run();
    EXPECT_FALSE(update->get_failed());
    // Fetched are the file with a new MD5, the listed one absent from disk and the one the old
    // manifest lacks; same.txt and packaged.txt match and exist, so they are not requested.
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"/legacy/changed.txt", "/legacy/missing.txt", "/legacy/new.txt"}));
    EXPECT_EQ(ReadFile(Downloads() / "changed.txt"), "v2");
    EXPECT_EQ(ReadFile(Downloads() / "missing.txt"), "m");
    EXPECT_FALSE(fs::exists(Downloads() / "dropped.txt"));
    EXPECT_TRUE(fs::exists(Downloads() / "kept/forever.txt"));
    EXPECT_TRUE(fs::exists(Downloads() / "mine.txt"));
    // Only dropped.txt counts: kept/forever.txt is protected and mine.txt was never listed.
    EXPECT_EQ(update->get_deletedFiles(), 1);
    // The unchanged packaged copy is loaded from the packaged folder.
    auto path = WWWPathManager::GetInstance()->GetWWWLoadPath("packaged.txt");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(fs::path(*path).lexically_normal(), (Streaming() / "packaged.txt").lexically_normal());
}

// The 32770 files lie just past 32767, the largest signed 16-bit value, so a counter that narrow
// could not hold the final count.
TEST_F(AutoUpdateTest, CleanUpCountsPastSixteenBits) {
    // More files than a 16-bit counter reaches, all listed by the old manifest only.
    std::vector<LegacyFile> old;
    fs::create_directories(Downloads() / "old");
    for (int i = 0; i < 32770; ++i) {
        old.push_back({"old/" + std::to_string(i), ""});
        std::ofstream(Downloads() / "old" / std::to_string(i), std::ios::binary).flush();
    }
    testing::WriteBytes(Downloads() / AutoUpdate::ManifestName, testing::UpdateSiteBuilder::LegacyManifest(old));
    site.AddLegacyFile({"new.txt", "fresh"});
    site.WriteLegacy("legacy", 4);
    Run();
    EXPECT_FALSE(update->get_failed());
    EXPECT_EQ(update->get_deletedFiles(), 32770);
    EXPECT_FALSE(fs::exists(Downloads() / "old/32769"));
}

}  // namespace
}  // namespace zt::legacy
