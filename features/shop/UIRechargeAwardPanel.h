#pragma once

#include "features/shop/UIRechargePageBase.h"

namespace zt {

// The recharge award page: one row per award at an amount bought. Event
// 1094 redraws the page.
class UIRechargeAwardPanel : public UIRechargePageBase {
public:
    void OnShow() override { ShowRechargeAwardInfo(); }
    void OnRegisterEvent() override;
    void ShowRechargeAwardInfo();
    void OnRefreshRechargeAwardPanel(const ClientEvent&) { OnShow(); }
};

// A recharge award item: laid out as a first-recharge row, claiming kind 3.
class UIRechargeAwardItem : public UIRechargeItemBase {
public:
    static constexpr const char* DescPath = "AwardDesc";
    static constexpr const char* ChargeOpener = "UIRechargeAwardPanel";

    void SetLabel() override { SetLable(); }
    void SetLable() { SetProgressLabel(); }
    void OnAwardBtnClick() override;

protected:
    const char* DescriptionPath() const override { return DescPath; }
};

}  // namespace zt
