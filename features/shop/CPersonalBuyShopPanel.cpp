/*
 * Runs the buying side of the personal shop, with a category tree, a list of goods gathered by
 * item and a list of single listings for one item. Choosing a category sends a request; the list
 * event then fills gatherItems, which the filter narrows into the goods list. Tapping a goods row
 * asks for its listings, and their event swaps the goods list for the listing list and records the
 * item, page bounds and order that sorting and paging reuse. OnStart finds the widgets and
 * registers the events before it fills the tree and the filters.
 */
#include "features/shop/CPersonalBuyShopPanel.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "config/ConfExpAdd.h"
#include "config/ConfItemBase.h"
#include "config/ConfPersonalShopList_UI.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/controls/UITreeView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(CPersonalBuyShopPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UIPersonalShopItemGather, UIListItem) {}
ZT_SCRIPT(UIPersonalShopItem, UIListItem) {}

namespace {

PersonalShopManager* Manager() { return Singleton<PersonalShopManager>::GetInstance(); }

// Callers treat a null row as an unknown item and go on without its name or basics.
const ConfItemBase* ItemRow(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}

// Gives an empty name when the row or its client part is absent.
std::string UiName(const ConfItemBase* row) {
    return row && row->item_client() ? row->item_client()->ui_name() : std::string();
}

// The item class picks the colour; a row without basics is coloured as class 0.
std::string ColouredName(const ConfItemBase* row) {
    if (!row) return {};
    const std::int32_t itemClass = row && row->item_basiscs() ? row->item_basiscs()->item_class() : 0;
    return PackPredefine::GetStringWithColor(itemClass, UiName(row));
}

// Text that is no whole decimal number reads 0.
std::int32_t ReadInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" yields 12 with the end
    // short of the text and reads 0, while "12" reads 12. A number too large for the type sets the
    // error and also reads 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Parses as ReadInt does but keeps a failed parse apart from a real 0, which matters for level
// ranges that start at 0.
std::optional<std::int32_t> TryInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Assigns the click handler instead of adding one, so binding the same object again replaces the
// earlier action. An absent object is skipped.
void BindClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Reads one event argument as T. An index past the end and a box that yields no T both give
// nothing, so callers cannot tell a missing argument from one of another type.
template <class T>
std::optional<T> Arg(const ClientEvent& event, std::size_t index) {
    const runtime::BoxArray& args = event.arms();
    if (index >= args.size()) return std::nullopt;
    if (const T* value = args[index].Get<T>()) return *value;
    return std::nullopt;
}

}  // namespace

// --- the view ---------------------------------------------------------------------------

CPersonalBuyShopPanel::CPersonalBuyShopPanel() = default;
CPersonalBuyShopPanel::~CPersonalBuyShopPanel() = default;
UIListView* CPersonalBuyShopPanel::itemList() const { return itemList_.get(); }
UIListView* CPersonalBuyShopPanel::listingList() const { return listingList_.get(); }
UITreeView* CPersonalBuyShopPanel::tree() const { return tree_.get(); }

