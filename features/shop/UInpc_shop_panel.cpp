/*
 * Draws the shop window: bottom tabs choose a shop list or the charge panel, left tabs choose a
 * shop within the list, and the goods fill either goods rows or exchange rows. The chosen list,
 * shop and goods live in ShopDataManager, and the panel redraws when that manager's events arrive.
 * Selecting a shop-type bottom tab requests the list; the goods event then refreshes left tabs,
 * labels and rows. Rows are added by count only and look up their goods by index in the selected
 * shop. The rebuildGoods flag carries a bottom-tab change over to the next goods event.
 */
#include "features/shop/UInpc_shop_panel.h"

#include "config/ConfExpAdd.h"
#include "config/ConfItemBase.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/ShopPredefine.h"
#include "features/shop/UICharge_panel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(UInpc_shop_panel, UIPanelBase) {}
ZT_SCRIPT(UIShopGoodItem, UIListItem) {}
ZT_SCRIPT(UIShopExchangeItem, UIListItem) {}

namespace {

ShopDataManager* Shops() { return Singleton<ShopDataManager>::GetInstance(); }

// SetText, SetActive and OnClick ignore a null target, so a prefab lacking one of these widgets
// loses only that widget.
void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}
}  // namespace

// --- the window --------------------------------------------------------------------------

void UInpc_shop_panel::OnStart() {
    engine::GameObject* root = gameObject();
    content_ = ObjectCommon::GetChild(root, ContentPath);
    charge_ = ObjectCommon::GetChild(root, ChargePath);
    goodsList_ = ObjectCommon::GetChildUIListView(root, GoodsListPath);
    exchangeList_ = ObjectCommon::GetChildUIListView(root, ExchangeListPath);
    countDown_ = ObjectCommon::GetChildUILabel(root, CountDownPath);
    timeRange_ = ObjectCommon::GetChildUILabel(root, TimeRangePath);
    currency_ = ObjectCommon::GetChild(root, CurrencyPath);
    currencyLabel_ = ObjectCommon::GetChildUILabel(root, CurrencyLabelPath);
    currencyIcon_ = ObjectCommon::GetChildUISprite(root, CurrencyIconPath);
    giftHint_ = ObjectCommon::GetChild(root, GiftHintPath);
    giftHintLabel_ = ObjectCommon::GetChildUILabel(root, GiftHintLabelPath);
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    leftScroll_ = ObjectCommon::GetChildUIScrollView(root, LeftScrollPath);
    leftGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, LeftGridPath);
    leftGroup_ = ObjectCommon::GetChildComponent<UITabGroup>(root, LeftGridPath);
    leftPrefab_ = ObjectCommon::GetChildComponent<UITab>(root, LeftTabPath);
    sendGift_ = ObjectCommon::GetChild(root, SendGiftPath);
    sendGiftLabel_ = ObjectCommon::GetChildUILabel(root, SendGiftLabelPath);
    getMoney_ = ObjectCommon::GetChild(root, GetMoneyPath);
    getMoneyLabel_ = ObjectCommon::GetChildUILabel(root, GetMoneyLabelPath);
    bottom_ = ObjectCommon::GetChild(root, BottomPath);
    bottomGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, BottomGridPath);
    bottomGroup_ = ObjectCommon::GetChildComponent<UITabGroup>(root, BottomGridPath);
    bottomPrefab_ = ObjectCommon::GetChildComponent<UITab>(root, BottomTabPath);
    // The templates sit inside the window itself and are hidden so that only their copies show;
    // FitTabs switches each copy on.
    if (leftPrefab_) leftPrefab_->gameObject()->SetActive(false);
    if (bottomPrefab_) bottomPrefab_->gameObject()->SetActive(false);
    if (bottomGroup_) bottomGroup_->onTabSelected = ZT_DELEGATE(this, &UInpc_shop_panel::OnBottomToggleGroupChange);
    if (engine::GameObject* binding = ObjectCommon::GetChild(root, TitleBindingPath))
        if (auto* description = binding->GetComponent<ReflectionScript>())
            Singleton<CodeReflection>::GetInstance()->AddComponentScript(binding, description);
    if (leftGrid_) leftGrid_->onReposition = ZT_DELEGATE(this, &UInpc_shop_panel::OnLeftGridReposition);
    // Comes after the lookups above, since it wires sendGift_ and getMoney_ and would skip them
    // while they are null.
    InitButton();
    SetText(getMoneyLabel_.get(), ShopPredefine::GetText(ShopStaticType::GetMoneyLabel));
    SetActive(getMoney_.get(), false);
    SetSendGiftLabel();
}

