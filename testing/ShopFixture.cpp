/*
 * Supplies shop data for tests on two sides: configuration objects for the client, and protobuf
 * answers for a fake game server. The config builder only collects rows; nothing is serialized
 * until `AddTo` writes them into an item fixture. The server script keeps lists, shops and charge
 * products as messages behind one mutex, and the handlers registered by `Install` parse a request,
 * take the lock and answer with a single frame. They read that state at request time, so lists and
 * shops may be replaced after `Install`. A successful purchase lowers the stored limit, which
 * later queries and `Shop` then show.
 */
#include "testing/ShopFixture.h"

#include "protocol/ids/core.pb.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

ShopConfigBuilder& ShopConfigBuilder::List(ShopListSpec list) {
    lists_.push_back(std::move(list));
    return *this;
}

// The array keeps the order type, list, shop. `AddTo` unpacks it by position, so both places must
// change together.
ShopConfigBuilder& ShopConfigBuilder::Setting(std::int32_t shopType, std::int32_t shopListId, std::int32_t shopId) {
    settings_.push_back({shopType, shopListId, shopId});
    return *this;
}

// Calls for the same item are not merged: each one becomes a group of its own.
ShopConfigBuilder& ShopConfigBuilder::Sold(std::int32_t itemId,
                                           std::vector<std::pair<std::int32_t, std::int32_t>> shopAndGoods) {
    sold_.emplace_back(itemId, std::move(shopAndGoods));
    return *this;
}

ShopConfigBuilder& ShopConfigBuilder::Gift(std::int32_t dropId) {
    gifts_.push_back(dropId);
    return *this;
}

// Leaves the builder unchanged, so it can be applied to several fixtures. The list and item-group
// objects are written even when they hold no rows; the gifts and settings objects are not.
void ShopConfigBuilder::AddTo(ItemFixtureBuilder& items) const {
    RowMessage lists;
    lists.String(1, "ConfShopList");
    for (const ShopListSpec& l : lists_) {
        RowMessage info;
        info.Int32(1, l.id).String(2, l.name).Bool(5, l.sendGift);
        // Tabs and bottom entries carry the on/off texts under different tags: 3 and 4 for a tab,
        // 2 and 3 for a bottom entry.
        for (const ShopTabSpec& tab : l.shops)
            info.Message(6, RowMessage().Int32(1, tab.shopId).String(2, tab.name).String(3, "on").String(4, "off"));
        for (const ShopBottomSpec& b : l.bottom)
            info.Message(7, RowMessage().String(1, b.name).String(2, "on").String(3, "off").Int32(4, b.handleType).Int32(5, b.param));
        lists.Message(11, info);
    }
    items.Object("ConfShopList", "ConfShopList", lists.bytes());

    RowMessage groups;
    groups.String(1, "ConfShopItemGroups");
    // `Sold(2001, {{101, 10101}})` becomes a group with 2001 in field 1 and one nested offer
    // holding 101 and 10101.
    for (const auto& [item, offers] : sold_) {
        RowMessage group;
        group.Int32(1, item);
        for (const auto& [shop, goods] : offers) group.Message(2, RowMessage().Int32(1, shop).Int32(2, goods));
        groups.Message(11, group);
    }
    items.Object("ConfShopItemGroups", "ConfShopItemGroups", groups.bytes());

    if (!gifts_.empty()) {
        RowMessage gifts;
        for (std::int32_t drop : gifts_) gifts.Message(11, RowMessage().Int32(1, drop));
        items.Object("ConfPresentGiftsRoot", "ConfPresentGiftsRoot", gifts.bytes());
    }
    // Without settings no ConfClientSetting is added, which leaves that object to another builder.
    // `Setting(1, 2, 101)` is written as list 2 in field 1, shop 101 in field 2 and type 1 in
    // field 4.
    if (!settings_.empty()) {
        RowMessage shopSetting;
        for (const auto& [type, list, shop] : settings_)
            shopSetting.Message(1, RowMessage().Int32(1, list).Int32(2, shop).Int32(4, type));
        items.Object("ConfClientSetting", "ConfClientSetting", RowMessage().Message(26, shopSetting).bytes());
    }
}

