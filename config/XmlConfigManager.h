#pragma once

#include "config/BinaryFileConfigManager.h"
#include "config/IFileConfigManager.h"

namespace zt {

// The process-wide configuration-object manager.
class XmlConfigManager {
public:
    static IFileConfigManager* GetInstance() { return BinaryFileConfigManager::GetInstance(); }
};

}  // namespace zt