void UInpc_shop_panel::InitButton() {
    OnClick(ObjectCommon::GetChild(gameObject(), ClosePath), [this] { OnClickClosePanelBtn(); });
    OnClick(sendGift_.get(), [this] { OnClickSendGiftBtn(); });
    OnClick(getMoney_.get(), [this] { OnClickGetMoneyBtn(); });
}

void UInpc_shop_panel::OnShow() {
    // Restores the half belonging to the tab chosen last, before the tabs are rebuilt and one of
    // them is made active.
    RefreshSubPanelShowStatus();
    InitBottomTabs();
}

void UInpc_shop_panel::OnRegisterEvent() {
    RegisterEvent(1, ShopDataManager::GoodsChangedEvent, ZT_DELEGATE(this, &UInpc_shop_panel::OnFreshShopGoods));
    RegisterEvent(1, ShopDataManager::BottomTabsEvent, ZT_DELEGATE(this, &UInpc_shop_panel::RefreshBottomTabs));
}

// Set on closing and on removal alike, so the first shop tab selected after the next opening keeps
// the list, shop and goods its opener chose.
void UInpc_shop_panel::OnClose() { Shops()->firstOpen = true; }
void UInpc_shop_panel::OnRemove() { Shops()->firstOpen = true; }

// Shows the content or the charge half for the selected bottom tab, without requesting data. No
// entries means the content half. An index outside the entries, or a handle type other than 1 and
// 2, leaves both halves as they are.
void UInpc_shop_panel::RefreshSubPanelShowStatus() {
    const auto* entries = Shops()->GetShopBottomInfo();
    if (!entries || entries->empty()) {
        ShowChargePanel(false);
        return;
    }
    if (selectedBottomIndex < 0 || selectedBottomIndex >= static_cast<int>(entries->size())) return;
    const int type = (*entries)[static_cast<size_t>(selectedBottomIndex)].handle_type();
    if (type == 2) ShowChargePanel(true);
    if (type == 1) ShowChargePanel(false);
}

void UInpc_shop_panel::ShowChargePanel(bool show) {
    if (!content_ || !charge_) return;
    content_->SetActive(!show);
    charge_->SetActive(show);
    // The charge component is added the first time this half is shown and then kept; the test
    // prevents a second one.
    if (show && !charge_->GetComponent<ChargePanelToAdd>()) charge_->AddComponent<ChargePanelToAdd>();
}

// Brings the tabs to the wanted count while reusing those that exist: three tabs with a count of
// five gain two, with a count of two they lose the last. Without prefab or grid none can be added,
// so callers bound their loops by the tabs' size as well as by the data's.
void UInpc_shop_panel::FitTabs(std::vector<engine::Ref<UITab>>& tabs, size_t count, UITab* prefab, UIGrid* grid) {
    while (tabs.size() < count && prefab && grid) {
        UITab* tab = ObjectCommon::Instantiate(prefab, grid->gameObject());
        tab->gameObject()->SetActive(true);
        tabs.emplace_back(tab);
    }
    while (tabs.size() > count) {
        if (UITab* surplus = tabs.back().get()) {
            // Hidden before it is destroyed, so it cannot show for as long as the object still
            // exists.
            surplus->gameObject()->SetActive(false);
            engine::Object::Destroy(surplus->gameObject());
        }
        tabs.pop_back();
    }
    if (grid) grid->Reposition();
}

