/*
 * Answers questions about one shop's message: which goods to list, what kind of cost it has and
 * which time text to show. Index and count go through GetShopGoods and so follow gift mode, while
 * the kind of cost is read from the unfiltered message. Times are converted from server to client
 * time before they are compared or printed.
 */
#include "features/shop/ShopInfo.h"

#include "core/TimeManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopPredefine.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

const std::vector<const pb::PBMsgShopGoods*>& ShopInfo::GetShopGoods() {
    // The list is rebuilt on each call and holds pointers into PBShopInfo, so an earlier result
    // changes with the next call.
    shopGoods.clear();
    if (!PBShopInfo) return shopGoods;
    const bool gift = Singleton<ShopDataManager>::GetInstance()->IsGiftShop();
    for (const pb::PBMsgShopGoods& goods : PBShopInfo->goods())
        if (!gift || goods.can_give()) shopGoods.push_back(&goods);
    return shopGoods;
}

int ShopInfo::GetGoodsCount() {
    if (!PBShopInfo) return 0;
    return static_cast<int>(GetShopGoods().size());
}

int ShopInfo::GetGoodIndex(std::int32_t goodsId) {
    const auto& goods = GetShopGoods();
    for (size_t i = 0; i < goods.size(); ++i)
        if (goods[i]->goods_id() == goodsId) return static_cast<int>(i);
    // Goods that are not listed also give 0, the same as the first one.
    return 0;
}

int ShopInfo::GetCostType(std::int32_t& itemTplId) const {
    itemTplId = 0;
    if (!PBShopInfo || PBShopInfo->goods_size() == 0) return 4;
    // The first goods speaks for the whole shop.
    return ShopDataManager::GetGoodCostType(&PBShopInfo->goods(0), itemTplId);
}

std::string ShopInfo::GetTimeInfo(runtime::TimeSpan span, ShopStaticType type) {
    return runtime::Format(ShopPredefine::GetText(type), span.ToString());
}

std::string ShopInfo::GetTimeInfo() const {
    if (!PBShopInfo || PBShopInfo->time_end() == 0) return "";
    const runtime::DateTime open = TimeManager::ConvertServerTime2ClientTime(PBShopInfo->buy_time_start());
    const runtime::DateTime end = TimeManager::ConvertServerTime2ClientTime(PBShopInfo->time_end());
    const runtime::DateTime now = TimeManager::get_CurrenTime();
    // The opening countdown comes first: with opening in 2 hours and closing in 5, the text counts
    // the 2 hours.
    if (open > now) return GetTimeInfo(open - now, ShopStaticType::BuyOpenCountDown);
    if (end > now) return GetTimeInfo(end - now, ShopStaticType::ShopCloseCountDown);
    return "";
}

std::string ShopInfo::GetShowTimeInfo(runtime::DateTime date) {
    return runtime::Format(TimeManager::DateFormat, date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(),
                           date.Second());
}

std::string ShopInfo::GetLimitTimeRange() const {
    if (!PBShopInfo || PBShopInfo->time_end() == 0) return "";
    return runtime::Format(ShopPredefine::GetText(ShopStaticType::TimeRange),
                           GetShowTimeInfo(TimeManager::ConvertServerTime2ClientTime(PBShopInfo->show_time_start())),
                           GetShowTimeInfo(TimeManager::ConvertServerTime2ClientTime(PBShopInfo->time_end())));
}

}  // namespace zt
