#include "resources/update/UpdateController.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/services/DeviceFiles.h"
#include "core/services/GameHost.h"
#include "core/services/LoadingScreen.h"
#include "core/services/ServiceConf.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/ios/Device.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"
#include "resources/update/ClientVersion.h"
#include "resources/update/InstallData.h"
#include "resources/update/UpdateAppController.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/UpdateRes.h"
#include "resources/update/UpdateUIController.h"

namespace zt {

namespace {
void ShowViceLabel(bool visible) {
    services::LoadingScreen().ShowViceLabel(visible);
}
}  // namespace

UpdateController* UpdateController::get_instance() {
    static engine::Ref<UpdateController> current;
    if (!current) {
        auto* go = engine::GameObject::Create(UpdateConst::ControllerObjectName);
        engine::Object::DontDestroyOnLoad(go);
        current = go->AddComponent<UpdateController>();
    }
    return current.get();
}

std::string UpdateController::get_localFolder() { return ResourcePath::persistentBundlePath(); }
std::string UpdateController::get_localFileListPath() {
    return get_localFolder() + "/" + UpdateConst::LocalFileListName;
}

bool UpdateController::EnoughSpace(uint64_t bytes) {
    const long long free = services::DeviceFiles().GetInstallAssetsSDCardSize();
    return free <= 0 || static_cast<uint64_t>(free) > bytes + SpaceMargin;
}

void UpdateController::UpdateLog(std::string_view text) {
    engine::Debug::Log(runtime::Format(UpdateConst::UpdateLogFormat, std::string(text), engine::Time::frameCount(),
                                       runtime::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")));
}

FileList* UpdateController::get_LocaFileList() {
    if (!localFileList) localFileList = std::make_unique<FileList>();
    return localFileList.get();
}

bool UpdateController::LoadLocalFileList() {
    const std::string path = get_localFileListPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::Debug::Log("UpdateController: no local file list at " + path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    try {
        std::ostringstream text;
        text << in.rdbuf();
        localFileList = FileList::FromJson(text.str());
        return true;
    } catch (const std::exception& exception) {
        engine::Debug::LogWarning("UpdateController: the local file list " + path + " does not read: " + exception.what());
        return false;
    }
}

void UpdateController::QuitGame() { engine::Application::Quit(); }

const UpdateAction& UpdateController::QuitAction() {
    static const UpdateAction quit = [] { QuitGame(); };
    return quit;
}

void UpdateController::BeginUpdate() {
    ShowViceLabel(true);
    CheckLocalBundleFolder();
    iOS::Device::SetNoBackupFlag(get_localFolder());
    CheckInstall();
}

void UpdateController::CheckLocalBundleFolder() {
    std::error_code error;
    if (!std::filesystem::is_directory(get_localFolder(), error)) {
        std::filesystem::create_directories(get_localFolder(), error);
        if (error) engine::Debug::LogWarning("UpdateController: the local folder cannot be made: " + error.message());
    }
}

InstallData* UpdateController::GetInstallData() {
    if (!installData) {
        installData = gameObject()->GetComponent<InstallData>();
        if (!installData) installData = gameObject()->AddComponent<InstallData>();
    }
    return installData.get();
}

void UpdateController::CheckInstall() {
    std::error_code error;
    const bool listPresent = std::filesystem::exists(get_localFileListPath(), error);
    const int installed = ClientVersion::get_AppVersion();
    const int packaged = services::ServiceConf().PackAppVersionInt();
    if (installed == packaged && listPresent) return CheckUpdate();
    UpdateLog("UpdateController: installing the packaged content (installed " + std::to_string(installed) +
              ", packaged " + std::to_string(packaged) + ")");
    InstallData* install = GetInstallData();
    install->onInstallEnd = [this] { CheckUpdate(); };
    install->BeginInstall();
}

void UpdateController::CheckUpdate() {
    services::IServiceConf& service = services::ServiceConf();
    switch (service.AppForceUpgrade()) {
        case 1:
            UpdateUIController::Show(UpdateMessageType::CanUpgrade,
                                     {UpdateAction([this] { CheckVersion(); }), UpdateAction([this] { UpdateApp(); }),
                                      int64_t{service.AppUpgradeSize()}, int64_t{service.AppUpgradeVersion()}});
            return;
        case 2:
            UpdateUIController::Show(UpdateMessageType::ForceUpdate,
                                     {UpdateAction([this] { UpdateApp(); }), int64_t{service.AppUpgradeSize()},
                                      int64_t{service.AppUpgradeVersion()}});
            return;
        default: CheckVersion();
    }
}

void UpdateController::CheckVersion() {
    const int installed = ClientVersion::get_ResVersion();
    const int announced = services::ServiceConf().ResVersionInt32();
    engine::Debug::Log("UpdateController: resource version installed " + std::to_string(installed) + ", announced " +
                       std::to_string(announced));
    if (installed < announced) return StartUpdate();
    StartCoroutine(CheckResComplete());
}

engine::IEnumerator UpdateController::CheckResComplete() {
    engine::Debug::Log("UpdateController: checking the local files");
    LoadLocalFileList();
    co_yield nullptr;
    UpdateUIController::Show(UpdateMessageType::CheckRes, {int64_t{1}});
    if (FileList::CheckAllRes(localFileList.get(), get_localFolder())) UpdateEnd();
    else StartUpdate();
}

void UpdateController::StartUpdate() {
    engine::Debug::Log("UpdateController: fetching the server file list");
    LoadLocalFileList();
    UpdateUIController::Show(UpdateMessageType::CheckRes, {int64_t{2}});
    StartCoroutine(LoadFileListFromServer());
}

engine::IEnumerator UpdateController::LoadFileListFromServer() {
    const std::string address = runtime::Format(UpdateConst::DownloadAddressFormat, services::ServiceConf().DataPath(),
                                                ResourceConst::get_BundleFolder(), UpdateConst::ServerFileListBundle);
    auto download = std::make_unique<engine::WWW>(address);
    UpdateUIController::SetProgress(0.0f);
    const float deadline = engine::Time::time() + ServerListTimeoutSeconds;
    while (!download->isDone()) {
        UpdateUIController::SetProgress(download->progress());
        if (engine::Time::time() > deadline) {
            download->Dispose();
            UpdateUIController::SetProgress(1.0f);
            engine::Debug::LogWarning("UpdateController: the server file list did not arrive in time: " + address);
            UpdateResEnd(false, ServerListTimedOut);
            co_return;
        }
        co_yield nullptr;
    }
    std::shared_ptr<engine::AssetBundle> bundle = download->assetBundle();
    if (!download->error().empty() || !bundle) {
        engine::Debug::LogWarning("UpdateController: the server file list " + address + " failed: " +
                                  (download->error().empty() ? std::string("not a bundle") : download->error()));
        UpdateResEnd(false, ServerListNotABundle);
        co_return;
    }
    auto asset = bundle->LoadAsset<engine::TextAsset>(UpdateConst::FileListAssetName);
    if (!asset) {
        bundle->Unload(true);
        engine::Debug::LogWarning("UpdateController: the server file list holds no list");
        UpdateResEnd(false, ServerListUnreadable);
        co_return;
    }
    try {
        serverFileList = FileList::FromJson(asset->text());
    } catch (const std::exception& exception) {
        bundle->Unload(true);
        engine::Debug::LogWarning(std::string("UpdateController: the server file list does not read: ") + exception.what());
        UpdateResEnd(false, ServerListUnreadable);
        co_return;
    }
    bundle->Unload(true);
    download.reset();
    if (!updateRes) {
        updateRes = gameObject()->GetComponent<UpdateRes>();
        if (!updateRes) updateRes = gameObject()->AddComponent<UpdateRes>();
    }
    updateRes->BeginUpdateRes(localFileList, serverFileList.get(),
                              [this](bool success, int32_t code) { UpdateResEnd(success, code); });
}

void UpdateController::UpdateResEnd(bool success, int32_t code) {
    engine::Debug::Log("UpdateController: resource update ended, success " + std::string(success ? "true" : "false") +
                       ", code " + std::to_string(code));
    if (!success) return ShowUpdateFailed(code);
    ClientVersion::set_ResVersion(services::ServiceConf().ResVersionInt32());
    UpdateEnd();
}

void UpdateController::ShowUpdateFailed(int32_t code) {
    UpdateUIController::Show(UpdateMessageType::UpdateFailed,
                             {QuitAction(), UpdateAction([this] { UpdateEnd(); }), int64_t{code}});
}

void UpdateController::UpdateEnd() {
    UpdateLog("UpdateController: update ended");
    services::GameHost().OnUpdateEnd();
    ShowViceLabel(false);
}

void UpdateController::UpdateApp() {
    if (services::ServiceConf().CopyRes() == 0) return OpenURL();
    UpdateUIController::Show(UpdateMessageType::Install);
    InstallData* install = GetInstallData();
    StartCoroutine(InstallData::CopyStreamingFileToLocal(install, [this] { OpenURL(); }));
}

void UpdateController::OpenURL() { UpdateAppController::OpenUrl(services::ServiceConf().AppUpgradeAddr()); }

void UpdateState::EnterState(GameState*) { UpdateController::get_instance()->BeginUpdate(); }

}  // namespace zt
