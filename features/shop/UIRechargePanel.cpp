/*
 * Runs the recharge window around one shared value, the manager's selectedTag. Showing requests
 * fresh lists and at once draws tabs, page and red points from what the manager already holds; the
 * window event draws them again. A tab click only changes selectedTag and pushes that event, so it
 * takes the same redraw path. The tabs must be built first, because building them picks a default
 * tag for the page and creates the rows that carry the red points.
 */
#include "features/shop/UIRechargePanel.h"

#include "config/ConfExpAdd.h"
#include "core/ClientEventManager.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/shop/RechargeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIRechargePanel, UIPanelBase) {}
ZT_SCRIPT(RechargeTagItem, UIListItem) {}

namespace {
RechargeManager* Recharge() { return Singleton<RechargeManager>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }
}  // namespace

void UIRechargePanel::Initialization() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* close = ObjectCommon::GetChild(root, CloseBtnPath))
        ZtUIEventListener::Get(close)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickClose(); });
    ObjectCommon::GetChildComponentAddIfNotExist<CCurrencyTopPanel>(root, CurrencyPath);
    tabs_ = ObjectCommon::GetChildUIListView(root, TabListPath);
}

void UIRechargePanel::OnRegisterEvent() {
    RegisterEvent(2, RechargeManager::WindowEvent, ZT_DELEGATE(this, &UIRechargePanel::OnRefreshRechargePanel));
    RegisterEvent(2, CurrencyChangedEvent, ZT_DELEGATE(this, &UIRechargePanel::OnAlreadyRecharge));
}

void UIRechargePanel::OnShow() {
    Recharge()->SetFirstRechargeFirstTipState(false);
    Recharge()->SendToGetActiveListRequest();
    ShowLeftList();
    ShowPanel();
    UpdateRedPoint();
}

void UIRechargePanel::OnRefreshRechargePanel(const ClientEvent&) {
    Recharge()->SetFirstRechargeFirstTipState(false);
    ShowLeftList();
    ShowPanel();
    UpdateRedPoint();
}

// Draws nothing itself; the redraw is left to the window event.
void UIRechargePanel::OnAlreadyRecharge(const ClientEvent&) { Recharge()->SendToGetActiveListRequest(); }

void UIRechargePanel::ShowLeftList() {
    if (!tabs_) return;
    tabs_->Clear();
    const ConfRecharge* conf = Recharge()->GetConfRecharge();
    if (!conf) return;
    for (const ConfRechargePanelTagList& tag : conf->panel_tag()) {
        if (!Recharge()->IsShowLeftTag(tag.index())) continue;
        // With nothing selected, the first offered tag is taken. This happens before its row is
        // added, so the row finds itself selected when bound.
        if (!Recharge()->selectedTag) Recharge()->selectedTag = &tag;
        // The pointer itself is boxed, so OnInitItem reads back a pointer to a pointer and tags
        // are compared by address.
        tabs_->AddDataItem<RechargeTagItem>(runtime::Box(&tag));
    }
    tabs_->ChangeAllItem();
}

void UIRechargePanel::ShowPanel() {
    const ConfRechargePanelTagList* selected = Recharge()->selectedTag;
    // A tag that names no page opens nothing, and pageName keeps the earlier page.
    if (!selected || selected->param1().empty()) return;
    pageName = selected->param1();
    Panels()->ShowPanel(*pageName, true);
}

void UIRechargePanel::UpdateRedPoint() {
    if (!tabs_) return;
    // Asks by the tag's index, not the row's place: if tags 1, 2 and 3 are configured and 2 is not
    // offered, the second row must ask for 3.
    for (RechargeTagItem* row : tabs_->GetInstanceList<RechargeTagItem>())
        if (row) row->UpdateReadPoint(Recharge()->GetIsShowRedPointByIndex(row->tagIndex));
}

void UIRechargePanel::OnClose() {
    args.clear();
    CloseWindows();
}

void UIRechargePanel::CloseWindows() {
    RechargeManager::ItemList* first = Recharge()->SortedFirstRechargeItemInfo();
    if (!first || !pageName) return;
    Panels()->ShowPanel(*pageName, false);
    // Once all first-recharge awards are taken the selection is dropped, so the next opening picks
    // the first offered tab. Until then the player's tab is kept.
    if (Recharge()->RechargeAllAwardGet(first)) Recharge()->selectedTag = nullptr;
}

void UIRechargePanel::ClickClose() { Panels()->ShowPanel(PanelName, false); }

void RechargeTagItem::Awake() {
    engine::GameObject* root = gameObject();
    redPoint_ = ObjectCommon::GetChild(root, RedPointPath);
    label_ = ObjectCommon::GetChildUILabel(root, LabelPath);
    toggle_ = root->GetComponent<UIToggle>();
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
}

void RechargeTagItem::OnInitItem() {
    const ConfRechargePanelTagList* const* bound = get_data().Get<const ConfRechargePanelTagList*>();
    tag = bound ? *bound : nullptr;
    if (!tag) return;
    tagIndex = tag->index();
    if (!toggle_ || !label_) return;
    if (tag == Recharge()->selectedTag) toggle_->set_value(true);
    label_->set_text(tag->des());
}

void RechargeTagItem::ClickMe() {
    // Clicking the selected tab does nothing, which spares a rebuild of the window.
    if (!tag || tag == Recharge()->selectedTag) return;
    // Set before the event is pushed, because its handler draws from selectedTag.
    Recharge()->selectedTag = tag;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RechargeManager::WindowEvent, true, 0.0f);
}

void RechargeTagItem::UpdateReadPoint(bool show) { ObjectCommon::SetActive(redPoint_.get(), show); }

}  // namespace zt