void CPersonalBuyShopPanel::OnStart() {
    engine::GameObject* root = gameObject();
    tree_ = ObjectCommon::GetChildComponent<UITreeView>(root, TreePath);
    itemList_ = ObjectCommon::GetChildUIListView(root, ItemListPath);
    listingList_ = ObjectCommon::GetChildUIListView(root, ListingListPath);
    sortTabs_ = ObjectCommon::GetChild(root, SortTabsPath);
    powerTab_ = ObjectCommon::GetChild(root, PowerTabPath);
    const std::string arrow = std::string("/") + ArrowName;
    priceArrow_ = ObjectCommon::GetChildComponent<TweenRotation>(root, std::string(PriceTabPath) + arrow);
    powerArrow_ = ObjectCommon::GetChildComponent<TweenRotation>(root, std::string(PowerTabPath) + arrow);
    // Every tap on a sort tab flips its direction, the selected one too.
    for (auto [path, action] : {std::pair{PriceTabPath, &CPersonalBuyShopPanel::OnValueTabClick},
                                std::pair{PowerTabPath, &CPersonalBuyShopPanel::OnZhanLiTabClick}}) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, path);
        if (!tab) continue;
        tab->set_repeatable(true);
        // A structured binding cannot be captured portably by a lambda, so the method pointer is
        // copied into a plain variable first. The filter loop below does the same.
        const auto method = action;
        kit::EventDelegate::Add(tab->onClick, kit::EventDelegate::Callback([this, method] { (this->*method)(); }));
    }
    // Dragging past the top asks for the previous page and past the bottom for the next one.
    if (UIListView* listings = listingList_.get())
        listings->SetDragToEndCallBack(ZT_DELEGATE(this, &CPersonalBuyShopPanel::OnTopPrePage),
                                       ZT_DELEGATE(this, &CPersonalBuyShopPanel::OnEndNextPage));
    const std::string list = std::string("/") + FilterListName;
    occupationBox_ = ObjectCommon::GetChild(root, OccupationPath);
    classBox_ = ObjectCommon::GetChild(root, ClassPath);
    levelBox_ = ObjectCommon::GetChild(root, LevelPath);
    occupationList_ = ObjectCommon::GetChildUIPopupList(root, std::string(OccupationPath) + list);
    classList_ = ObjectCommon::GetChildUIPopupList(root, std::string(ClassPath) + list);
    levelList_ = ObjectCommon::GetChildUIPopupList(root, std::string(LevelPath) + list);
    for (auto [popup, box, action] :
         {std::tuple{occupationList_.get(), occupationBox_.get(), &CPersonalBuyShopPanel::OnOccupationChange},
          std::tuple{classList_.get(), classBox_.get(), &CPersonalBuyShopPanel::OnClassChange},
          std::tuple{levelList_.get(), levelBox_.get(), &CPersonalBuyShopPanel::OnLevelChange}}) {
        // The filter boxes stay hidden until a category that uses them is chosen; UpdateCombox
        // shows them then.
        Show(box, false);
        if (!popup) continue;
        // Cleared before the handler is added, so a change raised by clearing cannot reach the
        // handler.
        popup->Clear();
        const auto method = action;
        kit::EventDelegate::Add(popup->onChange, kit::EventDelegate::Callback([this, method] { (this->*method)(); }));
    }
    BindClick(ObjectCommon::GetChild(root, SearchPath), [this] { OnSearItemClick(); });
    inStock_ = ObjectCommon::GetChildUIToggle(root, InStockPath);
    if (UIToggle* toggle = inStock_.get())
        kit::EventDelegate::Add(toggle->onChange, ZT_DELEGATE(this, &CPersonalBuyShopPanel::OnPuchChangeClick));
    RegisterEvents(true);
    CreateLeftTypeButton();
    // Comes after the handlers are bound. If picking the default occupation raises a change, the
    // handler filters the goods held so far, which right after the start are none.
    CreateCombox();
}

void CPersonalBuyShopPanel::RegisterEvents(bool on) {
    // Repeated calls with the same value do nothing, so OnRemove and OnDestroy can both
    // unregister, in either order.
    if (registered_ == on) return;
    registered_ = on;
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // One table serves both directions, so an event added here is also unregistered.
    const std::pair<int, EventDelegate> handlers[] = {
        {PersonalShopMsgHandler::ListEvent, ZT_DELEGATE(this, &CPersonalBuyShopPanel::UpdateItemGatherList)},
        {PersonalShopManager::CategoryChosenEvent, ZT_DELEGATE(this, &CPersonalBuyShopPanel::UpdateItemFilt)},
        {PersonalShopMsgHandler::ListItemEvent, ZT_DELEGATE(this, &CPersonalBuyShopPanel::UpateItemList)},
        {PersonalShopMsgHandler::BuyEvent, ZT_DELEGATE(this, &CPersonalBuyShopPanel::OnBuyItemResponse)},
    };
    for (const auto& [id, handler] : handlers) {
        if (on)
            events->RegisterEvent(id, handler);
        else
            events->UnRegisterEvent(id, handler);
    }
}

