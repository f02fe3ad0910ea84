/*
 * Runs the page where a player without a guild searches, filters and applies to guilds, together
 * with its guild rows, the invitation rows and the page for an empty server. The guild lists and
 * filter settings live in GuildController; the page copies the list into its list view and reads
 * the selected guild back from there. Rows do not call the page: a click raises an event with the
 * row's index, and OnGuildItemSelect takes such an index to mark the row and show its guild. The
 * selected guild id and chairman kept there are what the apply, visit and chat buttons use.
 */
#include "features/guild/panels/GuildApplyDetailPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "core/TimeManager.h"
#include "features/chat/NewChatManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(GuildApplyDetailPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(GuildApplyTemplate, UIListItem) {}
ZT_SCRIPT(GuildInviteTemplate, UIListItem) {}
ZT_SCRIPT(GuildServerEmptyPanel, engine::MonoBehaviour) {}

using namespace guildpanel;

namespace {

UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Carries the index as a 32-bit integer, the payload type a receiver has to read.
void Raise(int eventId, int index) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, std::int32_t{index});
}

void OpenCreate() { guildpanel::ShowPanel(GuildController::CreatePanelName, true); }

}  // namespace

// --- the list page ------------------------------------------------------------------------------

void GuildApplyDetailPanel::Initialization() {
    InitSearchUI();
    InitFilterUI();
    InitInviteUI();
    InitGuildInfoUI();
    engine::GameObject* root = gameObject();
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    // The row in the page is a model for the list: it is hidden and handed over as the item
    // template, which must happen before RefreshListview adds data.
    if (GuildApplyTemplate* row = ObjectCommon::AddChildComponent<GuildApplyTemplate>(root, RowPath)) {
        row->gameObject()->SetActive(false);
        if (list_) list_->itemTemplate = row->gameObject();
    }
    noResult_ = ObjectCommon::GetChildUILabel(root, NoResultPath);
    if (noResult_) noResult_->gameObject()->SetActive(false);
    Guilds()->SetDefaultState();
}

void GuildApplyDetailPanel::InitSearchUI() {
    engine::GameObject* root = gameObject();
    keyword_ = ObjectCommon::GetChildUIInput(root, KeywordPath);
    OnClick(ObjectCommon::GetChild(root, SearchPath), [this] { OnSearchButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, ClearSearchPath), [this] { OnClearSearchButtonClicked(); });
}

void GuildApplyDetailPanel::InitFilterUI() {
    engine::GameObject* root = gameObject();
    meetLimit_ = ObjectCommon::GetChildUIToggle(root, MeetLimitPath);
    autoJoin_ = ObjectCommon::GetChildUIToggle(root, AutoJoinPath);
    // The toggle's object also gets a click handler, because a change has to reach the
    // controller's filter and the list, not just the check mark.
    OnClick(ObjectCommon::GetChild(root, MeetLimitPath), [this] { OnSearchMeetLimitClicked(); });
    OnClick(ObjectCommon::GetChild(root, AutoJoinPath), [this] { OnSearchNoCondClicked(); });
}

void GuildApplyDetailPanel::InitInviteUI() {
    engine::GameObject* root = gameObject();
    inviteRed_ = ObjectCommon::GetChildUILabel(root, InviteRedPath);
    OnClick(ObjectCommon::GetChild(root, InvitePath), [this] { OnInviteButtonClicked(); });
}

void GuildApplyDetailPanel::InitGuildInfoUI() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    id_ = ObjectCommon::GetChildUILabel(root, IdPath);
    chairman_ = ObjectCommon::GetChildUILabel(root, ChairmanPath);
    recruit_ = ObjectCommon::GetChildUILabel(root, RecruitPath);
    wait_ = ObjectCommon::GetChildUILabel(root, WaitPath);
    OnClick(ObjectCommon::GetChild(root, ChatPath), [this] { OnChatToOwnerButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, ApplyPath), [this] { OnJoinButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, ApplyAllPath), [this] { OnJoinAllButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, CreatePath), [this] { OnCreateGuildButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, VisitPath), [this] { OnEnterGuildButtonClicked(); });
}

