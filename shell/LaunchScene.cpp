#include "shell/LaunchScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/UIProgressBar.h"
#include "shell/ZtGame.h"
#include "world/scene/LoadingController.h"

namespace zt {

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
    engine::GameObject::Create("ZtGame")->AddComponent<ZtGame>();
}

}  // namespace zt
