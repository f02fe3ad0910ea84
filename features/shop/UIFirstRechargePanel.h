#pragma once

#include "features/shop/UIRechargePageBase.h"

namespace zt {

class ZtUIAvatar;

// The first-recharge page: the mount its awards lead to, and one row per
// first-recharge award item. Event 1092 rebuilds the rows only.
class UIFirstRechargePanel : public UIRechargePageBase {
public:
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr int MountId = 203300103;

    void Initialization() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void ShowAvater();
    void ShowFirstRechargeInfo();
    void OnRefreshFirstRechargePanel(const ClientEvent&) { ShowFirstRechargeInfo(); }

    ZtUIAvatar* avatar() const { return avatar_.get(); }

private:
    engine::Ref<ZtUIAvatar> avatar_;
};

// A first-recharge award item: description, progress, awards and the
// button that leads to the charge shop or claims (kind 1).
class UIFirstRechargeItem : public UIRechargeItemBase {
public:
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* ChargeOpener = "UIFirstRechargePanel";

    void SetLabel() override { SetProgressLabel(); }
    void OnAwardBtnClick() override;

protected:
    const char* DescriptionPath() const override { return DescPath; }
};

}  // namespace zt
