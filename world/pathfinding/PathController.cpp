/*
 * Joins the writable configuration folder and a file name into one path, separated by a slash.
 */
#include "world/pathfinding/PathController.h"

#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourcePath.h"

namespace zt {

std::string PathController::GetConfigPath(const std::string& fileName) {
    return runtime::Format(ConfigPathFormat, ResourcePath::persistentConfPath(), fileName);
}

}  // namespace zt