// Looks a label up by the text of its path; an unknown path gives null.
UILabel* GuildApplyDetailPanel::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] : {std::pair{NamePath, name_}, {IdPath, id_}, {ChairmanPath, chairman_},
                             {RecruitPath, recruit_}, {WaitPath, wait_}, {NoResultPath, noResult_},
                             {InviteRedPath, inviteRed_}})
        if (which == at) return found;
    return nullptr;
}

void GuildApplyDetailPanel::Show() {
    gameObject()->SetActive(true);
    if (noResult_) noResult_->gameObject()->SetActive(false);
    // The list is filled before the guild details, because RefreshGuildInfoUI(0) reads its guild
    // from the first list entry.
    RefreshListview(&Guilds()->GetBriefListByMode());
    RefreshGuildInfoUI(0);
    RefreshOtherUI();
}

void GuildApplyDetailPanel::RefreshListview(const GuildBriefList* guilds) {
    if (!guilds || !list_) return;
    list_->Clear();
    // Boxed as GuildBriefPtr, the exact type that OnInitItem and RefreshGuildInfoUI ask for. The
    // rows share the brief with the controller's list.
    for (const auto& brief : *guilds) list_->AddDataItem<GuildApplyTemplate>(runtime::Box(GuildBriefPtr(brief)));
    list_->ChangeAllItem();
    // A rebuilt list starts with its first row marked, whatever was selected before.
    list_->SetSelectByIndex(0);
}

void GuildApplyDetailPanel::OnGuildItemSelect(int index) {
    if (list_) list_->SetSelectByIndex(index);
    RefreshGuildInfoUI(index);
}

void GuildApplyDetailPanel::RefreshGuildInfoUI(int index) {
    // Reset first, so that an empty list or an index without data does not leave an earlier
    // guild's id behind for the buttons.
    selectedGuildId_ = 0;
    if (!list_) return;
    const auto* stored = list_->GetData(index).Get<GuildBriefPtr>();
    if (!stored || !*stored) return;
    const pb::PBGuildBrief& brief = **stored;
    // Kept as a copy, so the chat button does not depend on the list entry staying alive. A guild
    // without a chairman leaves it empty, and the chat button then does nothing.
    selectedChairman_ = brief.has_chairman() ? std::optional(brief.chairman()) : std::nullopt;
    selectedGuildId_ = brief.guild_id();
    SetText(name_, brief.guild_name());
    SetText(id_, std::to_string(brief.guild_id()));
    if (brief.has_chairman()) SetText(chairman_, brief.chairman().name());
    if (brief.has_guild_set()) {
        const std::string& text = brief.guild_set().advertisement();
        // A guild with an empty advertisement gets a standard text in its place.
        SetText(recruit_, text.empty() ? Text(0, NoRecruitKey) : text);
    }
}

void GuildApplyDetailPanel::RefreshSearchList() {
    const GuildBriefList& guilds = Guilds()->GetBriefListByMode();
    // The label is shown exactly when the list is empty.
    if (noResult_) noResult_->gameObject()->SetActive(guilds.empty());
    RefreshListview(&guilds);
}

void GuildApplyDetailPanel::RefreshListviewByApplySuccess() {
    // Refreshes the existing rows and, unlike RefreshListview, neither clears the list nor moves
    // the selection, so the player keeps the place after applying.
    if (list_) list_->ChangeAllItem();
}

// Brings the controls in line with the controller: the keyword is emptied, the toggles take the
// stored filters, and the invitation marker shows if an invitation is waiting.
void GuildApplyDetailPanel::RefreshOtherUI() {
    GuildController* guilds = Guilds();
    if (keyword_) keyword_->set_value("");
    if (meetLimit_) meetLimit_->set_value(guilds->get_filterMeetLimit());
    if (autoJoin_) autoJoin_->set_value(guilds->get_filterAutoJoin());
    if (inviteRed_) inviteRed_->gameObject()->SetActive(!guilds->GetGuildInviteList().empty());
}

