#include "resources/update/HotfixManager.h"

#include <filesystem>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "core/services/ConfigPaths.h"
#include "core/services/DeviceFiles.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"

namespace zt {

const char* const HotfixManager::ConfigFiles[2] = {BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName};

namespace {

// A folder and a file name joined, as the persistent configuration path joins them.
constexpr const char* ConfigPathFormat = "{0}/{1}";

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void CopyOut(const std::string& source, const std::string& target) {
    if (!Exists(source)) {
        engine::Debug::Log(source + " is not in the package; skipped");
        return;
    }
    // The installation deleted the earlier copy; one still there is replaced.
    services::DeviceFiles().CopyAFile(source, target);
}

}  // namespace

std::string HotfixManager::GetConfigPath(const std::string& fileName) {
    return services::ConfigPaths().ConfigFilePath(fileName);
}

void HotfixManager::CopyConfToPersistentData() {
    std::error_code error;
    std::filesystem::create_directories(ResourcePath::persistentConfPath(), error);
    CopyConfToPersistentData_IOS();
}

void HotfixManager::CopyConfToPersistentData_IOS() {
    for (const char* name : ConfigFiles)
        CopyOut(runtime::Format(ConfigPathFormat, ResourcePath::streamingConfPath(), name), GetConfigPath(name));
}

void HotfixManager::CopyConfToPersistentData_Android() {
    services::IDeviceFiles& tool = services::DeviceFiles();
    const int count = tool.GetAssetFilesNumber(ResourceConst::get_BundleFolder() + "/" + std::string(ResourceConst::ConfFolder));
    for (int i = 0; i < count; ++i) {
        const std::string source = tool.GetAssetFileName(i);
        const std::string target = GetConfigPath(source.substr(source.rfind('/') + 1));
        tool.CopyAFile(source, target);
        engine::Debug::Log("HotfixManager: " + source + " -> " + target);
    }
}

void HotfixManager::CopyConfigFile() {
    if (engine::PlayerPrefs::GetInt(CopyMarkerKey, 0) != 0) return;
    engine::PlayerPrefs::SetInt(CopyMarkerKey, 1);
    engine::PlayerPrefs::Save();
    for (const char* name : ConfigFiles)
        CopyOut(engine::Application::dataPath() + CopySourceFolder + name,
                engine::Application::persistentDataPath() + "/" + name);
}

}  // namespace zt
