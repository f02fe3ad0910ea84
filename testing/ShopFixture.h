#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/shop.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

class ItemFixtureBuilder;

// The shops' configuration: shop lists with their tabs and bottom entries,
// where items are sold, the presentable gifts and the shop types' settings.
//   ShopConfigBuilder shops;
//   shops.List({.id = 1, .shops = {{101, "Daily"}}}).Setting(1, 1, 101);
//   shops.AddTo(items);  // then items.Install()
struct ShopTabSpec {
    std::int32_t shopId = 0;
    std::string name{};
};
struct ShopBottomSpec {
    std::string name{};
    std::int32_t handleType = 1;  // 1 a shop list, 2 the charge page
    std::int32_t param = 0;
};
struct ShopListSpec {
    std::int32_t id = 0;
    std::string name{};
    bool sendGift = false;
    std::vector<ShopTabSpec> shops{};
    std::vector<ShopBottomSpec> bottom{};
};
class ShopConfigBuilder {
public:
    ShopConfigBuilder& List(ShopListSpec list);
    ShopConfigBuilder& Setting(std::int32_t shopType, std::int32_t shopListId, std::int32_t shopId);
    // Where an item is sold: one group per call, its offers in order.
    ShopConfigBuilder& Sold(std::int32_t itemId, std::vector<std::pair<std::int32_t, std::int32_t>> shopAndGoods);
    ShopConfigBuilder& Gift(std::int32_t dropId);
    // The client settings' shop section goes with ConfClientSetting: a
    // builder that writes that object itself must not be given settings.
    void AddTo(ItemFixtureBuilder& items) const;

private:
    std::vector<ShopListSpec> lists_;
    std::vector<std::array<std::int32_t, 3>> settings_;
    std::vector<std::pair<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>> sold_;
    std::vector<std::int32_t> gifts_;
};

// Goods records as the server sends them.
struct GoodsSpec {
    std::int32_t id = 0;
    std::int32_t dropItem = 0;
    std::int32_t dropCount = 1;
    // Cost entries (template, amount per unit).
    std::vector<std::pair<std::int32_t, std::int32_t>> cost{};
    std::vector<std::pair<std::int32_t, std::int32_t>> formerCost{};
    std::int32_t buyLimit = -1;
    bool canGive = false;
    std::string mark{};
    std::optional<std::pair<std::int32_t, std::int32_t>> condition{};  // type, value
};
pb::PBMsgShopGoods MakeGoods(const GoodsSpec& spec);
pb::PBMsgShop MakeShop(std::int32_t shopId, const std::vector<GoodsSpec>& goods, std::int64_t showStart = 0,
                       std::int64_t buyStart = 0, std::int64_t timeEnd = 0);

// One charge product of the 321.
struct ChargeItemSpec {
    std::int32_t id = 0;
    std::int32_t price = 0;
    std::int32_t amount = 0;
    std::string productId{};
    std::string name{};
    std::int32_t showStatus = 1;
    std::int32_t showType = 0;
    std::int32_t dailyLimit = 0;
    std::int32_t dailyTimes = 0;
    std::int32_t foreverFlag = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::string title{};
};
pb::PBClientChargeItem MakeChargeItem(const ChargeItemSpec& spec);

// The shops' side of a loopback game server (module 13) and the charge list (320):
//   3329: 3330 with the list's open shops (`listCode` instead when not 0);
//   3337: 3344 with the shop; 3331/3333: 3332/3334 with the goods after the
//   purchase (a positive limit goes down by the count; a sold-out goods is
//   refused with `SoldOutCode`); 3335: 3336 with the goods asked for and the
//   flag; 320: 321 with `charge`.
class ShopServerScript {
public:
    static constexpr int SoldOutCode = -52004;
    // The demo's shop list: two shops of goods bought with the demo's silver,
    // and five charge products.
    static constexpr int DemoShopType = 1, DemoShopList = 1, DemoShop = 101, DemoSecondShop = 102;
    static constexpr int DemoGoods = 10101, DemoSilverItem = 1;
    void FillDemo();

    void SetList(std::int32_t listId, std::vector<std::int32_t> openShops, std::int32_t adShop = 0,
                 std::string adImg = {}, std::int32_t adGoods = 0);
    void SetShop(const pb::PBMsgShop& shop);
    std::int32_t listCode = 0;
    std::int32_t buyCode = 0;
    pb::PBMsgS2CChargeInfoResponse charge;

    void Install(FakeGameServer& server);
    pb::PBMsgShop Shop(std::int32_t shopId) const;

private:
    using Out = std::vector<FakeGameServer::OutFrame>;
    Out OnList(const std::string& body);
    Out OnShop(const std::string& body);
    Out OnBuy(const std::string& body, bool present);
    Out OnGoodsInfo(const std::string& body);
    pb::PBMsgShopGoods* Find(std::int32_t shopId, std::int32_t goodsId);

    mutable std::mutex lock_;
    struct ListAnswer {
        std::vector<std::int32_t> shops;
        std::int32_t adShop = 0, adGoods = 0;
        std::string adImg;
    };
    std::map<std::int32_t, ListAnswer> lists_;
    std::map<std::int32_t, pb::PBMsgShop> shops_;
};

}  // namespace zt::testing
