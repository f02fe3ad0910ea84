/*
 * Fills the marriage window from the marriage manager, the player's entity and the configuration.
 * Showing the window or a marriage-data event redraws all three parts through FlushUI, while the
 * gift events redraw just the activity list. IsMarried picks the layout on every full redraw, so a
 * change of state swaps the groups in place. Activity rows keep a copy of their configuration
 * entry and pass the operation names in it to MarryManager. OnStart has to find the children and
 * prepare the row template before the first redraw.
 */
#include "features/social/UImarry_panel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "features/social/PresentGiftMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UImarry_panel, UIPanelBase) {}
ZT_SCRIPT(UIMarryActivityItem, UIListItem) {}

namespace {

using marrypanel::Marry;
using marrypanel::Text;
using marrypanel::OnClick;
using marrypanel::SetActive;

template <class Widget>
void SetActive(Widget* widget, bool active) {
    // Switches the whole object that carries the widget; a null widget is skipped, so a missing
    // child does not stop a redraw.
    if (widget) widget->gameObject()->SetActive(active);
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void UImarry_panel::OnStart() {
    engine::GameObject* root = gameObject();
    single_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, SingleAvatarPath);
    singleName_ = ObjectCommon::GetChildUILabel(root, SingleNamePath);
    singleGroup_ = ObjectCommon::GetChild(root, SinglePath);
    matchmaker_ = ObjectCommon::GetChild(root, MatchmakerPath);
    coupleGroup_ = ObjectCommon::GetChild(root, CouplePath);
    leftAvatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, LeftAvatarPath);
    rightAvatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, RightAvatarPath);
    leftName_ = ObjectCommon::GetChildUILabel(root, LeftNamePath);
    rightName_ = ObjectCommon::GetChildUILabel(root, RightNamePath);
    leftType_ = ObjectCommon::GetChildUISprite(root, LeftTypePath);
    rightType_ = ObjectCommon::GetChildUISprite(root, RightTypePath);
    wedding_ = ObjectCommon::GetChild(root, WeddingPath);
    date_ = ObjectCommon::GetChildUILabel(root, DatePath);
    together_ = ObjectCommon::GetChildUILabel(root, TogetherPath);
    intimacy_ = ObjectCommon::GetChildUILabel(root, IntimacyPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
        // The layout's own row becomes the template: it gets its item component before the list
        // takes it, and is hidden so that it does not show as an extra row.
        ObjectCommon::GetComponentAddIfNotExist<UIMarryActivityItem>(row);
        row->SetActive(false);
        if (list_) list_->itemTemplate = row;
    }
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
    OnClick(ObjectCommon::GetChild(root, RulePath), [this] { OnClickIntro(); });
    OnClick(ObjectCommon::GetChild(root, MatchmakerButtonPath), [this] { OnClickSingletonDesBtn(); });
}

void UImarry_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::MarryDataEvent, ZT_DELEGATE(this, &UImarry_panel::MarryDataChanged));
    RegisterEvent(2, MarryManager::FreeGiftDotEvent, ZT_DELEGATE(this, &UImarry_panel::FreeGiftRedPointChanged));
    RegisterEvent(2, PresentGiftMsgHandler::GiftAnsweredEvent, ZT_DELEGATE(this, &UImarry_panel::OnFriendShipChanged));
}

void UImarry_panel::FlushUI() {
    ShowAvatar();
    ShowDes();
    ShowListView();
}

// Both groups are switched on every call, because the previous call may have drawn the other
// state.
void UImarry_panel::ShowAvatar() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!Marry()->IsMarried()) {
        SetActive(singleGroup_.get(), true);
        SetActive(coupleGroup_.get(), false);
        if (single_) single_->ShowAvatarByUser(OnLoadUIEntity());
        SetText(singleName_, user ? user->get_Name() : std::string());
        return;
    }
    SetActive(singleGroup_.get(), false);
    SetActive(coupleGroup_.get(), true);
    // The stage comes from the days married; with no matching stage both icons are hidden instead
    // of keeping an old one.
    const auto* type = MarryConfig::get_instance()->GetMarryType(Marry()->GetElapsedDays(true));
    SetActive(leftType_, type != nullptr);
    SetActive(rightType_, type != nullptr);
    if (type) {
        if (leftType_) leftType_->set_spriteName(type->icon1());
        if (rightType_) rightType_->set_spriteName(type->icon2());
    }
    const pb::PBPlayerMainData* own = user ? user->get_PlayerData() : nullptr;
    const pb::PBEntity* record = user ? user->get_pbEntity() : nullptr;
    // The couple group and stage icons are already set here; without the player's own records the
    // models and names stay as they were.
    if (!own || !record) return;
    const pb::PBRoleMarryBase& partner = Marry()->GetMarryBase();
    // The husband stands on the left.
    ZtUIAvatar* ownView = Marry()->IsHusband() ? leftAvatar_ : rightAvatar_;
    // Same test mirrored, so the two never share a side: for a wife, her own view is rightAvatar_
    // and the partner's is leftAvatar_.
    ZtUIAvatar* partnerView = Marry()->IsHusband() ? rightAvatar_ : leftAvatar_;
    UILabel* ownName = Marry()->IsHusband() ? leftName_ : rightName_;
    UILabel* partnerName = Marry()->IsHusband() ? rightName_ : leftName_;
    if (ownView) ownView->ShowModelAvatarByInfo(own->occupation(), own->gender(), &record->role_fashion());
    SetText(ownName, own->name());
    if (partnerView) partnerView->ShowModelAvatarByInfo(partner.occup(), partner.gender_id(), &partner.role_fashion());
    SetText(partnerName, partner.partner_name());
}

