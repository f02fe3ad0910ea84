/*
 * Holds the revive entries by value and finds them by scanning for revive_type; the in-place cost
 * text is read from the XML configuration at each call instead.
 */
#include "world/ReviveMgr.h"

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"

namespace zt {

void ReviveMgr::Clear() {
    SingleManager::Clear();
    ReviveInfo.clear();
}

void ReviveMgr::UpdateReviveInfo(const pb::PBReviveInfo* info) {
    if (!info) return;
    bool replaced = false;
    // The loop runs on after a match, since ChangeReviveInfo copies its list unfiltered and a type
    // may occur twice.
    for (pb::PBReviveInfo& entry : ReviveInfo) {
        if (entry.revive_type() != info->revive_type()) continue;
        entry = *info;
        replaced = true;
    }
    if (!replaced) ReviveInfo.push_back(*info);
}

// The pointer aims into the vector, so a later update or Clear can invalidate it.
const pb::PBReviveInfo* ReviveMgr::GetReviveInfo(int reviveType) const {
    for (const pb::PBReviveInfo& entry : ReviveInfo)
        if (entry.revive_type() == reviveType) return &entry;
    return nullptr;
}

std::string ReviveMgr::get_consume() const {
    const auto* config = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfReviveConfig>(ReviveConfigName, "ReviveMgr");
    return config && config->revive_config() ? config->revive_config()->yuandi_revive_consume() : std::string();
}

}  // namespace zt