// A tab carries two looks, on and off, each with a sprite at its own path and a label below it.
// Both get the name, so changing the look needs no new text.
void UInpc_shop_panel::DressTab(UITab* tab, const std::string& name, const std::string& onIcon, const std::string& offIcon) {
    if (!tab) return;
    engine::GameObject* root = tab->gameObject();
    for (const auto& [look, icon] : {std::pair{TabOnPath, onIcon}, std::pair{TabOffPath, offIcon}}) {
        SetText(ObjectCommon::GetChildUILabel(root, std::string(look) + "/" + TabLabel), name);
        if (UISprite* sprite = ObjectCommon::GetChildUISprite(root, look)) sprite->set_spriteName(icon);
    }
}

void UInpc_shop_panel::InitBottomTabs() {
    const auto* entries = Shops()->GetShopBottomInfo();
    if (!entries) return;
    // The bar is shown only with entries to offer and a group to hold their tabs.
    SetActive(bottom_.get(), !entries->empty() && bottomGroup_);
    if (!bottomGroup_) return;
    FitTabs(bottomTabs, entries->size(), bottomPrefab_.get(), bottomGrid_.get());
    // The group is emptied and refilled in entry order, so a tab's index in the group is also its
    // index in the entries. OnBottomToggleGroupChange relies on this.
    bottomGroup_->ClearTabs();
    int matching = -1;
    for (size_t i = 0; i < bottomTabs.size() && i < entries->size(); ++i) {
        const ConfShopBottomInfo& entry = (*entries)[i];
        DressTab(bottomTabs[i].get(), entry.name(), entry.select_icon(), entry.unselect_icon());
        // The first entry whose param is the current list id wins: params 10, 20, 20 with list 20
        // give tab 1. Without a match tab 0 is activated below.
        if (matching < 0 && entry.param() == Shops()->ShopListId()) matching = static_cast<int>(i);
        bottomGroup_->AddTab(bottomTabs[i].get());
    }
    // With no tab to select, the selection callback cannot request the list, so it is requested
    // here.
    if (bottomTabs.empty()) {
        Shops()->GetShopListRequest();
        return;
    }
    bottomGroup_->SetActiveTab(matching < 0 ? 0 : matching);
}

void UInpc_shop_panel::OnBottomToggleGroupChange(int index) {
    ShopDataManager* shops = Shops();
    shops->LeaveGiftShop(false);
    // Drops selections made before the interval since the last handled one has passed. A selection
    // handled at 10.0 blocks others up to and including 10.0 plus ToggleInterval. Unscaled time
    // keeps the interval the same when game time is slowed or stopped.
    if (engine::Time::unscaledTime() <= nextToggleTime) return;
    selectedBottomIndex = index;
    const auto* entries = shops->GetShopBottomInfo();
    if (entries && index >= 0 && index < static_cast<int>(entries->size())) {
        const ConfShopBottomInfo& entry = (*entries)[static_cast<size_t>(index)];
        if (entry.handle_type() == 2) {
            // Visiting the charge tab also uses up the first opening, so a shop tab chosen
            // afterwards loads its own list.
            shops->firstOpen = false;
            ShowChargePanel(true);
            ChargeManager::GetInstance()->CheckUserUI();
        } else if (entry.handle_type() == 1) {
            ShowChargePanel(false);
            if (shops->firstOpen)
                shops->firstOpen = false;  // the opener's list, shop and goods stand
            else
                shops->PreOpenShopListPanel(entry.param(), shops->JumpedShopId, 0, BottomOpener);
            shops->GetShopListRequest();
            // The jump target serves one selection at most; it is cleared even when the first-open
            // branch did not read it. It must come after PreOpenShopListPanel, which is given the
            // value.
            shops->ResetJumpedShopId();
        }
    }
    // Another list can have other goods, so the next goods event must rebuild the rows instead of
    // redrawing them in place.
    rebuildGoods = true;
    nextToggleTime = engine::Time::unscaledTime() + ToggleInterval;
}

