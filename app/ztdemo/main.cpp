// Prepares the demo data set that `scripts/run` starts the client on:
//   ztdemo prepare DATA_ROOT
// prints the path of the service configuration it wrote.
//   ztdemo serve-account DATA_ROOT
// runs the account service fake until SIGTERM or SIGINT, after writing the
// native application package that points at it; prints its base address.

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/ztdemo/DemoData.h"
#include "platform/engine/Application.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/BundleBuilder.h"

namespace {

int ServeAccount(const char* dataRoot) {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    // Blocked before the server threads start, so only sigwait hears them.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    engine::Application::SetDataRoot(dataRoot);
    zt::testing::AccountServiceFake fake;
    zt::testing::BundleBuilder().AccountService(fake.BaseUrl()).Write();
    std::printf("%s\n", fake.BaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "prepare" && mode != "serve-account") {
        std::fprintf(stderr, "usage: %s prepare|serve-account DATA_ROOT\n", argc > 0 ? argv[0] : "ztdemo");
        return 2;
    }
    try {
        if (mode == "serve-account") return ServeAccount(argv[2]);
        auto path = zt::app::PrepareDemoData(argv[2]);
        std::printf("%s\n", path.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ztdemo: %s\n", e.what());
        return 1;
    }
    return 0;
}
