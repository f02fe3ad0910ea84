#pragma once

#include <cstdint>
#include <memory>

#include "features/items/PackItem.h"

namespace zt {

class EquipItem;

// The selected row of the promotion window, by its four values.
struct SelectEquipPromoteData {
    std::int32_t equipPlace = 0;
    std::int32_t equipType = 0;
    std::int32_t packType = 0;
    std::int32_t position = 0;

    static constexpr SelectEquipPromoteData Empty() { return {0, 11, 0, 0}; }
    // Place 1 compares equip types, any other place pack type and position.
    bool isSelect(const EquipItem* row) const;
    bool isSelect(std::int32_t type) const { return equipType == type; }
    bool isSelect(std::int32_t pack, std::int32_t pos) const { return packType == pack && position == pos; }
    bool operator==(const SelectEquipPromoteData&) const = default;
};

// One row of the promotion window's left column: a worn slot (place 1, slot
// 1..10, maybe without item) or a bag piece (place 0, type 11).
class EquipItem {
public:
    static constexpr std::int32_t WornPlace = 1;
    static constexpr std::int32_t BagPlace = 0;
    static constexpr std::int32_t NoSlot = 11;

    void SetData(PackItemPtr packItem, std::int32_t equipPlace, std::int32_t equipType, std::int32_t packType,
                 std::int32_t position) {
        item_ = std::move(packItem);
        place_ = equipPlace;
        type_ = equipType;
        packType_ = packType;
        position_ = position;
    }
    const PackItemPtr& get_PackItem() const { return item_; }
    std::int32_t get_EquipPlace() const { return place_; }
    std::int32_t get_EquipType() const { return type_; }
    std::int32_t get_PackType() const { return packType_; }
    std::int32_t get_Position() const { return position_; }

    // Places must agree; place 0 then compares pack type and position, place
    // 1 the equip type; other places never match.
    bool IsSelect(const SelectEquipPromoteData& s) const;
    // Committed stamp or refine attributes of the piece.
    std::int32_t GetCurRefineCount() const;
    std::int32_t GetCurMultiRefineCount() const;

private:
    PackItemPtr item_;
    std::int32_t place_ = 0, type_ = 0, packType_ = 0, position_ = 0;
};

using EquipItemPtr = std::shared_ptr<EquipItem>;

}  // namespace zt