// A true first parameter rebuilds the bar and its tabs; otherwise only the selection moves to the
// tab of the current list.
void UInpc_shop_panel::RefreshBottomTabs(const ClientEvent& event) {
    if (event.GetParameter<bool>(0)) {
        RefreshSubPanelShowStatus();
        InitBottomTabs();
    }
    if (!bottomGroup_ || bottomTabs.empty()) return;
    const auto* entries = Shops()->GetShopBottomInfo();
    // Falls back to the first tab when no entry carries the current list id, as InitBottomTabs
    // does.
    int matching = 0;
    if (entries)
        for (size_t i = 0; i < entries->size() && i < bottomTabs.size(); ++i)
            if ((*entries)[i].param() == Shops()->ShopListId()) {
                matching = static_cast<int>(i);
                break;
            }
    bottomGroup_->SetActiveTab(matching);
}

void UInpc_shop_panel::OnFreshShopGoods(const ClientEvent& event) {
    InitLeftTabs(Shops()->ShopId());
    // The event can force a rebuild; otherwise the flag left by a bottom-tab change decides. The
    // flag is cleared afterwards, so a plain event that follows refreshes the existing rows.
    InitGoods(event.GetParameter<bool>(0) ? true : rebuildGoods);
    rebuildGoods = false;
}

// Rebuilds the left tabs from the configured shops that the current list contains, in configured
// order. visibleShopInfos, leftTabs and the group's tab list run in parallel by index, which is
// how a clicked tab finds its shop, so all three must be filled together.
void UInpc_shop_panel::InitLeftTabs(std::int32_t shopId) {
    if (!leftGroup_) return;
    ShopDataManager* shops = Shops();
    const auto* configured = shops->GetConfShopIdInfoList();
    if (!configured) return;
    visibleShopInfos.clear();
    for (const ConfShopIdInfo& info : *configured)
        if (shops->CheckContainShopId(info.shop_id())) visibleShopInfos.push_back(&info);
    // Compared before FitTabs, which makes the sizes equal. Only the number counts: four shops
    // replaced by four others leave the scroll position alone.
    const bool changed = visibleShopInfos.size() != leftTabs.size();
    FitTabs(leftTabs, visibleShopInfos.size(), leftPrefab_.get(), leftGrid_.get());
    leftGroup_->ClearTabs();
    int matching = -1;
    for (size_t i = 0; i < leftTabs.size() && i < visibleShopInfos.size(); ++i) {
        const ConfShopIdInfo& info = *visibleShopInfos[i];
        DressTab(leftTabs[i].get(), info.name(), info.select_icon(), info.unselect_icon());
        if (matching < 0 && info.shop_id() == shopId) matching = static_cast<int>(i);
        // Left tabs report through their own click listeners, not through the group's callback as
        // the bottom tabs do. The listener is assigned, not added, so running this again on a
        // reused tab does not stack handlers. The object is held by a Ref and tested when clicked.
        OnClick(leftTabs[i]->gameObject(), [this, object = engine::Ref<engine::GameObject>(leftTabs[i]->gameObject())] {
            if (object) OnLeftToggleGroupChange(object.get());
        });
        leftGroup_->AddTab(leftTabs[i].get());
    }
    if (changed && leftGrid_) {
        // The scroll reset waits for the grid's layout callback, so it works on tabs already in
        // their new places.
        resetLeftScroll_ = true;
        leftGrid_->repositionNow = true;
    }
    if (!leftTabs.empty()) leftGroup_->SetActiveTab(matching < 0 ? 0 : matching);
    SetText(title_.get(), shops->GetShopName());
    SetActive(sendGift_.get(), shops->NeedSendGift());
    SetActive(getMoney_.get(), false);
}

// The grid can be laid out for other reasons too, such as the Reposition in FitTabs. The flag
// limits the reset to one layout after the number of tabs changed; other layouts keep the player's
// scroll position.
void UInpc_shop_panel::OnLeftGridReposition() {
    if (!resetLeftScroll_) return;
    resetLeftScroll_ = false;
    if (leftScroll_) leftScroll_->ResetPosition();
}

