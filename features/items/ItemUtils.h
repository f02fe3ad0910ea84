#pragma once

#include <cstdint>
#include <string_view>

namespace zt {

struct ConsumeInfo;

// Whether a cost is affordable, bag item or currency alike, with the
// shortage message and the way to get more.
class ItemUtils {
public:
    static constexpr int CodeNotEnoughItems = -50504;
    static constexpr int ShortCutBuyEvent = 9064;

    static bool IsConsumeEnough(std::int32_t tplId, std::int32_t count, bool showTips, bool showShop);
    // Stops at the first entry the player cannot pay and names it.
    static bool IsConsumeEnough(std::string_view consume, bool showTips, std::int32_t& lackTplId);
    static bool IsConsumeEnough(std::string_view consume, bool showTips, bool showShop, bool raiseBuyEvent);
    // The item tips opened on the obtain paths.
    static void ShowShop(std::int32_t tplId);
    static bool IsCurrencyConsume(const ConsumeInfo* entry, std::int64_t& amount);
    // The item types the currency keeper checks here; every other is a bag item.
    static bool IsCurrencyType(std::int32_t itemType);
    // The kinds the currency keeper holds that are not money proper; every
    // enough-check sends them to it.
    static bool IsKeptAsCurrency(std::int32_t itemType);
};

}  // namespace zt
