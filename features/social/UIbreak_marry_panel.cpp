#include "features/social/UIbreak_marry_panel.h"

#include <string>

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ConsumeManager.h"
#include "features/social/CMarryHeadInfo.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryMsgHandler.h"
#include "features/social/UImarry_affirm_panel.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenScale.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIbreak_marry_panel, UIPanelBase) {}

namespace {

MarryManager* Marry() { return Singleton<MarryManager>::GetInstance(); }

std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MarryManager::TextGroup, key);
}

void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

}  // namespace

void UIbreak_marry_panel::OnStart() {
    engine::GameObject* root = gameObject();
    main_ = ObjectCommon::GetChild(root, MainPath);
    if (engine::GameObject* group = main_.get()) {
        tween_ = group->GetComponent<TweenScale>();
        if (tween_) {
            tween_->SetOnFinished([this] { FinishTS(); });
            tween_->SetEnabled(false);
        }
    }
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* head = ObjectCommon::GetChild(root, HeadPrefix + std::to_string(i)))
            heads_[i] = ObjectCommon::GetComponentAddIfNotExist<CMarryHeadInfo>(head);
    buttonLabel_ = ObjectCommon::GetChildUILabel(root, ButtonLabelPath);
    cost_ = ObjectCommon::GetChild(root, CostPath);
    costText_ = ObjectCommon::GetNewUIRichLabel(root, CostTextPath);
    tip_ = ObjectCommon::GetChildUILabel(root, TipPath);
    OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnClickAgreeBtn(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
}

void UIbreak_marry_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::BreakAnswerEvent, ZT_DELEGATE(this, &UIbreak_marry_panel::BreakMarryNotify));
}

void UIbreak_marry_panel::OnShow() {
    if (engine::GameObject* group = main_.get()) group->transform()->SetLocalScale(engine::Vector3::one());
    countdownShown_ = true;
    accumulator_ = 0.0f;
    if (!FlushHeadInfo() || !FlushCost() || !FlushBtn()) CloseSelf();
}

bool UIbreak_marry_panel::FlushHeadInfo() {
    if (!heads_[0] || !heads_[1] || Marry()->get_MarryStatus() != MarryManager::StatusBreak) return false;
    for (int i = 0; i < 2; ++i) heads_[i]->Flush(Marry()->GetTempPlayerMainData(i), Marry()->IsReady(i));
    return true;
}

bool UIbreak_marry_panel::FlushCost() {
    const auto* rules = MarryConfig::get_instance()->GetBreakConfig();
    if (!cost_ || !costText_ || !rules) return false;
    const auto costs = ConsumeManager::GetConsumeInfoList(rules->break_consume());
    const bool shown = Singleton<TeamManager>::GetInstance()->ImCaptain() && costs && !costs->empty();
    cost_->SetActive(shown);
    if (shown) costText_->set_text(ConsumeManager::GetCurrencyDataString(&costs->front()));
    if (tip_) tip_->set_text(FormatConfigText(Text(TipKey), rules->friend_point() * 100.0f));
    return true;
}

bool UIbreak_marry_panel::FlushBtn() {
    if (!buttonLabel_) return false;
    if (Marry()->IsUserReady()) {
        countdownShown_ = false;
        buttonLabel_->set_text(Text(UImarry_affirm_panel::AgreedKey));
    } else if (countdownShown_) {
        buttonLabel_->set_text(
            FormatConfigText(Text(UImarry_affirm_panel::CountdownKey), static_cast<int>(Marry()->LeftTime())));
    } else {
        buttonLabel_->set_text(Text(UImarry_affirm_panel::AgreedKey));
    }
    return true;
}

void UIbreak_marry_panel::Update() {
    if (Marry()->get_MarryStatus() != MarryManager::StatusBreak) {
        CloseSelf();
        return;
    }
    if (!countdownShown_) return;
    accumulator_ += Singleton<ClientTime>::GetInstance()->get_DeltaTime();
    if (accumulator_ < 1.0f) return;
    accumulator_ -= 1.0f;
    FlushBtn();
    if (Marry()->LeftTime() <= 0.0f) CloseSelf();
}

void UIbreak_marry_panel::BreakMarryNotify(const ClientEvent&) {
    if (Marry()->get_MarryStatus() != MarryManager::StatusBreak) {
        CloseSelf();
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (heads_[i]) heads_[i]->SetAgreeObj(Marry()->IsReady(i));
    FlushBtn();
    if (!Marry()->IsAllReady()) return;
    if (!tween_) {
        CloseSelf();
        return;
    }
    tween_->SetEnabled(true);
    tween_->ResetToBeginning();
    tween_->PlayForward();
}

void UIbreak_marry_panel::OnClickAgreeBtn() {
    if (!Marry()->IsUserReady()) MarryMsgHandler::SendBreakMarryAffirmRequest(pb::Marry_Agree);
}

void UIbreak_marry_panel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIbreak_marry_panel::OnClose() {
    if (Marry()->IsUserReady() || Marry()->get_MarryStatus() != MarryManager::StatusBreak) return;
    MarryMsgHandler::SendBreakMarryAffirmRequest(pb::Marry_Refuse);
}

}  // namespace zt
