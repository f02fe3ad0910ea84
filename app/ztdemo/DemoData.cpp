#include "app/ztdemo/DemoData.h"

#include <fstream>
#include <stdexcept>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "login/ServiceManager.h"
#include "platform/engine/Application.h"
#include "resources/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::app {

std::filesystem::path PrepareDemoData(const std::filesystem::path& dataRoot) {
    engine::Application::SetDataRoot(dataRoot);
    auto serviceConf = std::filesystem::path(engine::Application::streamingAssetsPath()) / ServiceManager::DefaultFileName;
    std::ofstream out(serviceConf, std::ios::binary | std::ios::trunc);
    out << R"({
  "game_id": 1001,
  "channel": ["demo", "ztclient"]
}
)";
    if (!out) throw std::runtime_error("cannot write " + serviceConf.string());
    // An empty configuration: both containers exist and hold nothing yet.
    auto objects = HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName);
    auto sheets = HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName);
    std::filesystem::create_directories(std::filesystem::path(objects).parent_path());
    testing::ObjectContainerBuilder(BinaryFileConfigManager::FileName).Build().WriteTo(objects);
    testing::SheetContainerBuilder(BinarySheetConfigManager::FileName).Build().WriteTo(sheets);
    return serviceConf;
}

}  // namespace zt::app
