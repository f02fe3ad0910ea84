#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "protocol/messages/shop.pb.h"

namespace zt {

enum class ShopStaticType : std::int32_t;

// One shop as the server last sent it, and the goods the window shows of it.
class ShopInfo {
public:
    explicit ShopInfo(const pb::PBMsgShop& shop) : PBShopInfo(std::make_unique<pb::PBMsgShop>(shop)) {}

    std::unique_ptr<pb::PBMsgShop> PBShopInfo;
    // Points into PBShopInfo; refilled by every GetShopGoods.
    std::vector<const pb::PBMsgShopGoods*> shopGoods;

    std::int32_t ShopId() const { return PBShopInfo ? PBShopInfo->shop_id() : 0; }
    // Every goods in order, in gift mode only those that may be given.
    const std::vector<const pb::PBMsgShopGoods*>& GetShopGoods();
    int GetGoodsCount();
    // Position among the visible goods; 0 when absent.
    int GetGoodIndex(std::int32_t goodsId);
    // The cost type of the first goods; 4 without goods.
    int GetCostType(std::int32_t& itemTplId) const;
    // The countdown until purchases open or the shop closes; empty otherwise.
    std::string GetTimeInfo() const;
    static std::string GetTimeInfo(runtime::TimeSpan span, ShopStaticType type);
    std::string GetLimitTimeRange() const;
    static std::string GetShowTimeInfo(runtime::DateTime date);
};

}  // namespace zt