void GuildApplyDetailPanel::Update() {
    if (!wait_) return;
    // Recomputed from the end of the waiting time on each update, so the countdown cannot drift.
    // 3725.8 seconds left is cut to 3725, which is 1 hour, 2 minutes and 5 seconds; at 0 or below
    // the text is blank.
    const double remaining = (Guilds()->get_LeaveGuild_TimeCD() - TimeManager::get_CurrenTime()).TotalSeconds();
    if (remaining > 0)
        wait_->set_text(FormatConfigText(Text(0, WaitKey),
                                         TimeManager::FormatTimeTo_HH_MM_SS(static_cast<std::int64_t>(remaining))));
    else
        wait_->set_text("");
}

void GuildApplyDetailPanel::OnSearchButtonClicked() {
    if (noResult_) noResult_->gameObject()->SetActive(false);
    // Sent as typed: the server decides what a keyword matches.
    if (keyword_ && !keyword_->value().empty()) GuildMsgHandler::SendGuildSearchRequest(keyword_->value());
}

void GuildApplyDetailPanel::OnClearSearchButtonClicked() {
    // The search is dropped before the list is asked for below, so the list drawn is the one that
    // applies without it.
    Guilds()->ClearSearch();
    if (noResult_) noResult_->gameObject()->SetActive(false);
    if (keyword_) keyword_->set_value("");
    RefreshListview(&Guilds()->GetBriefListByMode());
}

void GuildApplyDetailPanel::OnSearchMeetLimitClicked() {
    if (!meetLimit_) return;
    GuildController* guilds = Guilds();
    // The new state is the opposite of the controller's filter, not of the widget's value. The
    // widget is then set to match, so it does not matter whether it has already flipped itself on
    // the click.
    const bool on = !guilds->get_filterMeetLimit();
    meetLimit_->set_value(on);
    guilds->SetFilterMeetLimit(on);
    // Order matters: the filter is stored, the filtered list is rebuilt from it, and then that
    // list is drawn.
    guilds->ResetFilterGuildList();
    RefreshListview(&guilds->GetFilterGuildBriefList());
}

void GuildApplyDetailPanel::OnSearchNoCondClicked() {
    if (!autoJoin_) return;
    GuildController* guilds = Guilds();
    // Works like the level filter above: the controller's value decides and the toggle follows.
    // Both filters are kept separately, so changing one leaves the other set.
    const bool on = !guilds->get_filterAutoJoin();
    autoJoin_->set_value(on);
    guilds->SetFilterAutoJoin(on);
    guilds->ResetFilterGuildList();
    RefreshListview(&guilds->GetFilterGuildBriefList());
}

void GuildApplyDetailPanel::OnJoinButtonClicked() { GuildMsgHandler::SendGuildApplyRequest(selectedGuildId_); }

// Sends 0 in place of a guild id, so this button does not depend on the selected row.
void GuildApplyDetailPanel::OnJoinAllButtonClicked() { GuildMsgHandler::SendGuildApplyRequest(0); }

void GuildApplyDetailPanel::OnCreateGuildButtonClicked() { OpenCreate(); }

void GuildApplyDetailPanel::OnEnterGuildButtonClicked() {
    // The player's AI is told of the scene change before the request goes out. If there is no user
    // entity or no AI, the request is sent all the same.
    if (UserEntity* user = User())
        if (const auto& ai = user->get_AIController()) ai->OnStartSceneChange();
    GuildMsgHandler::SendEnterGuildManorRequest(selectedGuildId_);
}

void GuildApplyDetailPanel::OnChatToOwnerButtonClicked() {
    const UserEntity* user = User();
    if (!user || !selectedChairman_) return;
    // A chairman cannot open a private chat with himself, so the matching role id ends in a
    // message.
    if (selectedChairman_->role_id() == user->get_role_id()) {
        ShowCode(CodeOwnChairman);
        return;
    }
    // Points at the page's own copy, which the next selected guild overwrites.
    Singleton<NewChatManager>::GetInstance()->ChatWithPrivateTarget(&*selectedChairman_);
    guildpanel::ShowPanel(GuildController::ApplyPanelName, false);
}

