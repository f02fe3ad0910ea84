#pragma once

#include "features/shop/UIRechargePageBase.h"

namespace zt {

// The everyday recharge page: one row per daily target. Showing it lowers
// the everyday tip; event 1093 redraws the page.
class UIEverydayRechargePanel : public UIRechargePageBase {
public:
    void OnShow() override;
    void OnRegisterEvent() override;
    void ShowEverydayRechargeInfo();
    void OnRefreshEverydayRechargePanel(const ClientEvent&) { OnShow(); }
};

// A daily target: its target and description texts and the amount still
// needed; once reached the marker replaces the button, claimed or not. The
// button does nothing.
class UIEverydayRechargeItem : public UIRechargeItemBase {
public:
    static constexpr const char* TargetPath = "Target";
    static constexpr const char* DescPath = "Desc";
    // Static text of group 24 (the target) and of group 0 (the caption), each with the target.
    static constexpr int TargetGroup = 24;
    static constexpr const char* DailyTargetKey = "RechargeDailyTarget";
    static constexpr const char* DailyNeedKey = "RechargeDailyNeed";

    void Awake() override;
    void SetLabel() override { SetLable(); }
    void SetLable();
    void OnAwardBtnClick() override {}

    UILabel* targetLabel() const { return target_.get(); }

protected:
    const char* DescriptionPath() const override { return DescPath; }

private:
    engine::Ref<UILabel> target_;
};

}  // namespace zt