// Finds the clicked tab's position in the group and uses it as the index into visibleShopInfos.
// Only the shop id is set here; drawing is left to the goods event. An object that is not in the
// group changes nothing.
void UInpc_shop_panel::OnLeftToggleGroupChange(engine::GameObject* tabObject) {
    if (!leftGroup_ || !tabObject) return;
    for (size_t i = 0; i < leftGroup_->tabList.size(); ++i) {
        const UITab* tab = leftGroup_->tabList[i].get();
        if (!tab || tab->gameObject() != tabObject) continue;
        if (i < visibleShopInfos.size()) Shops()->SetShopId(visibleShopInfos[i]->shop_id());
        return;
    }
}

// Redraws the area around the goods and, on a rebuild, the rows. Cost type 3 selects the exchange
// layout with its time range, other types the goods layout with its countdown. Type 2 also shows
// the currency bar, the one case in which currencyItem is read. Without a selected shop everything
// stays as it was.
void UInpc_shop_panel::InitGoods(bool rebuild) {
    ShopDataManager* shops = Shops();
    ShopInfo* shop = shops->GetSelectShopInfo();
    if (!shop) return;
    std::int32_t currencyItem = 0;
    const int cost = shop->GetCostType(currencyItem);
    const bool exchange = cost == 3;
    if (countDown_) countDown_->gameObject()->SetActive(!exchange);
    if (timeRange_) timeRange_->gameObject()->SetActive(exchange);
    SetActive(giftHint_.get(), shops->IsGiftShop());
    SetText(giftHintLabel_.get(), ShopPredefine::GetText(ShopStaticType::GiftHint));
    SetActive(currency_.get(), cost == 2);
    if (cost == 2) {
        if (const ConfItemBase* item = ShopPredefine::ItemRow(currencyItem); item && item->item_client() && currencyIcon_)
            currencyIcon_->set_spriteName(item->item_client()->icon_atlas());
        SetText(currencyLabel_.get(), Singleton<CurrencyDataMgr>::GetInstance()->GetCurrencyValStr(currencyItem));
    }
    // Must follow the visibility changes above, because FreshTime skips a label that is not
    // active.
    FreshTime();
    // Without a rebuild the rows stay and are only asked to redraw themselves; their number and
    // the jump to a chosen item are left alone.
    if (!rebuild) {
        if (goodsList_) goodsList_->ChangeAllItem();
        if (exchangeList_) exchangeList_->ChangeAllItem();
        return;
    }
    const int count = shop->GetGoodsCount();
    if (goodsList_) {
        // Visibility is set on both lists, so moving between a goods shop and an exchange shop
        // hides the other kind of row. Only the list being shown is refilled.
        goodsList_->gameObject()->SetActive(!exchange);
        if (!exchange) {
            goodsList_->Clear();
            goodsList_->AddItem<UIShopGoodItem>(count, false);
            // Scrolls to the goods the manager has chosen; index 0 is already at the top of a
            // freshly filled list.
            if (const int at = shop->GetGoodIndex(shops->GoodId()); at != 0) goodsList_->MoveTo(at, true);
        }
    }
    if (exchangeList_) {
        exchangeList_->gameObject()->SetActive(exchange);
        if (exchange) {
            exchangeList_->Clear();
            exchangeList_->AddItem<UIShopExchangeItem>(count, false);
        }
    }
}

// Uses the labels' own active state to tell which one applies: InitGoods leaves the countdown on
// for a goods shop and the range on for an exchange shop.
void UInpc_shop_panel::FreshTime() {
    const ShopInfo* shop = Shops()->GetSelectShopInfo();
    if (!shop) return;
    // Once the countdown has run out its label stays hidden until the next goods refresh.
    if (countDown_ && countDown_->gameObject()->activeSelf()) {
        const std::string text = shop->GetTimeInfo();
        countDown_->gameObject()->SetActive(!text.empty());
        countDown_->set_text(text);
    }
    if (timeRange_ && timeRange_->gameObject()->activeSelf()) timeRange_->set_text(shop->GetLimitTimeRange());
}

void UInpc_shop_panel::SetSendGiftLabel() {
    SetText(sendGiftLabel_.get(), ShopPredefine::GetText(Shops()->IsGiftShop() ? ShopStaticType::SendGiftLabelInGift
                                                                               : ShopStaticType::SendGiftLabel));
}

