/*
 * Runs the cached bundle loader against real files, a loopback HTTP server and hand-stepped
 * frames, to pin down how loads are shared, counted, queued, removed and delivered. A typical test
 * writes its input below a temporary data root, passes the loader a callback that records what
 * arrives, and steps frames until a condition holds. Cache hits and blocking calls are checked
 * before a further step, which proves that they answer inside the call. The tests of the save
 * thread wait on a background thread instead, so they poll its state and the files it leaves
 * rather than stepping frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/legacy/ResLoader_Micro.h"
#include "resources/loading/WWWPathManager.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/TempDataRoot.h"

namespace zt::legacy {
namespace {

namespace fs = std::filesystem;

// One call of a load callback. The asset may be null, as it is for a blocking load with an empty
// name; param is the number given to Record, not the value the loader hands back.
struct Delivery {
    std::shared_ptr<engine::Object> asset;
    int param = 0;
};

// Reads in binary so that zero bytes and line ends survive. A file that cannot be opened gives an
// empty string, which lets a polling condition call this before the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ResLoaderMicroTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        WWWPathManager::GetInstance();
        loader = ResLoader_Micro::GetInstance();
    }

    // A bundle file whose main asset is a text; returns its path (the load name).
    std::string WriteBundle(const std::string& name, const std::string& text = "main") {
        // The cache is keyed by this full path, while the bundle itself carries the bare name.
        // That is why FindRequest takes the path but FindLoaded takes "shared".
        const fs::path path = dataRoot.path() / (name + ".bundle");
        testing::AssetBundleBuilder(name).AddText("assets/" + name + "/main.txt", text).AddText(
            "assets/" + name + "/second.txt", "second").Write(path.string());
        return path.string();
    }
    // The number is captured by value and entries are appended in call order, so an index into
    // delivered also tells which load answered first. The callback writes into the fixture, which
    // must outlive it.
    EndLoad Record(int param = 0) {
        return EndLoad([this, param](std::shared_ptr<engine::Object> asset, runtime::Box) {
            delivered.push_back({std::move(asset), param});
        });
    }
    // The last argument is a step length of zero, so waiting for I/O uses up none of a retry
    // delay. Tests that need time to pass step it explicitly.
    bool Await(const std::function<bool()>& condition) {
        return testing::PumpUntil(frames, condition, testing::LoopbackWait, 0.0f);
    }
    // The marker keeps a missing or non-text asset apart from a text asset whose content is empty.
    std::string Text(const std::shared_ptr<engine::Object>& asset) {
        auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
        return text ? text->text() : std::string("<none>");
    }

    testing::FrameStepper frames;
    ResLoader_Micro* loader = nullptr;
    std::vector<Delivery> delivered;
};

// The holder count runs 2 after the first two loads, 3 after the hit, 1 after two removals and 0
// after the third. The fourth load brings it back to 1, and the last removal to 0 again, this time
// with no one to rescue the entry.
TEST_F(ResLoaderMicroTest, CacheSharesOneLoadAndCountsItsHolders) {
    const std::string name = WriteBundle("shared");
    // The two flags are the serial queue and keepBundle, both off here: the load need not take its
    // turn, and the cache holds the main asset rather than the bundle.
    loader->BeginLoad(name, Record(1), 1, false, false);
    loader->BeginLoad(name, Record(2), 2, false, false);
    // The entry exists as soon as BeginLoad returns, so the second call can join it. Search
    // answers with an asset only, hence null until the load has finished.
    ASSERT_NE(loader->FindRequest(name), nullptr);
    EXPECT_EQ(loader->Search(name), nullptr);  // still loading
    ASSERT_TRUE(Await([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0].param, 1);
    EXPECT_EQ(delivered[1].param, 2);
    // Equal pointers: both holders got the same object, not two copies read from one file.
    EXPECT_EQ(delivered[0].asset, delivered[1].asset);
    EXPECT_EQ(Text(delivered[0].asset), "main");
    EXPECT_EQ(loader->FindRequest(name)->refCount, 2);
    // Without keepBundle the bundle is left at once, keeping its main asset.
    EXPECT_EQ(engine::AssetBundle::FindLoaded("shared"), nullptr);

    // A hit calls back at once.
    loader->BeginLoad(name, Record(3), 3, false, false);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(loader->FindRequest(name)->refCount, 3);

    EXPECT_TRUE(loader->RemoveCache(name, false, false));
    EXPECT_TRUE(loader->RemoveCache(name, false, false));
    EXPECT_EQ(loader->get_removingCount(), 0u);
    EXPECT_NE(loader->Search(name), nullptr);
    // At zero the removal waits for the frame's late update; a new holder first cancels it.
    EXPECT_TRUE(loader->RemoveCache(name, false, false));
    EXPECT_EQ(loader->get_removingCount(), 1u);
    // Raises the count from 0 to 1 while the removal is still queued. The step then empties the
    // removal queue but leaves the asset in the cache.
    loader->BeginLoad(name, Record(4), 4, false, false);
    frames.Step();
    EXPECT_EQ(loader->get_removingCount(), 0u);
    EXPECT_NE(loader->Search(name), nullptr);
    EXPECT_TRUE(loader->RemoveCache(name, false, false));
    frames.Step();
    EXPECT_EQ(loader->FindRequest(name), nullptr);
    // With the entry gone a further removal reports false; there is no count left to lower.
    EXPECT_FALSE(loader->RemoveCache(name, false, false));
}

TEST_F(ResLoaderMicroTest, ForcedRemovalWaitsForTheAssetUnlessImmediate) {
    const std::string name = WriteBundle("forced");
    loader->BeginLoad(name, Record(), {}, false, true);
    // Force alone is refused while the asset is still loading, and the entry stays. Adding the
    // immediate flag, the second argument, drops the entry even in the middle of its load.
    EXPECT_FALSE(loader->RemoveCache(name, false, true));
    EXPECT_NE(loader->FindRequest(name), nullptr);
    EXPECT_TRUE(loader->RemoveCache(name, true, true));
    EXPECT_EQ(loader->FindRequest(name), nullptr);

    const std::string kept = WriteBundle("kept");
    loader->BeginLoad(kept, Record(), {}, false, true);
    ASSERT_TRUE(Await([&] { return loader->Search(kept) != nullptr; }));
    auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(loader->Search(kept));
    ASSERT_NE(bundle, nullptr);  // with keepBundle the cached asset is the bundle
    EXPECT_TRUE(bundle->isLoaded());
    // Forced and loaded: gone at once, whatever its count, and the bundle left with its objects.
    EXPECT_TRUE(loader->RemoveCache(kept, false, true));
    EXPECT_EQ(loader->FindRequest(kept), nullptr);
    // The pointer held by the test keeps the bundle object alive after its cache entry is gone, so
    // its unloaded state can still be read.
    EXPECT_FALSE(bundle->isLoaded());
}

TEST_F(ResLoaderMicroTest, SerialLoadsRunOneAtATimeAlsoAfterAFailure) {
    // This path is never written, which makes the first serial load fail.
    const std::string missing = (dataRoot.path() / "missing.bundle").string();
    const std::string second = WriteBundle("second");
    loader->BeginLoad(missing, Record(1), {}, true, false);
    loader->BeginLoad(second, Record(2), {}, true, false);
    // Serial loads are merely queued by BeginLoad. Neither has started before the first frame, so
    // both still count as pending.
    EXPECT_EQ(loader->get_pendingCount(), 2u);
    frames.Step();  // the late update starts the first
    EXPECT_TRUE(loader->get_serialBusy());
    EXPECT_EQ(loader->get_pendingCount(), 1u);
    // Both conditions are needed: the pending count is already 0 while the last load runs, and the
    // busy flag alone does not show whether another load is still waiting its turn.
    ASSERT_TRUE(Await([&] { return !loader->get_serialBusy() && loader->get_pendingCount() == 0; }));
    // The failed load called nobody and left no entry.
    EXPECT_EQ(loader->FindRequest(missing), nullptr);
    ASSERT_TRUE(Await([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0].param, 2);
}

TEST_F(ResLoaderMicroTest, EmptyNamesAndBlockingLoads) {
    // The two entry points treat an empty name differently: BeginLoad drops the request without a
    // call, while LoadSyn calls back once with a null asset.
    loader->BeginLoad("", Record(1), {}, false, false);
    frames.Step();
    EXPECT_TRUE(delivered.empty());
    loader->LoadSyn("", Record(2), {}, false, false);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].asset, nullptr);

    // A blocking load delivers inside the call, without a frame.
    const std::string name = WriteBundle("blocking", "now");
    loader->LoadSyn(name, Record(3), {}, false, false);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(Text(delivered[1].asset), "now");
    // A blocking load enters the cache like any other and counts its caller as one holder.
    EXPECT_EQ(loader->FindRequest(name)->refCount, 1);
}

TEST_F(ResLoaderMicroTest, HelpLoadAssetTakesANamedAssetFromAKeptBundle) {
    const std::string name = WriteBundle("helped");
    // keepBundle is required here, because the named asset is taken from a bundle that must still
    // be open.
    loader->BeginLoad(name, Record(), {}, false, true);
    ASSERT_TRUE(Await([&] { return loader->Search(name) != nullptr; }));
    auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(loader->Search(name));
    std::vector<std::string> texts;
    auto record = HelpLoadCallback([&](engine::AssetBundleRequest* request, runtime::Box param) {
        texts.push_back(Text(request->asset) + param.As<std::string>());
    });
    // The short name "second" finds "assets/helped/second.txt", so neither folder nor extension
    // has to be given. The string travels through the box and comes back in the callback, which
    // makes "second" + "!".
    loader->HelpLoadAsset(bundle, "second", record, std::string("!"), {});
    // Without a bundle or a callback nothing starts.
    loader->HelpLoadAsset(nullptr, "second", record, {}, {});
    loader->HelpLoadAsset(bundle, "second", HelpLoadCallback(), {}, {});
    ASSERT_TRUE(Await([&] { return !texts.empty(); }));
    // Extra frames give a stray callback from the two refused calls time to show up; the exact
    // comparison below would then fail.
    frames.StepFrames(3);
    EXPECT_EQ(texts, std::vector<std::string>{"second!"});
}

TEST_F(ResLoaderMicroTest, LocalPrefixAndFreshSeeds) {
    struct Case {
        std::string path;
        std::string url;
    };
    // The colon is not what exempts a path: "jarx/a" passes unchanged, while the bare "jar" gets
    // the prefix. An absolute path brings its own slash, so "/data/a.bundle" ends up with three.
    for (const Case& c : std::vector<Case>{{"jar:x", "jar:x"},
                                           {"jarx/a", "jarx/a"},
                                           {"jar", "file://jar"},
                                           {"/data/a.bundle", "file:///data/a.bundle"}})
        EXPECT_EQ(ResLoader_Micro::BuildUrl(c.path), c.url) << c.path;
    // The numbering is exact and starts at 0, so nothing in the set-up may draw a seed before this
    // test does.
    EXPECT_EQ(ResLoader_Micro::GetFreshSeed(), std::string(ResLoader_Micro::SeedText) + "0");
    EXPECT_EQ(ResLoader_Micro::GetFreshSeed(), std::string(ResLoader_Micro::SeedText) + "1");
    EXPECT_EQ(ResLoader_Micro::GetFreshSeed(), std::string(ResLoader_Micro::SeedText) + "2");
}

TEST_F(ResLoaderMicroTest, ReadsThroughThePoolAndBlocking) {
    const fs::path file = dataRoot.path() / "data.bin";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file, std::ios::binary) << "payload";
    EXPECT_EQ(ResLoader_Micro::SynReadBytesByPath(file.string(), true), "payload");
    EXPECT_EQ(ResLoader_Micro::SynReadBytesByPath((dataRoot.path() / "none").string(), false), std::nullopt);
    EXPECT_EQ(ResLoader_Micro::SynReadBytesByPath("", false), std::nullopt);

    std::vector<std::optional<std::string>> reads;
    // The bytes are copied inside the callback, so the list does not depend on how long the
    // pointer stays valid. Null, meaning a failed read, is kept as an empty optional.
    auto record = EndReadBytes([&](const std::string* bytes, runtime::Box) {
        reads.push_back(bytes ? std::optional<std::string>(*bytes) : std::nullopt);
    });
    loader->AsynReadBytesByPath(file.string(), record, {}, false);
    loader->AsynReadBytesByPath((dataRoot.path() / "none").string(), record, {}, false);
    // Without a callback nothing is read at all.
    loader->AsynReadBytesByPath(file.string(), EndReadBytes(), {}, false);
    ASSERT_TRUE(Await([&] { return reads.size() == 2; }));
    // Two results are already in; these frames would bring out a third, from the call without a
    // callback.
    frames.StepFrames(3);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], "payload");
    EXPECT_EQ(reads[1], std::nullopt);
}

TEST_F(ResLoaderMicroTest, ReadsByNameResolveThroughThePathManager) {
    // The last letter takes two bytes in UTF-8, so a read that converted or cut the text would not
    // compare equal.
    testing::WriteBytes(fs::path(WWWPathManager::GetDownLoadDiretory()) / "conf/text.txt", "caf\xc3\xa9");
    // Registration is what makes the name resolvable. The name "conf/none.txt" is left out on
    // purpose and stands for the unknown case below.
    WWWPathManager::GetInstance()->RigisterLoadPath("conf/text.txt", "conf/text.txt", 1);
    EXPECT_EQ(ResLoader_Micro::SynReadBytesByName("conf/text.txt", false), "caf\xc3\xa9");
    EXPECT_EQ(ResLoader_Micro::SynReadBytesByName("conf/none.txt", false), std::nullopt);

    std::vector<std::string> texts;
    auto text = EndReadText([&](const std::string& value, runtime::Box) { texts.push_back(value); });
    loader->AsynReadUTF8ByName("conf/text.txt", text, {}, true);
    // An unregistered name reads nothing; the older form answers null at once.
    loader->AsynReadUTF8ByName("conf/none.txt", text, {}, true);
    int nulls = 0;
    loader->OldAsynReadBytesByName("conf/none.txt", EndReadBytes([&](const std::string* bytes, runtime::Box) {
                                       if (!bytes) ++nulls;
                                   }),
                                   {}, false);
    EXPECT_EQ(nulls, 1);
    ASSERT_TRUE(Await([&] { return texts.size() == 1; }));
    EXPECT_EQ(texts[0], "caf\xc3\xa9");
    frames.StepFrames(3);
    EXPECT_EQ(texts.size(), 1u);
}

// One first try and three retries make four requests. The callback stays silent through the first
// three failures and is called once, after the fourth.
TEST_F(ResLoaderMicroTest, FailedDownloadIsRetriedAfterOneTwoAndFourSecondsThenReported) {
    testing::LoopbackHttpServer server;
    testing::LogRecorder log;
    server.Status("/file", 404);
    std::vector<std::string> errors;
    std::vector<float> progress;
    loader->StartCoroutine(loader->BeginDownload(
        server.Url("/file"), EndDownload([&](engine::WWW* download, runtime::Box) { errors.push_back(download->error()); }),
        {}, UpdatePBar([&](float value) { progress.push_back(value); })));
    for (size_t tries = 1; tries <= 4; ++tries) {
        // Waits for the logged failure rather than the request count, because a request reaches
        // the server before the loader has seen its answer and begun the delay.
        ASSERT_TRUE(Await([&] { return log.Errors("download failed") == static_cast<int>(tries); }));
        if (tries == 4) break;
        // Short of its delay, no retry comes.
        frames.Step(ResLoader_Micro::RetryDelays[tries - 1] - 0.1f);
        // Lets a request that was sent too early reach the server, so that the count below is
        // meaningful.
        ASSERT_TRUE(testing::SettleDownloads(frames));
        EXPECT_EQ(server.RequestCount(), tries);
        EXPECT_TRUE(errors.empty());
        // Completes the delay with 0.1 seconds to spare: 0.9 + 0.2 = 1.1 for the first retry, then
        // 2.1 and 4.1 for the next two.
        frames.Step(0.2f);
    }
    ASSERT_TRUE(Await([&] { return errors.size() == 1; }));
    EXPECT_FALSE(errors[0].empty());
    // Longer than the longest delay, so a fifth try would have come by now.
    frames.Step(10.0f);
    ASSERT_TRUE(testing::SettleDownloads(frames));
    EXPECT_EQ(server.RequestCount(), 4u);
    ASSERT_FALSE(progress.empty());
    // Progress ends at 1 even though the download failed, so a bar driven by it does not stop
    // halfway.
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(ResLoaderMicroTest, DownloadSucceedsOnARetry) {
    testing::LoopbackHttpServer server;
    std::atomic<int> calls{0};
    server.Handle("/flaky", [&](const testing::LoopbackHttpServer::Request&) {
        testing::LoopbackHttpServer::Reply reply;
        // fetch_add returns the value before the addition, so just the first call sees 0 and is
        // answered with 503. That reply has a body too, yet it must not reach the callback.
        if (calls.fetch_add(1) == 0) reply.status = 503;
        reply.body = "body";
        return reply;
    });
    std::vector<std::string> bodies;
    loader->StartCoroutine(loader->BeginDownload(
        server.Url("/flaky"), EndDownload([&](engine::WWW* download, runtime::Box param) {
            EXPECT_EQ(download->error(), "");
            EXPECT_EQ(param.As<int>(), 7);
            bodies.push_back(download->text());
        }),
        7, UpdatePBar()));
    // The first try is awaited without letting time pass. The steps of 0.25 seconds that follow
    // then cover the one-second delay in about four frames.
    ASSERT_TRUE(Await([&] { return server.RequestCount() == 1; }));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !bodies.empty(); }, testing::LoopbackWait, 0.25f));
    EXPECT_EQ(bodies, std::vector<std::string>{"body"});
    EXPECT_EQ(server.RequestCount(), 2u);
}

// The save thread runs only after StartThread, so a test can fill the queue first and look at it
// before anything is written.
class SaveThreadTest : public ResLoaderMicroTest {
protected:
    fs::path Folder() const { return fs::path(WWWPathManager::GetDownLoadDiretory()); }
};

TEST_F(SaveThreadTest, WritesQueuedFilesAndAppendsRecords) {
    EXPECT_TRUE(loader->get_saveFileOver());
    loader->AddSaveToFile("", "ignored");
    EXPECT_TRUE(loader->get_saveFileOver());
    // Queued before the thread runs: nothing is written yet, and it is not over.
    loader->AddSaveToFile("some/where/first.bin", "one");
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte.
    loader->AddSaveToFile("second.bin", std::string("t\0o", 3));
    EXPECT_FALSE(loader->get_saveFileOver());
    // Appending does not create folders, unlike what a nested name might suggest; without this
    // line the first record would end the thread, as the next test shows.
    fs::create_directories(Folder() / "logs");
    ResLoader_Micro::AddContextToFile("logs/trace.txt", "alpha");
    // An empty record still writes its terminator, which is why the expected text ends with two of
    // them.
    ResLoader_Micro::AddContextToFile("logs/trace.txt", "");
    ResLoader_Micro::AddContextToFile("../outside.txt", "never");
    loader->StartThread();
    ASSERT_TRUE(testing::WaitFor([&] { return loader->get_saveFileOver(); }));
    // The file lands under its last name component, straight in the folder.
    EXPECT_EQ(ReadFile(Folder() / "first.bin"), "one");
    EXPECT_EQ(ReadFile(Folder() / "second.bin"), std::string("t\0o", 3));
    EXPECT_FALSE(fs::exists(Folder() / "some"));
    const std::string expected = std::string("alpha") + ResLoader_Micro::RecordTerminator + ResLoader_Micro::RecordTerminator;
    // Records are awaited by file content, separately from the saves that get_saveFileOver was
    // polled for.
    ASSERT_TRUE(testing::WaitFor([&] { return ReadFile(Folder() / "logs/trace.txt") == expected; }));
    // A record whose name climbs out is refused; the thread goes on.
    EXPECT_FALSE(fs::exists((Folder() / "../outside.txt").lexically_normal()));
    EXPECT_TRUE(loader->get_saveThreadRunning());

    loader->AddSaveToFile("third.bin", "three");
    ASSERT_TRUE(testing::WaitFor([&] { return loader->get_saveFileOver(); }));
    EXPECT_EQ(ReadFile(Folder() / "third.bin"), "three");

    // Closing only asks the thread to stop; the running flag falls later, so it is polled.
    loader->CloseSaveFileThread();
    ASSERT_TRUE(testing::WaitFor([&] { return !loader->get_saveThreadRunning(); }));
}

TEST_F(SaveThreadTest, AppendToAMissingFolderEndsTheThreadThroughTheErrorCallback) {
    std::mutex mutex;
    std::vector<std::string> texts;
    // The callback is run by the save thread, so the list it shares with the test needs the mutex.
    // It captures locals by reference, and the test waits for the thread to end before they go out
    // of scope.
    ResLoader_Micro::SetErrorCallback([&](const std::string& text) {
        std::lock_guard lock(mutex);
        texts.push_back(text);
    });
    loader->StartThread();
    ResLoader_Micro::AddContextToFile("nofolder/trace.txt", "x");
    ASSERT_TRUE(testing::WaitFor([&] { return !loader->get_saveThreadRunning(); }));
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find("trace.txt"), std::string::npos) << texts[0];
    }
    // Nothing later is written.
    loader->AddSaveToFile("late.bin", "late");
    EXPECT_FALSE(loader->get_saveFileOver());
    EXPECT_FALSE(fs::exists(Folder() / "late.bin"));
}

TEST_F(SaveThreadTest, DestroyingTheLoaderStopsAndJoinsItsThread) {
    loader->StartThread();
    ASSERT_TRUE(loader->get_saveThreadRunning());
    const auto started = std::chrono::steady_clock::now();
    // Destruction happens inside this call, so the time measured includes the join. The loader
    // pointer may not be used afterwards; the last check goes through a static function.
    engine::Object::DestroyImmediate(loader->gameObject());
    // The idle thread wakes for the stop rather than finishing its half-second sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(ResLoader_Micro::HasInstance());
}

}  // namespace
}  // namespace zt::legacy
