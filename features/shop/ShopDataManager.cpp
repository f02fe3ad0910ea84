/*
 * Carries a shop visit from the request to open it to the purchase. Opening by type, item or event
 * text ends in the OpenShop overload that raises OpenShopEvent, and PreOpenShopListPanel stores
 * the selection that the later requests read. Server answers come in through InitShopList,
 * InitShop, UpdateGoods and QueryGoodsInfoResponse, which fill the members the window reads.
 * Requests, cost rules and purchases share the current shop in shopId_, so it has to be set before
 * them.
 */
#include "features/shop/ShopDataManager.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "config/ConfExpAdd.h"
#include "config/ConfPresentGiftsRoot.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "features/shop/ConfShopItemGroupsExtend.h"
#include "features/shop/ConfShopListEx.h"
#include "features/shop/ShopMsgHandler.h"
#include "features/shop/ShopPredefine.h"
#include "login/platform/BIManager.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

using Texts = std::vector<std::string>;

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

template <class... Args>
void Raise(int id, Args&&... args) {
    Events()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

// A missing part is 0; a part that is not a whole number fails the parse.
bool ParsePart(const Texts& parts, size_t i, std::int32_t& value) {
    // Zeroed first, so a text with fewer parts, such as 18 alone, still parses and leaves shop and
    // goods 0.
    value = 0;
    return i >= parts.size() || runtime::Int32::TryParse(parts[i], value);
}

// Shop type, shop id and goods id from the first three texts, the opener from the fourth.
struct ShopTarget {
    std::int32_t type = 0, shop = 0, goods = 0;
    std::string opener;
};
bool ParseTarget(const Texts& parts, ShopTarget& target) {
    if (!ParsePart(parts, 0, target.type) || !ParsePart(parts, 1, target.shop) || !ParsePart(parts, 2, target.goods))
        return false;
    target.opener = parts.size() > 3 ? parts[3] : "";
    return true;
}

// At most four parts: the opener keeps any further colons.
Texts SplitTarget(const std::string& text) {
    Texts parts;
    size_t from = 0;
    // Takes up to three parts off the front and keeps the rest whole: 18:5:7:a:b gives 18, 5, 7
    // and a:b, while 18:5 gives just 18 and 5.
    while (parts.size() < 3) {
        const size_t colon = text.find(':', from);
        if (colon == std::string::npos) break;
        parts.push_back(text.substr(from, colon - from));
        from = colon + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

bool IsMainCurrency(std::int32_t itemType) {
    return itemType == 202 || itemType == 203 || itemType == 206 || itemType == 207;
}

}  // namespace

void ShopDataManager::OnInit() {
    Events()->RegisterEvent(ShortCutBuyEvent, ZT_DELEGATE(this, &ShopDataManager::HandleShortCutBuyGoods));
    // OpenShop is overloaded, so its plain member pointer would be ambiguous; the lambda picks the
    // overload that takes the event.
    Events()->RegisterEvent(OpenShopTextEvent,
                            EventDelegate([this](const ClientEvent& e) { OpenShop(e); }));
    Events()->RegisterEvent(OpenShopListEvent, ZT_DELEGATE(this, &ShopDataManager::OpenShop2));
}

// Two window flags go back to their starting values; the shop data, the selection and adShown stay
// as they are.
void ShopDataManager::Clear() {
    firstOpen = true;
    bottomTabsChanged = false;
}

// --- opening -----------------------------------------------------------------------

const ConfShopInfo* ShopDataManager::GetConfShopSettingByShopType(int shopType) {
    const ConfShopSetting* settings = services::ClientSettings().get_shop_setting();
    if (!settings) return nullptr;
    for (const ConfShopInfo& info : settings->shops_info())
        if (info.shop_type() == shopType) return &info;
    return nullptr;
}

void ShopDataManager::Track(int shopType) {
    if (shopType == ChargeShopType) BIManager::GetInstance()->EventTrack(ChargeTrackEvent, ChargeTrackEvent, ChargeTrackText);
}

void ShopDataManager::OpenShopByConfShopType(int shopType, int shopId, int goodsId, const std::string& opener) {
    const ConfShopInfo* setting = GetConfShopSettingByShopType(shopType);
    if (!setting) return;
    // Shop 0 stands for the shop configured for the type; any other id is passed on as given.
    OpenShop(setting->shop_list_id(), shopId == 0 ? setting->shop_id() : shopId, goodsId, opener);
    Track(setting->shop_type());
}

void ShopDataManager::OpenShopByTplId(int shopType, int itemTplId) {
    const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(itemTplId, 0);
    const ConfShopInfo* setting = GetConfShopSettingByShopType(shopType);
    if (!entry || !setting) return;
    OpenShop(setting->shop_list_id(), entry->shop_id(), entry->good_id(), "");
    Track(setting->shop_type());
}

void ShopDataManager::OpenShop(const ClientEvent& event) {
    ShopTarget target;
    if (!ParseTarget(SplitTarget(event.GetParameter<std::string>(0)), target)) return;
    OpenShopByConfShopType(target.type, target.shop, target.goods, target.opener);
}

void ShopDataManager::OpenShop2(const ClientEvent& event) {
    ShopTarget target;
    if (!ParseTarget(event.GetParameter<Texts>(0), target)) return;
    OpenShopByConfShopType(target.type, target.shop, target.goods, target.opener);
}

void ShopDataManager::OpenShop(int shopListId, int shopId, int goodsId, const std::string& opener) {
    // The event's texts begin with its own id: list 3, shop 5 and goods 7 go out as 502, 3, 5, 7
    // and the opener.
    Raise(OpenShopEvent, 0,
          Texts{std::to_string(OpenShopEvent), std::to_string(shopListId), std::to_string(shopId),
                std::to_string(goodsId), opener});
}

void ShopDataManager::PreOpenShopListPanel(int shopListId, int shopId, int goodsId, std::string opener) {
    // Both tab lists are looked up before shopListId_ is overwritten, or the new list would be
    // compared with itself. An unknown list on either side leaves the flag as it was, and so does
    // an equal number of tabs.
    const auto* current = ConfShopListEx::GetConfShopBottomInfoById(shopListId_);
    const auto* next = ConfShopListEx::GetConfShopBottomInfoById(shopListId);
    if (current && next && current->size() != next->size()) bottomTabsChanged = true;
    shopListId_ = shopListId;
    shopId_ = JumpedShopId = shopId;
    goodId_ = goodsId;
    panelOpener = std::move(opener);
}

void ShopDataManager::OpenShopPanel() {
    if (UI()->IsPanelVisible(ShopPanelName)) {
        // Copied and lowered before the event goes out, so one change of tabs is reported once.
        const bool changed = bottomTabsChanged;
        bottomTabsChanged = false;
        Raise(BottomTabsEvent, changed);
        return;
    }
    UI()->ShowPanel(ShopPanelName, true, panelOpener);
}

// --- window support ------------------------------------------------------------------

void ShopDataManager::GetShopListRequest() {
    // A new request for the list starts outside gift mode. PreOpenShopListPanel has to have stored
    // the list id first.
    isGiftShop_ = false;
    ShopMsgHandler::QueryShopListRequest(shopListId_);
}

void ShopDataManager::SetShopId(std::int32_t shopId) {
    // Choosing the current shop again sends nothing, so this cannot be used to refresh it.
    if (shopId == shopId_) return;
    shopId_ = shopId;
    ShopMsgHandler::QueryShopInfoRequest(shopId);
}

bool ShopDataManager::CheckContainShopId(std::int32_t shopId) const {
    return std::find(shopIdList_.begin(), shopIdList_.end(), shopId) != shopIdList_.end();
}

ShopInfo* ShopDataManager::GetShopInfo(std::int32_t shopId) {
    const auto found = shopInfoDict.find(shopId);
    // The dictionary keeps ownership; the pointer dies when InitShop replaces the shop's entry.
    return found == shopInfoDict.end() ? nullptr : found->second.get();
}

const std::vector<ConfShopIdInfo>* ShopDataManager::GetConfShopIdInfoList() const {
    return ConfShopListEx::GetConfShopIdInfoListById(shopListId_);
}

const std::vector<ConfShopBottomInfo>* ShopDataManager::GetShopBottomInfo() const {
    return ConfShopListEx::GetConfShopBottomInfoById(shopListId_);
}

std::string ShopDataManager::GetShopName() const {
    const ConfShopListInfo* info = ConfShopListEx::GetShopListInfoById(shopListId_);
    return info ? info->name() : "";
}

bool ShopDataManager::NeedSendGift() const {
    const ConfShopListInfo* info = ConfShopListEx::GetShopListInfoById(shopListId_);
    return info && info->send_gift();
}

void ShopDataManager::ChangeToGiftShop() {
    // Set before the event, since ShopInfo::GetShopGoods filters by this flag if a listener reads
    // the goods again.
    isGiftShop_ = true;
    Raise(GoodsChangedEvent, true);
}

void ShopDataManager::LeaveGiftShop(bool notify) {
    isGiftShop_ = false;
    if (notify) Raise(GoodsChangedEvent, true);
}

// --- buying and presenting ---------------------------------------------------------------

void ShopDataManager::BuyShopGood(const pb::PBMsgShopGoods& goods) {
    UI()->ShowPanel(GoodsPanelName, true, "", runtime::MakeBoxArray(goods, isGiftShop_));
}

void ShopDataManager::BuyGood(std::int32_t goodsId, std::int32_t count) {
    ShopMsgHandler::BuyGoodsRequest(shopId_, goodsId, count);
}

void ShopDataManager::PresentToFriend(std::int32_t goodsId, std::int32_t count) {
    ShopMsgHandler::PresentGoodsRequest(shopId_, goodsId, count, SelectGiftRoleId);
}

// --- rules -------------------------------------------------------------------------------

int ShopDataManager::GetBuyLimitNumWithoutCurrencyLimit(std::int32_t buyLimit) {
    return buyLimit < 0 ? MaxBuyCount : buyLimit;
}

int ShopDataManager::GetCouldBuyNum(const pb::PBPropsList* consume) {
    const ShopInfo* shop = GetShopInfo(shopId_);
    if (!shop || !consume) return MaxBuyCount;
    std::int32_t currency = 0;
    // The bound follows the current shop's kind of cost, not the goods' own.
    const int shopCost = shop->GetCostType(currency);
    std::int64_t bound = MaxBuyCount;
    const CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    for (const pb::PBPropsInfo& entry : consume->props_list()) {
        if (shopCost == 3) break;
        // Each entry can only lower the bound: affordable counts of 12 and 5 for two entries give
        // 5. For kind 4 no count is asked for and 99 remains, as it does for kind 3.
        if (shopCost == 1 || shopCost == 2) bound = std::min(bound, money->CouldGetMaxCount(&entry));
    }
    return static_cast<int>(bound);
}

int ShopDataManager::GetBuyLimitNum(std::int32_t buyLimit, const pb::PBPropsList* consume) {
    // The smaller bound wins: limit -1 with 12 affordable gives 12, limit 5 gives 5, and limit 150
    // without a cost gives 99.
    return std::min(GetCouldBuyNum(consume), GetBuyLimitNumWithoutCurrencyLimit(buyLimit));
}

int ShopDataManager::GetGoodCostType(const pb::PBMsgShopGoods* goods, std::int32_t& itemTplId) {
    itemTplId = 0;
    if (!goods || !goods->has_consume()) return 4;
    for (const pb::PBPropsInfo& entry : goods->consume().props_list()) {
        const ConfItemBase* item = ShopPredefine::ItemRow(entry.tpl_id());
        // Entries without a usable item row are passed over, and the first one that has a row
        // decides alone. A family 2 item of type 203 followed by an item of another family
        // therefore gives 1.
        if (!item || !item->item_basiscs()) continue;
        if (item->item_basiscs()->family() != 2) return 3;
        if (IsMainCurrency(item->item_basiscs()->item_type())) return 1;
        itemTplId = entry.tpl_id();
        return 2;
    }
    return 4;
}

std::string ShopDataManager::GetGoodLimitInfo(const pb::PBMsgShopGoods* goods) {
    if (!goods) return "";
    // A purchase condition takes the place of the limit text, and only the first condition is
    // shown. Without one, 0 reads as sold out, a positive limit as the count left, and a negative
    // limit gives no text.
    if (goods->buy_cond_list().cond_size() > 0) return ShopPredefine::GetConditionOuputStr(&goods->buy_cond_list().cond(0));
    StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
    if (goods->buy_limit() == 0)
        return runtime::Format(ShopPredefine::SoldOutFormat, texts->GetStaticString(ShopPredefine::TextGroup, ShopPredefine::SoldOutKey));
    if (goods->buy_limit() > 0)
        return runtime::Format(texts->GetStaticString(ShopPredefine::TextGroup, ShopPredefine::LimitLeftKey), goods->buy_limit());
    return "";
}

// --- shortcut purchase and goods information -------------------------------------------------

void ShopDataManager::HandleShortCutBuyGoods(const ClientEvent& event) {
    const std::string opener = event.GetParameter<std::string>(0);
    const std::int32_t item = event.GetParameter<int>(1);
    const Texts extra = event.GetParameter<Texts>(2);
    std::int32_t shop = 0;
    // The extra texts are shop and goods. With 7 alone the item is looked up in shop 7; with 7 and
    // 55 goods 55 is taken and the item is not used; if the second text is not a number, nothing
    // is sent. Only a missing or unreadable shop falls through to the lookup by item below.
    if (!extra.empty() && runtime::Int32::TryParse(extra[0], shop)) {
        std::int32_t goods = 0;
        if (extra.size() == 1) {
            const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(item, shop);
            goods = entry ? entry->good_id() : 0;
        } else if (!runtime::Int32::TryParse(extra[1], goods)) {
            goods = 0;
        }
        if (goods != 0) ShortCutByGoods(shop, goods, opener);
        return;
    }
    const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(item, 0);
    if (entry && entry->good_id() != 0) ShortCutByGoods(entry->shop_id(), entry->good_id(), opener);
}

void ShopDataManager::ShortCutByGoods(std::int32_t shopId, std::int32_t goodsId, const std::string& opener) {
    // Kept for QueryGoodsInfoResponse, which opens the goods panel with these two values when the
    // answer arrives; a second shortcut before then overwrites them.
    Opener = opener;
    SendGift = false;
    shortcutGoodsIds = {goodsId};
    ShopMsgHandler::QueryGoodsInfoRequest(shopId, shortcutGoodsIds, 0);
}

void ShopDataManager::QueryGoodsInfo(std::int32_t itemTplId, std::int32_t flag) {
    const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(itemTplId, 0);
    if (!entry) return;
    ShopMsgHandler::QueryGoodsInfoRequest(entry->shop_id(), {entry->good_id()}, flag);
}

void ShopDataManager::QueryGoodsInfoResponse(std::int32_t flag,
                                             const google::protobuf::RepeatedPtrField<pb::PBMsgShopGoods>* goods) {
    if (!goods) return;
    if (flag == 1) {
        if (!goods->empty()) Raise(GoodsInfoEvent, goods->Get(0));
        return;
    }
    if (flag != 0) return;
    // With flag 0 the count decides: exactly one goods is handled as a shortcut purchase, any
    // other count, zero included, replaces the gift list.
    if (goods->size() != 1) {
        giftGoodsList.assign(goods->begin(), goods->end());
        return;
    }
    const pb::PBMsgShopGoods& one = goods->Get(0);
    std::int32_t currency = 0;
    if (GetGoodCostType(&one, currency) != 3) {
        UI()->ShowPanel(GoodsPanelName, true, Opener, runtime::MakeBoxArray(one, SendGift));
        return;
    }
    // An exchange is bought in its own shop.
    if (one.drop().props_list_size() == 0) return;
    // The first dropped item stands for the goods: its entry names the shop, and the settings turn
    // that shop id into the type needed for opening. If any of these is missing, nothing opens.
    const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(one.drop().props_list(0).tpl_id(), shopId_);
    if (!entry) return;
    const ConfShopSetting* settings = services::ClientSettings().get_shop_setting();
    if (!settings) return;
    for (const ConfShopInfo& setting : settings->shops_info())
        if (setting.shop_id() == entry->shop_id()) {
            OpenShopByConfShopType(setting.shop_type(), 0, 0, Opener);
            return;
        }
}

// --- gifts ------------------------------------------------------------------------------------

void ShopDataManager::RequestPresentGiftGoodsList() {
    const auto* root =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPresentGiftsRoot>(PackDataManager::PresentGiftsName,
                                                                                    "ShopDataManager");
    if (!root) return;
    std::int32_t shop = 0;
    bool found = false;
    std::vector<std::int32_t> goods;
    for (const ConfGiftNode& node : root->giftnode()) {
        const ConfShopItemInfo* entry = ConfShopItemGroupsExtend::GetConfShopItemInfo(node.drop_id(), 0);
        if (!entry) continue;
        // One query names one shop, so the first node with an entry supplies it and later goods
        // ids go out under the same shop.
        if (!found) shop = entry->shop_id();
        found = true;
        goods.push_back(entry->good_id());
    }
    ShopMsgHandler::QueryGoodsInfoRequest(shop, goods, 0);
}

const pb::PBMsgShopGoods* ShopDataManager::GetGiftGoodsInfo(int itemTplId) const {
    // Matches by the first dropped item only. The pointer refers into giftGoodsList and is lost
    // when that list is replaced.
    for (const auto& goods : giftGoodsList)
        if (goods.drop().props_list_size() > 0 && goods.drop().props_list(0).tpl_id() == itemTplId) return &goods;
    return nullptr;
}

// --- results -------------------------------------------------------------------------------------

void ShopDataManager::InitShopList(const google::protobuf::RepeatedField<std::int32_t>* shopIds, std::int32_t adShop,
                                   const std::string& adImg, std::int32_t adGoodsId) {
    if (!shopIds) return;
    adPending = adGoodsId != 0;
    adShopId = adShop;
    adImgId = adImg;
    shopIdList_.assign(shopIds->begin(), shopIds->end());
    // Must follow the assignment above, because the check reads the new list. A selection still
    // offered is kept; shop 5 with a list of 3 and 4 becomes 3, and an empty list leaves it alone.
    if (!CheckContainShopId(shopId_) && !shopIdList_.empty()) shopId_ = shopIdList_.front();
    // The advertisement needs a nonzero goods id and is shown once; adShown then holds back later
    // ones until OnReConnect lowers it.
    if (!adShown && adPending) {
        UI()->ShowPanel(AdPanelName, true, "", runtime::MakeBoxArray(adImgId, adShopId, adGoodsId));
        adPending = false;
        adShown = true;
    }
}

void ShopDataManager::InitShop(const pb::PBMsgShop* shop) {
    if (!shop) return;
    shopInfoDict[shop->shop_id()] = std::make_unique<ShopInfo>(*shop);
    bool hasGoods = false;
    for (const pb::PBMsgShopGoods& goods : shop->goods()) hasGoods |= goods.goods_id() == goodId_;
    // The goods asked for when opening stay selected if this shop sells them; otherwise the first
    // goods is taken, and a shop without goods changes nothing.
    if (!hasGoods && shop->goods_size() > 0) goodId_ = shop->goods(0).goods_id();
}

void ShopDataManager::UpdateGoods(std::int32_t shopId, const pb::PBMsgShopGoods* goods) {
    ShopInfo* shop = GetShopInfo(shopId);
    if (!shop || !goods || !shop->PBShopInfo) return;
    for (pb::PBMsgShopGoods& kept : *shop->PBShopInfo->mutable_goods())
        if (kept.goods_id() == goods->goods_id()) {
            // Assigned in place, so pointers handed out by ShopInfo::GetShopGoods stay valid and
            // show the new values. Goods the shop does not hold are not added.
            kept = *goods;
            return;
        }
}

}  // namespace zt
