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

}  // namespace
}  // namespace zt
