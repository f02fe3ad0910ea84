/*
 * Draws the daily recharge rows from RechargeManager's sorted list and gives each row its texts
 * and its reached or unreached look. Opening the page and the page event take the same path
 * through OnShow, and the shared base class builds the rows.
 */
#include "features/shop/UIEverydayRechargePanel.h"

#include "features/shop/RechargeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIEverydayRechargePanel, UIPanelBase) {}
ZT_SCRIPT(UIEverydayRechargeItem, UIListItem) {}

namespace {
RechargeManager* Recharge() { return Singleton<RechargeManager>::GetInstance(); }
}  // namespace

void UIEverydayRechargePanel::OnShow() {
    Recharge()->SetEverydayRechargeFirstTipState(false);
    ShowEverydayRechargeInfo();
}

void UIEverydayRechargePanel::OnRegisterEvent() {
    RegisterEvent(2, RechargeManager::EverydayPageEvent,
                  ZT_DELEGATE(this, &UIEverydayRechargePanel::OnRefreshEverydayRechargePanel));
}

void UIEverydayRechargePanel::ShowEverydayRechargeInfo() {
    ShowItems<UIEverydayRechargeItem>(Recharge()->SortedEverydayRechargeInfo());
}

void UIEverydayRechargeItem::Awake() {
    UIRechargeItemBase::Awake();
    target_ = ObjectCommon::GetChildUILabel(gameObject(), TargetPath);
}

void UIEverydayRechargeItem::SetLable() {
    // Starts from the unreached look, so the early return below cannot leave a reached marker
    // standing on a reused row.
    ShowClaimState(false);
    const auto texts = Recharge()->GetItemDes(item ? &*item : nullptr);
    if (!target_ || !description_ || !texts || texts->empty()) return;
    target_->set_text(runtime::Format(Text(TargetGroup, DailyTargetKey), target));
    description_->set_text(texts->front());
    // Meeting the target exactly counts as reached: with a target of 100, a current 60 gets the
    // caption and 100 gets the marker.
    if (current < target)
        SetCaption(runtime::Format(Text(0, DailyNeedKey), target));
    else
        ShowClaimState(true);
}

}  // namespace zt
