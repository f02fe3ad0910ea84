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
};

}  // namespace zt
