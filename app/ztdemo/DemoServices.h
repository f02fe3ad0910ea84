#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/PaymentServiceFake.h"
#include "testing/native/StatisticsServiceFake.h"

namespace zt::app {

// What `ztdemo serve` serves, in one object: the demo's data set written
// under a data root (a fresh install each time), the loopback HTTP server
// with the start-up data set, the update site, the gift-code service and the
// voice service, the game's login and scene ports, and the native side's
// account, payment and statistics services with the package that points at
// them. Every listener stops before anything it calls goes, also when the
// start fails half way.
//   DemoServices services(dataRoot);
//   ... services.ServiceConfigAddress() ...; services.PrintNew(); ...
//   services.Stop();
class DemoServices {
public:
    explicit DemoServices(const std::filesystem::path& dataRoot);
    ~DemoServices();  // Stop()
    DemoServices(const DemoServices&) = delete;
    DemoServices& operator=(const DemoServices&) = delete;

    // The HTTP server first (the voice service is on it), then the game's
    // ports; what is in flight is finished first. Idempotent.
    void Stop();

    // The "file://" address of the service-address file the client starts from.
    std::string ServiceConfigAddress() const;
    // The "ztdemo: ..." lines naming where each service listens.
    void PrintAddresses();
    // One "ztdemo: ..." line for each tracking event, payment verification
    // and voice that arrived since the last call.
    void PrintNew();
    std::size_t RequestCount() const { return server_.RequestCount(); }

    testing::LoopbackHttpServer& server() { return server_; }
    testing::LoginGameServer& game() { return game_; }
    testing::LoopbackVoiceService& voice() { return voice_; }
    testing::AccountServiceFake& account() { return account_; }
    testing::PaymentServiceFake& payment() { return payment_; }
    testing::StatisticsServiceFake& statistics() { return statistics_; }

private:
    // First, so that nothing of an earlier run is read by what follows.
    std::filesystem::path dataRoot_;
    // Before the game: its sign-in calls the account service (sdkToken).
    testing::AccountServiceFake account_;
    testing::PaymentServiceFake payment_;
    testing::StatisticsServiceFake statistics_;
    testing::LoopbackHttpServer server_;
    testing::LoginGameServer game_;
    testing::LoopbackVoiceService voice_;
    testing::LoginDataSet data_;
    std::size_t voicesPrinted_ = 0;
};

}  // namespace zt::app
