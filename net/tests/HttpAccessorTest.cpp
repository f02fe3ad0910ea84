/*
 * Runs HTTP GET requests end to end: the manager gives an address to an accessor, which downloads
 * it from a loopback server over real sockets, and the delegate stores the result in a list that
 * the test examines. Game time moves only when a test runs a frame, so time limits are measured in
 * stepped frames, while waits on sockets use frames of zero length. A reply has to be set on the
 * server before the attempt that should receive it. The server's request and closed counts show
 * what really went over the wire, including retries and cancelled downloads.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/ComponentPool.h"
#include "net/HttpAccessor.h"
#include "net/HttpAccessorManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"

namespace {

using zt::HttpAccessor;
using zt::HttpAccessorManager;
using zt::testing::LoopbackHttpServer;

// What the delegate was handed, plus the game time of the call, so a timeout can be measured from
// the start of its request.
struct Answer {
    std::string text;
    bool success;
    float time;
};

// The manager is a singleton, while the server, the frame clock and the recorded answers are built
// anew for each test.
class HttpAccessorTest : public ::testing::Test {
protected:
    // One game frame as the main game object runs it: scripts, then managers, then the pool.
    void Frame(float seconds = zt::testing::FrameStepper::DefaultFrame) {
        // The clock moves first, because the manager and the pool are then given the delta of the
        // frame just stepped.
        frames.Step(seconds);
        manager->OnUpdate(engine::Time::deltaTime());
        zt::ComponentPool::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    // Frames until `done` holds, within a bounded real time. The frames
    // take no game time: sockets are real, and no deadline may pass meanwhile.
    bool FramesUntil(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
        // The condition is tested only between whole frames: one that already holds runs none, and
        // one met during a frame is seen after that frame's manager and pool updates.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame(0.0f);
            std::this_thread::yield();
        }
        return true;
    }
    // Every request made until now has reached the server (no download runs, nor starts a frame later).
    bool SettleDownloads() {
        // Passes the fixture's own frames, since the overload that takes a FrameStepper only calls
        // Step and would leave out the manager and pool updates made in Frame.
        return zt::testing::SettleDownloads([this](const std::function<bool()>& done) { return FramesUntil(done); },
                                            [this] { Frame(0.0f); });
    }
    // The delegate captures the fixture itself, so it may be called only while the fixture lives.
    zt::ResponseDelegate Record() {
        return [this](const std::string& text, bool success) {
            answers.push_back({text, success, engine::Time::time()});
        };
    }
    // Null both when no accessor is active and when several are, so a non-null result also proves
    // that exactly one request is under way. The manager keeps ownership.
    HttpAccessor* OnlyAccessor() {
        return manager->activeAccessors().size() == 1 ? manager->activeAccessors()[0].get() : nullptr;
    }

    LoopbackHttpServer server;
    zt::testing::FrameStepper frames;
    HttpAccessorManager* manager = HttpAccessorManager::GetInstance();
    std::vector<Answer> answers;
};

TEST_F(HttpAccessorTest, SuccessAnswersOnceAndTheAccessorGoesBackToThePool) {
    server.Answer("/servers", "s1;s2");
    // The last two arguments are the time limit in milliseconds and the number of retries after a
    // failed attempt.
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/servers?v=2"), Record(), 30000, 0));
    HttpAccessor* accessor = OnlyAccessor();
    ASSERT_NE(accessor, nullptr);
    EXPECT_TRUE(accessor->gameObject()->activeSelf());
    EXPECT_EQ(accessor->state(), HttpAccessor::Waiting);

    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "s1;s2");
    EXPECT_TRUE(answers[0].success);
    // The manager's update of the same frame handed the free accessor back.
    EXPECT_TRUE(manager->activeAccessors().empty());
    EXPECT_FALSE(accessor->gameObject()->activeSelf());
    EXPECT_EQ(accessor->url(), "");

    // One more frame would expose a second call of the delegate for the same request.
    Frame();
    EXPECT_EQ(answers.size(), 1u);
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/servers?v=3"), Record(), 30000, 0));
    // The same pointer as before shows that the pooled accessor was reused rather than a new one
    // made.
    EXPECT_EQ(OnlyAccessor(), accessor);
}

TEST_F(HttpAccessorTest, SilentServerTimesOutAfterTheTimeOutAndTheDownloadIsCancelled) {
    server.Silent("/notice");
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/notice"), Record(), 1000, 0));
    float started = engine::Time::time();
    Frame(0.0f);
    // Zero-length frames let the request reach the server without using up any of its 1000 ms.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    // The cap of 60 frames makes a timeout that never comes fail the next check instead of looping
    // forever.
    for (int i = 0; i < 60 && answers.empty(); ++i) Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, HttpAccessor::TimeoutText);
    EXPECT_FALSE(answers[0].success);
    float waited = answers[0].time - started;
    EXPECT_GE(waited, 1.0f);
    // The limit is noticed only when a frame runs, so the answer may come a few frames late but
    // never before a full second.
    EXPECT_LE(waited, 1.0f + 3 * zt::testing::FrameStepper::DefaultFrame);
    // The abandoned transfer does not linger on the wire.
    EXPECT_TRUE(FramesUntil([&] { return server.ClosedCount() == 1; }));
    EXPECT_EQ(engine::WWW::ActiveCount(), 0);
    // Further game time gives a late second answer or an unwanted retry the chance to appear.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(answers.size(), 1u);
    ASSERT_TRUE(SettleDownloads()) << "a download still runs";
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpAccessorTest, FailedAttemptIsRetriedFromTheNextFrameAndOnlyTheLastResultAnswers) {
    struct Case {
        const char* name;
        bool secondSucceeds;
    };
    for (const Case& c : {Case{"both fail", false}, Case{"second succeeds", true}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        const std::string path = c.secondSucceeds ? "/ok" : "/bad";
        server.Fail(path, "down");
        // The server's count runs on across both cases, so each case measures its own requests
        // from here.
        size_t before = server.RequestCount();
        ASSERT_TRUE(manager->StartRequestGet(server.Url(path), Record(), 30000, 1));
        HttpAccessor* accessor = OnlyAccessor();
        ASSERT_NE(accessor, nullptr);

        // First attempt: wait for the failure to be judged; the retry is then waiting.
        ASSERT_TRUE(FramesUntil([&] { return accessor->retriesLeft() == 0; }));
        EXPECT_EQ(accessor->state(), HttpAccessor::Waiting);
        EXPECT_TRUE(answers.empty());
        // No frame has run since the failure was judged, so the reply is swapped before the second
        // download starts and only that attempt can receive it.
        if (c.secondSucceeds) server.Answer(path, "fine");
        Frame();
        EXPECT_EQ(accessor->state(), HttpAccessor::Loading);

        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(server.RequestCount() - before, 2u);
        if (c.secondSucceeds) {
            EXPECT_TRUE(answers[0].success);
            EXPECT_EQ(answers[0].text, "fine");
        } else {
            EXPECT_FALSE(answers[0].success);
            // The error text is built from the status line; the body "down" does not appear in it.
            EXPECT_EQ(answers[0].text, std::string(HttpAccessor::DownloadErrorPrefix) + "500 Internal Server Error");
        }
        Frame();
    }
}

// A failed attempt with a retry left starts its next download only frames
// after the failure: a settle right behind the failure still counts the retry.
TEST_F(HttpAccessorTest, SettleAfterAFailedAttemptWaitsForItsRetry) {
    server.Fail("/bad", "down");
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/bad"), Record(), 30000, 1));
    // The server has counted the first attempt, but the client may not have judged its failure
    // yet, which is the gap the settle must bridge.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    ASSERT_TRUE(SettleDownloads()) << "a download still runs";
    EXPECT_EQ(server.RequestCount(), 2u) << "the settle ended before the retry went out";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
}

TEST_F(HttpAccessorTest, AddressesAlreadyLoadingAreRefused) {
    // Silent paths keep their requests under way for the whole test.
    server.Silent("/svc");
    server.Silent("/other");
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/svc?a=1"), Record(), 30000, 0));
    // Before the first frame the request is only waiting, and still counts.
    EXPECT_FALSE(manager->StartRequestGet(server.Url("/svc?a=1"), Record(), 30000, 0));
    Frame();

    struct Case {
        std::string url;
        bool accepted;
    };
    // Addresses are compared without their query, so both other queries of /svc are refused. An
    // address with no query is refused too while another request is under way, although the
    // timeout test starts one when nothing else is active.
    for (const Case& c : {Case{server.Url("/svc?a=2"), false}, Case{server.Url("/svc?b=1&c=2"), false},
                          Case{server.Url("/plain"), false}, Case{server.Url("/other?a=1"), true}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(manager->StartRequestGet(c.url, Record(), 30000, 0), c.accepted);
    }
    EXPECT_EQ(manager->activeAccessors().size(), 2u);
    EXPECT_TRUE(manager->IsLoading(server.Url("/svc?z=9")));
    EXPECT_TRUE(answers.empty());
}

// A cancelled request never answers, drops its download and frees its
// address; a request of another address goes on.
TEST_F(HttpAccessorTest, CancelEndsOnlyTheRequestsOfThatAddress) {
    server.Silent("/svc");
    server.Answer("/other", "kept");
    // The retry is granted on purpose: if cancelling counted as a failed attempt, a third request
    // would reach the server.
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/svc?a=1"), Record(), 30000, 1));
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    // Holding the reply keeps this request under way while the other one is cancelled.
    server.Hold("/other");
    ASSERT_TRUE(manager->StartRequestGet(server.Url("/other?a=1"), Record(), 30000, 0));
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 2; }));

    // Cancel compares the whole address, query included, whereas IsLoading ignores the query; so
    // a=2 cancels nothing and a=9 still counts as loading.
    manager->Cancel(server.Url("/svc?a=2"));
    EXPECT_TRUE(manager->IsLoading(server.Url("/svc?a=9"))) << "another address of the same service";
    manager->Cancel(server.Url("/svc?a=1"));
    // The address is free as soon as Cancel returns, but the accessor leaves the active list only
    // in the manager's next update.
    EXPECT_FALSE(manager->IsLoading(server.Url("/svc?a=9")));
    EXPECT_TRUE(manager->IsLoading(server.Url("/other?a=9")));
    Frame(0.0f);
    EXPECT_EQ(manager->activeAccessors().size(), 1u) << "the cancelled accessor went back to the pool";
    EXPECT_TRUE(FramesUntil([&] { return server.ClosedCount() == 1; })) << "the cancelled download lingers";

    server.Release("/other");
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    for (int i = 0; i < 40; ++i) Frame();
    ASSERT_EQ(answers.size(), 1u) << "the cancelled request answered";
    EXPECT_EQ(answers[0].text, "kept");
    ASSERT_TRUE(SettleDownloads()) << "a download still runs";
    EXPECT_EQ(server.RequestCount(), 2u) << "the cancelled request was retried";
}

TEST_F(HttpAccessorTest, EmptyAddressIsRefusedWithoutAnswerOrAccessor) {
    EXPECT_FALSE(manager->StartRequestGet("", Record(), 1000, 1));
    EXPECT_TRUE(manager->activeAccessors().empty());
    // An accessor made directly, without the manager, shows that it refuses the empty address by
    // itself too.
    auto* object = engine::GameObject::Create("accessor");
    HttpAccessor* accessor = object->AddComponent<HttpAccessor>();
    EXPECT_FALSE(accessor->StartRequestGet("", Record(), 1000, 1));
    // This holds although no request was accepted, so HttpFree, not IsLoading, tells whether the
    // accessor is idle.
    EXPECT_TRUE(accessor->IsLoading(""));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(accessor->HttpFree());
}

}  // namespace
