// The demo's side of `scripts/run`:
//   ztdemo serve DATA_ROOT READY_FILE
// writes the demo's game configuration under DATA_ROOT, hosts the loopback
// HTTP server with the start-up data set, writes the packaged start-up files
// with the server's real port into DATA_ROOT's streaming folder, hosts the
// game's login and scene ports (LoginGameServer), then writes
// the service-address file's address into READY_FILE and serves until SIGINT
// or SIGTERM.
//   ztdemo serve-account DATA_ROOT
// runs the account service fake until SIGTERM or SIGINT, after writing the
// native application package that points at it; prints its base address.

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/ztdemo/DemoData.h"
#include "login/service/ServiceConstants.h"
#include "platform/engine/Application.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/robot/RobotClient.h"
#include "testing/UpdateSiteBuilder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/BundleBuilder.h"

namespace {

std::atomic<bool> stopRequested{false};
void OnSignal(int) { stopRequested.store(true); }

int Serve(const std::filesystem::path& dataRoot, const std::filesystem::path& readyFile) {
    // Every run starts from a fresh install: nothing of an earlier run is kept.
    engine::Application::SetDataRoot(dataRoot);
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    zt::app::PrepareDemoData(dataRoot);
    zt::app::PrepareDemoUpdateSite(dataRoot);
    zt::testing::LoopbackHttpServer server;
    // The game's login and scene ports; the roles created are kept beside the
    // data, so a second run finds them.
    zt::testing::LoginGameServer game(dataRoot / "demo-roles.bin");
    game.sceneId = zt::app::DemoSceneId;
    // A bag of a dozen items with a potion, sent after entering the world;
    // using a potion brings silver, so the use shows a currency change.
    game.bag.SetPacks({zt::testing::BagServerScript::DemoMainPack()});
    game.bag.SetSilver(zt::testing::BagServerScript::DemoSilver);
    game.bag.SetUseSilver(zt::testing::BagServerScript::DemoPotion, zt::testing::BagServerScript::DemoPotionSilver);
    // Robots (ztrobot) are let in with the robot password, when the setting gives one.
    if (const char* robots = std::getenv(zt::RobotClient::PasswordSetting); robots && *robots) game.robotPassword = robots;
    zt::testing::LoginDataSet data(server.port(), static_cast<uint16_t>(game.login().port()));
    data.Serve(server);
    // The update site: the served document announces the next resource version.
    server.ServeFiles((dataRoot / zt::app::DemoSiteFolder).string());
    zt::testing::UpdateSiteBuilder::Control control;
    control.dataAddr = data.Address(zt::app::DemoSiteDataPath);
    control.platformKey = zt::testing::LoginDataSet::PlatformCode;
    control.dataVersion = zt::app::DemoSiteResVersion;
    control.newsAddr = data.Address(zt::testing::LoginDataSet::NoticePath);
    server.Answer(zt::testing::LoginDataSet::UpdateControlPath, zt::testing::UpdateSiteBuilder::UpdateControlXml(control));
    const std::filesystem::path streaming = engine::Application::streamingAssetsPath();
    data.WriteStreaming(streaming);
    {
        // Written whole under another name first, so a reader never sees half an address.
        const std::filesystem::path partial = readyFile.string() + ".partial";
        std::ofstream out(partial, std::ios::trunc);
        out << "file://" << (streaming / zt::ServiceConstants::SrvListSettingFile).string() << "\n";
        if (!out) throw std::runtime_error("cannot write " + partial.string());
        out.close();
        std::filesystem::rename(partial, readyFile);
    }
    std::printf("ztdemo: serving the start-up data set on %s, the game's login port %d and scene port %d\n",
                data.Address("/").c_str(), game.login().port(), game.scene().port());
    std::fflush(stdout);
    while (!stopRequested.load()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::printf("ztdemo: stopped after %zu requests\n", server.RequestCount());
    return 0;
}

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
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "serve" && argc == 4) && !(mode == "serve-account" && argc == 3)) {
        std::fprintf(stderr, "usage: %s serve DATA_ROOT READY_FILE | serve-account DATA_ROOT\n",
                     argc > 0 ? argv[0] : "ztdemo");
        return 2;
    }
    try {
        if (mode == "serve-account") return ServeAccount(argv[2]);
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        return Serve(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ztdemo: %s\n", e.what());
        return 1;
    }
}
