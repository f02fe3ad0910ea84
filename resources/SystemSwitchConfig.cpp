/*
 * Gives the streaming assets path as a file URL.
 */
#include "resources/SystemSwitchConfig.h"

#include "platform/engine/Application.h"

namespace zt {

std::string SystemSwitchConfig::streamingAssetPath() {
    return "file://" + engine::Application::streamingAssetsPath();
}

}  // namespace zt
