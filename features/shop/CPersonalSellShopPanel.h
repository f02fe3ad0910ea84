#pragma once

#include <optional>
#include <vector>

#include "features/items/PackItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/records/auction.pb.h"
#include "ui/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIItemNormalScr;
class UILabel;
class UIListView;

// The personal shop's sell view: the bag items that may be listed and the
// player's own listings. The personal shop panel adds it to a child object,
// starts it once and removes it with the panel.
class CPersonalSellShopPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* BagListPath = "BagList";
    static constexpr const char* ListingListPath = "SelledList";
    static constexpr const char* NothingToSellPath = "BagEmpty";
    static constexpr const char* NoListingPath = "SelledEmpty";
    static constexpr const char* CountLabelPath = "SelledCount";
    // The listing count: static text group 22, "{0}" the number of rows.
    static constexpr int TextGroup = 22;
    static constexpr const char* CountTextKey = "PersonalShop_SelledCount";

    // Finds the widgets and registers the own-list events.
    void OnStart();
    // Ends the event registrations.
    void OnRemove();
    // Shown by the sell tab: rebuilds the bag list and asks for the own list.
    void ShowPanel();
    void OnDestroy() override;

    void InitComponents();
    void ShowSelledData();
    void ShowPacketItem();
    // A bag item may be listed: not bound, and its template tradable.
    static bool CheckItemCanSell(const PackItemPtr& item);
    void ShowSelledItem(const ClientEvent& event);
    void ShowSelledItem(const std::vector<pb::PBAuctionItemInfo>& list);
    void AddSelledItem(const ClientEvent& event);
    void CancelTradeItem(const ClientEvent& event);
    void ReTradeItem(const ClientEvent& event);
    void ShowSelledLableDes();
    // Higher status first, then the later end time: a strict weak order.
    static bool CompareTo(const pb::PBAuctionItemInfo& a, const pb::PBAuctionItemInfo& b);

    // None until the first own-list answer: the sale, re-list and withdraw
    // answers change only a list that has arrived.
    std::optional<std::vector<pb::PBAuctionItemInfo>> ownListings;

private:
    void SortListings();
    void RegisterEvents(bool on);
    engine::Ref<UIListView> bagList_, listingList_;
    engine::Ref<engine::GameObject> nothingToSell_, noListing_;
    engine::Ref<UILabel> countLabel_;
    bool registered_ = false;
};

// A bag item of the sell view; a tap opens the listing dialog for it.
class UIPersonalShopItemBase : public UIListItem {
public:
    // The button and the item slot are on this child.
    static constexpr const char* SlotPath = "Item";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnClick();
    void OnDestory() {}

    PackItemPtr item;

private:
    engine::Ref<UIItemNormalScr> slot_;
};

// One of the player's own listings: select opens the listing dialog to
// re-list or withdraw it, advertise the advertise dialog.
class UISelledItemBase : public UIListItem {
public:
    static constexpr const char* AdvertPath = "BtnAdvert";
    static constexpr const char* SelectPath = "BtnSelect";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* TimeOutPath = "TimeOut";
    static constexpr const char* PricePath = "Price";

    void Awake() override;
    void OnInitItem() override;
    void ShowItem();
    void OnAdvertBtnClick();
    void OnSelectItem();
    void SetSelect(bool) override {}

    std::optional<pb::PBAuctionItemInfo> info;

private:
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UILabel> name_, price_;
    engine::Ref<engine::GameObject> timeOut_;
};

}  // namespace zt
