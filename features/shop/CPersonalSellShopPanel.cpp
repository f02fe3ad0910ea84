/*
 * Fills two lists, the bag items that can be put up for sale and the player's own listings, and
 * turns row taps into dialogs. The bag list is built at once from local pack data, while the own
 * listings are requested and arrive later as an event. That answer fills ownListings, the shared
 * copy which the sale, re-list and withdraw events then edit before the rows are rebuilt from it.
 * Widgets must be found before the first show, and the event registrations must end before the
 * view goes away.
 */
#include "features/shop/CPersonalSellShopPanel.h"

#include <algorithm>
#include <string>

#include "config/ConfItemBase.h"
#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "features/shop/ShopPredefine.h"
#include "features/shop/UIPersonalShopADPanel.h"
#include "features/shop/UIPersonalShopSellItemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CPersonalSellShopPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UIPersonalShopItemBase, UIListItem) {}
ZT_SCRIPT(UISelledItemBase, UIListItem) {}

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Assigns the listener's click handler, so a second call for the same object replaces the first
// action instead of adding to it. A null object is ignored, which lets callers pass a child lookup
// straight in.
void BindClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A list widget that was not found counts as zero rows, so the empty marks still get a defined
// state.
int RowCount(const UIListView* list) { return list ? list->totalCount : 0; }

// Returns a pointer into the vector itself, so callers can edit the entry in place. Adding or
// erasing entries invalidates it.
pb::PBAuctionItemInfo* FindListing(std::vector<pb::PBAuctionItemInfo>& list, std::int32_t auctionId) {
    for (pb::PBAuctionItemInfo& info : list)
        if (info.auction_id() == auctionId) return &info;
    return nullptr;
}

}  // namespace

// --- the view ---------------------------------------------------------------------------

void CPersonalSellShopPanel::OnStart() { InitComponents(); }

// The widgets are looked up before the events are registered, so an answer handled by this view
// finds its lists and labels already in place.
void CPersonalSellShopPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    bagList_ = ObjectCommon::GetChildUIListView(root, BagListPath);
    listingList_ = ObjectCommon::GetChildUIListView(root, ListingListPath);
    nothingToSell_ = ObjectCommon::GetChild(root, NothingToSellPath);
    noListing_ = ObjectCommon::GetChild(root, NoListingPath);
    countLabel_ = ObjectCommon::GetChildUILabel(root, CountLabelPath);
    RegisterEvents(true);
}

void CPersonalSellShopPanel::RegisterEvents(bool on) {
    // Makes both directions repeatable: a second start adds no duplicate handlers, and OnDestroy
    // after OnRemove does nothing.
    if (registered_ == on) return;
    registered_ = on;
    using V = CPersonalSellShopPanel;
    // The list form of ShowSelledItem shares the name: bind the event form explicitly.
    void (V::*showList)(const ClientEvent&) = &V::ShowSelledItem;
    // One table serves both directions, so each event is unregistered with a delegate built from
    // the same object and method it was registered with. A new event needs only a new entry here.
    const std::pair<int, EventDelegate> handlers[] = {
        {PersonalShopMsgHandler::SaleEvent, ZT_DELEGATE(this, &V::AddSelledItem)},
        {PersonalShopMsgHandler::OwnListEvent, ZT_DELEGATE(this, showList)},
        {PersonalShopMsgHandler::ReSaleEvent, ZT_DELEGATE(this, &V::ReTradeItem)},
        {PersonalShopMsgHandler::CancelEvent, ZT_DELEGATE(this, &V::CancelTradeItem)},
    };
    for (const auto& [id, handler] : handlers) {
        if (on)
            Events()->RegisterEvent(id, handler);
        else
            Events()->UnRegisterEvent(id, handler);
    }
}

void CPersonalSellShopPanel::OnRemove() { RegisterEvents(false); }

// A view destroyed without OnRemove must not stay registered.
void CPersonalSellShopPanel::OnDestroy() {
    // Events() fetches the manager through GetInstance, so it is reached only while the host runs
    // and a manager exists. During shutdown the unregistering is skipped.
    if (services::GameHost().running() && MonoBehaviourSingle<ClientEventManager>::HasInstance()) RegisterEvents(false);
}

// The bag rows appear immediately; the listing rows change only when the answer to this request
// reaches ShowSelledItem.
void CPersonalSellShopPanel::ShowPanel() {
    ShowPacketItem();
    PersonalShopMsgHandler::SendOwnerAuctionListRequest();
}

void CPersonalSellShopPanel::ShowSelledData() { PersonalShopMsgHandler::SendOwnerAuctionListRequest(); }