void CPersonalBuyShopPanel::OnRemove() { RegisterEvents(false); }

void CPersonalBuyShopPanel::OnDestroy() { RegisterEvents(false); }

// Without showDefault the tree keeps whatever is selected.
void CPersonalBuyShopPanel::ShowPanel(bool showDefault) {
    if (showDefault) FindDefaultItem(0, 0);
}

void CPersonalBuyShopPanel::FindDefaultItem(std::int32_t mainKey, std::int32_t childKey) {
    // The tree falls back to its first main row and that row's first child.
    if (UITreeView* view = tree_.get()) view->SetDefaultItem(mainKey, childKey);
}

// Opens the listing view from listings already at hand, setting the same fields that UpateItemList
// sets from its event. With 8 listings out of a maximum of 20, endIndex becomes 8, so dragging
// past the end still asks for the next page. An empty list simply shows no rows.
void CPersonalBuyShopPanel::ShowOthersItem(std::int32_t maximum, std::int32_t tplId,
                                           const std::vector<pb::PBAuctionItemInfo>& list) {
    startIndex = 0;
    maxNum = maximum;
    endIndex = static_cast<std::int32_t>(list.size());
    orderRule = pb::en_price_order;
    curTplId = tplId;
    FreshListView2(list);
}

void CPersonalBuyShopPanel::CreateLeftTypeButton() {
    UITreeView* view = tree_.get();
    auto mains = Manager()->GetMainLevelConf();
    if (!view || !mains) return;
    for (const ConfPersonalShop_UI* main : *mains) {
        UITreeMainItem* row = view->AddMainItem(main->name(), std::to_string(main->id()), runtime::Box(main));
        if (!row) continue;
        for (std::int32_t id : main->childshop()) {
            const ConfPersonalShop_UI* node = Manager()->GetConfShopInfo_UI(id);
            if (!node) continue;
            // A level 2 node becomes a child row with its own request. Any other node adds no row;
            // it makes the main row itself selectable, handing the category to the manager.
            // Several such nodes under one main entry set the same handler again.
            if (node->uilevel() == 2) {
                // The handler keeps a pointer to the config row, so the config has to outlive the
                // tree.
                if (UITreeChildItem* child = row->AddChild(node->name(), runtime::Box(node), std::to_string(id)))
                    child->onChildSelect = [this, node](const runtime::Box&) { OnChildItemClick(node); };
            } else {
                row->onMainSelect = [main](const runtime::Box&) { Manager()->SetShopPanelTabId(main); };
            }
        }
    }
}

void CPersonalBuyShopPanel::OnChildItemClick(const ConfPersonalShop_UI* node) {
    // Without a server entry there is nothing to request, so the tap is ignored.
    if (!node || node->serverconfid().empty()) return;
    const ConfPersonalShopServerID& first = node->serverconfid().front();
    // Only the first server entry of the node is used, for the request as well as for the filter
    // setting.
    requestTypes = {first.serverconfid()};
    // The second argument is true only for the id 0.
    PersonalShopMsgHandler::SendAuctionListRequest(requestTypes, first.serverconfid() == 0);
    // This event comes back to the panel's own UpdateItemFilt, which sets up the filters for the
    // new category. Until new goods arrive, those filters work on the goods of the category
    // before.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PersonalShopManager::CategoryChosenEvent, true, 0.0f,
                                                                      first.filt());
}

// The key is the text shown and the value the data that the change handlers parse. An unknown
// filter type leaves the list empty.
void CPersonalBuyShopPanel::SetFilterData(UIPopupList* list, std::int32_t siftType) {
    if (!list) return;
    list->Clear();
    if (const ConfSiftItem* sift = Manager()->GetComboxCof(siftType))
        for (const ConfItemDetail& entry : sift->item()) list->AddItem(entry.key(), entry.value());
}

