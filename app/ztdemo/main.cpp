// The demo's side of `scripts/run`:
//   ztdemo serve DATA_ROOT READY_FILE
// writes the demo's game configuration under DATA_ROOT, hosts the loopback
// HTTP server with the start-up data set, writes the packaged start-up files
// with the server's real port into DATA_ROOT's streaming folder, hosts the
// game's login and scene ports (LoginGameServer), then writes
// the service-address file's address into READY_FILE and serves until SIGINT
// or SIGTERM. Beside them run the native side's services (account, payment
// and statistics fakes); the native application package written under
// DATA_ROOT points at them and holds the demo account, saved for auto login.
// The voice service shares the start-up data set's loopback HTTP server.
// They all live in DemoServices; this file writes READY_FILE and waits for
// the signal.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/OpenFileLimit.h"
#include "app/ztdemo/DemoServices.h"
#include "shell/GameServices.h"

namespace {

std::atomic<bool> stopRequested{false};
void OnSignal(int) { stopRequested.store(true); }

int Serve(const std::filesystem::path& dataRoot, const std::filesystem::path& readyFile) {
    zt::app::DemoServices services(dataRoot);
    {
        // Written whole under another name first, so a reader never sees half an address.
        const std::filesystem::path partial = readyFile.string() + ".partial";
        std::ofstream out(partial, std::ios::trunc);
        out << services.ServiceConfigAddress() << "\n";
        if (!out) throw std::runtime_error("cannot write " + partial.string());
        out.close();
        std::filesystem::rename(partial, readyFile);
    }
    services.PrintAddresses();
    while (!stopRequested.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        services.PrintNew();
    }
    // Every listener ends before the services it calls, with clients still active.
    services.Stop();
    std::printf("ztdemo: stopped after %zu requests\n", services.RequestCount());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "serve" && argc == 4)) {
        std::fprintf(stderr, "usage: %s serve DATA_ROOT READY_FILE\n",
                     argc > 0 ? argv[0] : "ztdemo");
        return 2;
    }
    // Every client a load test brings is a descriptor or two.
    zt::app::RaiseOpenFileLimit("ztdemo");
    try {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // The configuration paths and the game's other services the demo's data and game reach.
        zt::InstallGameServices();
        return Serve(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ztdemo: %s\n", e.what());
        return 1;
    }
}
