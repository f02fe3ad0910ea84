/*
 * Runs the forced-divorce window for as long as the marriage manager reports StatusForceBreak.
 * OnShow fills the heads, cost and button in turn and closes the window if one of them cannot be
 * filled. Update then watches the status every frame and redraws the countdown about once a
 * second, while bag changes redraw the cost. Agreeing sends the request and closes the window at
 * once, without waiting for an answer.
 */
#include "features/social/UIforce_break_panel.h"

#include <string>

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CMarryHeadInfo.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "features/social/MarryMsgHandler.h"
#include "features/social/UImarry_affirm_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIforce_break_panel, UIPanelBase) {}

using marrypanel::Marry;
using marrypanel::Text;
using marrypanel::OnClick;

void UIforce_break_panel::OnStart() {
    engine::GameObject* root = gameObject();
    main_ = ObjectCommon::GetChild(root, MainPath);
    // The index completes the path, so i = 0 looks up "Main/Head0" and i = 1 "Main/Head1". A head
    // that is not found stays null, and FlushHeadInfo then refuses to open the window.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* head = ObjectCommon::GetChild(root, HeadPrefix + std::to_string(i)))
            heads_[i] = ObjectCommon::GetComponentAddIfNotExist<CMarryHeadInfo>(head);
    buttonLabel_ = ObjectCommon::GetChildUILabel(root, ButtonLabelPath);
    costText_ = ObjectCommon::GetNewUIRichLabel(root, CostTextPath);
    item_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ItemPath);
    tip_ = ObjectCommon::GetChildUILabel(root, TipPath);
    OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnClickAgreeBtn(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
}

void UIforce_break_panel::OnRegisterEvent() {
    // The handler drops FlushCost's result, so a failed redraw here leaves the window open, unlike
    // in OnShow.
    RegisterEvent(2, PackDataManager::BagChangedEvent, ZT_DELEGATE(this, &UIforce_break_panel::OnFlushCostItem));
}

void UIforce_break_panel::OnShow() {
    if (engine::GameObject* group = main_.get()) group->transform()->SetLocalScale(engine::Vector3::one());
    // Restarts the one-second timer, so a remainder from an earlier showing does not shorten the
    // first tick.
    accumulator_ = 0.0f;
    if (!FlushHeadInfo() || !FlushCost() || !FlushBtn()) CloseSelf();
}

bool UIforce_break_panel::FlushHeadInfo() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!heads_[0] || !heads_[1] || Marry()->get_MarryStatus() != MarryManager::StatusForceBreak || !user) return false;
    // The husband always stands in head 0.
    CMarryHeadInfo* own = Marry()->IsHusband() ? heads_[0] : heads_[1];
    CMarryHeadInfo* partner = Marry()->IsHusband() ? heads_[1] : heads_[0];
    // The player's data comes from the user entity, the partner's from the marriage record, hence
    // the two different Flush calls.
    own->Flush(user->get_PlayerData(), false);
    partner->Flush(&Marry()->GetMarryBase());
    return true;
}

bool UIforce_break_panel::FlushCost() {
    const auto* rules = MarryConfig::get_instance()->GetBreakConfig();
    if (!costText_ || !item_ || !rules) return false;
    const auto costs = ConsumeManager::GetConsumeInfoList(rules->force_consume());
    // Costs that yield no list are passed on as null rather than failing the whole flush.
    SingleBase<EquipPromoteController>::GetInstance()->SetConsumes(costText_, item_, costs ? &*costs : nullptr);
    if (tip_) tip_->set_text(FormatConfigText(Text(TipKey), rules->force_friend_point()));
    return true;
}

bool UIforce_break_panel::FlushBtn() {
    if (!buttonLabel_) return false;
    // The text is shared with the marriage confirmation. The cast drops the fraction, so 9.8
    // seconds left reads as 9.
    buttonLabel_->set_text(
        FormatConfigText(Text(UImarry_affirm_panel::CountdownKey), static_cast<int>(Marry()->LeftTime())));
    return true;
}

void UIforce_break_panel::Update() {
    // Tested before the timer, so a status change closes the window on the next frame instead of
    // the next tick.
    if (Marry()->get_MarryStatus() != MarryManager::StatusForceBreak) {
        CloseSelf();
        return;
    }
    accumulator_ += Singleton<ClientTime>::GetInstance()->get_DeltaTime();
    if (accumulator_ < 1.0f) return;
    // Subtracting keeps the remainder: 0.98 plus a 0.05 frame gives 1.03, and 0.03 carries over,
    // so the ticks do not drift.
    accumulator_ -= 1.0f;
    FlushBtn();
    if (Marry()->LeftTime() <= 0.0f) CloseSelf();
}

void UIforce_break_panel::OnClickAgreeBtn() {
    MarryMsgHandler::SendForceBreakMarryRequest();
    CloseSelf();
}

void UIforce_break_panel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