void CPersonalBuyShopPanel::CreateCombox() {
    SetFilterData(occupationList_.get(), PersonalShopManager::SiftOccupation);
    SetFilterData(classList_.get(), PersonalShopManager::SiftClass);
    SetFilterData(levelList_.get(), PersonalShopManager::SiftLevel);
    // With fewer than three occupation entries the list keeps no selection.
    if (UIPopupList* list = occupationList_.get(); list && list->items.size() > 2) list->set_value(list->items[2]);
}

// Turns a value into the popup text that stands for it, so that a default can be selected by text.
// The first entry is never compared; it is the answer when no other entry fits. With no entries
// the result is empty.
std::string CPersonalBuyShopPanel::GetKeyForEnum(std::int32_t value, std::int32_t type) {
    const ConfSiftItem* sift = Manager()->GetComboxCof(type);
    if (!sift || sift->item().empty()) return {};
    const auto& entries = sift->item();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const std::string& data = entries[i].value();
        // Level entries hold a range. For "40,49" and the value 45, low is 40 and high 49, so the
        // key of that entry is returned. The first fitting range wins.
        if (type == PersonalShopManager::SiftLevel) {
            const std::size_t comma = data.find(',');
            if (comma == std::string::npos) continue;
            const auto low = TryInt(std::string_view(data).substr(0, comma));
            std::string_view rest = std::string_view(data).substr(comma + 1);
            // Takes the text up to a further comma or to the end, so anything after a second comma
            // is ignored.
            const auto high = TryInt(rest.substr(0, rest.find(',')));
            // Both ends belong to the range. An entry with an unreadable bound, or one whose upper
            // bound is above 1000, is passed over.
            if (low && high && *high <= 1000 && *low <= value && value <= *high) return entries[i].key();
        } else if (data == std::to_string(value)) {
            return entries[i].key();
        }
    }
    return entries.front().key();
}

void CPersonalBuyShopPanel::UpdateCombox(bool show) {
    if (occupationBox_ && classBox_ && levelBox_) {
        for (engine::GameObject* box : {occupationBox_.get(), classBox_.get(), levelBox_.get()}) box->SetActive(show);
        // The filter is reset when the boxes are hidden as well as when they are shown, so a
        // choice made in one category does not go on narrowing the next. onlyInStock is left alone
        // because the toggle sets it. With any of the three boxes absent, nothing is reset.
        filter.occupationFilter = 0;
        filter.classFilter = NoClass;
        filter.levelMin = 0;
        filter.levelMax = 1000;
    }
}

// Setting a text that is already selected cannot be relied on to raise a change. UpdateCombox
// resets the filter but not the popups, so in that case the handler is called directly to read the
// selection back into the filter.
void CPersonalBuyShopPanel::SelectEntry(UIPopupList* list, const std::string& text, void (CPersonalBuyShopPanel::*apply)()) {
    if (!list) return;
    if (list->value() == text)
        (this->*apply)();
    else
        list->set_value(text);
}

void CPersonalBuyShopPanel::SetSetComboxDefaultData(std::int32_t filt) {
    // A category with filter 0 shows no filter boxes, so the reset values stand.
    if (filt == 0) return;
    const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!own) return;
    // Starts from the player's own occupation, no class and the default level. Each handler also
    // refreshes the goods list, so the list can be rebuilt several times here.
    SelectEntry(occupationList_.get(), GetKeyForEnum(own->get_Occupation(), PersonalShopManager::SiftOccupation),
                &CPersonalBuyShopPanel::OnOccupationChange);
    SelectEntry(classList_.get(), GetKeyForEnum(NoClass, PersonalShopManager::SiftClass),
                &CPersonalBuyShopPanel::OnClassChange);
    SelectEntry(levelList_.get(), GetKeyForEnum(DefaultLevel, PersonalShopManager::SiftLevel),
                &CPersonalBuyShopPanel::OnLevelChange);
}

