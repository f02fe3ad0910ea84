// The headless client: loads the first scene, whose main game object walks the
// start-up steps, and runs the frame loop until a signal, Application::Quit,
// the requested run time or a start-up that cannot go on (status 1) ends it.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ztclient/Autoplay.h"
#include "app/ztclient/Options.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Shader.h"
#include "shell/GameScripts.h"
#include "shell/GameServices.h"
#include "shell/LaunchScene.h"
#include "shell/ZtGame.h"
#include "native/sdk/bridge/UxGameAppController.h"
#include "native/sdk/bridge/UxNativeBridge.h"
#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "ui/widgets/UIDrawCall.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested.store(true); }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Output piped into a reader that stops early (head) must not kill the client.
    std::signal(SIGPIPE, SIG_IGN);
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
    // The native side: the bridge of the exported functions, with the
    // application controller's launch reaching tracking.
    zt::UxNativeBridge::Install();
    zt::iOS::MainQueue::Attach();
    zt::UxGameAppController appController;
    appController.application_didFinishLaunchingWithOptions();
    engine::Debug::Log("ztclient: native side: " + zt::UnityAppController::AppControllerClassName());
    // The shaders the player is built with: the widget kit's default, which
    // the interface's materials name.
    engine::ShaderDescription uiShader;
    uiShader.name = zt::UIDrawCall::DefaultShaderName;
    engine::Shader::Register(uiShader);
    zt::InstallGameServices();
    zt::InstallGameScripts();
    zt::LaunchScene::Register();
    engine::SceneManager::LoadScene(zt::LaunchScene::Name);
    engine::Debug::Log("ztclient: data root " + engine::Application::dataRoot().string());

    // When start-up cannot go on, the game waits where it stopped; the program ends the run.
    const int watch = engine::FrameDriver::AddFramePoller([] {
        if (zt::ZtGame::startFailure()) stopRequested.store(true);
    });
    std::unique_ptr<zt::app::Autoplay> autoplay;
    int autoplayPoller = -1;
    if (options.autoplay) {
        autoplay = std::make_unique<zt::app::Autoplay>(zt::app::Autoplay::DemoSteps());
        autoplayPoller = engine::FrameDriver::AddFramePoller([&autoplay] {
            autoplay->Poll();
            if (autoplay->failed()) stopRequested.store(true);
        });
    }
    engine::FrameDriver::RunOptions run;
    run.runSeconds = options.runSeconds;
    run.stopRequested = &stopRequested;
    int code = engine::FrameDriver::Run(run);
    appController.applicationWillTerminate();
    engine::FrameDriver::RemoveFramePoller(watch);
    if (autoplayPoller >= 0) engine::FrameDriver::RemoveFramePoller(autoplayPoller);
    // The native side's requests and tracking settle first, so that the
    // last line stays the outcome and nothing of theirs outlives what they use.
    for (int round = 0; round < 2; ++round) {
        zt::iOS::HttpClient::WaitIdle(5.0);
        zt::TrackingQueue::WaitIdle(5.0);
    }
    engine::Debug::Log("ztclient: stopped after " + std::to_string(engine::Time::frameCount()) + " frames");
    int status = code;
    if (const auto& failure = zt::ZtGame::startFailure()) {
        engine::Debug::LogError("ztclient: start-up cannot go on: " + failure->file + ": code " +
                                std::to_string(failure->code) + " (" + failure->meaning + ")");
        status = 1;
    } else if (autoplay && autoplay->failed()) {
        status = 1;
    }
    // Every thread of the native side stopped and joined before the process ends.
    engine::StaticState::ResetAll();
    return status;
}
