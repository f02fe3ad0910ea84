#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfMountConfig.h"
#include "features/items/ConsumeManager.h"

namespace zt {

class ConfMountSheet;

// One mount of the mount configuration with the player's lock state, unlock
// cost, power and properties; built once per configured mount.
struct MountInfo {
    int index = 0;
    int mountId = 0;
    bool isLock = true;
    int unlockType = 0;
    std::string unlockItem;
    std::vector<ConsumeInfo> unlockCost;
    int mountPower = 0;
    std::vector<ConfEquipBaseProperty> propertyList;
    const ConfMountSheet* mountSheet = nullptr;
    bool showIndicator = false;
};

}  // namespace zt