void CPersonalBuyShopPanel::UpdateItemFilt(const ClientEvent& event) {
    const std::int32_t filt = Arg<std::int32_t>(event, 0).value_or(0);
    // The reset has to come before the defaults, or it would wipe the values they have just set.
    UpdateCombox(filt != 0);
    SetSetComboxDefaultData(filt);
}

void CPersonalBuyShopPanel::OnOccupationChange() {
    // Data that is no number reads 0, the same value the reset uses.
    if (UIPopupList* list = occupationList_.get()) filter.occupationFilter = ReadInt(list->data());
    FiltItemUpdateListView();
}

void CPersonalBuyShopPanel::OnClassChange() {
    if (UIPopupList* list = classList_.get()) filter.classFilter = ReadInt(list->data());
    FiltItemUpdateListView();
}

void CPersonalBuyShopPanel::OnLevelChange() {
    if (UIPopupList* list = levelList_.get()) {
        const std::string data = list->data();
        const std::size_t comma = data.find(',');
        // For "40,49" the range becomes 40 to 49. Data without a comma leaves the range as it was,
        // and an unreadable bound reads 0.
        if (comma != std::string::npos) {
            filter.levelMin = ReadInt(std::string_view(data).substr(0, comma));
            std::string_view rest = std::string_view(data).substr(comma + 1);
            filter.levelMax = ReadInt(rest.substr(0, rest.find(',')));
        }
    }
    FiltItemUpdateListView();
}

void CPersonalBuyShopPanel::OnPuchChangeClick() {
    if (UIToggle* toggle = inStock_.get()) filter.onlyInStock = toggle->value();
    FiltItemUpdateListView();
}

void CPersonalBuyShopPanel::UpdateItemGatherList(const ClientEvent& event) {
    const auto hot = Arg<bool>(event, 0);
    const auto types = Arg<std::vector<std::int32_t>>(event, 1);
    const auto goods = Arg<pb::PBGoodsList>(event, 2);
    // An event without goods or without a type is dropped, and the lists stay as they are. A
    // missing hot flag counts as false.
    if (!goods || !types || types->empty()) return;
    // Sorting applies to listings, so the goods list hides both tabs.
    UpdateSortBtn(true, false);
    UpdateUIListView1(hot.value_or(false), types->front(), *goods);
}

void CPersonalBuyShopPanel::UpdateUIListView1(bool hot, std::int32_t type, const pb::PBGoodsList& goods) {
    gatherItems.clear();
    // gatherItems is already cleared at this point, so a later filter change finds nothing to
    // show.
    if (goods.goodsinfo().empty()) {
        if (UIListView* list = itemList_.get()) list->Clear();
        return;
    }
    // The hot list takes its items and their order from the reply, and entries without an item row
    // are left out.
    if (hot) {
        for (const pb::PBGoodsInfo& entry : goods.goodsinfo()) {
            const ConfItemBase* row = ItemRow(entry.tpl_id());
            if (!row) continue;
            CPersonalShopItemDetail item;
            item.tplId = entry.tpl_id();
            item.saleNum = entry.sale_num();
            item.displayName = ColouredName(row);
            item.ReadBasics(row);
            gatherItems.push_back(std::move(item));
        }
    } else if (const auto* configured = Manager()->GetItemListForType(type)) {
        // For an ordinary category the config decides which items appear, and the reply only
        // supplies the counts. An item nobody sells is still listed, with 0 on sale, and one
        // without an item row keeps an empty name.
        for (const ConfTradeItemDetail& detail : *configured) {
            CPersonalShopItemDetail item;
            item.tplId = detail.tpl_id();
            item.saleNum = GetItemNum(&goods, item.tplId);
            if (const ConfItemBase* row = ItemRow(item.tplId)) {
                item.displayName = UiName(row);
                item.ReadBasics(row);
            }
            gatherItems.push_back(std::move(item));
        }
        // Stable, so items that Before ranks equal keep their config order.
        std::stable_sort(gatherItems.begin(), gatherItems.end(), &CPersonalShopItemDetail::Before);
    }
    FiltItemUpdateListView();
}

