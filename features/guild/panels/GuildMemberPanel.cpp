/*
 * Shows the guild's members with the buttons a title allows, and holds the row scripts for this
 * list and for hot-pot players. The page finds its controls in Awake; RefreshUI then reads the own
 * guild and adds one boxed member per row. A row unboxes that member in OnInitItem, and its clicks
 * push a selection event, open the interaction panel or send a ChuanGong invitation. The hot-pot
 * row works alike on a shared role record, and a click on it feeds that player. Rights are decided
 * by the own title, where a lower number allows more.
 */
#include "features/guild/panels/GuildMemberPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "core/TimeManager.h"
#include "core/services/GameHost.h"
#include "features/chat/NewChatManager.h"
#include "config/ConfGuild.h"
#include "features/guild/GuildHotpotController.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/social/FriendMgr.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(GuildMemberPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(GuildMemberTemplate, UIListItem) {}
ZT_SCRIPT(UIGuildMemberTemplate, UIListItem) {}

using namespace guildpanel;

namespace {

// Gives 0 while there is no user entity, so callers can compare role ids without a null test.
int OwnRoleId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_role_id() : 0;
}

}  // namespace

// --- the page -----------------------------------------------------------------------------------

void GuildMemberPanel::Awake() {
    // The look-up comes before the registration, so that a settings event already finds the
    // toggle.
    Initialization();
    RegisterEvent();
}

void GuildMemberPanel::RegisterEvent() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(GuildController::EventSettings, ZT_DELEGATE(this, &GuildMemberPanel::OnRefreshEvent));
    events->RegisterEvent(GuildController::EventReminder, ZT_DELEGATE(this, &GuildMemberPanel::OnReminderEvent));
}

// Mirrors RegisterEvent pair by pair: an event added there needs its line here, or the manager
// keeps a delegate to a destroyed page.
void GuildMemberPanel::UnRegisterEvent() {
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->UnRegisterEvent(GuildController::EventSettings, ZT_DELEGATE(this, &GuildMemberPanel::OnRefreshEvent));
    events->UnRegisterEvent(GuildController::EventReminder, ZT_DELEGATE(this, &GuildMemberPanel::OnReminderEvent));
}

// Skips the event manager once the host has stopped running, as its instance would otherwise be
// fetched during shutdown.
void GuildMemberPanel::OnDestroy() {
    if (services::GameHost().running()) UnRegisterEvent();
}

void GuildMemberPanel::Initialization() {
    engine::GameObject* root = gameObject();
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    if (list_) {
        list_->gameObject()->SetActive(true);
        // The row in the layout serves as the pattern for the list's items. It gets the row script
        // if it lacks one, and is hidden so that the pattern itself doesn't appear as an empty
        // member.
        if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
            ObjectCommon::GetComponentAddIfNotExist<GuildMemberTemplate>(row);
            row->SetActive(false);
            list_->itemTemplate = row;
        }
    }
    autoJoin_ = ObjectCommon::GetChildUIToggle(root, AutoJoinPath);
    titleButton_ = ObjectCommon::GetChild(root, TitleButtonPath);
    settingButton_ = ObjectCommon::GetChild(root, SettingButtonPath);
    applyButton_ = ObjectCommon::GetChild(root, ApplyButtonPath);
    recruitButton_ = ObjectCommon::GetChild(root, RecruitButtonPath);
    applyRed_ = ObjectCommon::GetChild(root, ApplyRedPath);
    OnClick(titleButton_.get(), [this] { OnSetTitleButtonClicked(); });
    OnClick(settingButton_.get(), [this] { OnRecuritSetButtonClicked(); });
    OnClick(applyButton_.get(), [this] { OnApplyListButtonClicked(); });
    OnClick(recruitButton_.get(), [this] { OnPublishRecruitButtonClicked(); });
}

// Finds one of the four title-dependent buttons by the text of its path; another path gives null.
engine::GameObject* GuildMemberPanel::button(const char* path) const {
    const std::string_view which(path);
    if (which == TitleButtonPath) return titleButton_.get();
    if (which == SettingButtonPath) return settingButton_.get();
    if (which == ApplyButtonPath) return applyButton_.get();
    if (which == RecruitButtonPath) return recruitButton_.get();
    return nullptr;
}

