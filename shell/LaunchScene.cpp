#include "shell/LaunchScene.h"

#include <fstream>
#include <filesystem>

#include "combat/effects/ShadowRender.h"
#include "core/LayerUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/update/UpdateUIController.h"
#include "richtext/strings/SystemLangMrg.h"
#include "shell/ZtGame.h"
#include "ui/manager/ZtUIManager.h"
#include "world/camera/CameraCollider.h"
#include "world/camera/CameraShake.h"
#include "world/camera/TPCamera.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {
constexpr std::size_t MaxSystemLangBytes = 1u << 20;

// The world's camera: the rig orbits the player, the shake object under it
// moves the camera it carries, and the camera fades what stands in front of
// the player. It sees the world, not the interface, which has cameras of its
// own. Built inactive, so the rig wakes with its children in place and takes
// its states from the resources.
void BuildCameraRig() {
    auto* rig = engine::GameObject::Create(LaunchScene::CameraRigName);
    rig->SetActive(false);
    rig->AddComponent<TPCamera>();
    auto* shake = engine::GameObject::Create(LaunchScene::CameraShakeName);
    shake->transform()->SetParent(rig->transform());
    shake->AddComponent<CameraShake>();
    auto* view = engine::GameObject::Create(LaunchScene::CameraName);
    view->transform()->SetParent(shake->transform());
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    camera->cullingMask &= ~(1 << engine::LayerMask::NameToLayer("UI"));
    view->AddComponent<CameraCollider>();
    // The player's real-time shadow, centred on the body when the shadow
    // setting asks for it. On the camera itself: it renders its map as that
    // camera is about to render. The characters around the body cast it.
    view->AddComponent<ShadowRender>()->visibleLayers = engine::LayerMask::GetMask(
        {LayerUtils::UserName, LayerUtils::PlayerName, LayerUtils::NpcName, LayerUtils::MonsterName});
    rig->SetActive(true);
}

// The interface's root and its event camera, kept for the whole run: an
// orthographic view of one world unit a pixel, from the bottom left of the
// screen, that draws and hears the UI layer alone.
void BuildUIRoot() {
    const int layer = ZtUIManager::get_UILayer();
    auto* root = engine::GameObject::Create(ZtUIManager::UIRootName);
    root->SetLayer(layer);
    engine::Object::DontDestroyOnLoad(root);
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetParent(root->transform(), false);
    eye->SetLayer(layer);
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    eye->transform()->SetLocalPosition({width / 2.0f, height / 2.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = height / 2.0f;
    camera->cullingMask = 1 << layer;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    eye->AddComponent<UICamera>()->eventReceiverMask = 1 << layer;
}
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
    BuildUIRoot();
    UpdateUIController::BuildScreen(loading->transform());
    BuildCameraRig();
    engine::GameObject::Create("ZtGame")->AddComponent<ZtGame>();
}

}  // namespace zt