// gatherItems itself stays whole, so loosening a filter brings rows back without asking the server
// again.
void CPersonalBuyShopPanel::FiltItemUpdateListView() { ShowListView1(filter.Apply(gatherItems)); }

void CPersonalBuyShopPanel::ShowListView1(const std::vector<CPersonalShopItemDetail>& items) {
    // Exactly one of the two lists is visible at a time; FreshListView2 makes the opposite switch.
    Show(itemList_ ? itemList_->gameObject() : nullptr, true);
    Show(listingList_ ? listingList_->gameObject() : nullptr, false);
    UIListView* list = itemList_.get();
    if (!list) return;
    list->Clear();
    for (const CPersonalShopItemDetail& item : items) list->AddDataItem<UIPersonalShopItemGather>(runtime::Box(item));
}

void CPersonalBuyShopPanel::UpateItemList(const ClientEvent& event) {
    const auto listings = Arg<std::vector<pb::PBAuctionItemInfo>>(event, 0);
    // An empty answer clears both lists but leaves the item, page bounds and order as they were.
    if (!listings || listings->empty()) {
        if (UIListView* list = itemList_.get()) list->Clear();
        if (UIListView* list = listingList_.get()) list->Clear();
        return;
    }
    const auto templates = Arg<std::vector<std::int32_t>>(event, 3);
    // Without a template in the event, the item chosen earlier is kept.
    if (templates && !templates->empty()) curTplId = templates->front();
    startIndex = Arg<std::int32_t>(event, 1).value_or(0);
    maxNum = Arg<std::int32_t>(event, 2).value_or(0);
    // One past the last listing held: a start of 10 with 10 listings gives 20, and with a total of
    // 25 there is more to fetch.
    endIndex = startIndex + static_cast<std::int32_t>(listings->size());
    orderRule = Arg<pb::EnAuctionOrder>(event, 4).value_or(pb::en_price_order);
    FreshListView2(*listings);
}

// Callers set curTplId first, because it decides whether the power tab is shown. The filters do
// not apply to listings, so they are hidden and reset.
void CPersonalBuyShopPanel::FreshListView2(const std::vector<pb::PBAuctionItemInfo>& listings) {
    UpdateCombox(false);
    UpdateSortBtn(false, IsEquipment(curTplId));
    Show(listingList_ ? listingList_->gameObject() : nullptr, true);
    Show(itemList_ ? itemList_->gameObject() : nullptr, false);
    UIListView* list = listingList_.get();
    if (!list) return;
    list->Clear();
    for (const pb::PBAuctionItemInfo& listing : listings) list->AddDataItem<UIPersonalShopItem>(runtime::Box(listing));
}

// The first argument hides: true takes the sort tabs away.
void CPersonalBuyShopPanel::UpdateSortBtn(bool hide, bool showPower) {
    Show(sortTabs_.get(), !hide);
    Show(powerTab_.get(), showPower);
}

void CPersonalBuyShopPanel::OnValueTabClick() {
    // Puts the other tab back to its starting direction, so the next tap there begins with
    // en_power_order.
    powerToggle = true;
    // The order is chosen before the toggle flips. With the toggle true this tap asks for
    // en_price_order and the next one for en_price_desc.
    const pb::EnAuctionOrder order = priceToggle ? pb::en_price_order : pb::en_price_desc;
    if (TweenRotation* arrow = priceArrow_.get()) arrow->Play(!priceToggle);
    priceToggle = !priceToggle;
    orderRule = order;
    // A new order changes what every page holds, so the request starts again from 0.
    PersonalShopMsgHandler::SendAuctionListItemRequest(curTplId, order, 0, pageStep);
}