// 0 stands for no guild. Since titles start at 1, it fails each of the range tests in the click
// handlers.
int GuildMemberPanel::OwnTitle() {
    const Guild* guild = OwnGuild();
    return guild ? guild->get_selfTitle() : 0;
}

void GuildMemberPanel::RefreshUI() {
    const Guild* guild = OwnGuild();
    if (!guild) return;
    if (autoJoin_) autoJoin_->set_value(guild->get_autoJoin());
    RefreshListView();
    RefreshButtonState(*guild);
    RefreshRedReminder();
}

void GuildMemberPanel::RefreshListView() {
    const Guild* guild = OwnGuild();
    // An empty member list returns before Clear, so rows already shown stay until there are
    // members to replace them.
    if (!list_ || !guild || guild->GetMemberList().empty()) return;
    list_->Clear();
    // The box holds a GuildMemberPtr, and GuildMemberTemplate::Member asks for exactly that type.
    // Change both together, or the rows find no member.
    for (const GuildMemberPtr& member : guild->GetMemberList())
        list_->AddDataItem<GuildMemberTemplate>(runtime::Box(member));
}

// Rights widen step by step: title 1 sees all four buttons, title 2 loses the title button, title
// 3 also the settings, and titles 4 and 5 keep just recruiting. A title outside 1 to 5 leaves the
// buttons as they were, as does a layout lacking one of them.
void GuildMemberPanel::RefreshButtonState(const Guild& guild) {
    if (!titleButton_ || !settingButton_ || !applyButton_ || !recruitButton_) return;
    const int title = guild.get_selfTitle();
    if (title < 1 || title > 5) return;
    titleButton_->SetActive(title == 1);
    settingButton_->SetActive(title <= 2);
    applyButton_->SetActive(title <= 3);
    recruitButton_->SetActive(true);
}

// Two conditions must hold for the marker: the controller has a member reminder to show, and the
// player hasn't dealt with it yet.
void GuildMemberPanel::RefreshRedReminder() {
    GuildController* guilds = Guilds();
    SetActive(applyRed_.get(), !guilds->get_IsDealApplyRedReminder() && guilds->IsShowMemberRedReminder());
}

void GuildMemberPanel::OnMemberSelect(int index) {
    if (list_) list_->SetSelectByIndex(index);
}

// A settings change rewrites the toggle alone; the member rows and buttons aren't rebuilt.
void GuildMemberPanel::OnRefreshEvent(const ClientEvent&) {
    if (const Guild* guild = OwnGuild(); guild && autoJoin_) autoJoin_->set_value(guild->get_autoJoin());
}

void GuildMemberPanel::OnSetTitleButtonClicked() {
    // The title is tested again at the click, because the button's visibility dates from the last
    // refresh and the title may have changed since.
    if (OwnTitle() == 1) guildpanel::ShowPanel(GuildController::EditMemberPanelName, true);
}

void GuildMemberPanel::OnRecuritSetButtonClicked() {
    const int title = OwnTitle();
    if (title == 1 || title == 2) guildpanel::ShowPanel(GuildController::SettingPanelName, true);
}

void GuildMemberPanel::OnApplyListButtonClicked() {
    const int title = OwnTitle();
    if (title < 1 || title > 3) return;
    guildpanel::ShowPanel(GuildController::LicencePanelName, true);
    // The controller's state is set before the marker is refreshed, since RefreshRedReminder reads
    // it from there; the other way round the marker would show the old state.
    Guilds()->SetApplyRedReminder(true);
    RefreshRedReminder();
}

// Posts the recruitment text, with the guild's name filled in, to the chat as a link. The link
// carries the guild id as its one argument, so the receiver of RecruitLinkEvent can tell which
// guild was clicked.
void GuildMemberPanel::OnPublishRecruitButtonClicked() {
    const Guild* guild = OwnGuild();
    const int title = OwnTitle();
    if (!guild || title < 1 || title > 5) return;
    const std::string text = FormatConfigText(Text(0, RecruitKey), guild->get_guildName());
    Singleton<NewChatManager>::GetInstance()->ChatToURL(RecruitChannel, text, RecruitLinkEvent,
                                                        runtime::BoxArray{runtime::Box(std::int32_t{guild->get_guildId()})});
}

// --- a member row -------------------------------------------------------------------------------

