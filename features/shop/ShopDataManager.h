/*
 * Joins three kinds of state: the list, shop and goods chosen when opening, the shops the server
 * has sent, and the short-lived settings of a shortcut purchase, a gift or an advertisement. The
 * opening methods translate a shop type or an item into ids, the request methods send the current
 * selection, and the result methods store the answers. BuyGood and PresentToFriend take the shop
 * from shopId_ and not from a parameter, so the selection has to be right before they are called.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/shop/ShopInfo.h"
#include "protocol/messages/shop.pb.h"

namespace zt {

class ClientEvent;
class ConfShopBottomInfo;
class ConfShopIdInfo;
class ConfShopInfo;

// The server-run shops: the shops of the current shop list as the server
// reported them, the selection the shop window shows, opening a shop from
// anywhere, the shortcut purchase of one item, gift mode, and the rules for
// costs, counts and texts. Main thread only.
class ShopDataManager : public Singleton<ShopDataManager> {
public:
    static constexpr const char* ShopPanelName = "UInpc_shop_panel";
    static constexpr const char* GoodsPanelName = "UIshop_goods_panel";
    static constexpr const char* AdPanelName = "UIshop_ad_panel";

    static constexpr int OpenShopEvent = 502;
    static constexpr int GoodsChangedEvent = 9062;
    static constexpr int GoodsBoughtEvent = 9063;
    // Listened to here: it brings the opener, the item's template id and a list of texts with an
    // optional shop and goods id.
    static constexpr int ShortCutBuyEvent = 9064;
    // Tells whether the number of bottom tabs changed; raised in place of showing the window when
    // that is already visible.
    static constexpr int BottomTabsEvent = 9065;
    static constexpr int GoodsInfoEvent = 9066;
    // This event and the next ask for a shop by type, shop, goods and opener: 10120 as one text
    // parted by colons, 10121 as a list of texts.
    static constexpr int OpenShopTextEvent = 10120;
    static constexpr int OpenShopListEvent = 10121;
    static constexpr int ChargeShopType = 18;
    static constexpr int ChargeTrackEvent = 50000;
    static constexpr const char* ChargeTrackText = "charge shop";
    // The most of one goods bought at a time when nothing else bounds it.
    static constexpr int MaxBuyCount = 99;

    void OnInit() override;
    // Lets the next shop list show its advertisement again.
    void OnReConnect() override { adShown = false; }
    void Clear() override;

    // --- opening ---------------------------------------------------------------
    void OpenShopByConfShopType(int shopType, int shopId, int goodsId, const std::string& opener);
    void OpenShopByTplId(int shopType, int itemTplId);
    void OpenShop(const ClientEvent& event);
    void OpenShop2(const ClientEvent& event);
    void OpenShop(int shopListId, int shopId, int goodsId, const std::string& opener);
    static const ConfShopInfo* GetConfShopSettingByShopType(int shopType);
    void PreOpenShopListPanel(int shopListId, int shopId, int goodsId, std::string opener);
    void OpenShopPanel();

    // --- window support ----------------------------------------------------------
    std::int32_t ShopListId() const { return shopListId_; }
    std::int32_t ShopId() const { return shopId_; }
    std::int32_t GoodId() const { return goodId_; }
    bool IsGiftShop() const { return isGiftShop_; }
    // The shop asked for at the last opening. Later changes of shopId_ leave it alone, and
    // ResetJumpedShopId clears it.
    std::int32_t JumpedShopId = 0;
    // The role PresentToFriend sends to; set it before that call.
    std::int32_t SelectGiftRoleId = 0;
    // The opener of the latest shortcut purchase; panelOpener is the one for the shop window.
    std::string Opener;
    bool SendGift = false;
    bool firstOpen = true;

    void GetShopListRequest();
    void SetShopId(std::int32_t shopId);
    void SelectShopInfo(std::int32_t shopId) { SetShopId(shopId); }
    // Unlike SetShopId this asks the server for nothing, so the shop's data stays as last
    // received.
    void SetCurShopId(std::int32_t shopId) { shopId_ = shopId; }
    void ResetJumpedShopId() { JumpedShopId = 0; }
    bool CheckContainShopId(std::int32_t shopId) const;
    ShopInfo* GetShopInfo(std::int32_t shopId);
    ShopInfo* GetSelectShopInfo() { return GetShopInfo(shopId_); }
    const std::vector<ConfShopIdInfo>* GetConfShopIdInfoList() const;
    const std::vector<ConfShopBottomInfo>* GetShopBottomInfo() const;
    std::string GetShopName() const;
    bool NeedSendGift() const;
    void ChangeToGiftShop();
    void LeaveGiftShop(bool notify);

    // --- buying and presenting ---------------------------------------------------
    void BuyShopGood(const pb::PBMsgShopGoods& goods);
    void BuyGood(std::int32_t goodsId, std::int32_t count);
    void PresentToFriend(std::int32_t goodsId, std::int32_t count);

    // --- rules -------------------------------------------------------------------
    static int GetBuyLimitNumWithoutCurrencyLimit(std::int32_t buyLimit);
    int GetBuyLimitNum(std::int32_t buyLimit, const pb::PBPropsList* consume);
    // Needs the current shop's data to know the kind of cost; without it the answer is 99.
    int GetCouldBuyNum(const pb::PBPropsList* consume);
    // 1 main currency, 2 another numerical item (its id in itemTplId), 3 exchange, 4 none.
    static int GetGoodCostType(const pb::PBMsgShopGoods* goods, std::int32_t& itemTplId);
    static std::string GetGoodLimitInfo(const pb::PBMsgShopGoods* goods);

    // --- shortcut purchase and goods information ---------------------------------
    void HandleShortCutBuyGoods(const ClientEvent& event);
    void ShortCutByGoods(std::int32_t shopId, std::int32_t goodsId, const std::string& opener);
    void QueryGoodsInfo(std::int32_t itemTplId, std::int32_t flag);
    void QueryGoodsInfoResponse(std::int32_t flag, const google::protobuf::RepeatedPtrField<pb::PBMsgShopGoods>* goods);

    // --- gifts ---------------------------------------------------------------------
    void RequestPresentGiftGoodsList();
    const pb::PBMsgShopGoods* GetGiftGoodsInfo(int itemTplId) const;
    void OnGetShopGoodsList(std::vector<pb::PBMsgShopGoods> goods) { giftGoodsList = std::move(goods); }

    // --- results of the shop messages ----------------------------------------------
    void InitShopList(const google::protobuf::RepeatedField<std::int32_t>* shopIds, std::int32_t adShopId,
                      const std::string& adImgId, std::int32_t adGoodsId);
    void InitShop(const pb::PBMsgShop* shop);
    void UpdateGoods(std::int32_t shopId, const pb::PBMsgShopGoods* goods);

    const std::vector<std::int32_t>& shopIdList() const { return shopIdList_; }
    const std::vector<pb::PBMsgShopGoods>& giftGoods() const { return giftGoodsList; }
    bool bottomTabsChanged = false;
    bool adShown = false;

private:
    void Track(int shopType);

    // Keyed by shop id and filled one shop at a time as answers arrive; entries from an earlier
    // shop list remain.
    std::map<std::int32_t, std::unique_ptr<ShopInfo>> shopInfoDict;
    std::vector<std::int32_t> shopIdList_;
    // The configured list, the current shop in it and the goods to select. InitShopList and
    // InitShop correct the last two when the server's answer does not contain them.
    std::int32_t shopListId_ = 0, shopId_ = 0, goodId_ = 0;
    bool isGiftShop_ = false;
    std::string panelOpener;
    // Decided anew by each InitShopList, so an advertisement held back by adShown does not appear
    // later by itself.
    bool adPending = false;
    std::int32_t adShopId = 0;
    std::string adImgId;
    std::vector<std::int32_t> shortcutGoodsIds;
    std::vector<pb::PBMsgShopGoods> giftGoodsList;
};

}  // namespace zt
