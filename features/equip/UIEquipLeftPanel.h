#pragma once

#include <vector>

#include "features/equip/EquipItem.h"
#include "platform/engine/Component.h"

namespace zt {

class CCurrencyTopPanel;
class UILabel;
class UIListView;
class UITab;
class UITabGroup;

// The promotion window's left column: the title of the kind, the hub's rows
// either as place rows under the worn and bag tabs (stamp, refine and
// advance) or as slot rows (strengthen, engrave and gem), the currency bar,
// the close button and the hint shown while nothing is selected.
// Children: "Title", "Place" with its list "Place/List" and the tab group
// "Place/Tabs" ("Worn", "Bag"), "Worn" with its list "Worn/List", each list
// with its row template "Row"; "Currency", "Close", "Empty".
class UIEquipLeftPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* PlaceGroupPath = "Place";
    static constexpr const char* PlaceListPath = "Place/List";
    static constexpr const char* PlaceTabsPath = "Place/Tabs";
    static constexpr const char* WornTabPath = "Place/Tabs/Worn";
    static constexpr const char* BagTabPath = "Place/Tabs/Bag";
    static constexpr const char* WornGroupPath = "Worn";
    static constexpr const char* WornListPath = "Worn/List";
    static constexpr const char* RowTemplateName = "Row";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr int TitleTextType = 15;

    void Awake() override;
    void Show(bool full);
    void ChangeSelect();
    void ChangeTab();
    void ShowListView(UIListView* listView, const std::vector<EquipItemPtr>& items);
    // The stamp, refine and advance kinds list by place.
    static bool IfShowEquips();

    void OnClosePanel();
    void OnClickEquipTab();
    void OnClickPackTab();

    UILabel* title() const { return title_; }
    UIListView* placeList() const { return placeList_; }
    UIListView* wornList() const { return wornList_; }
    engine::GameObject* placeGroup() const { return placeGroup_; }
    engine::GameObject* wornGroup() const { return wornGroup_; }
    engine::GameObject* emptyHint() const { return empty_; }
    UITab* wornTab() const { return wornTab_; }
    UITab* bagTab() const { return bagTab_; }
    CCurrencyTopPanel* currencyBar() const { return currency_; }

private:
    UILabel* title_ = nullptr;
    engine::GameObject* placeGroup_ = nullptr;
    engine::GameObject* wornGroup_ = nullptr;
    UIListView* placeList_ = nullptr;
    UIListView* wornList_ = nullptr;
    UITabGroup* placeTabs_ = nullptr;
    UITab* wornTab_ = nullptr;
    UITab* bagTab_ = nullptr;
    CCurrencyTopPanel* currency_ = nullptr;
    engine::GameObject* empty_ = nullptr;
};

}  // namespace zt