void GuildMemberTemplate::Find() {
    // Both Start and OnInitItem come through here. The flag lets the first call do the work and
    // keeps a second one from hooking up the clicks again and hiding a selection already shown.
    if (found_) return;
    found_ = true;
    engine::GameObject* root = gameObject();
    head_ = ObjectCommon::GetRenderTextureAtlasIcon(root, HeadPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    level2_ = ObjectCommon::GetChildUILabel(root, Level2Path);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    contribution_ = ObjectCommon::GetChildUILabel(root, ContributionPath);
    status_ = ObjectCommon::GetChildUILabel(root, StatusPath);
    userCp_ = ObjectCommon::GetChildUILabel(root, UserCpPath);
    select_ = ObjectCommon::GetChild(root, SelectPath);
    xiaoshimei_ = ObjectCommon::GetChild(root, XiaoShiMeiPath);
    chuanGong_ = ObjectCommon::GetChildUIButton(root, ChuanGongPath);
    SetActive(select_.get(), false);
    SetActive(xiaoshimei_.get(), false);
    OnClick(root, [this] { OnItemClick(); });
    OnClick(ObjectCommon::GetChild(root, HeadPath), [this] { OnClickedHead(); });
    OnClick(ObjectCommon::GetChild(root, ChuanGongPath), [this] { OnClickChuanGong(); });
}

// Rows are bound by their list before their first frame: the look-up runs
// on whichever comes first.
void GuildMemberTemplate::Start() { Find(); }

UILabel* GuildMemberTemplate::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] : {std::pair{NamePath, name_}, {TitlePath, title_}, {LevelPath, level_},
                             {Level2Path, level2_}, {PowerPath, power_}, {ContributionPath, contribution_},
                             {StatusPath, status_}, {UserCpPath, userCp_}})
        if (which == at) return found;
    return nullptr;
}

// Null when the row has no data, when the box holds another type, or when the pointer in it is
// empty; callers test once for all three.
const pb::PBGuildMember* GuildMemberTemplate::Member() const {
    const auto* member = get_data().Get<GuildMemberPtr>();
    return member ? member->get() : nullptr;
}

void GuildMemberTemplate::OnInitItem() {
    Find();
    const pb::PBGuildMember* member = Member();
    if (!member) return;
    GuildController* guilds = Guilds();
    // Name, level, power and title need the role data. Without it these labels keep their text,
    // while contribution and status below are still written from the member record.
    if (member->has_role_data()) {
        const pb::PBPlayerMainData& role = member->role_data();
        if (head_) PortraitManager::SetIcon(head_, role.role_face(), role.portrait_id(), false);
        SetText(name_, role.name());
        SetText(level_, std::to_string(role.role_level()));
        SetText(level2_, std::to_string(role.role_level()));
        SetText(power_, std::to_string(role.combat_power()));
        SetText(title_, guilds->GetTitleName(member->title()));
    }
    SetText(contribution_, std::to_string(member->total_contribution()));
    // A logout time of 0 or less means the member is online; a positive one is shown as the time
    // passed since.
    SetText(status_, member->logout_time() <= 0 ? Text(18, OnlineKey) : TimeManager::GetTimeDiff(member->logout_time()));
    SetActive(xiaoshimei_.get(), member->xiaoshimei());
    if (!member->has_role_data()) return;
    SetText(userCp_, std::to_string(member->role_data().user_cp()));
    if (!chuanGong_) return;
    const int roleId = member->role_data().role_id();
    // This call has to come first: chuanGongCode_ goes into it, is tested in the next step for the
    // button's visibility, and is kept for the message of a later click.
    const bool possible = guilds->GetMemberChuanGongState(roleId, chuanGongCode_);
    // The own row has no button, recognised by the code or by the role id. For others it stays
    // visible but gray when an invitation isn't possible, so that a click can still tell why.
    chuanGong_->gameObject()->SetActive(chuanGongCode_ != CodeSelf && roleId != OwnRoleId());
    chuanGong_->SetGray(!possible);
}

void GuildMemberTemplate::SetSelect(bool selected) { SetActive(select_.get(), selected); }

void GuildMemberTemplate::OnClickChuanGong() {
    const pb::PBGuildMember* member = Member();
    if (!chuanGong_ || !member || !member->has_role_data()) return;
    // A gray button never invites. It shows the code kept by OnInitItem, provided it is at least
    // FirstShownCode; lower codes end the click without a message.
    if (chuanGong_->GrayState()) {
        if (chuanGongCode_ >= FirstShownCode) ShowCode(chuanGongCode_);
        return;
    }
    Guilds()->InviteChuanGong(member->role_data().role_id());
}

