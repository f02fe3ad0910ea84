// The headless client: loads the first scene, whose main game object walks the
// start-up steps, and runs the frame loop until a signal, Application::Quit or
// the requested run time ends it.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ztclient/Options.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "login/ServiceManager.h"
#include "platform/engine/SceneManager.h"
#include "shell/GameScripts.h"
#include "shell/LaunchScene.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested.store(true); }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = zt::app::ParseOptions(arguments);
    const std::string program = argc > 0 ? argv[0] : "ztclient";
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), zt::app::Usage(program).c_str());
        return 2;
    }
    const auto& options = *parsed.options;
    if (options.help) {
        std::fputs(zt::app::Usage(program).c_str(), stdout);
        return 0;
    }

    engine::Debug::SetConsoleLevel(options.logLevel);
    if (!options.dataRoot.empty()) engine::Application::SetDataRoot(options.dataRoot);
    engine::FrameDriver::UseClock(std::make_shared<engine::RealClock>());
    InstallSignalHandlers();

    zt::ServiceManager::SetServiceConfAddress(options.serviceConfig);
    zt::InstallGameScripts();
    zt::LaunchScene::Register();
    engine::SceneManager::LoadScene(zt::LaunchScene::Name);
    engine::Debug::Log("ztclient: data root " + engine::Application::dataRoot().string());

    engine::FrameDriver::RunOptions run;
    run.runSeconds = options.runSeconds;
    run.stopRequested = &stopRequested;
    int code = engine::FrameDriver::Run(run);
    engine::Debug::Log("ztclient: stopped after " + std::to_string(engine::Time::frameCount()) + " frames");
    return code;
}
