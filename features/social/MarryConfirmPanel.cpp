/*
 * Runs the two-person confirmation window for as long as MarryManager holds a confirmation of the
 * kind that Status() names. OnStart looks up the widgets, OnShow resets the state of the last
 * showing and fills the window, and Update counts down and watches the manager's status. Answers
 * reach AnswerNotify, which plays the closing tween once both agreed. Closing the window is itself
 * an answer: OnClose sends the refusal unless the player agreed, the confirmation is over or the
 * session ended.
 */
#include "features/social/MarryConfirmPanel.h"

#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ConsumeManager.h"
#include "features/social/CMarryHeadInfo.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/TweenScale.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

namespace zt {

using marrypanel::Marry;
using marrypanel::Text;
using marrypanel::OnClick;

void MarryConfirmPanel::OnStart() {
    engine::GameObject* root = gameObject();
    main_ = ObjectCommon::GetChild(root, MainPath);
    if (engine::GameObject* group = main_.get()) {
        tween_ = group->GetComponent<TweenScale>();
        if (tween_) {
            tween_->SetOnFinished([this] { FinishTS(); });
            // Kept off until AnswerNotify starts it, so opening the window does not run the
            // closing tween.
            tween_->SetEnabled(false);
        }
    }
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* head = ObjectCommon::GetChild(root, HeadPrefix + std::to_string(i)))
            heads_[i] = ObjectCommon::GetComponentAddIfNotExist<CMarryHeadInfo>(head);
    buttonLabel_ = ObjectCommon::GetChildUILabel(root, ButtonLabelPath);
    cost_ = ObjectCommon::GetChild(root, CostPath);
    costText_ = ObjectCommon::GetNewUIRichLabel(root, CostTextPath);
    OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnClickAgreeBtn(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
    RegisterEvent(2, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &MarryConfirmPanel::OnAllEntityRemoved));
}

void MarryConfirmPanel::OnShow() {
    timedOut_ = false;
    sessionOver_ = false;
    // The closing tween changes this group's scale, so each showing starts again from full size.
    if (engine::GameObject* group = main_.get()) group->transform()->SetLocalScale(engine::Vector3::one());
    countdownShown_ = true;
    accumulator_ = 0.0f;
    // The calls stop at the first one that fails, and the window closes rather than stay half
    // filled.
    if (!FlushHeadInfo() || !FlushCost() || !FlushBtn()) CloseSelf();
}

bool MarryConfirmPanel::FlushHeadInfo() {
    // Both heads must exist and the manager must still hold this kind of confirmation; otherwise
    // OnShow closes the window.
    if (!heads_[0] || !heads_[1] || Marry()->get_MarryStatus() != Status()) return false;
    for (int i = 0; i < 2; ++i) heads_[i]->Flush(Marry()->GetTempPlayerMainData(i), Marry()->IsReady(i));
    return true;
}

void MarryConfirmPanel::ShowCaptainCost(const std::string& cost) {
    const auto costs = ConsumeManager::GetConsumeInfoList(cost);
    // Tested in this order, so costs->front() below is read only when the list exists and has an
    // entry.
    const bool shown = Singleton<TeamManager>::GetInstance()->ImCaptain() && costs && !costs->empty();
    if (engine::GameObject* group = cost_.get()) group->SetActive(shown);
    if (shown && costText_) costText_->set_text(ConsumeManager::GetCurrencyDataString(&costs->front()));
}

bool MarryConfirmPanel::FlushBtn() {
    if (!buttonLabel_) return false;
    // Once the player agreed the countdown never comes back during this showing; only OnShow sets
    // it again. The cast below drops the fraction, so 14.5 seconds left shows as 14.
    if (Marry()->IsUserReady()) countdownShown_ = false;
    if (countdownShown_)
        buttonLabel_->set_text(FormatConfigText(Text(CountdownKey), static_cast<int>(Marry()->LeftTime())));
    else
        buttonLabel_->set_text(Text(AgreedKey));
    return true;
}

void MarryConfirmPanel::Update() {
    // Checked on each frame because the manager can drop the confirmation without an answer event,
    // as on a timeout notice.
    if (Marry()->get_MarryStatus() != Status()) {
        CloseSelf();
        return;
    }
    if (!countdownShown_) return;
    accumulator_ += Singleton<ClientTime>::GetInstance()->get_DeltaTime();
    if (accumulator_ < 1.0f) return;
    // Subtracting keeps the remainder, so the beat does not drift: 1.02 seconds gathered leaves
    // 0.02 for the next second.
    accumulator_ -= 1.0f;
    FlushBtn();
    if (Marry()->LeftTime() <= 0.0f) {
        // Must be set before closing, since OnClose reads it to decide whether OnTimedOut runs.
        timedOut_ = true;
        CloseSelf();
    }
}

void MarryConfirmPanel::AnswerNotify(const ClientEvent&) {
    // A refusal makes the manager clear the confirmation before it raises the event, so the status
    // no longer matches here and the window closes without sending an answer.
    if (Marry()->get_MarryStatus() != Status()) {
        CloseSelf();
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (heads_[i]) heads_[i]->SetAgreeObj(Marry()->IsReady(i));
    FlushBtn();
    if (!Marry()->IsAllReady()) return;
    // Without a tween FinishTS would never be called, so the window closes directly.
    if (!tween_) {
        CloseSelf();
        return;
    }
    tween_->SetEnabled(true);
    tween_->ResetToBeginning();
    tween_->PlayForward();
}

void MarryConfirmPanel::OnClickAgreeBtn() {
    if (!Marry()->IsUserReady()) SendAnswer(pb::Marry_Agree);
}

void MarryConfirmPanel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelNameOf(), false); }

void MarryConfirmPanel::OnAllEntityRemoved(const ClientEvent&) {
    sessionOver_ = true;
    CloseSelf();
}

void MarryConfirmPanel::OnClose() {
    // An answer goes out only while the question is open and the player has not agreed. This also
    // keeps the close after both agreed from sending a refusal.
    if (sessionOver_ || Marry()->IsUserReady() || Marry()->get_MarryStatus() != Status()) return;
    SendAnswer(pb::Marry_Refuse);
    if (timedOut_) OnTimedOut();
}

}  // namespace zt
