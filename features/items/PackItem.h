#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfItemBase.h"
#include "protocol/enums/item.pb.h"
#include "protocol/records/bag.pb.h"

namespace zt {

// One item instance the server owns, as the client sees it: the server's
// record (shared with the message it came in, never copied), where it lies,
// and its row of the item sheet, resolved once per SetData.
class ConfAdvanceProperty;
class ConfEquipBaseProperty;

class PackItem {
public:
    static constexpr std::int32_t NoEquipSlot = pb::EQUIP_POS_COUNT;
    static constexpr std::int32_t PotionRefreshEvent = 7004;

    PackItem(std::shared_ptr<pb::PBItem> record, pb::EPackType packType, std::int32_t position);
    PackItem(const std::shared_ptr<const pb::PBPropsGrid>& grid, pb::EPackType packType);

    void SetData(std::shared_ptr<pb::PBItem> record, pb::EPackType packType, std::int32_t position);
    void SetData(const std::shared_ptr<const pb::PBPropsGrid>& grid, pb::EPackType packType);

    const std::shared_ptr<pb::PBItem>& get_PBItem() const { return record_; }
    pb::EPackType get_PackType() const { return packType_; }
    void set_PackType(pb::EPackType type) { packType_ = type; }
    std::int32_t get_Position() const { return position_; }
    std::int32_t get_EquipType() const { return equipType_; }
    void set_EquipType(std::int32_t slot) { equipType_ = slot; }
    std::int32_t get_SlotPower() const { return slotPower_; }
    void SetSlotPower(std::int32_t power) { slotPower_ = power; }

    const ConfItemBase* GetConfItemData() const { return conf_; }
    template <class T>
    const T* GetConfItemData() const {
        return dynamic_cast<const T*>(conf_);
    }

    std::int32_t TplID() const;
    std::string ItemName() const;
    std::string ItemDes() const;
    std::int32_t ItemNum() const;
    bool Bind() const;
    std::int32_t SerialID() const;
    std::int32_t GainTime() const;
    std::int32_t FamilyType() const;
    std::int32_t ChildType() const;
    std::int32_t ItemClass() const;
    std::int32_t Lv() const;
    bool CouldSell() const;
    std::int32_t SellPrice() const;
    std::int32_t ConfEquipType() const;
    const ConfTreasurePlace* cangbaotu() const;
    std::int32_t Start() const { return 0; }
    // Always none: the tips read the stage's configured base properties instead.
    const std::vector<pb::PBBasicProperty>* BaseProperties() const { return nullptr; }

    const pb::PBEquipObj* GetPBEquipObj() const;
    std::int32_t GetCurAdvanceStage() const;
    const pb::PBEquipRebuildData* get_EquipRebuildData() const;
    // The one write into the shared record: the refine answer replaces it.
    void set_EquipRebuildData(const pb::PBEquipRebuildData& data);
    std::vector<pb::PBBasicProperty> get_FixedProperties() const;
    std::vector<pb::PBBasicProperty> get_NextFixedProperties() const;
    // The stage rows of the item's equipment template: none for any other
    // template and for a stage it does not list.
    const ConfAdvanceProperty* GetAdvanceProperty() const;
    const std::vector<ConfEquipBaseProperty>* GetAdvancePropertyList() const;
    std::optional<std::int64_t> GetRefineLibraryId() const;
    std::optional<std::int64_t> GetNextRefineLibraryId() const;

    static std::int32_t GetItemBasePower(const pb::PBItem* record, std::int32_t occupation, std::int32_t stageOffset);
    static std::int32_t GetCombatPower(const pb::PBItem* record, std::int32_t stageOffset);
    std::int32_t get_CombatPower() const { return GetCombatPower(record_.get(), 0); }
    std::int32_t get_NextCombatPower() const { return GetCombatPower(record_.get(), 1); }
    std::int32_t get_CombatBasePower() const;

    bool IsCD() const;
    void SetCD() const;
    // A treasure map's dig place lies within one world unit of the player
    // (x and z only, by the fast approximate distance).
    bool InNearestDigRange() const;

private:
    const ConfItemBaseBasics* Basics() const;
    const ConfItemBaseClient* Client() const;
    void Resolve();

    std::shared_ptr<pb::PBItem> record_;
    const ConfItemBase* conf_ = nullptr;
    std::int32_t position_ = 0;
    std::int32_t slotPower_ = 0;
    pb::EPackType packType_ = pb::E_PACK_NULL;
    std::int32_t equipType_ = NoEquipSlot;
};

using PackItemPtr = std::shared_ptr<PackItem>;
using PackItemList = std::vector<PackItemPtr>;

}  // namespace zt
