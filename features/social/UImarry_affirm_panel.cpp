#include "features/social/UImarry_affirm_panel.h"

#include <string>

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CMarryHeadInfo.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryMsgHandler.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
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

ZT_SCRIPT(UImarry_affirm_panel, UIPanelBase) {}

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

void UImarry_affirm_panel::OnStart() {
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
    agreeLabel_ = ObjectCommon::GetChildUILabel(root, AgreeLabelPath);
    cost_ = ObjectCommon::GetChild(root, CostPath);
    costText_ = ObjectCommon::GetNewUIRichLabel(root, CostTextPath);
    ring_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RingPath);
    OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnClickAgreeBtn(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
}

void UImarry_affirm_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::MarryAnswerEvent, ZT_DELEGATE(this, &UImarry_affirm_panel::MarryAffirmNotify));
    RegisterEvent(2, PackDataManager::BagChangedEvent, ZT_DELEGATE(this, &UImarry_affirm_panel::OnFlushCostItem));
}

void UImarry_affirm_panel::OnShow() {
    timedOut_ = false;
    if (engine::GameObject* group = main_.get()) group->transform()->SetLocalScale(engine::Vector3::one());
    countdownShown_ = true;
    accumulator_ = 0.0f;
    if (!FlushHeadInfo() || !FlushCost() || !FlushBtn()) CloseSelf();
}

bool UImarry_affirm_panel::FlushHeadInfo() {
    if (!heads_[0] || !heads_[1] || Marry()->get_MarryStatus() != MarryManager::StatusMarry) return false;
    for (int i = 0; i < 2; ++i) heads_[i]->Flush(Marry()->GetTempPlayerMainData(i), Marry()->IsReady(i));
    return true;
}

bool UImarry_affirm_panel::FlushCost() {
    const auto* config = MarryConfig::get_instance()->get_marryConfig();
    if (!cost_ || !costText_ || !ring_ || !config || !config->marry_base()) return false;
    const auto costs = ConsumeManager::GetConsumeInfoList(config->marry_base()->marry_consume());
    const bool shown = Singleton<TeamManager>::GetInstance()->ImCaptain() && costs && !costs->empty();
    cost_->SetActive(shown);
    if (shown) costText_->set_text(ConsumeManager::GetCurrencyDataString(&costs->front()));
    OnFlushCostItem(ClientEvent());
    return true;
}

void UImarry_affirm_panel::OnFlushCostItem(const ClientEvent&) {
    const auto* config = MarryConfig::get_instance()->get_marryConfig();
    if (!ring_ || !config || !config->marry_base()) return;
    const auto rings = ConsumeManager::GetConsumeInfoList(config->marry_base()->ring_consume());
    if (rings && !rings->empty()) ConsumeManager::FlushItemConsumeInfo(ring_, &rings->front());
}

bool UImarry_affirm_panel::FlushBtn() {
    if (!agreeLabel_) return false;
    if (Marry()->IsUserReady()) {
        countdownShown_ = false;
        agreeLabel_->set_text(Text(AgreedKey));
    } else if (countdownShown_) {
        agreeLabel_->set_text(FormatConfigText(Text(CountdownKey), static_cast<int>(Marry()->LeftTime())));
    } else {
        agreeLabel_->set_text(Text(AgreedKey));
    }
    return true;
}

void UImarry_affirm_panel::Update() {
    if (Marry()->get_MarryStatus() != MarryManager::StatusMarry) {
        CloseSelf();
        return;
    }
    if (!countdownShown_) return;
    accumulator_ += Singleton<ClientTime>::GetInstance()->get_DeltaTime();
    if (accumulator_ < 1.0f) return;
    accumulator_ -= 1.0f;
    FlushBtn();
    if (Marry()->LeftTime() <= 0.0f) {
        timedOut_ = true;
        CloseSelf();
    }
}

void UImarry_affirm_panel::MarryAffirmNotify(const ClientEvent&) {
    if (Marry()->get_MarryStatus() != MarryManager::StatusMarry) {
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

void UImarry_affirm_panel::FinishTS() {
    CloseSelf();
    if (Marry()->IsMarried()) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MarryManager::MainPanelName, true);
}

void UImarry_affirm_panel::OnClickAgreeBtn() {
    if (!Marry()->IsUserReady()) MarryMsgHandler::SendMarryAffirmRequest(pb::Marry_Agree);
}

void UImarry_affirm_panel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UImarry_affirm_panel::OnClose() {
    if (Marry()->IsUserReady() || Marry()->get_MarryStatus() != MarryManager::StatusMarry) return;
    MarryMsgHandler::SendMarryAffirmRequest(pb::Marry_Refuse);
    if (timedOut_) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(TimedOutCode, runtime::BoxArray());
}

}  // namespace zt