void UImarry_panel::ShowDes() {
    const bool married = Marry()->IsMarried();
    SetActive(matchmaker_.get(), !married);
    SetActive(wedding_.get(), married);
    // The labels below sit inside the hidden wedding group, so a single player needs no clearing
    // of old text.
    if (!married) return;
    const runtime::DateTime& date = Marry()->GetMarryDate();
    SetText(date_, FormatConfigText(Text(DateKey), date.Year(), date.Month(), date.Day()));
    UpdateMarryTogetherTime();
    SetText(intimacy_, std::to_string(Marry()->GetRelationship(true)));
}

void UImarry_panel::UpdateMarryTogetherTime() {
    // Computed first so that the span read next is up to date each time the window is redrawn.
    Marry()->ComputeTimeSpan();
    const runtime::TimeSpan& together = Marry()->GetTimeSpan();
    SetText(together_, FormatConfigText(Text(TogetherKey), together.Days(), together.Hours()));
}

void UImarry_panel::ShowListView() {
    if (!list_) return;
    // A first row means the list was filled before, so its items are refreshed; adding the entries
    // again would duplicate every activity.
    if (list_->GetInstance<UIMarryActivityItem>(0)) {
        list_->ChangeAllItem();
        return;
    }
    const auto* client = MarryConfig::get_instance()->get_marryClientConfig();
    // The list stays empty here, so a later call tries the fill again.
    if (!client) return;
    for (const auto& activity : client->activity_list()) list_->AddDataItem<UIMarryActivityItem>(runtime::Box(activity));
}

void UImarry_panel::OnClickSingletonDesBtn() {
    MarryManager::Tolk2Npc(MarryConfig::get_instance()->get_npc_yinyuan());
    CloseSelf();
}

void UImarry_panel::OnClickIntro() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(MarryConfig::get_instance()->GetRuleId());
}

void UImarry_panel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UImarry_panel::OnClose() {
    // All three views are released whichever layout was showing, since the state may have changed
    // while the window was open.
    for (ZtUIAvatar* view : {single_, leftAvatar_, rightAvatar_})
        if (view) view->RemoveEntity();
    Marry()->MarkRoseLoveRedPoint();
    Marry()->MarkJiNianRiRedPoint();
    Marry()->MarkMissionRedPoint();
}

void UIMarryActivityItem::Awake() {
    UIListItem::Awake();
    engine::GameObject* root = gameObject();
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    des_ = ObjectCommon::GetChildUILabel(root, DesPath);
    buttonLabel_ = ObjectCommon::GetChildUILabel(root, ButtonLabelPath);
    red_ = ObjectCommon::GetChild(root, RedPath);
    OnClick(ObjectCommon::GetChild(root, ButtonPath), [this] { OnClickBtn(); });
}

// Data of another type leaves the row untouched. The entry is copied into activity_, which later
// dot checks and clicks use without reading the row's data again.
void UIMarryActivityItem::OnInitItem() {
    const auto* activity = get_data().Get<ConfRuntime::PBMarryActivity>();
    if (!activity) return;
    activity_ = *activity;
    if (icon_) icon_->set_spriteName(activity_->icon());
    SetText(name_, activity_->name());
    const std::string des = activity_->des();
    // The fixed description wins; the named function runs only when it is empty.
    SetText(des_, !des.empty() ? des : MarryManager::InvokeGetStringFunc(activity_->des_func()));
    SetText(buttonLabel_, activity_->btn_des());
    FlushRedPoint();
}

void UIMarryActivityItem::FlushRedPoint() {
    // Before the first successful bind there is no entry, so neither the check nor the dot is
    // touched.
    if (activity_) SetActive(red_.get(), Marry()->InvokeCheckFunc(activity_->red_check_func()));
}

void UIMarryActivityItem::OnClickBtn() {
    if (activity_) MarryManager::InvokeDoFunc(activity_->do_func());
}

}  // namespace zt
