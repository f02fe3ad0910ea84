#pragma once

#include <cstdint>
#include <vector>

namespace zt {

class ConfShopBottomInfo;
class ConfShopIdInfo;
class ConfShopList;
class ConfShopListInfo;

// The shop lists: their shop tabs and bottom function tabs.
class ConfShopListEx {
public:
    static constexpr const char* ShopListName = "ConfShopList";

    static const ConfShopList* GetConfShopList();
    // The first shop list with that id, or null.
    static const ConfShopListInfo* GetShopListInfoById(std::int32_t shopListId);
    // That list's shop tabs, or null without the list.
    static const std::vector<ConfShopIdInfo>* GetConfShopIdInfoListById(std::int32_t shopListId);
    // That list's bottom tabs, or null without the list.
    static const std::vector<ConfShopBottomInfo>* GetConfShopBottomInfoById(std::int32_t shopListId);
};

}  // namespace zt
