#pragma once

#include "config/BinarySheetConfigManager.h"
#include "config/ISheetConfigManager.h"

namespace zt {

// The process-wide sheet manager.
class XmlSheetConfigManager {
public:
    static ISheetConfigManager* GetInstance() { return BinarySheetConfigManager::GetInstance(); }
};

}  // namespace zt
