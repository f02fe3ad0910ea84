#include "shell/LaunchScene.h"

#include <fstream>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/update/UpdateUIController.h"
#include "richtext/strings/SystemLangMrg.h"
#include "shell/ZtGame.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {
constexpr std::size_t MaxSystemLangBytes = 1u << 20;
}  // namespace

void LaunchScene::Register() { engine::SceneManager::RegisterScene(Name, &LaunchScene::Build); }

void LaunchScene::Build() {
    auto* loading = engine::GameObject::Create(LoadingController::LoadingObjectName);
    auto* display = engine::GameObject::Create(LoadingController::DisplayChildName);
    display->transform()->SetParent(loading->transform());
    display->SetActive(false);
    auto* controller = display->AddComponent<LoadingController>();
    auto* bar = engine::GameObject::Create("ProgressBar");
    bar->transform()->SetParent(display->transform());
    controller->progressBar = bar->AddComponent<UIProgressBar>();
    // The system texts come packed with the application, beside the other
    // packaged files; without the file every system text is its key.
    auto* lang = engine::GameObject::Create(SystemLangMrg::ObjectName);
    lang->SetActive(false);
    auto* system = lang->AddComponent<SystemLangMrg>();
    std::ifstream in(std::filesystem::path(engine::Application::streamingAssetsPath()) / SystemLangMrg::ResourceFile, std::ios::binary);
    if (in) {
        std::string text;
        text.resize(MaxSystemLangBytes);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        system->langText = std::make_shared<engine::TextAsset>(SystemLangMrg::ResourceFile, std::move(text));
    }
    lang->SetActive(true);
    UpdateUIController::BuildScreen(loading->transform());
    engine::GameObject::Create("ZtGame")->AddComponent<ZtGame>();
}

}  // namespace zt
