/*
 * Looks up where riders sit on an NPC: first the entry for its character sheet, then the seat
 * within that entry. One lazily built instance holds the loaded list until a static-state reset
 * discards it.
 */
#include "features/pets/MountRideConfig.h"

#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
std::unique_ptr<MountRideConfig>& Instance() {
    static std::unique_ptr<MountRideConfig> instance;
    return instance;
}
}  // namespace

MountRideConfig* MountRideConfig::get_instance() {
    std::unique_ptr<MountRideConfig>& instance = Instance();
    if (!instance) {
        // The cached object belongs to one configuration; a reset drops it with the instance.
        static const bool hooked = [] {
            // Added only once, however often the instance is rebuilt. After a reset, pointers
            // earlier returned by get_instance dangle, so fetch it anew for each use.
            engine::StaticState::AddResetHook([] { Instance().reset(); });
            return true;
        }();
        (void)hooked;
        instance = std::make_unique<MountRideConfig>();
    }
    return instance.get();
}

const ConfMountInfoList* MountRideConfig::get_mountRideConfig() {
    // A null result is not remembered as a failure, so the next call tries the lookup again.
    if (!mountRideConfig)
        mountRideConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMountInfoList>(ConfigName,
                                                                                                   "MountRideConfig");
    return mountRideConfig;
}

const ConfMountInfo* MountRideConfig::GetMountInfo(int creatureId) {
    const ConfMountInfoList* config = get_mountRideConfig();
    if (!config) return nullptr;
    for (const ConfMountInfo& info : config->mount_info())
        if (info.creature_id() == creatureId) return &info;
    return nullptr;
}

const ConfMonutPosInfo* MountRideConfig::GetMountPosInfo(const ConfMountInfo* mountInfo, int pos) {
    // Accepting null lets a caller pass on a GetMountInfo result unchecked.
    if (!mountInfo) return nullptr;
    for (const ConfMonutPosInfo& seat : mountInfo->posinfo())
        if (seat.pos() == pos) return &seat;
    return nullptr;
}

}  // namespace zt
