/*
 * Fills the award page's list from the manager's sorted award items, again on each page event, and
 * hands a row's button to the shared charge-or-claim step.
 */
#include "features/shop/UIRechargeAwardPanel.h"

#include "features/shop/RechargeManager.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIRechargeAwardPanel, UIPanelBase) {}
ZT_SCRIPT(UIRechargeAwardItem, UIListItem) {}

void UIRechargeAwardPanel::OnRegisterEvent() {
    RegisterEvent(2, RechargeManager::RechargeAwardPageEvent,
                  ZT_DELEGATE(this, &UIRechargeAwardPanel::OnRefreshRechargeAwardPanel));
}

void UIRechargeAwardPanel::ShowRechargeAwardInfo() {
    ShowItems<UIRechargeAwardItem>(Singleton<RechargeManager>::GetInstance()->SortedRechargeAwardItemInfo());
}

// The kind travels with the claim; the opener matters only below target.
void UIRechargeAwardItem::OnAwardBtnClick() { ChargeOrClaim(RechargeManager::RechargeAwardKind, ChargeOpener); }

}  // namespace zt
