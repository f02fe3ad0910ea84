#pragma once

#include <cstdint>
#include <string>

#include "config/ConfAward.h"
#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfGrowupAwardItem;
class UIButton;
class UIItemNormalScr;
class UILabel;
class UIListView;

// The welfare window: the tabs by weight on the left, each naming a
// sub-panel opened beside them, and the currency bar. The selection lives as
// long as the window object; a FunctionBtnType argument moves it to the tab
// whose func_type names it, and a tab click (1802 kind 1) switches it.
class UIaward_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIaward_panel";
    static constexpr const char* CloseBtnPath = "BtnClose";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* TabListPath = "Tabs";
    static constexpr std::int32_t NoJump = 37;  // FunctionBtnType None

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void OnRemove() override {}

    void CheckCloseType();
    void ShowLeftList(std::int32_t jump);
    void UpdateRedPoint();
    void Show();
    void CloseWindows();
    static bool CheckOpenState(std::int32_t index);
    void OnRefreshAwardPanel(const ClientEvent& event);
    static int CompareFunc(const ConfAwardDetail* a, const ConfAwardDetail* b);
    void ClickClose();

    const std::string& selectedName() const { return selectedName_; }
    std::int32_t selectedIndex() const { return selectedIndex_; }
    UIListView* tabList() const { return tabs_.get(); }

private:
    engine::Ref<UIListView> tabs_;
    std::string selectedName_;
    std::int32_t selectedIndex_ = -1;
};

// The growth-fund page: buy (real money, through the charge layer), the
// bought marker and one row per award, unclaimed first.
class UIpanel_award_growup : public UIPanelBase {
public:
    static constexpr const char* PanelName = "panel_award_growup";
    static constexpr const char* BuyBtnPath = "BtnBuy";
    static constexpr const char* BoughtPath = "Bought";
    static constexpr const char* ListPath = "List";
    static constexpr int LevelChangeEvent = 8001;

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override {}
    void OnRemove() override {}
    void ShowGrowupInfo();
    void OnFlushGrowupAward(const ClientEvent&) { ShowGrowupInfo(); }
    void OnPurchaseBtnClick();

    UIListView* list() const { return list_.get(); }
    engine::GameObject* buyButton() const { return buy_.get(); }
    engine::GameObject* boughtMarker() const { return bought_.get(); }

private:
    engine::Ref<engine::GameObject> buy_, bought_;
    engine::Ref<UIListView> list_;
};

// One growth-fund award: its text, the levels, the first item and the claim
// button, grey unless the fund is bought and the player is above the level
// (a grey button still answers with the reason).
class UIGrowupAward : public UIListItem {
public:
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* ClaimedPath = "Claimed";
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* ClaimBtnPath = "BtnGet";
    // Static text of group 0: player level and required level.
    static constexpr const char* LevelKey = "growup_level";
    static constexpr int LevelTooLowCode = 50401, NotBoughtCode = 50400;

    void Awake() override;
    void OnInitItem() override;
    void SetAwards(const std::string& award);
    void OnAwardBtnClick();

    std::int32_t awardId = 0, needLevel = 0;
    bool isBuy = false, levelReached = false;
    UILabel* levelLabel() const { return level_.get(); }
    UILabel* descLabel() const { return desc_.get(); }
    engine::GameObject* claimedMarker() const { return claimed_.get(); }
    UIButton* claimButton() const { return claim_.get(); }
    UIItemNormalScr* slot() const { return slot_.get(); }

private:
    engine::Ref<UILabel> desc_, level_;
    engine::Ref<engine::GameObject> claimed_;
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UIButton> claim_;
};

}  // namespace zt