namespace {
void Fill(pb::PBPropsList* list, const std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    for (const auto& [tpl, num] : entries) {
        pb::PBPropsInfo* entry = list->add_props_list();
        entry->set_tpl_id(tpl);
        entry->set_item_num(num);
    }
}
}  // namespace

// The cost list is present even when it has no entries, because `mutable_consume` creates it. The
// drop, former cost and condition are created only when the spec gives them, so a reader can tell
// them from empty ones.
pb::PBMsgShopGoods MakeGoods(const GoodsSpec& spec) {
    pb::PBMsgShopGoods goods;
    goods.set_goods_id(spec.id);
    Fill(goods.mutable_consume(), spec.cost);
    // A drop item of 0 means no drop, and `dropCount` is then ignored.
    if (spec.dropItem) Fill(goods.mutable_drop(), {{spec.dropItem, spec.dropCount}});
    if (!spec.formerCost.empty()) Fill(goods.mutable_original_consume(), spec.formerCost);
    goods.set_buy_limit(spec.buyLimit);
    goods.set_can_give(spec.canGive);
    goods.set_mark_id(spec.mark);
    if (spec.condition) {
        pb::PBMsgCond* cond = goods.mutable_buy_cond_list()->add_cond();
        cond->set_type(spec.condition->first);
        cond->set_value(spec.condition->second);
    }
    return goods;
}

pb::PBMsgShop MakeShop(std::int32_t shopId, const std::vector<GoodsSpec>& goods, std::int64_t showStart,
                       std::int64_t buyStart, std::int64_t timeEnd) {
    pb::PBMsgShop shop;
    shop.set_shop_id(shopId);
    shop.set_show_time_start(showStart);
    shop.set_buy_time_start(buyStart);
    shop.set_time_end(timeEnd);
    for (const GoodsSpec& g : goods) *shop.add_goods() = MakeGoods(g);
    return shop;
}

// Some texts are derived: the name also serves as the description, and a spec with id 3 and price
// 30 gets the price text "30" and the icon "charge3".
pb::PBClientChargeItem MakeChargeItem(const ChargeItemSpec& spec) {
    pb::PBClientChargeItem item;
    item.set_charge_id(spec.id);
    item.set_price(spec.price);
    item.set_amount(spec.amount);
    item.set_product_id(spec.productId);
    item.set_charge_name(spec.name);
    item.set_charge_desc(spec.name);
    item.set_show_status(spec.showStatus);
    item.set_show_type(spec.showType);
    item.set_daily_limit_cnt(spec.dailyLimit);
    item.set_daily_charge_times(spec.dailyTimes);
    item.set_forever_flag(spec.foreverFlag);
    item.set_item_id(spec.itemId);
    item.set_item_num(spec.itemNum);
    item.set_title_info(spec.title);
    item.set_price_info(std::to_string(spec.price));
    item.set_icon_name("charge" + std::to_string(spec.id));
    return item;
}

