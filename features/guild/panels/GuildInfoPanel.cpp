/*
 * Shows the own guild's summary, the player's contribution and the announcement, and handles the
 * page's buttons. Awake registers for the currency event, while Initialization is a separate call
 * that finds the labels RefreshUI writes to. RefreshUI reads everything from the own guild and the
 * controller; a currency event rewrites just the contribution label. Clicks open other windows,
 * show item tips or, after a confirmation, send the request to leave the guild.
 */
#include "features/guild/panels/GuildInfoPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "core/services/GameHost.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(GuildInfoPanel, engine::MonoBehaviour) {}

using namespace guildpanel;

void GuildInfoPanel::RegisterEvent() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        CurrencyChangedEvent, ZT_DELEGATE(this, &GuildInfoPanel::OnCurrencyChanged));
}

// Builds its delegate anew from the same object and method as RegisterEvent, so event and handler
// must stay the same in both.
void GuildInfoPanel::UnRegisterEvent() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(
        CurrencyChangedEvent, ZT_DELEGATE(this, &GuildInfoPanel::OnCurrencyChanged));
}

// Unregistering fetches the event manager's instance, so it is done only while the game host still
// reports that it runs.
void GuildInfoPanel::OnDestroy() {
    if (services::GameHost().running()) UnRegisterEvent();
}

void GuildInfoPanel::Initialization() {
    InitCampUI();
    InitGuildInfoUI();
    InitAnnouncementUI();
}

void GuildInfoPanel::InitCampUI() {
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, TreePath), [this] { OnJubaoTreeCallBack(); });
    treeRed_ = ObjectCommon::GetChild(root, TreeRedPath);
}

void GuildInfoPanel::InitGuildInfoUI() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    id_ = ObjectCommon::GetChildUILabel(root, IdPath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    chairman_ = ObjectCommon::GetChildUILabel(root, ChairmanPath);
    founder_ = ObjectCommon::GetChildUILabel(root, FounderPath);
    liveness_ = ObjectCommon::GetChildUILabel(root, LivenessPath);
    exp_ = ObjectCommon::GetChildUILabel(root, ExpPath);
    assets_ = ObjectCommon::GetChildUILabel(root, AssetsPath);
    contribution_ = ObjectCommon::GetChildUILabel(root, ContributionPath);
    ownContribution_ = ObjectCommon::GetChildUILabel(root, OwnContributionPath);
    OnClick(ObjectCommon::GetChild(root, RenamePath), [this] { OnRenameGuildButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, LivenessRulePath), [this] { OnGuildLivenessButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, RankPath), [this] { OnRankButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, LeavePath), [this] { OnExitGuildButtonClicked(); });
    // These four value labels are buttons as well: the paths that gave the labels above are looked
    // up again for their click handlers.
    OnClick(ObjectCommon::GetChild(root, LivenessPath), [this] { OnDynamicLabelClicked(); });
    OnClick(ObjectCommon::GetChild(root, ExpPath), [this] { OnGuildExpLabelClicked(); });
    OnClick(ObjectCommon::GetChild(root, AssetsPath), [this] { OnGuildAssestLabelClicked(); });
    OnClick(ObjectCommon::GetChild(root, ContributionPath), [this] { OnGuildContibutionLabelClicked(); });
}

void GuildInfoPanel::InitAnnouncementUI() {
    announcement_ = ObjectCommon::GetChildUILabel(gameObject(), AnnouncementPath);
    OnClick(ObjectCommon::GetChild(gameObject(), EditAnnouncementPath), [this] { OnModifyAdvertisementButtonClicked(); });
}

// Compares the text of the path, not the pointer, so an equal string from elsewhere finds its
// label too. Unknown paths give null, as does a known one before Initialization has run.
UILabel* GuildInfoPanel::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] : {std::pair{NamePath, name_}, {LevelPath, level_}, {IdPath, id_}, {CountPath, count_},
                             {ChairmanPath, chairman_}, {FounderPath, founder_}, {LivenessPath, liveness_},
                             {ExpPath, exp_}, {AssetsPath, assets_}, {ContributionPath, contribution_},
                             {OwnContributionPath, ownContribution_}, {AnnouncementPath, announcement_}})
        if (which == at) return found;
    return nullptr;
}