void GuildApplyDetailPanel::OnInviteButtonClicked() { guildpanel::ShowPanel(GuildController::InvitePanelName, true); }

// --- a guild row --------------------------------------------------------------------------------

void GuildApplyTemplate::Init() {
    // Set here and tested in OnInitItem, so the lookups and the click handler are done once even
    // though a row may be filled many times.
    inited_ = true;
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    minLevel_ = ObjectCommon::GetChildUILabel(root, MinLevelPath);
    select_ = ObjectCommon::GetChild(root, SelectPath);
    applied_ = ObjectCommon::GetChild(root, AppliedPath);
    SetActive(select_.get(), false);
    SetActive(applied_.get(), false);
    OnClick(root, [this] { OnItemClick(); });
}

// Returns null for an unknown path, and also for labels asked for before Init has run.
UILabel* GuildApplyTemplate::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] :
         {std::pair{NamePath, name_}, {LevelPath, level_}, {CountPath, count_}, {MinLevelPath, minLevel_}})
        if (which == at) return found;
    return nullptr;
}

void GuildApplyTemplate::OnInitItem() {
    if (!inited_) Init();
    const auto* stored = get_data().Get<GuildBriefPtr>();
    // An empty pointer leaves the row's texts and guild id unchanged.
    if (!stored || !*stored) return;
    const pb::PBGuildBrief& brief = **stored;
    guildId_ = brief.guild_id();
    SetText(name_, brief.guild_name());
    SetText(level_, std::to_string(brief.guild_level()));
    SetText(count_, FormatConfigText(Text(0, CountKey), brief.mem_num(), brief.mem_num_max()));
    // The mark follows the brief, so a refresh of the rows shows a newly sent application once the
    // brief says so.
    SetActive(applied_.get(), brief.apply_sent());
    if (!brief.has_guild_set()) return;
    const int minLevel = brief.guild_set().min_level();
    // A min_level of -1 shows the text for no joining, 0 the one for any level, and another value
    // such as 30 is put into the level text.
    SetText(minLevel_, minLevel == -1  ? Text(0, NoJoinKey)
                       : minLevel == 0 ? Text(0, AnyLevelKey)
                                       : FormatConfigText(Text(0, LevelKey), minLevel));
}

// The row does not mark itself; it reports its index, and the marking comes back through
// SetSelect.
void GuildApplyTemplate::OnItemClick() { Raise(EventGuildRowClick, index); }

void GuildApplyTemplate::SetSelect(bool selected) { SetActive(select_.get(), selected); }

// --- an invitation row --------------------------------------------------------------------------

void GuildInviteTemplate::Initialization() {
    inited_ = true;
    name_ = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    select_ = ObjectCommon::GetChild(gameObject(), SelectPath);
    OnClick(gameObject(), [this] { OnItemClicked(); });
}

void GuildInviteTemplate::OnInitItem() {
    // Data may arrive before anything else has set the row up, so the label is looked up on first
    // use.
    if (!inited_) Initialization();
    const auto* invite = get_data().Get<GuildInvitePtr>();
    // The name comes from the guild brief inside the invitation; without one the row keeps its
    // text.
    if (!invite || !*invite || !(*invite)->has_guild_brief()) return;
    SetText(name_, (*invite)->guild_brief().guild_name());
}

// Uses its own event id, so a receiver can tell an invitation's index from a guild row's index.
void GuildInviteTemplate::OnItemClicked() { Raise(EventInviteRowClick, index); }

void GuildInviteTemplate::SetSelect(bool selected) { SetActive(select_.get(), selected); }

// --- the empty-server page ----------------------------------------------------------------------

void GuildServerEmptyPanel::Initialization() {
    // The handler captures nothing, so it does not depend on this object.
    OnClick(ObjectCommon::GetChild(gameObject(), CreatePath), [] { OpenCreate(); });
}

void GuildServerEmptyPanel::OnCreateButtonClicked() { OpenCreate(); }

}  // namespace zt
