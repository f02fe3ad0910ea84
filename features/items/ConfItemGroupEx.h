#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zt {

class ConfItemBase;
class ConfItemGroup;

// Questions over the item group table, the index of item templates by kind.
class ConfItemGroupEx {
public:
    static constexpr const char* ItemGroupName = "ConfItemGroup";

    // The table, or null when it is missing or cannot be read.
    static const ConfItemGroup* GetItemGroup();
    // The item records of every entry whose child type (item_type) is
    // `itemType`, in table order; entries without an item record are left
    // out. Nothing when the table is missing.
    static std::optional<std::vector<const ConfItemBase*>> GetConfItemsByFamily(std::int32_t itemType);
    // The template ids of the entries of child type `childType`, in table
    // order; nothing when the table is missing.
    static std::optional<std::vector<std::int32_t>> GetItemTplIdByChildType(std::int32_t childType);
    // The item record of the highest-level entry for `slot` of at least
    // `minClass` that `level` may wear; the earlier one on equal levels.
    static const ConfItemBase* GetSuitRecommendEquip(std::int32_t slot, std::int32_t level, std::int32_t minClass);
};

}  // namespace zt
