#include "native/account/core/RvConfigManager.h"

#include "native/sdk/common/UxTools.h"
#include "platform/ios/ProcessState.h"

namespace zt {

RvConfigManager& RvConfigManager::defaultManager() { return iOS::ProcessState<RvConfigManager>(); }

std::optional<std::string> RvConfigManager::UxSDKGetConfigWithKey(const std::string& key) const {
    return UxConfigTool::UxSDKGetConfigWithKey(key);
}

}  // namespace zt
