/*
 * Connects the resource code to the login, platform and world code through small adapters, so that
 * the callers see only the service interfaces. The adapters hold no state: each method forwards
 * its arguments to a static function or to an instance fetched during the call.
 * InstallResourceHooks registers the four adapters with their slots and passes plain function
 * pointers for scene exclusions and portraits. The adapters sit in an unnamed namespace, so that
 * function is the one way in from other code.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/ConfigPaths.h"
#include "core/services/DeviceFiles.h"
#include "core/services/LoadingScreen.h"
#include "core/services/ServiceConf.h"
#include "features/social/PortraitManager.h"
#include "login/platform/PluginTool.h"
#include "login/service/ServiceManager.h"
#include "resources/ResVersion.h"
#include "resources/loading/BundleDependcies.h"
#include "resources/loading/WWWPathManager.h"
#include "resources/update/WWWPortraitLoader.h"
#include "shell/GameServices.h"
#include "world/SceneConfData.h"
#include "world/pathfinding/PathController.h"
#include "world/scene/LoadingController.h"

namespace zt {
namespace {

// Each adapter makes the very call its caller made before: the web path and
// the service manager are made at their first use, as GetInstance made them.
class GameConfigPaths final : public services::IConfigPaths {
public:
    std::string ConfigFilePath(const std::string& fileName) override { return PathController::GetConfigPath(fileName); }
    std::optional<std::string> WWWLoadPath(const std::string& name) override {
        // An empty optional from the path manager is passed on as it is, so the caller has to
        // handle a name without a path.
        return WWWPathManager::GetInstance()->GetWWWLoadPath(name);
    }
};

// Key names, version formatting and the packed version come from static functions, while the
// upgrade and data values are read from the ServiceManager instance. Nothing is cached here, so a
// value that changes there shows at the next call.
class LoginServiceConf final : public services::IServiceConf {
public:
    std::string ClientVersionKey() override { return ServiceManager::ClientVersionKey(); }
    std::string ResVersionKey() override { return ServiceManager::ResVersionKey(); }
    std::string VersionInt2String(int version) override { return ServiceManager::VersionInt2String(version); }
    std::string AppVersionInt2String(int version) override { return ServiceManager::AppVersionInt2String(version); }
    // Both pack numbers are taken from the same PackResVersion result type: this one is the
    // application part, the next the resource part.
    int PackAppVersionInt() override { return ServiceManager::PackResVersion().AppVersionInt(); }
    int PackResVersionInt() override { return ServiceManager::PackResVersion().ResVersionInt(); }
    int AppForceUpgrade() override { return ServiceManager::GetInstance()->AppForceUpgrade(); }
    int AppUpgradeSize() override { return ServiceManager::GetInstance()->AppUpgradeSize(); }
    int AppUpgradeVersion() override { return ServiceManager::GetInstance()->AppUpgradeVersion(); }
    std::string AppUpgradeAddr() override { return ServiceManager::GetInstance()->AppUpgradeAddr(); }
    int ResVersionInt32() override { return ServiceManager::GetInstance()->ResVersionInt32(); }
    std::string DataPath() override { return ServiceManager::GetInstance()->DataPath(); }
    int CopyRes() override { return ServiceManager::GetInstance()->CopyRes(); }
};

// File copying, the existence test and the recursive listing are static calls; the size, install
// and asset-number calls go through the PluginTool instance.
class PluginDeviceFiles final : public services::IDeviceFiles {
public:
    bool CopyAFile(const std::string& source, const std::string& target) override {
        return PluginTool::CopyAFile(source, target);
    }
    bool AssetFileExist(const std::string& path) override { return PluginTool::AssetFileExist(path); }
    // Results go into the caller's list, which is passed by reference all the way through.
    void GetAllFilesByRecursion2(std::vector<std::string>& list, const std::string& folder) override {
        PluginTool::GetAllFilesByRecursion2(list, folder);
    }
    long GetSDFreeSize() override { return PluginTool::instance()->GetSDFreeSize(); }
    long GetInstallAssetsSDCardSize() override { return PluginTool::instance()->GetInstallAssetsSDCardSize(); }
    void Install(const std::string& path) override { PluginTool::instance()->Install(path); }
    int GetAssetFilesNumber(const std::string& folder) override {
        return PluginTool::instance()->GetAssetFilesNumber(folder);
    }
    std::string GetAssetFileName(int index) override { return PluginTool::instance()->GetAssetFileName(index); }
};

// The loading screen is the world's controller while one is up.
class WorldLoadingScreen final : public services::ILoadingScreen {
public:
    void ShowViceLabel(bool visible) override {
        // The instance is fetched anew at each call and held in a local, so the null test and the
        // call use the same pointer. While no controller exists the request is dropped, and it is
        // not replayed when one appears; this holds for the methods below too.
        if (LoadingController* loading = LoadingController::instance()) loading->ShowViceLabel(visible);
    }
    void SetLabel(const std::string& text) override {
        if (LoadingController* loading = LoadingController::instance()) loading->SetLabel(text);
    }
    void SetViceLabel(const std::string& text) override {
        if (LoadingController* loading = LoadingController::instance()) loading->SetViceLabel(text);
    }
    void setProgress(float value) override {
        if (LoadingController* loading = LoadingController::instance()) loading->setProgress(value);
    }
    void close() override {
        if (LoadingController* loading = LoadingController::instance()) loading->close();
    }
};

// Gives null when the object is of another type or is itself null. Otherwise the result shares
// ownership, so the scene data stays alive as long as the caller holds it.
std::shared_ptr<SceneConfData> AsSceneConf(const std::shared_ptr<engine::Object>& object) {
    return std::dynamic_pointer_cast<SceneConfData>(object);
}
// Hands out the address of the member without copying it, so the pointer is valid only while conf
// lives.
const std::vector<std::string>* SceneExcludedBundles(const SceneConfData& conf) { return &conf.excludeBundles; }

// A free function, so its address can be given to the portrait loader; PortraitManager is fetched
// when it is called, not when it is installed.
const ConfPortrait* PortraitConfig() { return PortraitManager::GetInstance()->get_PortraitConfig(); }

}  // namespace

// The adapters above are out of reach for the resource code until this has run, so it belongs
// before the first use of these services.
void InstallResourceHooks() {
    services::Slot<services::IConfigPaths>::InstallAdapter<GameConfigPaths>();
    services::Slot<services::IServiceConf>::InstallAdapter<LoginServiceConf>();
    services::Slot<services::IDeviceFiles>::InstallAdapter<PluginDeviceFiles>();
    services::Slot<services::ILoadingScreen>::InstallAdapter<WorldLoadingScreen>();
    // The order inside the braces matters: first the function that casts the object, then the one
    // that reads the bundle list from the result.
    BundleDependcies::SetSceneConfAccess({&AsSceneConf, &SceneExcludedBundles});
    WWWPortraitLoader::SetConfigSource(&PortraitConfig);
}

}  // namespace zt
