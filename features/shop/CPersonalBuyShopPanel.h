#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/shop/CPersonalShopItemDetail.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/enums/shop.pb.h"
#include "protocol/records/auction.pb.h"
#include "ui/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class ConfPersonalShop_UI;
class TweenRotation;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIPopupList;
class UITab;
class UITabGroup;
class UIToggle;
class UITreeView;

// The personal shop's buy view: a category tree, the tradable items of the
// chosen category with their listing counts (filtered by occupation, class
// and level), and the listings of one item, paged eight at a time and
// sorted by price or fighting power.
class CPersonalBuyShopPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TreePath = "Tree";
    static constexpr const char* ItemListPath = "ItemList";
    static constexpr const char* ListingListPath = "ListingList";
    // Each filter list sits in a container shown and hidden with it.
    static constexpr const char* OccupationPath = "Filters/Occupation";
    static constexpr const char* ClassPath = "Filters/Class";
    static constexpr const char* LevelPath = "Filters/Level";
    static constexpr const char* FilterListName = "List";
    static constexpr const char* SortTabsPath = "SortTabs";
    static constexpr const char* PriceTabPath = "SortTabs/Price";
    static constexpr const char* PowerTabPath = "SortTabs/Power";
    static constexpr const char* ArrowName = "Arrow";
    static constexpr const char* SearchPath = "BtnSearch";
    static constexpr const char* InStockPath = "InStock";
    static constexpr const char* SearchPanelName = "UIPersonalShopSearchPanel";
    static constexpr const char* BuyPanelName = "UIPersonalShopBuyItemPanel";
    // The level the level list is preselected for.
    static constexpr std::int32_t DefaultLevel = 15;
    static constexpr std::int32_t NoClass = 7;

    CPersonalBuyShopPanel();
    ~CPersonalBuyShopPanel() override;

    void OnStart();
    void OnRemove();
    void OnDestroy() override;
    // Shown by the buy tab; with the flag the first category and its first
    // sub-category are chosen (as taps on them).
    void ShowPanel(bool showDefault);
    // The listings of one item as the item answer brought them.
    void ShowOthersItem(std::int32_t maximum, std::int32_t tplId, const std::vector<pb::PBAuctionItemInfo>& list);

    void CreateLeftTypeButton();
    void CreateCombox();
    void FindDefaultItem(std::int32_t mainKey, std::int32_t childKey);
    void OnChildItemClick(const ConfPersonalShop_UI* node);

    void UpdateItemGatherList(const ClientEvent& event);
    void UpdateItemFilt(const ClientEvent& event);
    void UpateItemList(const ClientEvent& event);
    void OnBuyItemResponse(const ClientEvent& event);

    void UpdateUIListView1(bool hot, std::int32_t type, const pb::PBGoodsList& goods);
    void FiltItemUpdateListView();
    void ShowListView1(const std::vector<CPersonalShopItemDetail>& items);
    void FreshListView2(const std::vector<pb::PBAuctionItemInfo>& listings);
    // Shows the filter containers or hides them; either way the filters reset.
    void UpdateCombox(bool show);
    void SetSetComboxDefaultData(std::int32_t filt);
    // The text of the entry of a filter list for `value`: an occupation or
    // class equal to it, a level band holding it; entry 0 when none fits.
    static std::string GetKeyForEnum(std::int32_t value, std::int32_t type);
    void UpdateSortBtn(bool hide, bool showPower);

    void OnValueTabClick();
    void OnZhanLiTabClick();
    void OnTabGroupClick(int index);
    void OnTopPrePage();
    void OnEndNextPage();
    void OnSearItemClick();
    void OnPuchChangeClick();
    void OnOccupationChange();
    void OnClassChange();
    void OnLevelChange();

    static bool EquipOccupationMatchPlayer(std::uint32_t mask, std::int32_t occupation) {
        return PersonalShopItemFilter::OccupationMatches(mask, occupation);
    }
    static std::int32_t GetItemNum(const pb::PBGoodsList* goods, std::int32_t tplId);
    static bool IsEquipment(std::int32_t tplId);
    // -1, 0 or 1 by the item list's order (see CPersonalShopItemDetail::Before).
    static int CompareTo(const CPersonalShopItemDetail& a, const CPersonalShopItemDetail& b);

    std::vector<CPersonalShopItemDetail> gatherItems;
    std::vector<std::int32_t> requestTypes;
    PersonalShopItemFilter filter;
    bool priceToggle = true, powerToggle = true;
    std::int32_t curTplId = 0;
    std::int32_t startIndex = 0;
    std::int32_t endIndex = 0;
    std::int32_t maxNum = 40;
    pb::EnAuctionOrder orderRule = pb::en_price_order;
    static constexpr std::int32_t pageStep = 8;

    UIListView* itemList() const;
    UIListView* listingList() const;
    UITreeView* tree() const;

private:
    void RegisterEvents(bool on);
    void SetFilterData(UIPopupList* list, std::int32_t siftType);
    // Chooses the entry and applies it even when it was chosen already: a
    // reset filter must not stay behind a list that still shows its entry.
    void SelectEntry(UIPopupList* list, const std::string& text, void (CPersonalBuyShopPanel::*apply)());
    void RequestPage(std::int32_t start);

    engine::Ref<UITreeView> tree_;
    engine::Ref<UIListView> itemList_, listingList_;
    engine::Ref<engine::GameObject> occupationBox_, classBox_, levelBox_, sortTabs_, powerTab_;
    engine::Ref<UIPopupList> occupationList_, classList_, levelList_;
    engine::Ref<TweenRotation> priceArrow_, powerArrow_;
    engine::Ref<UIToggle> inStock_;
    bool registered_ = false;
};

// A row of the item list: one tradable item with its listing count; a tap
// asks for its first eight listings, highest price first.
class UIPersonalShopItemGather : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* ButtonPath = "Btn";
    // The slot's selection mark.
    static constexpr int SelectMember = 8;

    UIPersonalShopItemGather();
    ~UIPersonalShopItemGather() override;

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnClick();

    std::optional<CPersonalShopItemDetail> item;

private:
    // A row made while the panel is being shown is filled before it wakes.
    void FindWidgets();
    bool found_ = false;
    engine::Ref<UILabel> name_, count_;
    engine::Ref<UIItemNormalScr> slot_;
};

// A row of the listing list: one listing's price, coloured name and lot;
// its buy button opens the buy dialog with the listing.
class UIPersonalShopItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PricePath = "Price";
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* BuyPath = "BtnBuy";

    UIPersonalShopItem();
    ~UIPersonalShopItem() override;

    void Awake() override;
    void OnInitItem() override;
    void OnBuyClick();

    std::optional<pb::PBAuctionItemInfo> info;

private:
    void FindWidgets();
    bool found_ = false;
    engine::Ref<UILabel> name_, price_;
    engine::Ref<UIItemNormalScr> slot_;
};

}  // namespace zt
