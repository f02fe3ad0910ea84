/*
 * Binds the column's widgets once in Awake, then redraws them from the hub in Show and
 * ChangeSelect. The hub's promote type picks one of two lists whose rows have different classes,
 * so IfShowEquips is asked again wherever a list is filled or refreshed. The column stores neither
 * the items nor the selection: rows come from the hub, and the active tab from PackHandleManager's
 * ShowPlace. Tab and close clicks are passed to the hub. Awake has to run before Show, because the
 * widget pointers are null until then and null lists and groups are skipped.
 */
#include "features/equip/UIEquipLeftPanel.h"

#include "features/equip/EquipPromoteController.h"
#include "features/equip/UIEquipViewItem.h"
#include "features/equip/UIequip_promote_panel.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIEquipLeftPanel, engine::MonoBehaviour) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// The list view at path with its row template carrying the row class.
template <class Row>
UIListView* BindList(engine::GameObject* root, const char* path) {
    UIListView* list = ObjectCommon::GetChildComponent<UIListView>(root, path);
    if (!list) return nullptr;
    // A child named RowTemplateName is preferred and the list's own itemTemplate is the fallback.
    // The row class is put on it here so that ShowListView can ask for rows of that class; an
    // itemTemplate already assigned is kept.
    engine::GameObject* row = ObjectCommon::GetChild(list->gameObject(), UIEquipLeftPanel::RowTemplateName);
    if (!row) row = list->itemTemplate.get();
    if (row) {
        ObjectCommon::GetComponentAddIfNotExist<Row>(row);
        if (!list->itemTemplate) list->itemTemplate = row;
    }
    return list;
}
}  // namespace

void UIEquipLeftPanel::Awake() {
    engine::GameObject* go = gameObject();
    title_ = ObjectCommon::GetChildComponent<UILabel>(go, TitlePath);
    placeGroup_ = ObjectCommon::GetChild(go, PlaceGroupPath);
    wornGroup_ = ObjectCommon::GetChild(go, WornGroupPath);
    placeList_ = BindList<UIEquipStampViewItem>(go, PlaceListPath);
    wornList_ = BindList<UIEquipViewItem>(go, WornListPath);
    placeTabs_ = ObjectCommon::GetChildComponent<UITabGroup>(go, PlaceTabsPath);
    wornTab_ = ObjectCommon::GetChildComponent<UITab>(go, WornTabPath);
    bagTab_ = ObjectCommon::GetChildComponent<UITab>(go, BagTabPath);
    if (placeTabs_) {
        placeTabs_->AddTab(wornTab_);
        placeTabs_->AddTab(bagTab_);
    }
    if (wornTab_)
        kit::EventDelegate::Add(wornTab_->onClick, kit::EventDelegate::Callback([this] { OnClickEquipTab(); }));
    if (bagTab_) kit::EventDelegate::Add(bagTab_->onClick, kit::EventDelegate::Callback([this] { OnClickPackTab(); }));
    currency_ = ObjectCommon::GetChildComponentAddIfNotExist<CCurrencyTopPanel>(go, CurrencyPath);
    if (engine::GameObject* close = ObjectCommon::GetChild(go, ClosePath))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClosePanel(); });
    empty_ = ObjectCommon::GetChild(go, EmptyPath);
}

bool UIEquipLeftPanel::IfShowEquips() {
    const std::int32_t kind = Hub()->get_PromoteType();
    return kind == PROMOTE_STAMP || kind == PROMOTE_REFINE || kind == PROMOTE_ADVANCE;
}

void UIEquipLeftPanel::Show(bool full) {
    EquipPromoteController* hub = Hub();
    if (title_)
        title_->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
            TitleTextType, EPromoteTypeName(hub->get_PromoteType())));
    const bool byPlace = IfShowEquips();
    SetActive(placeGroup_, byPlace);
    SetActive(wornGroup_, !byPlace);
    const std::vector<EquipItemPtr>& items = hub->get_EquipItemList();
    if (byPlace) {
        // Only ShowListView sets the number of rows, so a caller whose item list changed length
        // must pass full. If the list grew from 5 to 6 entries, a show without full redraws the
        // old 5 rows.
        if (full) {
            ShowListView(placeList_, items);
            ChangeTab();
        } else {
            ChangeTab();
            ChangeSelect();
        }
    } else if (full) {
        ShowListView(wornList_, items);
    } else {
        ChangeSelect();
    }
    // The hint goes by the selection and not by the row count, so it can also appear beside a
    // filled list.
    SetActive(empty_, hub->GetSelectEquipItem() == nullptr);
}

void UIEquipLeftPanel::ShowListView(UIListView* listView, const std::vector<EquipItemPtr>& items) {
    if (!listView) return;
    // Cleared first so that count stands for the whole list and is not added to the rows of the
    // last fill.
    listView->Clear();
    const int count = static_cast<int>(items.size());
    // The row class follows the hub's kind, not the listView argument. The caller must therefore
    // pass placeList_ for the by-place kinds and wornList_ for the others, matching the classes
    // bound in Awake.
    if (IfShowEquips())
        listView->AddItem<UIEquipStampViewItem>(count, false);
    else
        listView->AddItem<UIEquipViewItem>(count, false);
    listView->ChangeAllItem();
}

void UIEquipLeftPanel::ChangeSelect() {
    if (IfShowEquips()) {
        ChangeTab();
        if (placeList_) placeList_->ChangeAllItem();
    } else if (wornList_) {
        wornList_->ChangeAllItem();
    }
}

void UIEquipLeftPanel::ChangeTab() {
    if (!placeTabs_) return;
    // Zero selects the worn tab and every other value the bag tab.
    UITab* tab = PackHandleManager::GetInstance()->ShowPlace == 0 ? wornTab_ : bagTab_;
    if (tab) placeTabs_->OnTabClick(tab);
}

void UIEquipLeftPanel::OnClosePanel() { Hub()->CloseEquipPromotePanel(); }
// True asks for the worn place, false for the bag. The tab is not chosen here; ChangeTab picks it
// from ShowPlace on the next Show or ChangeSelect.
void UIEquipLeftPanel::OnClickEquipTab() { Hub()->SwitchStampPlace(true); }
void UIEquipLeftPanel::OnClickPackTab() { Hub()->SwitchStampPlace(false); }

}  // namespace zt