void ShopServerScript::FillDemo() {
    SetList(DemoShopList, {DemoShop, DemoSecondShop});
    // Only the first goods has a finite limit, 5 units. The others keep the spec's default of -1,
    // which `OnBuy` never counts down.
    SetShop(MakeShop(DemoShop, {{.id = DemoGoods, .dropItem = 2001, .cost = {{DemoSilverItem, 10}}, .buyLimit = 5},
                                {.id = DemoGoods + 1, .dropItem = 2001, .dropCount = 5, .cost = {{DemoSilverItem, 45}},
                                 .formerCost = {{DemoSilverItem, 50}}}}));
    SetShop(MakeShop(DemoSecondShop, {{.id = DemoGoods + 100, .dropItem = 2001, .cost = {{DemoSilverItem, 20}}}}));
    // Taken only now because `SetList` and `SetShop` lock the same non-recursive mutex; holding it
    // across those calls would deadlock.
    std::lock_guard guard(lock_);
    charge.set_user_ui(true);
    charge.set_open_pay(true);
    // Clearing first keeps a second `FillDemo` from doubling the products. Lists and shops need no
    // such step, as they are overwritten by id.
    charge.clear_items();
    const ChargeItemSpec items[] = {
        {.id = 1, .price = 6, .amount = 60, .productId = "com.zt.demo.gems6", .name = "60 gems"},
        {.id = 2, .price = 30, .amount = 300, .productId = "com.zt.demo.gems30", .name = "300 gems", .dailyLimit = 3,
         .itemId = 2001, .itemNum = 2},
        {.id = 3, .price = 30, .productId = "com.zt.demo.month", .name = "Month card", .showType = 2, .title = "Month card"},
        {.id = 4, .price = 98, .productId = "com.zt.demo.fund", .name = "Growth fund", .showType = 3, .title = "Growth fund"},
        {.id = 5, .price = 198, .productId = "com.zt.demo.forever", .name = "Forever card", .showType = 4,
         .dailyLimit = 1, .foreverFlag = 1, .title = "Forever card"},
    };
    for (const ChargeItemSpec& item : items) *charge.add_items() = MakeChargeItem(item);
}

void ShopServerScript::SetList(std::int32_t listId, std::vector<std::int32_t> openShops, std::int32_t adShop,
                               std::string adImg, std::int32_t adGoods) {
    std::lock_guard guard(lock_);
    // The aggregate follows the member order of `ListAnswer`, with the ad goods before the image,
    // unlike the parameter order.
    lists_[listId] = {std::move(openShops), adShop, adGoods, std::move(adImg)};
}

// Replaces the whole shop under its own id, so limits lowered by earlier purchases are reset to
// those of the new message.
void ShopServerScript::SetShop(const pb::PBMsgShop& shop) {
    std::lock_guard guard(lock_);
    shops_[shop.shop_id()] = shop;
}

// Answers a copy, which stays valid after the lock is released. An unknown id gives a default
// message with shop id 0.
pb::PBMsgShop ShopServerScript::Shop(std::int32_t shopId) const {
    std::lock_guard guard(lock_);
    const auto found = shops_.find(shopId);
    return found == shops_.end() ? pb::PBMsgShop() : found->second;
}

// The handlers capture `this`, so the script must outlive the server's use of them.
void ShopServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_C2S_SHOP_QUERY_SHOP_LIST_REQUEST, [this](const auto& r) { return OnList(r.body); });
    server.AnswerRequest(pb::ID_C2S_SHOP_QUERY_SHOP_REQUEST, [this](const auto& r) { return OnShop(r.body); });
    server.AnswerRequest(pb::ID_C2S_SHOP_BUY_GOODS_REQUEST, [this](const auto& r) { return OnBuy(r.body, false); });
    server.AnswerRequest(pb::ID_C2S_SHOP_PRESENT_GOODS_REQUEST, [this](const auto& r) { return OnBuy(r.body, true); });
    server.AnswerRequest(pb::ID_C2S_SHOP_QUERY_GOODS_INFO_REQUEST, [this](const auto& r) { return OnGoodsInfo(r.body); });
    server.AnswerRequest(pb::ID_C2S_CHARGE_INFO_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_CHARGE_INFO_RESPONSE, charge.SerializeAsString()}};
    });
}