// Works as the price tab does, with the two toggles exchanged.
void CPersonalBuyShopPanel::OnZhanLiTabClick() {
    priceToggle = true;
    const pb::EnAuctionOrder order = powerToggle ? pb::en_power_order : pb::en_power_desc;
    if (TweenRotation* arrow = powerArrow_.get()) arrow->Play(!powerToggle);
    powerToggle = !powerToggle;
    orderRule = order;
    PersonalShopMsgHandler::SendAuctionListItemRequest(curTplId, order, 0, pageStep);
}

// Index 0 is the price tab; any other index counts as the power tab.
void CPersonalBuyShopPanel::OnTabGroupClick(int index) {
    if (index == 0)
        OnValueTabClick();
    else
        OnZhanLiTabClick();
}

// Reuses the current item and order, so further pages continue the sorting on display.
void CPersonalBuyShopPanel::RequestPage(std::int32_t start) {
    PersonalShopMsgHandler::SendAuctionListItemRequest(curTplId, orderRule, start, pageStep);
}

void CPersonalBuyShopPanel::OnTopPrePage() {
    // At 0 there is no earlier page. Otherwise it steps back by a whole page, so a start equal to
    // pageStep leads to 0.
    if (startIndex != 0) RequestPage(startIndex - pageStep);
}

void CPersonalBuyShopPanel::OnEndNextPage() {
    // Steps from the start of the page, not its end, so a page that came back short does not shift
    // the page bounds. Once endIndex reaches maxNum nothing is sent.
    if (endIndex < maxNum) RequestPage(startIndex + pageStep);
}

void CPersonalBuyShopPanel::OnSearItemClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(SearchPanelName, true);
}

void CPersonalBuyShopPanel::OnBuyItemResponse(const ClientEvent& event) {
    const auto auctionId = Arg<std::int32_t>(event, 0);
    const auto left = Arg<std::int32_t>(event, 1);
    UIListView* list = listingList_.get();
    // Without both the listing's id and the number left, the rows stay untouched.
    if (!auctionId || !left || !list) return;
    const std::vector<runtime::Box>& rows = list->datas();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* listing = rows[i].Get<pb::PBAuctionItemInfo>();
        if (!listing || listing->auction_id() != *auctionId) continue;
        // Nothing left means the listing is sold out and its row goes; otherwise only its count
        // changes.
        if (*left < 1) {
            list->RemoveItem(static_cast<int>(i));
        } else {
            // The boxed listing is read-only here, so a changed copy takes its place.
            pb::PBAuctionItemInfo changed = *listing;
            changed.mutable_props_info()->mutable_item_base()->set_item_num(*left);
            list->ChangeItem(static_cast<int>(i), runtime::Box(std::move(changed)));
        }
        // The loop ends after the first match, so rows is not walked any further once the list has
        // been altered.
        return;
    }
}

// Gives 0 for an item the reply does not name, for the id 0 and for absent goods. The first
// matching entry counts.
std::int32_t CPersonalBuyShopPanel::GetItemNum(const pb::PBGoodsList* goods, std::int32_t tplId) {
    if (!goods || tplId == 0) return 0;
    for (const pb::PBGoodsInfo& entry : goods->goodsinfo())
        if (entry.tpl_id() == tplId) return entry.sale_num();
    return 0;
}

// Family 1 marks equipment. An unknown item, or one without basics, does not count as such and
// gets no power tab.
bool CPersonalBuyShopPanel::IsEquipment(std::int32_t tplId) {
    const ConfItemBase* row = ItemRow(tplId);
    return row && row->item_basiscs() && row->item_basiscs()->family() == 1;
}

