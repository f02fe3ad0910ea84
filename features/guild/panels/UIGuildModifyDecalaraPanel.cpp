/*
 * Runs two text dialogs, one for the guild's declaration and one for its recruitment notice. They
 * share one pattern: OnStart finds the widgets and hooks the buttons, OnShow copies the guild's
 * stored text into the input, and the confirm button hands the input's text to GuildMsgHandler.
 * Nothing here writes to the Guild object, and confirming does not close the dialog.
 */
#include "features/guild/panels/UIGuildModifyDecalaraPanel.h"

#include <string>

#include "config/ConfGuild.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/ConsumeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildModifyDecalaraPanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildPublishAdPanel, UIPanelBase) {}

// --- declaration ------------------------------------------------------------------------------------

void UIGuildModifyDecalaraPanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ConfirmButtonPath), [this] { OnConfirmButtonClicked(); });
    input_ = ObjectCommon::GetChildUIInput(root, TextInputPath);
}

void UIGuildModifyDecalaraPanel::OnShow() {
    const Guild* guild = guildpanel::Guilds()->GetGuild();
    // Runs at each opening, so text typed earlier but never sent gives way to the stored
    // declaration. Without a guild the input keeps what it held.
    if (input_ && guild) input_->set_value(guild->get_declaration());
}

void UIGuildModifyDecalaraPanel::OnConfirmButtonClicked() {
    if (!input_) {
        engine::Debug::Log("UIGuildModifyDecalaraPanel: no text input");
        return;
    }
    // Only a missing widget stops the request; an empty input is sent as well.
    GuildMsgHandler::SendGuildDeclareRequest(input_->value());
}

// --- recruitment notice -----------------------------------------------------------------------------

void UIGuildPublishAdPanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ConfirmButtonPath), [this] { OnConfirmButtonClicked(); });
    input_ = ObjectCommon::GetChildUIInput(root, TextInputPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostLabelPath);
}

void UIGuildPublishAdPanel::OnShow() {
    const Guild* guild = guildpanel::Guilds()->GetGuild();
    if (!input_ || !guild) return;
    input_->set_value(guild->get_publishAd());
    const ConfGuild* config = guildpanel::Guilds()->get_confGuild();
    // Any link on the way to the price may be missing. The label then keeps its earlier text,
    // while the notice above is already filled in.
    if (!config || !config->guild_base() || !cost_) return;
    const auto entries = ConsumeManager::GetConsumeInfoList(config->guild_base()->ad_cost_item());
    // Only the first cost entry is shown, as its bare count: a count of 50 gives "50".
    if (entries && !entries->empty()) cost_->set_text(std::to_string(entries->front().count));
}

void UIGuildPublishAdPanel::OnConfirmButtonClicked() {
    if (!input_) {
        engine::Debug::Log("UIGuildPublishAdPanel: no text input");
        return;
    }
    GuildMsgHandler::SendGuildDeclareRequest(input_->value());
}

}  // namespace zt
