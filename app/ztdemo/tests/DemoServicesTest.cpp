#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ztdemo/DemoData.h"
#include "app/ztdemo/DemoServices.h"
#include "testing/FakeGameServer.h"
#include "testing/LoopbackGameClient.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::LoopbackVoiceService;

std::string Post(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The demo server stopped while a client's voice upload is in flight (held
// at the server): the upload is finished while the voice service is there,
// and the stop ends every listener before the services go.
TEST(DemoServicesTest, AStopWithAVoiceUploadInFlightFinishesItFirst) {
    testing::TempDataRoot root;
    auto services = std::make_unique<app::DemoServices>(root.path());
    const std::uint16_t port = services->server().port();
    const std::string upload = LoopbackVoiceService::UploadRequest("7_1", "#!AMR\n1");
    ASSERT_TRUE(testing::RawHttpExchange(port, {upload}).ends_with("ok"));

    services->server().Hold(LoopbackVoiceService::kPath);
    const std::size_t before = services->server().RequestCount();
    std::string reply;
    std::thread client([&] { reply = testing::RawHttpExchange(port, {upload}); });
    const bool held = testing::WaitFor([&] { return services->server().RequestCount() == before + 1; });
    services.reset();
    client.join();
    ASSERT_TRUE(held);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with("ok")) << reply;
}

// Each payment verification is printed by its id, with the service's
// verdict: one that lacks its id (refused, printed with a stand-in) leaves
// the demo going, one of an id never issued is refused, and one of an
// issued id with the expected receipt is accepted.
TEST(DemoServicesTest, EachPaymentVerificationIsPrintedWithTheServicesVerdict) {
    testing::TempDataRoot root;
    app::DemoServices services(root.path());
    // Issues P1, as a pre-order answered 1 would.
    services.payment().ScriptPreOrderResult(1);
    services.payment().ExpectReceipt("abc");
    const std::uint16_t port = services.payment().server().port();
    struct Row {
        const char* form;
        const char* answer;
        const char* printed;
    };
    const Row rows[] = {
        {"transactionReceipt=abc", "0", "ztdemo: payment (none) verification refused\n"},
        {"payMentId=P9&transactionReceipt=abc", "0", "ztdemo: payment P9 verification refused\n"},
        {"payMentId=P1&transactionReceipt=abc", "1", "ztdemo: payment P1 verification accepted\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        const std::string form = row.form;
        const std::string reply = testing::RawHttpExchange(
            port, {"POST /pay/verify HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(form.size()) +
                   "\r\n\r\n" + form});
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with(std::string("\r\n\r\n") + row.answer))
            << reply;
        ::testing::internal::CaptureStdout();
        EXPECT_NO_THROW(services.PrintNew());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), row.printed);
    }
}

// The demo serves for as long as it is left running, so it keeps nothing
// of each request: its four HTTP servers count them and keep none, the
// services keep no call, the uploads and verifications go once printed,
// and the game's ports keep no frame.
TEST(DemoServicesTest, TheDemoCountsRequestsAndKeepsNothingOfThem) {
    testing::TempDataRoot root;
    app::DemoServices services(root.path());
    struct Row {
        const char* name;
        testing::LoopbackHttpServer& server;
        std::vector<std::string> requests;
    };
    const Row rows[] = {
        {"update site", services.server(), {testing::RawGet(app::DemoGiftCodePath)}},
        {"account", services.account().server(), {testing::RawGet("/account/getnotice?id=1")}},
        {"payment",
         services.payment().server(),
         {Post("/pay/prepare", "userName=a"), Post("/pay/verify", "payMentId=P9")}},
        {"statistics", services.statistics().server(), {Post("/stat/getParameter", "x"), Post("/stat/", "y")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& request : row.requests)
            EXPECT_TRUE(testing::RawHttpExchange(row.server.port(), {request}).starts_with("HTTP/1.1 200")) << request;
        EXPECT_EQ(row.server.RequestCount(), row.requests.size());
        EXPECT_TRUE(row.server.Requests().empty());
    }
    EXPECT_TRUE(services.account().Calls().empty());
    EXPECT_TRUE(services.payment().PreOrders().empty());
    EXPECT_TRUE(services.statistics().ParameterRequests().empty());
    EXPECT_EQ(services.payment().Verifications().size(), 1u);
    EXPECT_EQ(services.statistics().Uploads().size(), 1u);
    ::testing::internal::CaptureStdout();
    services.PrintNew();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "ztdemo: statistics event (unreadable) received\nztdemo: payment P9 verification refused\n");
    EXPECT_TRUE(services.payment().Verifications().empty());
    EXPECT_TRUE(services.statistics().Uploads().empty());

    for (testing::FakeGameServer* port : {&services.game().login(), &services.game().scene()}) {
        testing::LoopbackGameClient client;
        ASSERT_TRUE(client.Connect(port->host(), port->port()));
        ASSERT_TRUE(client.Send(testing::FakeGameServer::PingRequestId, "\x08\x05"));
        // Answered after the frame was recorded, were it recorded.
        ASSERT_TRUE(client.WaitFor(testing::FakeGameServer::PingResponseId));
        EXPECT_TRUE(port->Received().empty());
    }
}

}  // namespace
}  // namespace zt