void UInpc_shop_panel::OnClickSendGiftBtn() {
    if (Shops()->IsGiftShop())
        Shops()->LeaveGiftShop(true);
    else
        Shops()->ChangeToGiftShop();
    // Comes last because the label's text depends on the mode just changed.
    SetSendGiftLabel();
}

void UInpc_shop_panel::OnClickClosePanelBtn() {
    // Gift mode is held by the manager and would outlast the window, so it is left before the
    // panel is hidden.
    if (Shops()->IsGiftShop()) Shops()->LeaveGiftShop(true);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShopDataManager::ShopPanelName, false);
}

// --- goods rows -------------------------------------------------------------------------------

namespace {
// Resolves a row's index against the shop selected at the time of the call. Returns null without a
// shop or outside the range, such as index 5 with five goods. Rows ask again on each use instead
// of storing the pointer, so a change of shop cannot leave them with an old one.
const pb::PBMsgShopGoods* VisibleGoods(int index) {
    ShopInfo* shop = Shops()->GetSelectShopInfo();
    if (!shop || index < 0) return nullptr;
    const auto& goods = shop->GetShopGoods();
    return index < static_cast<int>(goods.size()) ? goods[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void UIShopGoodItem::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    limit_ = ObjectCommon::GetChildUILabel(root, LimitPath);
    icon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, IconPath);
    formerBox_ = ObjectCommon::GetChild(root, FormerPath);
    former_ = ObjectCommon::GetChildUILabel(root, FormerLabelPath);
    formerIcon_ = ObjectCommon::GetChildUISprite(root, FormerIconPath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    priceIcon_ = ObjectCommon::GetChildUISprite(root, PriceIconPath);
    mark_ = ObjectCommon::GetChildUISprite(root, MarkPath);
    extra_ = ObjectCommon::GetChildUILabel(root, ExtraPath);
    soldOut_ = ObjectCommon::GetChild(root, SoldOutPath);
    buy_ = ObjectCommon::GetChild(root, BuyPath);
    // The same path is looked up twice: as an object for the click, and as a sprite to be greyed.
    buySprite_ = ObjectCommon::GetChildUISprite(root, BuyPath);
    OnClick(buy_.get(), [this] { OnClickBuyBtn(); });
}

const pb::PBMsgShopGoods* UIShopGoodItem::GetGoods() const { return VisibleGoods(index); }

void UIShopGoodItem::OnInitItem() {
    const pb::PBMsgShopGoods* goods = GetGoods();
    if (!goods || !goods->has_drop()) return;
    // Has to precede props_list(0), which requires at least one entry. Goods that give nothing are
    // logged, and the row is left as it was.
    if (goods->drop().props_list_size() == 0) {
        engine::Debug::LogError("UIShopGoodItem: goods " + std::to_string(goods->goods_id()) + " gives nothing");
        return;
    }
    const pb::PBPropsInfo& drop = goods->drop().props_list(0);
    const ConfItemBase* item = ShopPredefine::ItemRow(drop.tpl_id());
    if (!item) return;
    if (item->item_client()) SetText(name_.get(), ShopPredefine::ColouredItemName(item));
    SetText(limit_.get(), ShopDataManager::GetGoodLimitInfo(goods));
    ShopPredefine::FreshGoodsIcon(icon_.get(), drop);
    const bool former = goods->original_consume().props_list_size() > 0;
    // Set both ways, since a redrawn row may have shown goods with a former price before.
    SetActive(formerBox_.get(), former);
    if (former) SetPrice(former_.get(), formerIcon_.get(), &goods->original_consume().props_list(0));
    if (goods->consume().props_list_size() > 0) SetPrice(price_.get(), priceIcon_.get(), &goods->consume().props_list(0));
    if (mark_) mark_->set_spriteName(goods->mark_id());
    if (extra_) extra_->gameObject()->SetActive(false);
    // Only 0 means sold out; any other value, -1 included, can be bought. OnClickBuyBtn applies
    // the same test, so look and action agree.
    const bool soldOut = goods->buy_limit() == 0;
    SetActive(soldOut_.get(), soldOut);
    // Only greyed: a tap on sold-out goods still tells the player why.
    if (buySprite_) buySprite_->SetGray(soldOut);
    if (priceIcon_) priceIcon_->SetGray(soldOut);
}

// Needs label, sprite and cost together; if one is absent the price is left untouched. The anchors
// are reset last, once text and icon are in place.
void UIShopGoodItem::SetPrice(UILabel* label, UISprite* sprite, const pb::PBPropsInfo* cost) {
    if (!label || !sprite || !cost) return;
    label->set_text(CurrencyDataMgr::ParseCurrencyValToStr(cost->item_num()));
    if (const ConfItemBase* item = ShopPredefine::ItemRow(cost->tpl_id()); item && item->item_client())
        sprite->set_spriteName(item->item_client()->icon_atlas());
    sprite->ResetAnchors();
}

void UIShopGoodItem::OnClickBuyBtn() {
    const pb::PBMsgShopGoods* goods = GetGoods();
    if (!goods) return;
    // The goods are looked up anew at the tap, so the limit tested is the one held now, not the
    // one last drawn. Sold-out goods send no purchase and only raise the message.
    if (goods->buy_limit() != 0) {
        Shops()->BuyShopGood(*goods);
        return;
    }
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(SoldOutCode, runtime::BoxArray());
}

// --- exchange rows ----------------------------------------------------------------------------

void UIShopExchangeItem::Awake() {
    engine::GameObject* root = gameObject();
    content_ = ObjectCommon::GetChild(root, ContentPath);
    result_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ResultPath);
    costGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, CostGridPath);
    // Collects the cost slots already in the prefab, in child order and skipping children without
    // the component. Slot i later shows cost i, so the number of slots caps how many costs a row
    // can show.
    if (engine::GameObject* grid = ObjectCommon::GetChild(root, CostGridPath))
        for (engine::Transform* child : grid->transform()->children())
            if (auto* slot = child->gameObject()->GetComponent<UIItemNormalScr>()) costs_.emplace_back(slot);
    limit_ = ObjectCommon::GetChildUILabel(root, LimitPath);
    OnClick(ObjectCommon::GetChild(root, ExchangePath), [this] { OnBuyItem(); });
}

