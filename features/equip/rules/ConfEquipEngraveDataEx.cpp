/*
 * Looks up engrave settings by equipment type and resonance settings by resonance type. Every
 * lookup goes through get_EngraveData, which loads the config once and shares the pointer through
 * Cached, and then scans a list for the first match. A missing config and a missing entry both
 * come back as null.
 */
#include "features/equip/rules/ConfEquipEngraveDataEx.h"

#include "config/ConfEquipEngraveData.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
const ConfEquipEngraveData*& Cached() {
    static const ConfEquipEngraveData* cached = [] {
        // Registered once, when the static is first initialised. Nulling the pointer makes the
        // next get_EngraveData call fetch the config again.
        engine::StaticState::AddResetHook([] { Cached() = nullptr; });
        return static_cast<const ConfEquipEngraveData*>(nullptr);
    }();
    return cached;
}
}  // namespace

const ConfEquipEngraveData* ConfEquipEngraveDataEx::get_EngraveData() {
    const ConfEquipEngraveData*& cached = Cached();
    // A failed load leaves null here, so it is tried again on the next call.
    if (!cached)
        cached = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipEngraveData>(EngraveDataName,
                                                                                               "ConfEquipEngraveDataEx");
    return cached;
}

const ConfEquipEngraveInfo* ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(std::int32_t equipType) {
    const ConfEquipEngraveData* data = get_EngraveData();
    if (!data) return nullptr;
    for (const ConfEquipEngraveInfo& info : data->equip_engrave_info())
        if (info.equip_type() == equipType) return &info;
    return nullptr;
}

const std::vector<ConfEngraveResonate>* ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(
    std::int32_t equipType) {
    const ConfEquipEngraveInfo* info = GetEngraveInfoByEquipType(equipType);
    // Points into the config entry itself; the caller does not own the vector.
    return info ? &info->resonate() : nullptr;
}

const ConfEquipEngraveResonateInfo* ConfEquipEngraveDataEx::GetEngraveResonateInfo(std::int32_t resonateType) {
    const ConfEquipEngraveData* data = get_EngraveData();
    if (!data) return nullptr;
    for (const ConfEquipEngraveResonateInfo& info : data->engrave_resonate_info())
        if (info.resonate_type() == resonateType) return &info;
    return nullptr;
}

}  // namespace zt
