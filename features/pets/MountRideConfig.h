#pragma once

#include <memory>

#include "config/ConfGMList.h"

namespace zt {

// The seat bones of NPCs that carry riders, from the ConfMountInfoList
// object, read on first use and kept.
class MountRideConfig {
public:
    static constexpr const char* ConfigName = "ConfMountInfoList";

    static MountRideConfig* get_instance();

    const ConfMountInfoList* get_mountRideConfig();
    // The first entry for that character sheet id, or null.
    const ConfMountInfo* GetMountInfo(int creatureId);
    // The first seat of `mountInfo` at that position, or null.
    static const ConfMonutPosInfo* GetMountPosInfo(const ConfMountInfo* mountInfo, int pos);

private:
    const ConfMountInfoList* mountRideConfig = nullptr;
};

}  // namespace zt