ShopServerScript::Out ShopServerScript::OnList(const std::string& body) {
    pb::PBMsgC2SShopQueryShopListRequest request;
    request.ParseFromString(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CShopQueryShopListResponse answer;
    answer.set_ret(listCode);
    const auto found = lists_.find(request.shop_list_id());
    // An unknown list still answers code 0, but without shops or ad fields. A nonzero `listCode`
    // withholds them even for a known list.
    if (listCode == 0 && found != lists_.end()) {
        for (std::int32_t id : found->second.shops) answer.add_shop_id(id);
        answer.set_ad_shop_id(found->second.adShop);
        answer.set_ad_img_id(found->second.adImg);
        answer.set_ad_goods_id(found->second.adGoods);
    }
    return {{pb::ID_S2C_SHOP_QUERY_SHOP_LIST_RESPONSE, answer.SerializeAsString()}};
}

ShopServerScript::Out ShopServerScript::OnShop(const std::string& body) {
    pb::PBMsgC2SShopQueryShopRequest request;
    request.ParseFromString(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CShopQueryShopResponse answer;
    const auto found = shops_.find(request.shop_id());
    // An unknown shop is still answered, with the shop field left unset.
    if (found != shops_.end()) *answer.mutable_shop() = found->second;
    return {{pb::ID_S2C_SHOP_QUERY_SHOP_RESPONSE, answer.SerializeAsString()}};
}

// The caller must hold `lock_`, since the result points into `shops_` and may be used only while
// the lock is held. With duplicate goods ids the first match wins.
pb::PBMsgShopGoods* ShopServerScript::Find(std::int32_t shopId, std::int32_t goodsId) {
    const auto found = shops_.find(shopId);
    if (found == shops_.end()) return nullptr;
    for (pb::PBMsgShopGoods& goods : *found->second.mutable_goods())
        if (goods.goods_id() == goodsId) return &goods;
    return nullptr;
}

ShopServerScript::Out ShopServerScript::OnBuy(const std::string& body, bool present) {
    pb::PBMsgC2SShopPresentGoodsRequest request;  // the purchase's three fields share their tags
    request.ParseFromString(body);
    std::lock_guard guard(lock_);
    pb::PBMsgShopGoods* goods = Find(request.shop_id(), request.goods_id());
    // A nonzero `buyCode` forces that refusal, skips the checks below and leaves the limit alone.
    std::int32_t ret = buyCode;
    // With a limit of 5, buying 3 passes and leaves 2; buying 3 again is refused. A negative limit
    // skips the comparison, while unknown goods and counts below 1 get the same code as sold-out
    // ones. The null test must stay first, as the later terms dereference `goods`.
    if (ret == 0 && (!goods || goods->buy_limit() == 0 || request.goods_count() <= 0 ||
                     (goods->buy_limit() > 0 && goods->buy_limit() < request.goods_count())))
        ret = SoldOutCode;
    // Buying exactly the rest leaves 0, which means sold out from then on, not unlimited.
    if (ret == 0 && goods->buy_limit() > 0) goods->set_buy_limit(goods->buy_limit() - request.goods_count());
    if (present) {
        pb::PBMsgS2CShopPresentGoodsResponse answer;
        answer.set_ret(ret);
        answer.set_shop_id(request.shop_id());
        answer.set_to_role_id(request.to_role_id());
        // Copied after the deduction, so the answer shows the remaining limit. `goods` cannot be
        // null when the code is 0.
        if (ret == 0) *answer.mutable_goods() = *goods;
        return {{pb::ID_S2C_SHOP_PRESENT_GOODS_RESPONSE, answer.SerializeAsString()}};
    }
    pb::PBMsgS2CShopBuyGoodsResponse answer;
    answer.set_ret(ret);
    answer.set_shop_id(request.shop_id());
    answer.set_buy_goods_count(request.goods_count());
    if (ret == 0) *answer.mutable_goods() = *goods;
    return {{pb::ID_S2C_SHOP_BUY_GOODS_RESPONSE, answer.SerializeAsString()}};
}

ShopServerScript::Out ShopServerScript::OnGoodsInfo(const std::string& body) {
    pb::PBMsgC2SShopQueryGoodsInfoRequest request;
    request.ParseFromString(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CShopQueryGoodsInfoResponse answer;
    answer.set_flag(request.flag());
    // Goods come back in the order asked for. Unknown ids are skipped, so the answer can be
    // shorter than the request.
    for (std::int32_t id : request.goods_id())
        if (const pb::PBMsgShopGoods* goods = Find(request.shop_id(), id)) *answer.add_goods() = *goods;
    return {{pb::ID_S2C_SHOP_QUERY_GOODS_INFO_RESPONSE, answer.SerializeAsString()}};
}

}  // namespace zt::testing
