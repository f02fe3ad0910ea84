#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Singleton.h"
#include "features/items/PackItem.h"

namespace zt {

namespace pb {
class PBEquipStorage;
class PBEquipSlot;
class PBMsgS2CEquipUpResponse;
class PBMsgS2CEquipDownResponse;
}  // namespace pb

// The player's worn equipment, one item per slot 1 to 10. For now it is
// built from the storage the bag sends and kept by the wear answers.
class EntityEquipManager : public Singleton<EntityEquipManager> {
public:
    static constexpr int EquipCount = 10;
    static constexpr int EquipReadyEvent = 10092;
    static constexpr int EquipPutOnEvent = 1703;

    void Clear() override { slots_ = {}; }

    void InitItemEquipInfo(const std::shared_ptr<const pb::PBEquipStorage>& storage);
    PackItemPtr GetEquipItem(int equipType) const;
    bool IsEquip(int equipType) const;
    static int GetEquipTypeByIndex(int index) { return index + 1; }
    void OnItemEquipUp(const std::shared_ptr<const pb::PBMsgS2CEquipUpResponse>& response);
    void OnItemEquipDown(const std::shared_ptr<const pb::PBMsgS2CEquipDownResponse>& response);

private:
    static bool ValidSlot(int slot) { return slot >= 1 && slot <= EquipCount; }
    void Store(const std::shared_ptr<const pb::PBEquipSlot>& slot);

    std::array<PackItemPtr, EquipCount + 1> slots_{};
};

}  // namespace zt
