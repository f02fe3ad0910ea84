#pragma once

#include <string>

#include "richtext/NewUIRichLabel.h"
#include "ui/controls/UITabGroup.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {


// The bag page of the role window: the current pack as a grid of cells,
// the four pack tabs, the used/capacity count, the red point and sale mode
// with its bar. Clicks and item actions go through PackHandleManager.
// Prefab paths: "List" (UIListView, template row a UIPackListItemBase),
// "Count", "PackTabs" with "Main", "Task", "Extra1", "Extra2", "RedPoint",
// "SellBar" (rich label), "SellMode/A", "SellMode/B", "NormalMode/A", "NormalMode/B".
class CPackageTabPanel : public UIPanelBase {
public:
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* ValuePlaceholder = "{value}";
    static constexpr const char* FurnacePanelName = "UIFurnacePanel";
    static constexpr int ExchangeShopType = 13;

    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;

    void OnPackageTabPanelInit();
    void InitListView();
    void FlushPackageTabPanel();
    void FlushPackage();
    void FreshRedPoint();
    void SetPackageCount();
    void FlushSellPanel();
    void OnClickMainPackTab();
    void OnClickTaskPackTab();
    void OnClickExtraOnePackTab();
    void OnClickExtraTwoPackTab();
    void SetFamilyAndFlushPack();
    void OnSellItem();
    void OnSubmitSell();
    void OnCancelSell();
    void OnClickExchangeBtn();
    void OnClickFurnaceBtn();
    void OnInlayGemClicked(const runtime::BoxArray& args);
    static void ShowUseItemPanel(bool show);

    UIListView* cellList() const { return list_.get(); }
    UILabel* countLabel() const { return count_.get(); }
    NewUIRichLabel* sellBar() const { return sellBar_.get(); }
    engine::GameObject* redPoint() const { return redPoint_.get(); }
    UITabGroup* packTabs() const { return packTabs_.get(); }

private:
    void OnPackTab(int index);
    static int GridCount();

    engine::Ref<UIListView> list_;
    engine::Ref<UILabel> count_;
    engine::Ref<UITabGroup> packTabs_;
    engine::Ref<UITab> firstPackTab_;
    engine::Ref<engine::GameObject> redPoint_;
    engine::Ref<NewUIRichLabel> sellBar_;
    engine::Ref<engine::GameObject> sellObjects_[2], normalObjects_[2];
};

}  // namespace zt
