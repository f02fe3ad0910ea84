/*
 * Runs WWW requests against a loopback server and local files and checks the text, error and
 * status they end with. A test sets the server's answer first, then creates the request, then
 * steps frames through PumpUntil, since a result is published in a frame; WaitUntilDone is the way
 * without frames. Some tests end a request early instead, by time-out, Dispose or destruction.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <fstream>

#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/RawAnswers.h"

namespace {

using engine::WWW;
using zt::testing::LoopbackHttpServer;

class WWWTest : public ::testing::Test {
protected:
    // Runs frames until `done` holds, bounded in real time.
    bool PumpUntil(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
        // The condition comes before the limit, so one that already holds needs no frame and
        // passes.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            frames.Step();
            std::this_thread::yield();
        }
        return true;
    }

    LoopbackHttpServer server;
    zt::testing::FrameStepper frames;
};

TEST_F(WWWTest, GetCompletesOnlyInAFrameWithTheBody) {
    server.Answer("/list", "alpha,beta");
    WWW www(server.Url("/list?zone=3"));
    // Without frames nothing is published, however long the transfer takes.
    auto limit = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    EXPECT_FALSE(www.isDone());

    ASSERT_TRUE(PumpUntil([&] { return www.isDone(); }));
    EXPECT_EQ(www.text(), "alpha,beta");
    EXPECT_EQ(www.error(), "");
    EXPECT_EQ(www.responseCode(), 200);
    ASSERT_EQ(server.RequestCount(), 1u);
    auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/list");
    EXPECT_EQ(request.query, "zone=3");
    // The finished request no longer counts as active although www is still in scope.
    EXPECT_EQ(WWW::ActiveCount(), 0);
}

TEST_F(WWWTest, FormIsPostedUrlEncodedInFieldOrder) {
    server.Answer("/code", "ok");
    engine::WWWForm form;
    form.AddField("code", "A B&C");
    form.AddField("role", "7");
    WWW www(server.Url("/code"), form);
    ASSERT_TRUE(PumpUntil([&] { return www.isDone(); }));
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    // A space becomes %20 rather than +, and the & inside the value becomes %26, so the one bare &
    // separates the fields.
    EXPECT_EQ(server.Requests()[0].body, "code=A%20B%26C&role=7");
    EXPECT_EQ(www.text(), "ok");
}

TEST_F(WWWTest, FailuresCarryAnErrorText) {
    server.Fail("/broken", "oops");
    WWW status(server.Url("/broken"));
    LoopbackHttpServer closed;
    // The address is taken while the server still listens; after Stop nothing answers at it, so
    // the connection is refused.
    std::string refusedUrl = closed.Url("/x");
    closed.Stop();
    WWW refused(refusedUrl);
    WWW file("file:///nonexistent/zt-missing");
    WWW empty("");

    ASSERT_TRUE(PumpUntil([&] { return status.isDone() && refused.isDone() && file.isDone() && empty.isDone(); }));
    EXPECT_EQ(status.error(), "500 Internal Server Error");
    EXPECT_EQ(status.text(), "oops");
    EXPECT_EQ(status.responseCode(), 500);
    EXPECT_NE(refused.error(), "");
    // No HTTP answer arrived, so the code stays 0, unlike the 500 above, which keeps its status
    // and body.
    EXPECT_EQ(refused.responseCode(), 0);
    EXPECT_NE(file.error(), "");
    EXPECT_EQ(file.text(), "");
    EXPECT_EQ(file.assetBundle(), nullptr);
    EXPECT_NE(empty.error(), "");
}

// An answer whose lines could frame its body otherwise than libcurl read it
// finishes with an error of its own and no body; a trailer is no answer.
TEST_F(WWWTest, AnAnswerWhoseLinesCouldFrameItsBodyOtherwiseIsAnError) {
    for (const zt::testing::RawAnswer& answer : zt::testing::ServeRawAnswers(server)) {
        SCOPED_TRACE(answer.what);
        zt::testing::AnswerRaw(server, "/raw", answer.raw);
        WWW www(server.Url("/raw"));
        ASSERT_TRUE(PumpUntil([&] { return www.isDone(); }));
        // A set body marks an answer that must be accepted; otherwise only the error and its
        // reason may show.
        if (answer.body) {
            // An error status is its own status text.
            if (answer.status >= 400) {
                EXPECT_TRUE(www.error().starts_with(std::to_string(answer.status) + " ")) << www.error();
            } else {
                EXPECT_EQ(www.error(), "");
            }
            EXPECT_EQ(www.responseCode(), answer.status);
            // Comparing inside EXPECT_TRUE prints the size on failure instead of the whole body.
            EXPECT_TRUE(www.text() == *answer.body) << www.text().size() << " bytes";
        } else {
            EXPECT_EQ(www.error(), zt::testing::RefusalPrefix + answer.why);
            EXPECT_EQ(www.responseCode(), 0);
            EXPECT_EQ(www.text(), "");
        }
    }
}

TEST_F(WWWTest, LocalFilesAreReadWithTheirBytesAndBundle) {
    zt::testing::TempDataRoot root;
    const std::string plain = (root.path() / "plain.txt").string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the request reads them.
    std::ofstream(plain, std::ios::binary) << std::string("a\0b", 3);
    const std::string bundlePath = (root.path() / "list.bundle").string();
    zt::testing::AssetBundleBuilder("list").AddText("assets/list.txt", "[]").Write(bundlePath);

    WWW text("file://" + plain);
    WWW bundle("file://" + bundlePath);
    ASSERT_TRUE(PumpUntil([&] { return text.isDone() && bundle.isDone(); }));
    EXPECT_EQ(text.error(), "");
    EXPECT_EQ(text.bytes(), std::string("a\0b", 3));
    EXPECT_EQ(text.progress(), 1.0f);
    EXPECT_EQ(text.assetBundle(), nullptr);
    ASSERT_NE(bundle.assetBundle(), nullptr);
    // Asking twice must give the same bundle, not load a second one.
    EXPECT_EQ(bundle.assetBundle(), bundle.assetBundle());
    EXPECT_NE(bundle.assetBundle()->LoadAsset<engine::TextAsset>("list"), nullptr);
    bundle.assetBundle()->Unload(true);
}

TEST_F(WWWTest, OwnTimeOutEndsASilentTransfer) {
    server.Silent("/silent");
    // The request's own limit must be shorter than LoopbackWait, or PumpUntil gives up before the
    // time-out shows.
    WWW www(server.Url("/silent"), nullptr, WWW::Options{0.2});
    ASSERT_TRUE(PumpUntil([&] { return www.isDone(); }));
    EXPECT_NE(www.error().find("timed out"), std::string::npos) << www.error();
}

TEST_F(WWWTest, DisposeCancelsARunningTransferAtOnce) {
    server.Silent("/silent");
    auto www = std::make_unique<WWW>(server.Url("/silent"));
    // Waiting for the request to arrive makes Dispose hit a transfer that is under way, not one
    // still unsent.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    www->Dispose();
    EXPECT_EQ(WWW::ActiveCount(), 0);
    // The connection is really dropped, not left running.
    ASSERT_TRUE(PumpUntil([&] { return server.ClosedCount() == 1; }));
    // A frame after Dispose must not publish the cancelled request as done.
    frames.Step();
    EXPECT_FALSE(www->isDone());
    www.reset();
}

TEST_F(WWWTest, DestroyingARunningDownloadJoinsItsWorker) {
    server.Slow("/slow", 5.0, "late");
    {
        WWW www(server.Url("/slow"));
        // The answer is delayed, so leaving the scope destroys the request while its transfer
        // still runs.
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    }
    EXPECT_EQ(WWW::ActiveCount(), 0);
}

}  // namespace

namespace {

TEST_F(WWWTest, WaitUntilDonePublishesWithoutAFrameAndGivesUpAtItsBound) {
    server.Answer("/sync", "now");
    server.Silent("/never");
    WWW www(server.Url("/sync"));
    const int frame = engine::Time::frameCount();
    ASSERT_TRUE(www.WaitUntilDone(zt::testing::LoopbackWait.count() / 1000.0));
    EXPECT_EQ(engine::Time::frameCount(), frame);
    EXPECT_TRUE(www.isDone());
    EXPECT_EQ(www.text(), "now");
    EXPECT_EQ(www.error(), "");

    WWW stuck(server.Url("/never"));
    // Giving up leaves the request unfinished rather than failed; it is still running when its
    // destructor ends it at the close of the test.
    EXPECT_FALSE(stuck.WaitUntilDone(0.05));
    EXPECT_FALSE(stuck.isDone());
}

}  // namespace
