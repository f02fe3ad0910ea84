#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfRechargePanelTagList;
class UILabel;
class UIListView;
class UIToggle;

// The recharge window: one tab per offered activity down the left, the
// selected tab's page (a panel the tab names) beside them, and the currency
// bar. Showing asks for fresh lists; while shown, 1901 rebuilds it and a
// change of currencies (39) asks again.
class UIRechargePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIRechargePanel";
    static constexpr const char* CloseBtnPath = "BtnClose";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* TabListPath = "Tabs";
    static constexpr int CurrencyChangedEvent = 39;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override {}
    void OnRefreshRechargePanel(const ClientEvent&);
    void OnAlreadyRecharge(const ClientEvent&);
    void ShowLeftList();
    void ShowPanel();
    void UpdateRedPoint();
    void CloseWindows();
    void ClickClose();

    // The page panel last opened.
    std::optional<std::string> pageName;
    UIListView* tabList() const { return tabs_.get(); }

private:
    engine::Ref<UIListView> tabs_;
};

// A tab of the recharge window: its caption, red point and toggle; a click
// selects its tag and refreshes the window (1901).
class RechargeTagItem : public UIListItem {
public:
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void OnInitItem() override;
    void ClickMe();
    void UpdateReadPoint(bool show);

    const ConfRechargePanelTagList* tag = nullptr;
    // The tag's index (the activity kind); the row's own `index` is its place in the list.
    std::int32_t tagIndex = 0;
    engine::GameObject* redPoint() const { return redPoint_.get(); }
    UILabel* label() const { return label_.get(); }
    UIToggle* toggle() const { return toggle_.get(); }

private:
    engine::Ref<engine::GameObject> redPoint_;
    engine::Ref<UILabel> label_;
    engine::Ref<UIToggle> toggle_;
};

}  // namespace zt
