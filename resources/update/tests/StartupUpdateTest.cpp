/*
 * Plays whole launches of the game's resource update against an HTTP server on the same machine
 * and checks what is left behind: stored versions, the local file list, log lines, dialog text and
 * the requests received. A test first writes the packaged content, then if needed an update site,
 * and hands the announced version to LoadService before the update starts. Run() serves tests that
 * only look at the outcome; BeginUpdate() with PumpUntil() serves those that must step in midway,
 * by releasing a held file or dropping the network. Request, log and Ended() counts add up over
 * repeated launches within one test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/update/FileToCRC32.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/tests/UpdateFixture.h"

namespace zt::testing {
namespace {

// Button paths handed to Click(). The two-button layout serves choices: Left skips an optional
// upgrade and Right continues after a failure. The single button belongs to the forced upgrade,
// which leaves no choice.
constexpr const char* Left = "DoubleButtons/LeftButton";
constexpr const char* Right = "DoubleButtons/RightButton";
constexpr const char* Single = "SingleButtons/SingleButton";

class StartupUpdateTest : public UpdateFixture {
protected:
    // Returned by value and not yet written, so a test can still add entries, such as a listed but
    // missing file, before it calls Write().
    PackagedContentBuilder Pack() const {
        PackagedContentBuilder pack(streaming());
        pack.AddBundle("ui/a.bundle", "packaged A").AddBundle("ui/b.bundle", "packaged B").ConfigFiles("objects", "sheets");
        return pack;
    }
};

TEST_F(StartupUpdateTest, FirstLaunchInstallsAndTheSecondFindsEverythingCurrent) {
    PackagedContentBuilder pack = Pack();
    pack.Write();
    // The announced version equals the packaged one, so the pass has nothing to fetch and not even
    // the file list is requested; the zero request counts below rest on this.
    LoadService(pack, Control(PackedResVersion));

    ASSERT_TRUE(Run());
    EXPECT_EQ(Ended(), 1);
    EXPECT_EQ(StoredAppVersion(), 10000);
    EXPECT_EQ(StoredResVersion(), PackedResVersion);
    auto list = LocalList();
    ASSERT_EQ(list->bundleList.size(), 2u);
    EXPECT_TRUE(list->GetBundleInfo("ui/a.bundle")->isStream);
    EXPECT_EQ(list->GetBundleInfo("ui/b.bundle")->size, 10);
    for (const char* name : HotfixManager::ConfigFiles) EXPECT_TRUE(std::filesystem::exists(HotfixManager::GetConfigPath(name)));
    EXPECT_EQ(server.RequestCount(), 0u);

    // Second launch: a new controller, versions read again from the store.
    engine::Object::DestroyImmediate(UpdateController::get_instance()->gameObject());
    ClientVersion::ResetStatics();
    ASSERT_TRUE(Run());
    // Two because the count outlives the destroyed controller. The install line staying at one is
    // what shows that the second launch recognised the earlier installation.
    EXPECT_EQ(Ended(), 2);
    EXPECT_EQ(log.Count(engine::LogType::Log, "installing the packaged content"), 1);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StartupUpdateTest, MissingPackagedFileMakesAMiniClientThatDownloadsIt) {
    PackagedContentBuilder pack = Pack();
    // The package lists this file with 5 bytes but does not contain it. The size matches "new C",
    // which the site serves under the same name.
    pack.ListMissing("ui/c.bundle", 5).Write();
    UpdateSiteBuilder site(siteRoot(), PackedResVersion);
    site.AddFile("ui/a.bundle", "packaged A").AddFile("ui/c.bundle", "new C").Write();
    // Announcing the packaged version shows that the missing file alone causes the download: there
    // is no newer version to fetch, yet the list is still requested.
    LoadService(pack, Control(PackedResVersion));

    ASSERT_TRUE(Run());
    EXPECT_EQ(log.Count(engine::LogType::Log, "mini client installed"), 1);
    EXPECT_EQ(Ended(), 1);
    EXPECT_EQ(LocalFile("ui/c.bundle"), "new C");
    // The packaged copy of A is current: only the missing file came.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[0].path, site.ListPath());
    EXPECT_EQ(server.Requests()[1].path, site.PathOf("ui/c.bundle"));
    EXPECT_EQ(StoredResVersion(), PackedResVersion);
}

// Expected saves with 120 downloads on top of 2 packaged entries: after 50 files (52 entries),
// after 100 (102), and once more at the end for the remaining 20 (122).
TEST_F(StartupUpdateTest, ResourceUpdateDownloadsFourAtATimeAndSavesTheListEveryFifty) {
    PackagedContentBuilder pack = Pack();
    pack.Write();
    const int announced = PackedResVersion + 1;
    UpdateSiteBuilder site(siteRoot(), announced);
    for (int i = 0; i < 120; ++i) site.AddFile("data/file" + std::to_string(i) + ".bundle", "bytes of " + std::to_string(i));
    site.Write();
    // The files are held at the server until the client has asked for all it
    // will at once: on a busy core each small file would be served and closed
    // before the next link is read.
    const std::string files = site.PathOf("data/");
    // The path of "data/" is a common prefix, so one call holds all 120 files while the file list
    // itself is still served.
    server.Hold(files, 60.0);
    LoadService(pack, Control(announced));

    UpdateController::get_instance()->BeginUpdate();
    // Frames of no game time: the held files do not run out the client's patience.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 5; }, 0.0f));  // the list and four files
    // Any file asked for beside those has reached the server by now.
    AwaitOtherThreadsAtRest(FrameHold::HoldGuard);
    // Exactly five: the list plus four held files. A fifth parallel download would make it six.
    EXPECT_EQ(server.RequestCount(), 5u);
    server.Release(files);
    // A failure dialog also ends the wait, so a broken pass is reported by the next assertion
    // instead of using up the whole wait.
    ASSERT_TRUE(PumpUntil([&] { return Ended() == 1 || DialogShown(); }));
    ASSERT_EQ(Ended(), 1);
    ASSERT_EQ(server.RequestCount(), 121u);
    EXPECT_EQ(server.Requests()[0].path, site.ListPath());
    // Four held at once; one more may show while a served link is still closing.
    EXPECT_GE(server.MaxInFlight(), 4);
    EXPECT_EQ(log.Count(engine::LogType::Log, "file list saved with 52 entries"), 1);   // 2 packaged + 50
    EXPECT_EQ(log.Count(engine::LogType::Log, "file list saved with 102 entries"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "file list saved with 122 entries"), 1);
    // The shorter text matches all three messages above, so a count of three rules out further
    // saves with other entry counts.
    EXPECT_EQ(log.Count(engine::LogType::Log, "file list saved"), 3);
    EXPECT_EQ(LocalFile("data/file119.bundle"), "bytes of 119");
    EXPECT_EQ(LocalList()->bundleList.size(), 122u);
    EXPECT_EQ(StoredResVersion(), announced);
}

TEST_F(StartupUpdateTest, MobileDataAsksForConsentOnlyAboveTheLimit) {
    struct Case {
        std::vector<int32_t> sizes;
        // The consent dialog's text (whole MiB), or none when the pass goes ahead.
        const char* consent;
    };
    // The limit itself still passes without asking: 5120000 bytes go ahead, one more byte asks.
    // The size shown is rounded down, as 5120001 / 1048576 is about 4.88 and appears as 4.
    const Case cases[] = {
        {{5120001}, "text14 4"},
        {{5120000}, nullptr},
        // 4 GiB and 1000 bytes: summed in 32 bits this is 1000 and nothing is asked.
        {{2147483647, 2147483647, 1002}, "text14 4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes.size() > 1 ? "above 4 GiB" : std::to_string(c.sizes[0]));
        // Each case must look like a first launch. The case before ended with its dialog open, and
        // its files, controller, cached versions and stored preferences would otherwise carry over
        // into this one.
        ui->updateDialog->gameObject()->SetActive(false);
        std::filesystem::remove_all(ResourcePath::persistentBundlePath());
        engine::Object::DestroyImmediate(UpdateController::get_instance()->gameObject());
        ClientVersion::ResetStatics();
        engine::PlayerPrefs::DeleteAll();
        PackagedContentBuilder pack = Pack();
        pack.Write();
        UpdateSiteBuilder site(siteRoot(), PackedResVersion + 1);
        // Only listed, never placed on the site, so large sizes need no real data. Once a download
        // is attempted, it fails.
        for (size_t i = 0; i < c.sizes.size(); ++i) site.ListOnly("big" + std::to_string(i) + ".bundle", 1, c.sizes[i]);
        site.Write();
        LoadService(pack, Control(PackedResVersion + 1));
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        // The server goes on counting across the cases, so each one measures from its own starting
        // point.
        const size_t before = server.RequestCount();

        ASSERT_TRUE(Run());
        ASSERT_TRUE(DialogShown());
        if (c.consent) {
            EXPECT_EQ(DialogText(), c.consent);
            EXPECT_EQ(server.RequestCount(), before + 1);  // the list only
        } else {
            EXPECT_EQ(DialogText(), "text15");  // no consent asked: the (missing) file failed
            EXPECT_EQ(server.RequestCount(), before + 1 + c.sizes.size());
        }
    }
}

// One way for an update to fail. `what` also becomes part of the test name, so it must stay unique
// after its punctuation and spaces turn into underscores. `arrange` has to call Write() on the
// site itself, because the test body does not.
struct FailureCase {
    const char* what;
    int32_t code;
    std::function<void(UpdateSiteBuilder&, LoopbackHttpServer&, std::filesystem::path)> arrange;
    float frameSeconds = FrameStepper::DefaultFrame;
    // Long frames begin once this file was asked for: sooner, they would run
    // out the file list's own time-out while the list is still on its way.
    const char* longFramesAfter = nullptr;
};

class UpdateFailureTest : public StartupUpdateTest, public ::testing::WithParamInterface<FailureCase> {};

// The packaged version is installed first and the failed update must not raise it. The pass counts
// as ended only once the player continues from the dialog, hence zero before the click and one
// after it.
TEST_P(UpdateFailureTest, EndsInTheFailedDialogAndContinueKeepsTheOldVersion) {
    const FailureCase& c = GetParam();
    PackagedContentBuilder pack = Pack();
    pack.Write();
    UpdateSiteBuilder site(siteRoot(), PackedResVersion + 1);
    site.AddFile("ui/a.bundle", "new A");
    // Runs before the update begins, so that holds and cut transfers are in place for the first
    // request. "ui/a.bundle" is already on the site by then, which some cases rely on.
    c.arrange(site, server, siteRoot());
    LoadService(pack, Control(PackedResVersion + 1));

    UpdateController::get_instance()->BeginUpdate();
    if (c.longFramesAfter) {
        const std::string asked = site.PathOf(c.longFramesAfter);
        // Pumps with ordinary frames until the named file has been requested; the case's own frame
        // length applies only from the next wait on.
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto& request : server.Requests())
                if (request.path == asked) return true;
            return false;
        }));
    }
    ASSERT_TRUE(PumpUntil([&] { return DialogShown(); }, c.frameSeconds));
    EXPECT_EQ(log.Count(engine::LogType::Log, "code " + std::to_string(c.code)), 1);
    EXPECT_EQ(DialogText(), "text" + std::to_string(UpdateUIController::FailedTextId(c.code)));
    EXPECT_EQ(Ended(), 0);
    Click(Right);
    EXPECT_EQ(Ended(), 1);
    EXPECT_EQ(StoredResVersion(), PackedResVersion);
}

// The list is never released, so the case can end only through the client's own time-out, counted
// in game time.
void Held(UpdateSiteBuilder& site, LoopbackHttpServer& server, std::filesystem::path) {
    site.Write();
    server.Hold(site.ListPath());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, UpdateFailureTest,
    ::testing::Values(
        FailureCase{"list held for 10 s of game time", UpdateController::ServerListTimedOut, Held},
        FailureCase{"list not a bundle", UpdateController::ServerListNotABundle,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path) {
                        site.ListBundleBytes("plain text").Write();
                    }},
        FailureCase{"bundle without the list", UpdateController::ServerListUnreadable,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path) {
                        // A well-formed bundle with the wrong content gives the same code as bad
                        // JSON below; the separate "not a bundle" code is for bytes that cannot be
                        // opened as a bundle at all.
                        site.ListBundleBytes(FileListBundle("filelist", "other", "{}")).Write();
                    }},
        FailureCase{"list is bad JSON", UpdateController::ServerListUnreadable,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path) {
                        site.ListText("{\"bundleList\": [").Write();
                    }},
        FailureCase{"a file is 404", UpdateController::FilesFailed,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path) {
                        site.ListOnly("ui/gone.bundle", 7, 3).Write();
                    }},
        FailureCase{"a body shorter than listed", UpdateController::FilesFailed,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path root) {
                        site.ListOnly("ui/short.bundle", 7, 10).Write();
                        // Places 5 bytes where the list promises 10. The transfer itself completes
                        // normally, so the failure has to come from comparing the file with its
                        // entry.
                        WriteBytes(root.string() + site.PathOf("ui/short.bundle"), "12345");
                    }},
        FailureCase{"a body cut short",  UpdateController::FilesFailed,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer& server, std::filesystem::path) {
                        site.Write();
                        // The reverse of the case above: the entry describes the file correctly
                        // and only the transfer breaks off.
                        server.CutShort(site.PathOf("ui/a.bundle"), 2);
                    }},
        FailureCase{"a name that leaves the folder", UpdateController::FilesFailed,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer&, std::filesystem::path) {
                        site.ListOnly("../escape.bundle", 7, 3).Write();
                    }},
        FailureCase{"a transfer without progress for 30 s", UpdateController::FilesFailed,
                    [](UpdateSiteBuilder& site, LoopbackHttpServer& server, std::filesystem::path) {
                        site.Write();
                        server.Hold(site.PathOf("ui/a.bundle"));
                    },
                    1.0f, "ui/a.bundle"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores: "a file is 404" becomes
        // "a_file_is_404". The cast matters because isalnum is undefined for negative char values.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(StartupUpdateTest, NetworkLossEndsThePassButKeepsTheFinishedFiles) {
    PackagedContentBuilder pack = Pack();
    pack.Write();
    UpdateSiteBuilder site(siteRoot(), PackedResVersion + 1);
    site.AddFile("ui/a.bundle", "new A").AddFile("ui/held.bundle", "held").ListOnly("ui/gone.bundle", 7, 3).Write();
    server.Hold(site.PathOf("ui/held.bundle"));
    server.Hold(site.PathOf("ui/gone.bundle"));
    LoadService(pack, Control(PackedResVersion + 1));

    UpdateController::get_instance()->BeginUpdate();
    ASSERT_TRUE(PumpUntil([&] { return LocalFile("ui/a.bundle") == "new A"; }));
    // The network must be gone before the 404 is released. The failure then meets a lost
    // connection and ends the pass at once, although "ui/held.bundle" is still in flight.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    server.Release(site.PathOf("ui/gone.bundle"));
    ASSERT_TRUE(PumpUntil([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), "text15");
    // Saved before the early end: the finished file need not come again.
    EXPECT_EQ(LocalList()->GetBundleInfo("ui/a.bundle")->crc, FileToCRC32::Compute("new A", 5));
    // The unfinished file must have no entry, or a later launch would take it for present.
    EXPECT_EQ(LocalList()->GetBundleInfo("ui/held.bundle"), nullptr);
    server.Release(site.PathOf("ui/held.bundle"));
}

TEST_F(StartupUpdateTest, NetworkGoneAtTheEndOfAPassWithFailures) {
    PackagedContentBuilder pack = Pack();
    pack.Write();
    UpdateSiteBuilder site(siteRoot(), PackedResVersion + 1);
    site.ListOnly("ui/gone.bundle", 7, 3).AddFile("ui/held.bundle", "held").Write();
    server.Hold(site.PathOf("ui/held.bundle"));
    LoadService(pack, Control(PackedResVersion + 1));

    UpdateController::get_instance()->BeginUpdate();
    // Here the failure is recorded while the network is still up, so the pass carries on with the
    // held file. The loss is noticed only when the last file is done, which gives text16 instead
    // of the text15 of an early end.
    ASSERT_TRUE(PumpUntil([&] { return log.Warnings("ui/gone.bundle was not updated") == 1; }));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    server.Release(site.PathOf("ui/held.bundle"));
    ASSERT_TRUE(PumpUntil([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), "text16");
    EXPECT_EQ(log.Count(engine::LogType::Log, "code -22513"), 1);
}

TEST_F(StartupUpdateTest, UpgradeControl) {
    PackagedContentBuilder pack = Pack();
    pack.Write();
    UpdateSiteBuilder::Control optional = Control(PackedResVersion);
    // One above the installed 10000, shown to the player as 1.0.1. The upgrade stays optional
    // because the control's default is left alone.
    optional.clientTop = 10001;
    optional.upgradeAddr = "https://store.example/app";
    optional.upgradeSize = 300;
    LoadService(pack, optional);

    ASSERT_TRUE(Run());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "text5 1.0.1\ntext6 300");
    EXPECT_EQ(ui->updateDialog->leftButtonLabel->text(), "text4");
    EXPECT_EQ(ui->updateDialog->rightButtonLabel->text(), "text2");
    Click(Left);  // skip
    ASSERT_TRUE(PumpUntil([&] { return Ended() == 1; }));
    EXPECT_TRUE(engine::Application::openedURLs().empty());
}

TEST_F(StartupUpdateTest, ForcedUpgradeOpensTheAddressAfterCopyingWhenAsked) {
    for (const char* copyRes : {"0", "1"}) {
        SCOPED_TRACE(copyRes);
        std::filesystem::remove_all(ResourcePath::persistentBundlePath());
        engine::Object::DestroyImmediate(UpdateController::get_instance()->gameObject());
        ClientVersion::ResetStatics();
        engine::PlayerPrefs::DeleteAll();
        PackagedContentBuilder pack = Pack();
        pack.Write();
        UpdateSiteBuilder::Control forced = Control(PackedResVersion);
        forced.clientTop = 20000;
        forced.optional = false;
        // The suffix gives each round its own address. Opened addresses pile up over the loop, so
        // the wait below could otherwise be met by the one from the round before.
        forced.upgradeAddr = "https://store.example/app" + std::string(copyRes);
        forced.copyRes = copyRes;
        LoadService(pack, forced);

        ASSERT_TRUE(Run());
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(ui->updateDialog->singleButtonLabel->text(), "text2");
        Click(Single);
        ASSERT_TRUE(PumpUntil([&] { return !engine::Application::openedURLs().empty() &&
                                           engine::Application::openedURLs().back() == forced.upgradeAddr; }));
        // Can be checked without further waiting, since the address is opened only after the copy.
        // With "1" the packaged file now lies in the local folder and its entry no longer points
        // to the package; with "0" nothing was copied.
        EXPECT_EQ(LocalFile("ui/a.bundle"), copyRes == std::string("1") ? "packaged A" : "<missing>");
        if (copyRes == std::string("1")) { EXPECT_FALSE(LocalList()->GetBundleInfo("ui/a.bundle")->isStream); }
        // A forced upgrade never lets the launch go on, even after the address was opened.
        EXPECT_EQ(Ended(), 0);
    }
}

}  // namespace
}  // namespace zt::testing
