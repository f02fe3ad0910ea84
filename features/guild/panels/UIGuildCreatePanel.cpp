/*
 * Runs the two dialogs that found and rename a guild, both priced by a cost text in the guild's
 * base configuration. Showing a dialog writes the price into its label. Confirming reads the price
 * again, checks that the player can pay and sends the name to the server. Without a usable single
 * cost, confirming does nothing, so neither request can go out unpriced.
 */
#include "features/guild/panels/UIGuildCreatePanel.h"

#include <optional>
#include <string>
#include <vector>

#include "config/ConfGuild.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildCreatePanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildRenamePanel, UIPanelBase) {}

namespace {

// The cost of a dialog: exactly one entry, or none when the configuration
// has no such cost or lists more than one.
std::optional<ConsumeInfo> SingleCost(const std::string& (ConfGuildBase::*text)() const) {
    const ConfGuild* config = guildpanel::Guilds()->get_confGuild();
    if (!config || !config->guild_base()) return std::nullopt;
    // The member pointer chooses which cost text is read, so founding and renaming share the same
    // checks.
    const auto entries = ConsumeManager::GetConsumeInfoList((config->guild_base()->*text)());
    if (!entries || entries->size() != 1) return std::nullopt;
    // Returned by value, because the parsed list goes away when this function ends.
    return entries->front();
}

}  // namespace

// --- creation ---------------------------------------------------------------------------------------

void UIGuildCreatePanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, CreateButtonPath), [this] { OnCreateButtonClicked(); });
    input_ = ObjectCommon::GetChildUIInput(root, NameInputPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostLabelPath);
}

void UIGuildCreatePanel::OnShow() {
    if (!cost_) return;
    const auto cost = SingleCost(&ConfGuildBase::guild_create_consume);
    // Without a single cost the label keeps the text and colour it had.
    if (!cost) return;
    cost_->set_text(std::to_string(cost->count));
    // Only a real shortfall counts: owning 100 against a cost of 100 stays black, owning 99 turns
    // red. The underscore is there because short is a C++ keyword.
    const bool short_ = Singleton<CurrencyDataMgr>::GetInstance()->GetCurrencyNumByConsumeInfo(&*cost) < cost->count;
    // Both colours are set explicitly, so a red left by an earlier showing goes away once the
    // player has enough.
    cost_->set_color(short_ ? engine::Color::red() : engine::Color::black());
}

void UIGuildCreatePanel::OnCreateButtonClicked() {
    if (!input_) {
        engine::Debug::Log("UIGuildCreatePanel: no name input");
        return;
    }
    const auto cost = SingleCost(&ConfGuildBase::guild_create_consume);
    if (!cost) return;
    // Payment is checked before the name, so a player who can't pay and typed nothing doesn't get
    // the empty name code.
    if (!Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughSilverBind(cost->count, true, true)) return;
    const std::string name = input_->value();
    if (name.empty()) {
        guildpanel::ShowCode(CodeEmptyName);
        return;
    }
    // Sending doesn't close the dialog; this handler leaves it open.
    GuildMsgHandler::SendGuildCreateRequest(name, "");
}

// --- renaming ---------------------------------------------------------------------------------------

void UIGuildRenamePanel::OnStart() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [] { guildpanel::ShowPanel(PanelName, false); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, RenameButtonPath), [this] { OnRenameButtonClicked(); });
    input_ = ObjectCommon::GetChildUIInput(root, NameInputPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostLabelPath);
}

void UIGuildRenamePanel::OnShow() {
    // The field is emptied on each showing, so a name typed earlier doesn't come back; the
    // creation dialog keeps its text.
    if (input_) input_->set_value("");
    if (!cost_) return;
    // Only the number is written here; unlike the founding cost, it isn't coloured by what the
    // player owns.
    if (const auto cost = SingleCost(&ConfGuildBase::guild_rename_consume)) cost_->set_text(std::to_string(cost->count));
}

void UIGuildRenamePanel::OnRenameButtonClicked() {
    if (!input_) {
        engine::Debug::Log("UIGuildRenamePanel: no name input");
        return;
    }
    const auto cost = SingleCost(&ConfGuildBase::guild_rename_consume);
    if (!cost) return;
    // The price is checked against a different currency from founding, so the two checks can't be
    // swapped or merged.
    if (!Singleton<CurrencyDataMgr>::GetInstance()->IsEnoughYuanBaoBind(cost->count, true, true)) return;
    GuildMsgHandler::SendRenameGuildRequest(input_->value());
}

}  // namespace zt
