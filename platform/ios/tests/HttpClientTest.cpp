/*
 * Drives HttpClient against loopback servers run by the tests themselves and checks what each
 * completion receives. Most tests go through Fetch, which starts a task and then pumps the main
 * queue until the completion has stored its response. The pumping matters, because a completion
 * meant for the main queue runs on the test's own thread and needs that thread to serve the queue.
 * Request and closed-link counts kept by the server show what really reached it, which the
 * response alone cannot tell.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ios/DeviceProfile.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/ProcessReset.h"
#include "testing/RawAnswers.h"

namespace {

using namespace zt::iOS;
using zt::testing::LoopbackHttpServer;

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// Runs one task to its completion on the main queue.
HttpResponse Fetch(HttpRequest request, int* taskId = nullptr, std::function<void(int)> started = {}) {
    std::optional<HttpResponse> response;
    int id = HttpClient::dataTask(std::move(request), CompletionQueue::Main,
                                  [&](const HttpResponse& r) { response = r; });
    if (taskId) *taskId = id;
    // Called after the task has begun but before the pump below, so the callback can act on a task
    // still in flight, as the cancel test does.
    if (started) started(id);
    EXPECT_TRUE(MainQueue::PumpUntil([&] { return response.has_value(); }, 10.0));
    // If no completion came within ten seconds, the expectation above has failed and the caller
    // gets a default response instead of an exception from an empty optional.
    return response.value_or(HttpResponse{});
}

// An answer whose lines could frame its body otherwise than libcurl read it
// fails as a bad server answer; a trailer is none of the answer's headers.
TEST(HttpClient, AnAnswerWhoseLinesCouldFrameItsBodyOtherwiseFailsAsABadAnswer) {
    LoopbackHttpServer server;
    for (const zt::testing::RawAnswer& answer : zt::testing::ServeRawAnswers(server)) {
        SCOPED_TRACE(answer.what);
        zt::testing::AnswerRaw(server, "/raw", answer.raw);
        const HttpResponse response = Fetch(Get(server.Url("/raw")));
        // A row with a body is one the client must accept; a row without one must be refused.
        if (answer.body) {
            EXPECT_FALSE(response.error) << response.error->description;
            EXPECT_EQ(response.status, answer.status);
            // Compared inside EXPECT_TRUE so that a mismatch prints only the size, not both
            // bodies.
            EXPECT_TRUE(response.body == *answer.body) << response.body.size() << " bytes";
            // With no headers at all the loop below would check nothing and still pass.
            EXPECT_FALSE(response.headers.empty());
            for (const auto& [name, value] : response.headers) EXPECT_NE(name, zt::testing::TrailerName);
        } else {
            // Ends the whole test when unset, since the next lines dereference the error.
            ASSERT_TRUE(response.error);
            EXPECT_EQ(response.error->code, NSURLErrorBadServerResponse);
            EXPECT_EQ(response.error->description, zt::testing::RefusalPrefix + answer.why);
            EXPECT_EQ(response.status, 0);
            EXPECT_EQ(response.body, "");
        }
    }
}

TEST(HttpClient, AnswersOfAnyStatusCompleteOnTheMainThreadWithHeadersAndBody) {
    LoopbackHttpServer server;
    server.Answer("/login", "{\"code\":1}");
    server.Fail("/broken", "down");
    std::thread::id completedOn;
    std::optional<HttpResponse> response;
    HttpRequest post = Get(server.Url("/login?x=1"));
    post.method = "POST";
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = "a=1&b=2";
    HttpClient::dataTask(post, CompletionQueue::Main, [&](const HttpResponse& r) {
        completedOn = std::this_thread::get_id();
        response = r;
    });
    ASSERT_TRUE(MainQueue::PumpUntil([&] { return response.has_value(); }, 10.0));
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_FALSE(response->error);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "{\"code\":1}");
    EXPECT_FALSE(response->headers.empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].body, "a=1&b=2");

    auto failed = Fetch(Get(server.Url("/broken")));
    EXPECT_FALSE(failed.error);
    // A 500 is still a complete answer: the error stays unset, and status and body come through.
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "down");
}

TEST(HttpClient, TransportFailuresCarryThePlatformsCodes) {
    LoopbackHttpServer server;
    server.Silent("/hang");
    server.Answer("/big", std::string(5000, 'x'));
    LoopbackHttpServer closed;
    // The URL is taken while the server runs; after the stop its port refuses connections, which
    // the first row relies on.
    std::string closedUrl = closed.Url("/x");
    closed.Stop();

    HttpRequest slow = Get(server.Url("/hang"));
    // Far below the ten seconds Fetch pumps for, so the request's own time-out is what ends it.
    slow.timeoutSeconds = 0.3;
    HttpRequest big = Get(server.Url("/big"));
    big.maxResponseBytes = 1000;
    struct Row {
        const char* name;
        HttpRequest request;
        int code;
    } rows[] = {
        {"refused", Get(closedUrl), NSURLErrorCannotConnectToHost},
        {"time-out", slow, NSURLErrorTimedOut},
        {"too large", big, NSURLErrorDataLengthExceedsMaximum},
        {"bad url", Get("http://[::1"), NSURLErrorBadURL},
        {"not http", Get("file:///etc/hostname"), NSURLErrorUnsupportedURL},
    };
    for (auto& row : rows) {
        auto response = Fetch(row.request);
        ASSERT_TRUE(response.error) << row.name;
        EXPECT_EQ(response.error->code, row.code) << row.name << ": " << response.error->description;
        // Holds for the 5000-byte answer over the 1000-byte limit too: a failed task reports no
        // status, even though a server answered.
        EXPECT_EQ(response.status, 0) << row.name;
    }
}

TEST(HttpClient, InjectedFailuresOfflineHostsAndCancelNeverReachTheServer) {
    LoopbackHttpServer server;
    server.Answer("/a", "ok");
    server.Silent("/hang");
    HttpClient::InjectError(server.Url("/a"), NSURLErrorCannotFindHost);
    EXPECT_EQ(Fetch(Get(server.Url("/a"))).error->code, NSURLErrorCannotFindHost);
    EXPECT_EQ(Fetch(Get(server.Url("/a"))).status, 200);  // the injection was for one task

    Reachability::SetStatusForHost("127.0.0.1", Reachability::NotReachable);
    EXPECT_EQ(Fetch(Get(server.Url("/a"))).error->code, NSURLErrorNotConnectedToInternet);
    // Set back before the next fetch, which would otherwise fail as offline and never reach the
    // server.
    Reachability::SetStatusForHost("127.0.0.1", Reachability::ReachableViaWiFi);

    auto cancelled = Fetch(Get(server.Url("/hang")), nullptr, [&](int id) {
        // The successful fetch of /a was request one, so a count of two means the server already
        // has /hang and the cancel meets a running transfer.
        ASSERT_TRUE(MainQueue::PumpUntil([&] { return server.RequestCount() >= 2; }, 5.0));
        HttpClient::cancel(id);
    });
    ASSERT_TRUE(cancelled.error);
    EXPECT_EQ(cancelled.error->code, NSURLErrorCancelled);
    // Four tasks were started but only two arrived: the second fetch of /a and /hang. The injected
    // failure and the offline host added none.
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST(HttpClient, CompletesOnTheBackgroundQueueWhenAsked) {
    LoopbackHttpServer server;
    server.Answer("/a", "ok");
    std::atomic<bool> done{false};
    // Starts as true so that only a completion that really ran elsewhere can clear it.
    std::atomic<bool> onMain{true};
    HttpClient::dataTask(Get(server.Url("/a")), CompletionQueue::Global, [&](const HttpResponse& r) {
        // Stored before done, so the waiting thread sees this value once it sees done.
        onMain = MainQueue::IsMainThread();
        done = r.status == 200;
    });
    ASSERT_TRUE(MainQueue::PumpUntil([&] { return done.load(); }, 10.0));
    EXPECT_FALSE(onMain);
}

TEST(HttpClient, AResetStopsRunningTasksAndDropsTheirCompletions) {
    LoopbackHttpServer server;
    // Silent: the server closes its end only once the client's has gone.
    server.Silent("/hang");
    bool called = false;
    HttpClient::dataTask(Get(server.Url("/hang")), CompletionQueue::Main, [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(MainQueue::PumpUntil([&] { return server.RequestCount() == 1; }, 5.0));

    // A reset that waited for the transfer to end by itself would not return:
    // past the bound the server drops the connection, which ends the transfer.
    std::mutex mutex;
    std::condition_variable changed;
    bool resetReturned = false;
    std::atomic<bool> hung{false};
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, std::chrono::seconds(15), [&] { return resetReturned; })) return;
        hung = true;
        // Released before the stop, so the main thread can take the mutex while the server shuts
        // down.
        lock.unlock();
        server.Stop();
    });
    zt::testing::ResetProcessState();
    {
        // Setting the flag under the mutex keeps the guard from missing the notification between
        // its check and its sleep.
        std::lock_guard lock(mutex);
        resetReturned = true;
    }
    changed.notify_all();
    guard.join();
    ASSERT_FALSE(hung.load()) << "the reset waited for the running transfer instead of stopping it";
    EXPECT_TRUE(MainQueue::PumpUntil([&] { return server.ClosedCount() == 1; }, 10.0))
        << "the reset left the transfer running";

    // A transfer still running ends now and hands over its completion.
    server.Stop();
    // Once the client is idle, a completion that was wrongly kept is already queued ahead of the
    // marker, so the marker having run shows that none was delivered.
    ASSERT_TRUE(HttpClient::WaitIdle());
    bool marker = false;
    MainQueue::async([&] { marker = true; });
    ASSERT_TRUE(MainQueue::PumpUntil([&] { return marker; }, 5.0));
    EXPECT_FALSE(called);
}

}  // namespace
