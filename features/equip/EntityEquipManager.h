#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "features/items/PackItem.h"

namespace zt {

class ConfEquipSuitEffectConfig;
class PlayerEntity;

namespace pb {
class PBEquipStorage;
class PBEquipSlot;
class PBSuitPower;
class PBMsgS2CEquipStorageUpdate;
class PBMsgS2CEquipUpResponse;
class PBMsgS2CEquipDownResponse;
}  // namespace pb

// The player's worn equipment, one item per slot 1 to 10, and the power of
// each suit. Filled from the storage the bag's first message carries, kept
// by the wear answers and the storage update; every change ends in 10092.
class EntityEquipManager : public Singleton<EntityEquipManager> {
public:
    static constexpr int EquipCount = 10;
    static constexpr int EquipSlotCount = 10;
    static constexpr int NoSlot = 11;
    static constexpr int EquipReadyEvent = 10092;
    static constexpr int EquipPutOnEvent = 1703;
    static constexpr const char* SuitEffectConfigName = "ConfEquipSuitEffectConfig";

    // The slots stay filled until the next storage arrives.
    void Clear() override {}

    void InitItemEquipInfo(const std::shared_ptr<const pb::PBEquipStorage>& storage);
    void OnFreshEquipStorage(const std::shared_ptr<const pb::PBEquipStorage>& storage);
    void OnEquipStorageUpdateResponse(const std::shared_ptr<const pb::PBMsgS2CEquipStorageUpdate>& msg);
    void SetPBEquipSlot(const std::shared_ptr<const pb::PBEquipSlot>& slot);
    void OnItemEquipUp(const std::shared_ptr<const pb::PBMsgS2CEquipUpResponse>& response);
    void OnItemEquipDown(const std::shared_ptr<const pb::PBMsgS2CEquipDownResponse>& response);
    void FlushUI();

    // Null when nothing was stored under the slot; an entry may hold no
    // PBItem (a slot sent without equipment).
    PackItemPtr GetEquipItem(int equipType) const;
    PackItemPtr GetEquipItemBySlot(int slotId) const { return GetEquipItem(slotId); }
    bool IsEquip(int equipType) const;
    int GetEquipedCount() const;
    static int GetEquipTypeByIndex(int index) { return index + 1; }
    static int GetIndexByEquipType(int equipType) { return equipType - 1; }
    // Ordered by slot id, so every walk over the worn pieces is the same.
    const std::map<int, PackItemPtr>& get_equipItemDic() const { return equipItemDic_; }
    int GetPowerBySuitID(int suitId) const;

    // Attaches the effect configured for the player's occupation, level and
    // rank; the runtime ids, or none.
    std::optional<std::vector<int>> PlayEquipSuitEffect(PlayerEntity* player, int level, int rank);
    void ClearEquipSuitEffect(const std::vector<int>* runtimeIds);

private:
    const ConfEquipSuitEffectConfig* SuitEffectConfig();

    std::map<int, PackItemPtr> equipItemDic_;
    std::optional<std::vector<std::pair<int, int>>> suitPowerList_;
    const ConfEquipSuitEffectConfig* equipSuitEffectConfig_ = nullptr;
};

}  // namespace zt