// Builds a three-way result from Before: -1 when a comes first, 1 when b does, and 0 when neither
// does.
int CPersonalBuyShopPanel::CompareTo(const CPersonalShopItemDetail& a, const CPersonalShopItemDetail& b) {
    if (CPersonalShopItemDetail::Before(a, b)) return -1;
    return CPersonalShopItemDetail::Before(b, a) ? 1 : 0;
}

// --- rows -------------------------------------------------------------------------------

UIPersonalShopItemGather::UIPersonalShopItemGather() = default;
UIPersonalShopItemGather::~UIPersonalShopItemGather() = default;
UIPersonalShopItem::UIPersonalShopItem() = default;
UIPersonalShopItem::~UIPersonalShopItem() = default;

void UIPersonalShopItemGather::Awake() { FindWidgets(); }

void UIPersonalShopItemGather::FindWidgets() {
    // Called from Awake, OnInitItem and SetSelect, so whichever runs first does the lookup. The
    // flag is set even if a child is absent, which is why each use checks its widget.
    if (found_) return;
    found_ = true;
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    BindClick(ObjectCommon::GetChild(root, ButtonPath), [this] { OnClick(); });
}

void UIPersonalShopItemGather::OnInitItem() {
    FindWidgets();
    const auto* bound = get_data().Get<CPersonalShopItemDetail>();
    // Data of another kind, or none, empties the item. The texts are then blanked so nothing from
    // an earlier binding remains, and OnClick does nothing.
    item = bound ? std::optional(*bound) : std::nullopt;
    if (!item) {
        SetText(name_.get(), "");
        SetText(count_.get(), "");
        return;
    }
    SetText(name_.get(), item->displayName);
    SetText(count_.get(), std::to_string(item->saleNum));
    if (UIItemNormalScr* slot = slot_.get()) PackItemHelpFunction::FreshUIPackNormalItem(slot, item->tplId, item->saleNum);
}

void UIPersonalShopItemGather::SetSelect(bool selected) {
    FindWidgets();
    if (UIItemNormalScr* slot = slot_.get()) slot->SetScrMemberInfo(SelectMember, selected, "", false);
}

void UIPersonalShopItemGather::OnClick() {
    // Asks for the first page, en_price_desc first. The panel takes over this order when the
    // listing event carries it, so later pages match.
    if (item) PersonalShopMsgHandler::SendAuctionListItemRequest(item->tplId, pb::en_price_desc, 0, CPersonalBuyShopPanel::pageStep);
}

void UIPersonalShopItem::Awake() { FindWidgets(); }

void UIPersonalShopItem::FindWidgets() {
    // Same lookup rule as in the goods row: done once, by whichever of Awake and OnInitItem runs
    // first.
    if (found_) return;
    found_ = true;
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    price_ = ObjectCommon::GetChildUILabel(root, PricePath);
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    BindClick(ObjectCommon::GetChild(root, BuyPath), [this] { OnBuyClick(); });
}

void UIPersonalShopItem::OnInitItem() {
    FindWidgets();
    const auto* bound = get_data().Get<pb::PBAuctionItemInfo>();
    info = bound ? std::optional(*bound) : std::nullopt;
    // An empty binding blanks the row, and OnBuyClick then opens nothing.
    if (!info) {
        SetText(name_.get(), "");
        SetText(price_.get(), "");
        return;
    }
    const pb::PBPropsInfo& props = info->props_info().item_base();
    SetText(price_.get(), std::to_string(info->sale_price()));
    // An item without a config row gets an empty name, while its price is still shown.
    SetText(name_.get(), ColouredName(ItemRow(props.tpl_id())));
    if (UIItemNormalScr* slot = slot_.get()) PackItemHelpFunction::FreshUIPackNormalItem(slot, props.tpl_id(), props.item_num());
}

// Hands the whole listing to the buying panel as its only argument, so that panel does not have to
// look it up.
void UIPersonalShopItem::OnBuyClick() {
    if (info)
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CPersonalBuyShopPanel::BuyPanelName, true, "",
                                                          runtime::MakeBoxArray(*info));
}

}  // namespace zt
