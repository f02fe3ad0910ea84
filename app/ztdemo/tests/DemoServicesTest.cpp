#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "app/ztdemo/DemoServices.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::LoopbackVoiceService;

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

}  // namespace
}  // namespace zt
