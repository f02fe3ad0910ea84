/*
 * Builds a config file's full path: the persistent data path, then ConfigFolder, then the file
 * name.
 */
#include "resources/HotfixManager.h"

#include <filesystem>

#include "platform/engine/Application.h"

namespace zt {

std::string HotfixManager::GetConfigPath(const std::string& fileName) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / ConfigFolder / fileName).string();
}

}  // namespace zt