bool CPersonalSellShopPanel::CheckItemCanSell(const PackItemPtr& item) {
    // Bound items and items without a record are dropped before the template lookup. OnClick of
    // the row later passes that record to the listing dialog.
    if (!item || !item->get_PBItem() || item->Bind()) return false;
    return Singleton<PersonalShopManager>::GetInstance()->GetItemListByTplID(item->TplID()) != nullptr;
}

void CPersonalSellShopPanel::ShowPacketItem() {
    const PackItemList* items = Singleton<PackDataManager>::GetInstance()->GetAllPackItems();
    if (UIListView* list = bagList_.get()) {
        list->Clear();
        if (items)
            for (const PackItemPtr& item : *items)
                if (CheckItemCanSell(item)) list->AddDataItem<UIPersonalShopItemBase>(runtime::Box(item));
    }
    // Set on each rebuild, in both directions, so the mark disappears again once a sellable item
    // turns up.
    SetActive(nothingToSell_.get(), RowCount(bagList_.get()) == 0);
}

// Among equal statuses, a listing with sale time 200 comes before one with 100. Two listings equal
// in both fields compare false either way, and the stable sort then keeps their present order.
bool CPersonalSellShopPanel::CompareTo(const pb::PBAuctionItemInfo& a, const pb::PBAuctionItemInfo& b) {
    if (a.item_status() != b.item_status()) return a.item_status() > b.item_status();
    return a.sale_time() > b.sale_time();
}

void CPersonalSellShopPanel::SortListings() {
    if (ownListings) std::stable_sort(ownListings->begin(), ownListings->end(), &CPersonalSellShopPanel::CompareTo);
}

void CPersonalSellShopPanel::ShowSelledItem(const ClientEvent& event) {
    const runtime::BoxArray& arms = event.arms();
    const auto* list = arms.empty() ? nullptr : arms[0].Get<std::vector<pb::PBAuctionItemInfo>>();
    // Without a list, ownListings goes back to none, and the sale, re-list and withdraw handlers
    // ignore their events until a list arrives. An empty list is different: it is stored, and the
    // view shows zero rows.
    if (!list) {
        ownListings.reset();
        return;
    }
    // Copied because later events edit the list, while the event's own data is only read.
    ownListings = *list;
    SortListings();
    ShowSelledItem(*ownListings);
}

// Rebuilds all rows from scratch. Each row gets its own boxed copy of a listing, so a change to
// ownListings shows only after another call. The count is updated last because it is read from the
// finished rows.
void CPersonalSellShopPanel::ShowSelledItem(const std::vector<pb::PBAuctionItemInfo>& list) {
    if (UIListView* view = listingList_.get()) {
        view->Clear();
        for (const pb::PBAuctionItemInfo& info : list) view->AddDataItem<UISelledItemBase>(runtime::Box(info));
    }
    ShowSelledLableDes();
}

void CPersonalSellShopPanel::AddSelledItem(const ClientEvent& event) {
    if (!ownListings) return;
    const runtime::BoxArray& arms = event.arms();
    const auto* info = arms.empty() ? nullptr : arms[0].Get<pb::PBAuctionItemInfo>();
    if (!info) return;
    ownListings->push_back(*info);
    SortListings();
    ShowSelledItem(*ownListings);
    // A sale can change what the bag holds, so the bag rows are rebuilt along with the listings.
    ShowPacketItem();
}

void CPersonalSellShopPanel::CancelTradeItem(const ClientEvent& event) {
    if (!ownListings) return;
    const std::int32_t auctionId = event.GetParameter<std::int32_t>(0);
    // The pointer's distance from the start of the data gives the index to erase: the third entry
    // gives 2. An unknown id erases nothing, and both lists are still redrawn.
    if (const pb::PBAuctionItemInfo* info = FindListing(*ownListings, auctionId))
        ownListings->erase(ownListings->begin() + (info - ownListings->data()));
    ShowSelledItem(*ownListings);
    ShowPacketItem();
}

void CPersonalSellShopPanel::ReTradeItem(const ClientEvent& event) {
    if (!ownListings) return;
    const std::int32_t auctionId = event.GetParameter<std::int32_t>(0);
    // Parameter 0 is the auction id, 1 the new price and 2 the new sale time. The entry is edited
    // in place, so no second listing with the same id appears.
    if (pb::PBAuctionItemInfo* info = FindListing(*ownListings, auctionId)) {
        info->set_item_status(pb::EStatus_Sale);
        info->set_sale_price(event.GetParameter<std::int32_t>(1));
        info->set_sale_time(event.GetParameter<std::int32_t>(2));
    }
    ShowSelledItem(*ownListings);
}

