/*
 * Shows a mount model beside the first-recharge rows, which come from RechargeManager's sorted
 * list. Initialization has to run before OnShow, since a missing avatar is silently skipped.
 */
#include "features/shop/UIFirstRechargePanel.h"

#include "features/shop/RechargeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIFirstRechargePanel, UIPanelBase) {}
ZT_SCRIPT(UIFirstRechargeItem, UIListItem) {}

void UIFirstRechargePanel::Initialization() {
    UIRechargePageBase::Initialization();
    // The avatar script is added to its node if the page does not carry it yet.
    avatar_ = ObjectCommon::GetChildComponentAddIfNotExist<ZtUIAvatar>(gameObject(), AvatarPath);
}

void UIFirstRechargePanel::OnShow() {
    ShowAvater();
    ShowFirstRechargeInfo();
}

void UIFirstRechargePanel::OnRegisterEvent() {
    RegisterEvent(2, RechargeManager::FirstRechargePageEvent,
                  ZT_DELEGATE(this, &UIFirstRechargePanel::OnRefreshFirstRechargePanel));
}

void UIFirstRechargePanel::ShowAvater() {
    if (avatar_) avatar_->ShowAvatarByMountId(MountId);
}

void UIFirstRechargePanel::ShowFirstRechargeInfo() {
    ShowItems<UIFirstRechargeItem>(Singleton<RechargeManager>::GetInstance()->SortedFirstRechargeItemInfo());
}

// The choice between charging and claiming is made in the base class; this row only supplies its
// kind and the opener name.
void UIFirstRechargeItem::OnAwardBtnClick() { ChargeOrClaim(RechargeManager::FirstRechargeKind, ChargeOpener); }

}  // namespace zt
