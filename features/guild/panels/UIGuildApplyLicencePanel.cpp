/*
 * Shows the pending guild applications and sends the officer's answers to the server. RefreshUI
 * rebuilds the list from the controller's applicants, both on show and when the applicants event
 * arrives, and each row carries a boxed applicant pointer that it reads again whenever it is
 * filled or clicked. A row does not call the window: its click pushes an event with the row's
 * index, which the window hands to the list as the new selection. Sending an answer leaves the
 * list as it is; the rows change with the next refresh.
 */
#include "features/guild/panels/UIGuildApplyLicencePanel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildApplyLicencePanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildLicenceTemplate, UIListItem) {}

namespace {
std::string LicenceText(const char* key) { return guildpanel::Text(UIGuildApplyLicencePanel::TextGroup, key); }
}  // namespace

// --- window -----------------------------------------------------------------------------------------

void UIGuildApplyLicencePanel::OnStart() { Initialization(); }

void UIGuildApplyLicencePanel::Initialization() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, RefuseAllButtonPath), [this] { OnRefuseAllClicked(); });
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    // The row object gets its script here if it lacks one, before RefreshUI adds items of that
    // type.
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath))
        ObjectCommon::GetComponentAddIfNotExist<UIGuildLicenceTemplate>(row);
    empty_ = ObjectCommon::GetChildUILabel(root, EmptyPath);
    // The label stays hidden until RefreshUI knows whether there are applicants.
    if (empty_ && empty_->gameObject()->activeSelf()) empty_->gameObject()->SetActive(false);
}

void UIGuildApplyLicencePanel::OnShow() { RefreshUI(); }

void UIGuildApplyLicencePanel::OnRegisterEvent() {
    RegisterEvent(2, EventApplicantRowClick, ZT_DELEGATE(this, &UIGuildApplyLicencePanel::OnApplyLicenceSelectEvent));
    RegisterEvent(2, GuildController::EventApplicants, ZT_DELEGATE(this, &UIGuildApplyLicencePanel::OnRefreshEvent));
}

void UIGuildApplyLicencePanel::RefreshUI() {
    if (!list_) return;
    // Every applicant is added again below, so without this each refresh would repeat the rows
    // already there.
    list_->Clear();
    const std::vector<GuildApplicantPtr>& applicants = guildpanel::Guilds()->GetApplyList();
    if (empty_) {
        // Set on every refresh in both directions, so the label also disappears once a first
        // application comes in.
        empty_->gameObject()->SetActive(applicants.empty());
        if (applicants.empty()) empty_->set_text(LicenceText(EmptyKey));
    }
    for (const GuildApplicantPtr& applicant : applicants)
        list_->AddDataItem<UIGuildLicenceTemplate>(runtime::Box(applicant));
    // Called once after the loop, when all the data is in, and before a row is selected.
    list_->ChangeAllItem();
    list_->SetSelectByIndex(0);
}

void UIGuildApplyLicencePanel::OnApplyLicenceSelectEvent(const ClientEvent& e) {
    int index = 0;
    e.GetParameter(0, index);
    if (list_) list_->SetSelectByIndex(index);
}

void UIGuildApplyLicencePanel::OnRefuseAllClicked() {
    // The dialog can be answered after this window is destroyed. The callback therefore holds a
    // Ref and tests it, where a captured raw pointer would dangle. The other delegate is empty, so
    // declining sends nothing.
    const engine::Ref<UIGuildApplyLicencePanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, LicenceText(RefuseAllKey), LicenceText(RefuseAllTitleKey), DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnConfirmRefuseAll();
        }));
}

// Role id 0 refuses every pending application.
void UIGuildApplyLicencePanel::OnConfirmRefuseAll() { GuildMsgHandler::SendGuildReplyApplyRequest(0, false); }

void UIGuildApplyLicencePanel::OnCloseButtonClicked() { guildpanel::ShowPanel(PanelName, false); }

// --- row --------------------------------------------------------------------------------------------

void UIGuildLicenceTemplate::Start() { FindWidgets(); }

// Rows are filled as soon as the list binds them, which may come before Start.
void UIGuildLicenceTemplate::FindWidgets() {
    // Start, OnInitItem and SetSelect may each come first. The flag makes the lookups and click
    // bindings run once, whichever it is, and a widget that was not found is not searched for
    // again.
    if (found_) return;
    found_ = true;
    engine::GameObject* root = gameObject();
    portrait_ = ObjectCommon::GetRenderTextureAtlasIcon(root, PortraitPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    select_ = ObjectCommon::GetChild(root, SelectPath);
    // A row starts unselected, whatever state the prefab was saved in; SetSelect turns the marker
    // on later.
    guildpanel::SetActive(select_.get(), false);
    guildpanel::OnClick(ObjectCommon::GetChild(root, RefuseButtonPath), [this] { OnRefuseButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnAgreeButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, PortraitPath), [this] { OnClickedHead(); });
    guildpanel::OnClick(root, [this] { OnItemClicked(); });
}

// Gives null when the row has no data of this type, when the pointer in it is empty, or when the
// applicant lacks role data. One test thus lets callers read role_data(). The result belongs to
// the row's data, so use it within the call and don't store it.
const pb::PBGuildApplicant* UIGuildLicenceTemplate::Applicant() const {
    const GuildApplicantPtr* applicant = get_data().Get<GuildApplicantPtr>();
    if (!applicant || !*applicant || !(*applicant)->has_role_data()) return nullptr;
    return applicant->get();
}

void UIGuildLicenceTemplate::OnInitItem() {
    FindWidgets();
    const pb::PBGuildApplicant* applicant = Applicant();
    // Without an applicant the widgets keep what they showed before.
    if (!applicant) return;
    const pb::PBPlayerMainData& role = applicant->role_data();
    PortraitManager::SetIcon(portrait_, role.role_face(), role.portrait_id(), false);
    if (name_) name_->set_text(role.name());
    if (level_) level_->set_text(std::to_string(role.role_level()));
    if (power_) power_->set_text(std::to_string(role.combat_power()));
}

void UIGuildLicenceTemplate::SetSelect(bool selected) {
    // A selection can reach the row before Start, when select_ would still be empty and the marker
    // would not change.
    FindWidgets();
    guildpanel::SetActive(select_.get(), selected);
}

// The index is read at the moment of the click, not captured when the handler is bound, so it
// follows the row if the list gives it another position.
void UIGuildLicenceTemplate::OnItemClicked() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIGuildApplyLicencePanel::EventApplicantRowClick,
                                                                     true, 0.0f, static_cast<int>(index));
}

// Both buttons end here. The applicant is looked up at the click, so the answer goes to the role
// the row holds now, and a row without one sends nothing.
void UIGuildLicenceTemplate::Reply(bool agree) {
    if (const pb::PBGuildApplicant* applicant = Applicant())
        GuildMsgHandler::SendGuildReplyApplyRequest(applicant->role_data().role_id(), agree);
}

void UIGuildLicenceTemplate::OnClickedHead() {
    if (const pb::PBGuildApplicant* applicant = Applicant())
        Singleton<CommonInteractManager>::GetInstance()->ShowPanel(applicant->role_data(), MenuKind);
}

}  // namespace zt
