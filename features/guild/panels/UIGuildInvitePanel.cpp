/*
 * Lists the guild invitations the player has received and answers the selected one. Initialization
 * looks up the widgets and binds the buttons, and RefreshUI copies the controller's invitations
 * into the list whenever the window is shown or the invitations event arrives. The selection is an
 * index into that list; SelectedInvite turns it into an invitation for both the detail labels and
 * the replies. A reply only sends a request, and the rows change when the invitations event comes
 * back.
 */
#include "features/guild/panels/UIGuildInvitePanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildInvitePanel, UIPanelBase) {}

using guildpanel::SetText;

void UIGuildInvitePanel::OnStart() { Initialization(); }

void UIGuildInvitePanel::Initialization() {
    engine::GameObject* root = gameObject();
    listRoot_ = ObjectCommon::GetChild(root, ListRootPath);
    empty_ = ObjectCommon::GetChild(root, EmptyPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    // The row template needs this component because RefreshUI adds its data items with
    // GuildInviteTemplate as their row type.
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath))
        ObjectCommon::GetComponentAddIfNotExist<GuildInviteTemplate>(row);
    InitInfoUI();
    guildpanel::OnClick(ObjectCommon::GetChild(root, AgreeButtonPath), [this] { OnAgreeButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, IgnoreButtonPath), [this] { OnIgnoreButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, IgnoreAllButtonPath), [this] { OnIgnoreAllButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });
}

void UIGuildInvitePanel::InitInfoUI() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    chairman_ = ObjectCommon::GetChildUILabel(root, ChairmanPath);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    guildpanel::OnClick(ObjectCommon::GetChild(root, ChatButtonPath), [this] { OnChatButtonClicked(); });
}

void UIGuildInvitePanel::OnShow() { RefreshUI(); }

void UIGuildInvitePanel::OnRegisterEvent() {
    RegisterEvent(2, EventInviteRowClick, ZT_DELEGATE(this, &UIGuildInvitePanel::OnInviteSelectEvent));
    RegisterEvent(2, GuildController::EventInvites, ZT_DELEGATE(this, &UIGuildInvitePanel::OnRefreshUIEvent));
}

void UIGuildInvitePanel::RefreshUI() {
    // A missing widget ends the refresh here, so the code below can use the three without further
    // checks.
    if (!list_ || !listRoot_ || !empty_) return;
    const std::vector<GuildInvitePtr>& invites = guildpanel::Guilds()->GetGuildInviteList();
    if (invites.empty()) {
        empty_->SetActive(true);
        listRoot_->SetActive(false);
        return;
    }
    empty_->SetActive(false);
    listRoot_->SetActive(true);
    list_->Clear();
    for (const GuildInvitePtr& invite : invites) list_->AddDataItem<GuildInviteTemplate>(runtime::Box(invite));
    list_->ChangeAllItem();
    // Rebuilding may move or remove the row that was selected, so the old index is dropped. The
    // index has to be reset before RefreshGuildInfo, which reads it through SelectedInvite.
    selected_ = 0;
    list_->SetSelectByIndex(0);
    RefreshGuildInfo();
}

void UIGuildInvitePanel::OnInviteSelectEvent(const ClientEvent& e) {
    // Parameter 0 of the event carries the row index. Starting from 0 means the first row is taken
    // if the parameter leaves the variable untouched.
    int index = 0;
    e.GetParameter(0, index);
    selected_ = index;
    if (list_) list_->SetSelectByIndex(index);
    RefreshGuildInfo();
}

// Gives null for an index outside the list, an item without an invitation, or an invitation
// without its guild brief, so callers need a single null check. The pointer is borrowed from the
// list item and should be used at once, not stored.
const pb::PBGuildInvite* UIGuildInvitePanel::SelectedInvite() const {
    if (!list_ || selected_ < 0 || selected_ >= static_cast<int>(list_->datas().size())) return nullptr;
    const GuildInvitePtr* invite = list_->GetData(selected_).Get<GuildInvitePtr>();
    if (!invite || !*invite || !(*invite)->has_guild_brief()) return nullptr;
    return invite->get();
}

void UIGuildInvitePanel::RefreshGuildInfo() {
    const pb::PBGuildInvite* invite = SelectedInvite();
    // With nothing valid selected, the labels keep their previous text.
    if (!invite) return;
    const pb::PBGuildBrief& brief = invite->guild_brief();
    SetText(name_, brief.guild_name());
    SetText(level_, std::to_string(brief.guild_level()));
    // With 30 members out of 50 the label reads "30/50".
    SetText(count_, FormatConfigText(CountFormat, brief.mem_num(), brief.mem_num_max()));
    SetText(chairman_, brief.chairman().name());
    SetText(power_, std::to_string(brief.combat_power()));
}

void UIGuildInvitePanel::ReplyInvite(bool agree) {
    const pb::PBGuildInvite* invite = SelectedInvite();
    if (!invite) return;
    // The inviting role and its guild together identify the invitation being answered; the same
    // request carries acceptance and refusal, told apart by the flag.
    GuildMsgHandler::SendReplyGuildInviteRequest(invite->role_id(), invite->guild_brief().guild_id(), agree);
}

void UIGuildInvitePanel::OnIgnoreAllButtonClicked() { GuildMsgHandler::SendGuildClearInviteRequest(); }

void UIGuildInvitePanel::OnCloseButtonClicked() { guildpanel::ShowPanel(PanelName, false); }

}  // namespace zt