// Without an own guild the page is left as it was; nothing is cleared.
void GuildInfoPanel::RefreshUI() {
    const Guild* guild = OwnGuild();
    if (!guild) return;
    SetText(name_, guild->get_guildName());
    SetText(level_, std::to_string(guild->get_level()));
    SetText(id_, std::to_string(guild->get_guildId()));
    SetText(count_, FormatConfigText(Text(0, CountKey), guild->get_curMemNum(), guild->get_maxMemNum()));
    SetText(chairman_, guild->get_chairmanName());
    SetText(founder_, guild->get_createRole());
    SetText(liveness_, std::to_string(guild->get_liveness()));
    SetText(exp_, std::to_string(guild->get_guildExp()));
    SetText(assets_, std::to_string(guild->get_guildAssets()));
    SetText(contribution_, std::to_string(guild->get_selfTotalContribution()));
    // The marker follows the controller's flag at this moment; a later change of the flag shows
    // with the next refresh.
    SetActive(treeRed_.get(), Guilds()->get_IsDonateRedMinder());
    SetMyContribution();
    const std::string& declaration = guild->get_declaration();
    SetText(announcement_, declaration.empty() ? Text(0, EmptyAnnouncementKey) : declaration);
}

// Kept apart from RefreshUI because the currency event calls it alone, without needing the guild
// record.
void GuildInfoPanel::SetMyContribution() {
    SetText(ownContribution_, Singleton<CurrencyDataMgr>::GetInstance()->GuildPersonalContributionStr());
}

// The title is read at the click, so a change of rank since the last refresh counts. Titles 1 and
// 2 open the panel; another title, such as 3, gets the CodeNoRight message. Without a guild
// nothing happens.
void GuildInfoPanel::OpenIfOfficer(const char* panel) {
    const Guild* guild = OwnGuild();
    if (!guild) return;
    const int title = guild->get_selfTitle();
    if (title == 1 || title == 2)
        guildpanel::ShowPanel(panel, true);
    else
        ShowCode(CodeNoRight);
}

void GuildInfoPanel::OnRenameGuildButtonClicked() { OpenIfOfficer(GuildController::RenamePanelName); }

void GuildInfoPanel::OnModifyAdvertisementButtonClicked() { OpenIfOfficer(GuildController::DeclarePanelName); }

void GuildInfoPanel::OnRankButtonClicked() {
    // The two boxed numbers pick tab and board of the ranking window. Both are boxed explicitly as
    // 32-bit integers, so the receiver has to unbox that type.
    guildpanel::ShowPanel(RankPanelName, true, GuildController::GuildPanelName,
                          runtime::BoxArray{runtime::Box(std::int32_t{RankTab}), runtime::Box(std::int32_t{RankBoard})});
}

void GuildInfoPanel::OnExitGuildButtonClicked() {
    // The waiting time is in seconds and the division drops the remainder: 86400 gives 24 hours,
    // 5400 gives 1, and less than 3600 gives 0.
    const int hours = Guilds()->get_guild_join_cd() / 3600;
    // The dialog can be answered after this page is gone. Its callback therefore holds a Ref and
    // tests it before the call, where a bare this could dangle.
    const engine::Ref<GuildInfoPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, FormatConfigText(Text(0, LeaveMessageKey), hours), Text(0, LeaveTitleKey), {},
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnExitOK();
        }));
}

// Looks for the guild again, since the player may have lost it while the dialog was open; then no
// request is sent.
void GuildInfoPanel::OnExitOK() {
    if (OwnGuild()) GuildMsgHandler::SendLeaveGuildRequest();
}

void GuildInfoPanel::ShowCurrencyTips(int itemType) {
    // An item id of 0 means the type has no item, and no tip is shown.
    const int item = Guilds()->GetItemGroupIDByType(itemType);
    if (item != 0) Singleton<ItemTipsManager>::GetInstance()->OnShowSmallTipsPanel(item, false, 0.0f, 0.0f);
}

void GuildInfoPanel::OnGuildLivenessButtonClicked() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Guilds()->get_livenessRuleId());
}

void GuildInfoPanel::OnJubaoTreeCallBack() {
    // Closing the tree brings the guild window back.
    guildpanel::ShowPanel(GuildController::JuBaoTreePanelName, true, GuildController::GuildPanelName);
    // Opening the tree counts as having seen the reminder. The marker object itself isn't touched
    // here; RefreshUI reads the flag when it runs next.
    Guilds()->set_IsDonateRedMinder(false);
}

}  // namespace zt
