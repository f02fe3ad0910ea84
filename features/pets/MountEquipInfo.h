#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfMountConfig.h"
#include "protocol/records/bag.pb.h"

namespace zt {

// One mount equipment slot as the server last reported it, with what the
// mount configuration says of its level and grade.
struct MountEquipInfo {
    int equipId = 0;
    bool isUnlock = false;
    int curLevel = 0;
    int curZhufu = 0;
    int unlockLv = 0;
    int maxLevel = 0;
    int itemClass = 0;
    int grade = 0;
    std::string icon;
    std::vector<pb::PBBasicProperty> curProperty;
    // None at the top level (or before the slot is unlocked).
    std::optional<std::vector<ConfEquipBaseProperty>> nextProperty;
    const ConfMountEquipLevel* levelConf = nullptr;
};

}  // namespace zt
