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

// A payment verification that lacks its payment id is refused by the
// service, printed with a stand-in for the id, and the demo goes on: the
// next verification is answered and printed by its id.
TEST(DemoServicesTest, AVerificationWithoutItsPaymentIdIsPrintedAndTheServicesGoOn) {
    testing::TempDataRoot root;
    app::DemoServices services(root.path());
    const std::uint16_t port = services.payment().server().port();
    auto verify = [&](const std::string& form) {
        return testing::RawHttpExchange(port, {"POST /pay/verify HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                               std::to_string(form.size()) + "\r\n\r\n" + form});
    };
    auto printed = [&] {
        ::testing::internal::CaptureStdout();
        EXPECT_NO_THROW(services.PrintNew());
        return ::testing::internal::GetCapturedStdout();
    };
    const std::string missing = verify("transactionReceipt=abc");
    EXPECT_TRUE(missing.starts_with("HTTP/1.1 200") && missing.ends_with("\r\n\r\n0")) << missing;
    const std::string first = printed();
    EXPECT_NE(first.find("ztdemo: payment (none) verification refused\n"), std::string::npos) << first;

    const std::string next = verify("payMentId=P9&transactionReceipt=abc");
    EXPECT_TRUE(next.starts_with("HTTP/1.1 200") && next.ends_with("\r\n\r\n0")) << next;
    const std::string second = printed();
    EXPECT_EQ(second, "ztdemo: payment P9 verification refused\n");
}

}  // namespace
}  // namespace zt
