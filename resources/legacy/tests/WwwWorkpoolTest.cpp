/*
 * Checks a download pool with two workers and a queue, using a loopback server whose replies can
 * be held back to fix the order of completion. Work is added through the fixture, which records
 * each completion in the order it is called. The tests then pump frames until enough completions
 * have arrived and look at the workers, the queue and the server's counters. Together they show
 * that a worker becomes free again after success, failure or a throwing completion.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "resources/legacy/WwwWorkpool.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDataRoot.h"

namespace zt::legacy {
namespace {

// Holds the path as given to Add, not the full server address; bytes are empty when the download
// failed.
struct Completion {
    std::string url;
    std::optional<std::string> bytes;
};

class WwwWorkpoolTest : public testing::DataRootTest {
protected:
    void SetUp() override { pool = engine::GameObject::Create("pool")->AddComponent<WwwWorkpool>(); }

    void Add(const std::string& path, bool throws = false) {
        // The completion is recorded before it throws, so a failing one still counts towards the
        // expected total.
        pool->addwork(server.Url(path), [this, path, throws](const std::string* bytes) {
            done.push_back({path, bytes ? std::optional<std::string>(*bytes) : std::nullopt});
            if (throws) throw std::runtime_error("completion failed");
        });
    }
    bool Await(const std::function<bool()>& condition) {
        return testing::PumpUntil(frames, condition, testing::LoopbackWait, 0.0f);
    }
    int Busy() const {
        int busy = 0;
        for (const auto& worker : pool->get_workers()) busy += worker->busy ? 1 : 0;
        return busy;
    }

    testing::LoopbackHttpServer server;
    testing::FrameStepper frames;
    WwwWorkpool* pool = nullptr;
    std::vector<Completion> done;
};

TEST_F(WwwWorkpoolTest, TwoDownloadsInFlightAndTheThirdStartsAfterACompletion) {
    server.Answer("/a", "A");
    server.Answer("/b", "B");
    server.Answer("/c", "C");
    // Holding both replies keeps both workers busy, so the third unit has to stay in the queue.
    server.Hold("/a");
    server.Hold("/b");
    Add("/a");
    Add("/b");
    Add("/c");
    EXPECT_EQ(Busy(), 2);
    EXPECT_EQ(pool->get_workers()[0]->url, server.Url("/a"));
    EXPECT_EQ(pool->get_queueCount(), 1);
    ASSERT_TRUE(Await([&] { return server.RequestCount() == 2; }));

    // The second finishes first and completes first; its worker takes the third.
    server.Release("/b");
    ASSERT_TRUE(Await([&] { return done.size() == 1; }));
    EXPECT_EQ(done[0].url, "/b");
    EXPECT_EQ(pool->get_queueCount(), 0);
    // Worker 1 had "/b" and picks up "/c" by the time that completion is seen, while worker 0 is
    // still held on "/a".
    EXPECT_EQ(pool->get_workers()[1]->url, server.Url("/c"));
    ASSERT_TRUE(Await([&] { return done.size() == 2; }));
    EXPECT_EQ(done[1].url, "/c");
    EXPECT_EQ(done[1].bytes, "C");
    // Three units were served, but no more than two were ever open at the server at once.
    EXPECT_EQ(server.MaxInFlight(), 2);

    server.Release("/a");
    ASSERT_TRUE(Await([&] { return done.size() == 3; }));
    EXPECT_EQ(done[2].bytes, "A");
    EXPECT_EQ(Busy(), 0);
}

TEST_F(WwwWorkpoolTest, FailedDownloadCompletesWithNullAndFreesItsWorker) {
    server.Answer("/ok", "fine");
    // No route: a 404.
    Add("/ok");
    // Waiting here leaves the pool idle, so the failing unit goes to worker 0, the one that
    // already holds "fine".
    ASSERT_TRUE(Await([&] { return done.size() == 1; }));
    Add("/missing");
    ASSERT_TRUE(Await([&] { return done.size() == 2; }));
    EXPECT_EQ(done[1].bytes, std::nullopt);
    // The worker's bytes of its last success stay.
    EXPECT_EQ(pool->get_workers()[0]->get_Resource(), "fine");
    Add("/ok");
    ASSERT_TRUE(Await([&] { return done.size() == 3; }));
    EXPECT_EQ(done[2].bytes, "fine");
}

TEST_F(WwwWorkpoolTest, ThrowingCompletionResetsItsWorkerForTheNextUnit) {
    server.Answer("/x", "X");
    // Both workers fail in their completions; the queued units still run.
    Add("/x", true);
    Add("/x", true);
    Add("/x");
    Add("/x");
    ASSERT_TRUE(Await([&] { return done.size() == 4; }));
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(pool->get_queueCount(), 0);
}

TEST_F(WwwWorkpoolTest, SecondInitMakesNoFurtherWorkers) {
    // AddComponent has already set the pool up, so this call is the repeated one and must leave
    // the two workers as they are.
    pool->Init();
    EXPECT_EQ(pool->get_workers().size(), 2u);
    EXPECT_EQ(WwwWorkpool::instance(), pool);
}

}  // namespace
}  // namespace zt::legacy