// With exceptSelf set, the player's own row opens nothing. Role data is required, as the panel is
// built from it.
void GuildMemberTemplate::ShowInteraction(bool exceptSelf) {
    const pb::PBGuildMember* member = Member();
    if (!member || !member->has_role_data()) return;
    if (exceptSelf && member->role_data().role_id() == OwnRoleId()) return;
    Singleton<CommonInteractManager>::GetInstance()->ShowPanel(member->role_data(), 2);
}

void GuildMemberTemplate::OnItemClick() {
    // The row sends its index instead of marking itself, which leaves the change of selection to
    // the listener. It is sent before the interaction panel, so the own row can be selected too,
    // though no panel opens for it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIGuildPanel::EventMemberSelect, true, 0.0f,
                                                                     std::int32_t{index});
    ShowInteraction(true);
}

// Opens the panel without sending the selection event, unlike a click on the row.
void GuildMemberTemplate::OnClickedHead() { ShowInteraction(true); }

// --- a hot-pot player row -----------------------------------------------------------------------

void UIGuildMemberTemplate::Awake() {
    // The base class gets its own Awake first, since this override would otherwise replace it.
    UIListItem::Awake();
    engine::GameObject* root = gameObject();
    occupation_ = ObjectCommon::GetChildUISprite(root, OccupationPath);
    head_ = ObjectCommon::GetRenderTextureAtlasIcon(root, HeadPath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    friendship_ = ObjectCommon::GetChildUILabel(root, FriendshipPath);
    portion_ = ObjectCommon::GetChildUILabel(root, PortionPath);
    OnClick(root, [this] { OnClickSelf(); });
}

UILabel* UIGuildMemberTemplate::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] : {std::pair{LevelPath, level_}, {NamePath, name_}, {FriendshipPath, friendship_},
                             {PortionPath, portion_}})
        if (which == at) return found;
    return nullptr;
}

void UIGuildMemberTemplate::OnInitItem() {
    const auto* info = get_data().Get<std::shared_ptr<const HotpotRoleInfo>>();
    // Data of another type resets info_ to null, so a reused row can't feed the player it showed
    // before.
    info_ = info ? *info : nullptr;
    if (!info_) return;
    const pb::PBPlayerMainData& role = info_->playerMainData;
    if (occupation_)
        if (const std::string* icon = PlayerInfoManager::GetInstance()->GetOccupationIcon(
                static_cast<std::uint8_t>(role.occupation())))
            occupation_->set_spriteName(*icon);
    if (head_) PortraitManager::SetIcon(head_, role.role_face(), role.portrait_id(), false);
    SetText(level_, std::to_string(role.role_level()));
    // No record means the player isn't a friend. The label is then hidden, since its old text
    // could belong to another player.
    const pb::PBFriend* friendRecord = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(info_->roleId);
    if (friendship_) {
        friendship_->gameObject()->SetActive(friendRecord != nullptr);
        if (friendRecord) friendship_->set_text(FormatConfigText(Text(18, FriendshipKey), friendRecord->level()));
    }
    GuildHotpotController* hotpot = Singleton<GuildHotpotController>::GetInstance();
    const ConfHotpotData* config = hotpot->get_HotpotConf();
    // Borrows the head-count pattern of the information page. A player fed 2 times with a
    // feed_count of 5 fills in 2 and 5; without a configuration the second number is 0.
    SetText(portion_, FormatConfigText(Text(0, GuildInfoPanel::CountKey), hotpot->GetFeedCountByRoleId(info_->roleId),
                                       config ? config->feed_count() : 0));
    SetText(name_, role.name());
}

void UIGuildMemberTemplate::OnClickSelf() {
    if (!info_) return;
    GuildHotpotController* hotpot = Singleton<GuildHotpotController>::GetInstance();
    // The limit is asked for at the click, not taken from the label, as others may have fed this
    // player since the row was filled.
    if (hotpot->IsMemberFeedEnough(info_->roleId))
        ShowCode(CodeFedEnough);
    else
        hotpot->OnGiveTeamMate(info_->roleId);
}

}  // namespace zt
