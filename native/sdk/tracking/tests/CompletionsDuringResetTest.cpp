#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "testing/ArmedResetHook.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/ProcessReset.h"

namespace zt {
namespace {

using iOS::CompletionQueue;
using iOS::GlobalQueue;
using iOS::HttpClient;
using iOS::HttpRequest;
using iOS::HttpResponse;
using testing::WaitFor;

// Made at its first use, so newer than the queues' and the HTTP client's
// state: it runs before their reset hooks, once every stop has run.
testing::ArmedResetHook& DuringTheHooks() {
    static testing::ArmedResetHook hook;
    return hook;
}

HttpRequest Post(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = "event";
    return request;
}

// A tracking-style upload whose answer the server holds until the reset's
// stops have run: its completion, and the tracking work it would queue, must
// not run beside the hooks; no transfer starts meanwhile, and neither queue
// takes work until the reset has ended; after it both serve again.
TEST(CompletionsDuringReset, AHeldAnswerReleasedAfterTheStopsRunsNothingDuringTheHooks) {
    testing::LoopbackHttpServer server;
    server.Answer("/track", "ok");
    server.Hold("/track");
    std::atomic<int> completions{0}, trackingRuns{0}, duringTheReset{0};
    auto noteRun = [&](std::atomic<int>& count) {
        ++count;
        if (engine::StaticState::Resetting()) ++duringTheReset;
    };
    HttpClient::dataTask(Post(server.Url("/track")), CompletionQueue::Global, [&](const HttpResponse&) {
        noteRun(completions);
        TrackingQueue::async([&] { noteRun(trackingRuns); });
    });
    ASSERT_TRUE(WaitFor([&] { return server.RequestCount() == 1; }));

    int lateTask = -1;
    bool globalTook = true, transferEnded = false;
    std::atomic<int> refusedRuns{0};
    DuringTheHooks().Arm([&] {
        // The stops have ended the transfer: none is left to hand over a completion.
        transferEnded = HttpClient::WaitIdle(0.0);
        server.Release("/track");
        // A transfer still running now gets its answer and hands over its
        // completion, which a queue started again would run at once.
        WaitFor([&] { return server.ClosedCount() >= 1; });
        HttpClient::WaitIdle(5.0);
        GlobalQueue::WaitIdle(5.0);
        TrackingQueue::WaitIdle(5.0);
        lateTask = HttpClient::dataTask(Post(server.Url("/late")), CompletionQueue::Global,
                                        [&](const HttpResponse&) { ++refusedRuns; });
        globalTook = GlobalQueue::async([&] { ++refusedRuns; });
        TrackingQueue::async([&] { ++refusedRuns; });
        GlobalQueue::WaitIdle(5.0);
        TrackingQueue::WaitIdle(5.0);
    });
    testing::ResetProcessState();
    ASSERT_FALSE(DuringTheHooks().armed()) << "the hook did not run";

    EXPECT_TRUE(transferEnded) << "the upload still ran when the reset hooks began";
    EXPECT_EQ(completions, 0) << "the held upload's completion ran";
    EXPECT_EQ(trackingRuns, 0);
    EXPECT_EQ(duringTheReset, 0);
    EXPECT_EQ(lateTask, 0) << "a transfer started during the reset";
    EXPECT_FALSE(globalTook);

    // After it, both queues run new work, and a new upload completes.
    std::atomic<int> after{0};
    EXPECT_TRUE(GlobalQueue::async([&] { ++after; }));
    TrackingQueue::async([&] { ++after; });
    server.Answer("/next", "ok");
    HttpClient::dataTask(Post(server.Url("/next")), CompletionQueue::Global, [&](const HttpResponse& response) {
        if (response.status == 200) TrackingQueue::async([&] { ++after; });
    });
    EXPECT_TRUE(WaitFor([&] { return after == 3; }));
    EXPECT_TRUE(GlobalQueue::WaitIdle(5.0));
    EXPECT_TRUE(TrackingQueue::WaitIdle(5.0));
    EXPECT_EQ(refusedRuns, 0) << "work refused during the reset ran after it";
    for (const auto& request : server.Requests()) EXPECT_NE(request.path, "/late");
}

}  // namespace
}  // namespace zt