void CPersonalSellShopPanel::ShowSelledLableDes() {
    // Counts the rows on screen rather than ownListings, so label and empty mark agree with what
    // the player sees.
    const int rows = RowCount(listingList_.get());
    SetActive(noListing_.get(), rows <= 0);
    if (UILabel* label = countLabel_.get())
        label->set_text(runtime::Format(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, CountTextKey), rows));
}

// --- a bag item -------------------------------------------------------------------------

void UIPersonalShopItemBase::Awake() {
    // The slot's own button routes taps to its tips through the listener:
    // the row takes the button's click handlers instead.
    if (UIButton* button = ObjectCommon::GetChildUIButton(gameObject(), SlotPath))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClick(); }));
    else
        BindClick(ObjectCommon::GetChild(gameObject(), SlotPath), [this] { OnClick(); });
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath);
    if (slot_) slot_->Reset();
}

void UIPersonalShopItemBase::OnInitItem() {
    const PackItemPtr* data = get_data().Get<PackItemPtr>();
    item = data ? *data : nullptr;
    if (item) PackItemHelpFunction::FreshPackageItemIcon(slot_.get(), item, item->get_Position());
}

void UIPersonalShopItemBase::SetSelect(bool selected) {
    UIListItem::SetSelect(selected);
    // Member 8 is the slot's selection mark, the same one the buy view's item rows use.
    if (slot_) slot_->SetScrMemberInfo(8, selected, "", false);
}

void UIPersonalShopItemBase::OnClick() {
    if (!item || !item->get_PBItem()) return;
    // The dialog takes item, price, bag position, auction id, sale time and status, in that order.
    // An unlisted item has no price, auction id or time, so those are -1 and the status is none.
    // OnSelectItem fills the same places for a listing, with -1 as the bag position. The order
    // must stay the same in both.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        UIPersonalShopSellItemPanel::PanelName, true, "",
        runtime::MakeBoxArray(*item->get_PBItem(), -1, item->get_Position(), -1, -1, pb::EStatus_None));
}

// --- an own listing ---------------------------------------------------------------------

void UISelledItemBase::Awake() {
    engine::GameObject* root = gameObject();
    BindClick(ObjectCommon::GetChild(root, AdvertPath), [this] { OnAdvertBtnClick(); });
    BindClick(ObjectCommon::GetChild(root, SelectPath), [this] { OnSelectItem(); });
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    timeOut_ = ObjectCommon::GetChild(root, TimeOutPath);
}

void UISelledItemBase::OnInitItem() {
    const auto* data = get_data().Get<pb::PBAuctionItemInfo>();
    // Cleared first, so a reused row that receives no listing ignores taps instead of opening a
    // dialog for its previous one.
    info.reset();
    if (!data) return;
    info = *data;
    ShowItem();
}

void UISelledItemBase::ShowItem() {
    if (!info) return;
    const pb::PBPropsInfo& base = info->props_info().item_base();
    PackItemHelpFunction::FreshUIPackNormalItem(slot_.get(), base.tpl_id(), base.item_num());
    if (UILabel* label = name_.get()) {
        const ConfItemBase* row = ShopPredefine::ItemRow(base.tpl_id());
        // Stays empty when the template or its client part is missing, which also wipes the name
        // left by the row's previous listing. Without basics the name takes the colour of class 0.
        std::string text;
        if (row && row->item_client())
            text = runtime::Format(ShopPredefine::GoodNameFormat,
                                   PackPredefine::GetClassColorCode(row->item_basiscs() ? row->item_basiscs()->item_class() : 0),
                                   row->item_client()->ui_name());
        label->set_text(text);
    }
    if (UILabel* label = price_.get()) label->set_text(std::to_string(info->sale_price()));
    // Rows are reused: every status sets the mark, or a re-listed listing
    // could keep the mark of the timed-out one the row showed before.
    SetActive(timeOut_.get(), info->item_status() == pb::EStatus_TimeOut);
}

void UISelledItemBase::OnAdvertBtnClick() {
    if (!info) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        UIPersonalShopADPanel::PanelName, true, "",
        runtime::MakeBoxArray(info->auction_id(), info->props_info().item_base().tpl_id()));
}

void UISelledItemBase::OnSelectItem() {
    if (!info) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        UIPersonalShopSellItemPanel::PanelName, true, "",
        runtime::MakeBoxArray(info->props_info(), info->sale_price(), -1, info->auction_id(), info->sale_time(),
                              info->item_status()));
}

}  // namespace zt
