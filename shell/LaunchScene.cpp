#include "shell/LaunchScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "shell/ZtGame.h"
#include "world/LoadingController.h"

namespace zt {

void LaunchScene::Register() { engine::SceneManager::RegisterScene(Name, &LaunchScene::Build); }

void LaunchScene::Build() {
    auto* loading = engine::GameObject::Create(LoadingController::LoadingObjectName);
    loading->AddComponent<LoadingController>();
    auto* display = engine::GameObject::Create(LoadingController::DisplayChildName);
    display->transform()->SetParent(loading->transform());
    display->SetActive(false);
    engine::GameObject::Create("ZtGame")->AddComponent<ZtGame>();
}

}  // namespace zt
