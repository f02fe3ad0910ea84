/*
 * Runs the guild list window, where a player browses or searches guilds and enters the territory
 * of one. Flush asks the list view for as many rows as GetBriefListByMode has entries, and each
 * row then reads its own entry from that same list by index. Searching only sends a request, and
 * the answer comes back through EventSearchStored, while clearing a search rebuilds the list at
 * once. A row keeps its guild entry so that the enter button knows which id to send.
 */
#include "features/guild/panels/UIGuildTerritoryPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildTerritoryPanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildTerritoryTemplate, UIListItem) {}

using guildpanel::SetText;

// --- window -----------------------------------------------------------------------------------------

void UIGuildTerritoryPanel::OnStart() { InitUI(); }

void UIGuildTerritoryPanel::InitUI() {
    engine::GameObject* root = gameObject();
    keyword_ = ObjectCommon::GetChildUIInput(root, KeywordPath);
    noResult_ = ObjectCommon::GetChildUILabel(root, NoResultPath);
    if (noResult_) noResult_->gameObject()->SetActive(false);
    guildpanel::SetActive(ObjectCommon::GetChild(root, CreateGroupPath), false);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    // The pattern row gets its script here so that Flush can ask for items of that type, and is
    // hidden so that it does not show as an extra guild.
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
        ObjectCommon::GetComponentAddIfNotExist<UIGuildTerritoryTemplate>(row);
        row->SetActive(false);
    }
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, SearchButtonPath), [this] { OnSearchButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ClearButtonPath), [this] { OnClearSearchButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, CreateButtonPath), [this] { OnCreateButtonClicked(); });
}

void UIGuildTerritoryPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventSearchStored, ZT_DELEGATE(this, &UIGuildTerritoryPanel::OnSearchAnswer));
}

void UIGuildTerritoryPanel::Flush() {
    if (!list_) return;
    // Old rows go first, or the new ones would be added to them. With five guilds in the list,
    // five rows are requested, with indexes 0 to 4.
    list_->Clear();
    list_->AddItem<UIGuildTerritoryTemplate>(static_cast<int>(guildpanel::Guilds()->GetBriefListByMode().size()),
                                             false);
}

void UIGuildTerritoryPanel::OnSearchButtonClicked() {
    if (noResult_) noResult_->gameObject()->SetActive(false);
    // An empty keyword sends nothing and leaves the list as it is; the "no result" label is hidden
    // in either case.
    if (keyword_ && !keyword_->value().empty()) GuildMsgHandler::SendGuildSearchRequest(keyword_->value());
}

void UIGuildTerritoryPanel::OnClearSearchButtonClicked() {
    // Must come before Flush, which counts the entries of whichever list the controller currently
    // offers.
    guildpanel::Guilds()->ClearSearch();
    if (noResult_) noResult_->gameObject()->SetActive(false);
    if (keyword_) keyword_->set_value("");
    Flush();
}

void UIGuildTerritoryPanel::OnCreateButtonClicked() {
    // The creation window opens without closing this one.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildController::CreatePanelName, true);
}

void UIGuildTerritoryPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(PanelName, false); }

// --- row --------------------------------------------------------------------------------------------

void UIGuildTerritoryTemplate::Start() { FindWidgets(); }

// Rows are filled as soon as the list binds them, which may come before Start.
void UIGuildTerritoryTemplate::FindWidgets() {
    // Both Start and OnInitItem call this, in either order. The flag limits the lookup and the
    // click hook to one run, even when a row is filled again.
    if (found_) return;
    found_ = true;
    engine::GameObject* root = gameObject();
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    minLevel_ = ObjectCommon::GetChildUILabel(root, MinLevelPath);
    extra_ = ObjectCommon::GetChildUILabel(root, ExtraPath);
    guildpanel::OnClick(ObjectCommon::GetChild(root, EnterButtonPath), [this] { OnEnterButtonClicked(); });
}

void UIGuildTerritoryTemplate::OnInitItem() {
    FindWidgets();
    const GuildBriefList& guilds = guildpanel::Guilds()->GetBriefListByMode();
    // The list may have changed since Flush counted it, so the index is checked against the
    // present size before it is used.
    if (index < 0 || index >= static_cast<int>(guilds.size())) return;
    guild_ = guilds[static_cast<std::size_t>(index)];
    if (!guild_) return;
    const pb::PBGuildBrief& brief = *guild_;
    if (icon_) icon_->set_spriteName(brief.image_id());
    SetText(name_, brief.guild_name());
    SetText(level_, FormatConfigText(LevelFormat, brief.guild_level()));
    SetText(count_, FormatConfigText(CountFormat, brief.mem_num(), brief.mem_num_max()));
    // Two values have fixed texts: -1 shows the "closed" text and 0 the "any level" text. Other
    // values go into the format, so 30 is shown as a minimum level of 30.
    const int minLevel = brief.guild_set().min_level();
    if (minLevel == -1) SetText(minLevel_, guildpanel::Text(0, MinLevelClosedKey));
    else if (minLevel == 0) SetText(minLevel_, guildpanel::Text(0, MinLevelAnyKey));
    else SetText(minLevel_, FormatConfigText(MinLevelFormat, minLevel));
    SetText(extra_, "--");
}

void UIGuildTerritoryTemplate::OnEnterButtonClicked() {
    // A row that was never filled with a guild ignores the click.
    if (!guild_) return;
    guildpanel::Guilds()->SendEnterGuildManorRequest(guild_->guild_id());
    // The window closes right after the request is sent, without waiting for the answer.
    guildpanel::ShowPanel(GuildController::TerritoryPanelName, false);
}

}  // namespace zt