void UIShopExchangeItem::Clear() { SetParentActive(false); }

void UIShopExchangeItem::SetParentActive(bool active) { SetActive(content_.get(), active); }

const pb::PBMsgShopGoods* UIShopExchangeItem::GetGoods() const { return VisibleGoods(index); }

void UIShopExchangeItem::OnInitItem() {
    // Undoes Clear, which hides the content without removing the row.
    SetParentActive(true);
    const pb::PBMsgShopGoods* goods = GetGoods();
    if (!goods || !goods->has_drop()) return;
    // Kept for OnBuyItem, which buys by id and not by the row's index.
    goodsId = goods->goods_id();
    if (goods->drop().props_list_size() > 0) ShopPredefine::FreshGoodsIcon(result_.get(), goods->drop().props_list(0));
    for (size_t i = 0; i < costs_.size(); ++i) {
        if (!costs_[i]) continue;
        // Slots beyond the costs are hidden: with four slots and two costs, 0 and 1 show while 2
        // and 3 do not. The grid is laid out only after this is settled for every slot.
        const bool has = static_cast<int>(i) < goods->consume().props_list_size();
        costs_[i]->gameObject()->SetActive(has);
        if (has) PackItemHelpFunction::FreshShopGoodIcon(costs_[i].get(), &goods->consume().props_list(static_cast<int>(i)));
    }
    if (costGrid_) costGrid_->Reposition();
    if (limit_) {
        // A limit of -1 hides the label; any other value, 0 included, shows it.
        limit_->gameObject()->SetActive(goods->buy_limit() != -1);
        limit_->set_text(runtime::Format(ShopPredefine::GetText(ShopStaticType::ExchangeLimitLeft),
                                         Shops()->GetBuyLimitNum(goods->buy_limit(), &goods->consume())));
    }
}

// Each tap asks for a single exchange.
void UIShopExchangeItem::OnBuyItem() { Shops()->BuyGood(goodsId, 1); }

}  // namespace zt
