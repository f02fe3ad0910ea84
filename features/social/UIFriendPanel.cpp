/*
 * Runs the friend window with its friend, add and black pages, plus the rows, the invitation list
 * and the options of a chosen friend. The data lives in FriendMgr: a page asks it for a count,
 * gives that count to a list view, and each row then fetches its own record by index and keeps a
 * copy for its buttons. Clicks go back to FriendMgr or open the interaction menu, and FriendMgr's
 * events make the panels clear and refill. Two fields of FriendMgr are shared state: roleListMode
 * tells role rows which list to read, and selectedFriend carries the chosen friend from a row to
 * the options panel.
 */
#include "features/social/UIFriendPanel.h"

#include "config/ConfClientSetting.h"
#include "core/TimeManager.h"
#include "core/services/ClientSettings.h"
#include "features/chat/NewChatManager.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/PortraitManager.h"
#include "login/location/LBSManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

ZT_SCRIPT(UIFriendPanel, UIPanelBase) {
    t.Field("friendPage", &UIFriendPanel::friendPage);
    t.Field("rolePage", &UIFriendPanel::rolePage);
    t.Field("blackPage", &UIFriendPanel::blackPage);
    t.Field("friendListView", &UIFriendPanel::friendListView);
    t.Field("roleListView", &UIFriendPanel::roleListView);
    t.Field("blackListView", &UIFriendPanel::blackListView);
    t.Field("friendTab", &UIFriendPanel::friendTab);
    t.Field("addTab", &UIFriendPanel::addTab);
    t.Field("blackTab", &UIFriendPanel::blackTab);
    t.Field("searchInput", &UIFriendPanel::searchInput);
    t.Field("friendCountLabel", &UIFriendPanel::friendCountLabel);
    t.Field("blackCountLabel", &UIFriendPanel::blackCountLabel);
    t.Field("indicators", &UIFriendPanel::indicators);
    t.Field("state", &UIFriendPanel::state);
}
// No fields are registered for these types; their code finds its widgets by child path at run
// time.
ZT_SCRIPT(UIFriendQuestPanel, UIPanelBase) {}
ZT_SCRIPT(UIFriendOptionsPanel, UIPanelBase) {}
ZT_SCRIPT(UIFriendInfo, UIListItem) {}
ZT_SCRIPT(UIBlackInfo, UIListItem) {}
ZT_SCRIPT(UIRoleInfo, UIListItem) {}
ZT_SCRIPT(UIQuestInfo, UIListItem) {}

namespace {

FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(0, key); }

// Show types of the menus the rows open.
constexpr int FriendRowMenu = 1, StrangerRowMenu = 7, BlackRowMenu = 11;

}  // namespace

// ---- rows ------------------------------------------------------------------

void UIFriendRowBase::Awake() {
    // Finds the widgets common to the row kinds. Each derived Awake runs this first and then wires
    // its own buttons. A child that is not found is tolerated, since ShowPlayer checks each
    // reference before use.
    engine::GameObject* row = gameObject();
    head = ObjectCommon::GetRenderTextureAtlasIcon(row, HeadPath);
    nameLabel = ObjectCommon::GetChildUILabel(row, NamePath);
    guildLabel = ObjectCommon::GetChildUILabel(row, GuildPath);
    levelLabel = ObjectCommon::GetChildUILabel(row, LevelPath);
    constellation = ObjectCommon::GetChildUISprite(row, ConstellationPath);
}

void UIFriendRowBase::OpenInteractMenu(const pb::PBPlayerMainData& player, int showType) {
    // The order of the boxes matters: the menu is opened with the player first and the show type
    // second.
    UI()->ShowPanel(CommonInteractManager::PanelName, true, {},
                    runtime::BoxArray{runtime::Box(player), runtime::Box(showType)});
}

// Accepts null so that callers can pass a lookup result straight in; a row without that label
// simply shows nothing there.
void UIFriendRowBase::SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Searches on each call and keeps nothing. It serves the labels that only some row kinds have, and
// the result may be null.
UILabel* UIFriendRowBase::Label(const char* path) const { return ObjectCommon::GetChildUILabel(gameObject(), path); }

void UIFriendRowBase::OnClick(const char* path, std::function<void()> handler) {
    // Wraps a handler without parameters in the delegate type the listener expects, dropping the
    // clicked object. The assignment replaces the previous onClick, so a path holds one handler.
    // Without a child at the path nothing is wired.
    if (engine::GameObject* button = ObjectCommon::GetChild(gameObject(), path))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

void UIFriendRowBase::ShowPlayer(const pb::PBPlayerMainData& player) {
    if (head) PortraitManager::SetIcon(head.get(), player.role_face(), player.portrait_id(), false);
    SetText(nameLabel.get(), player.name());
    if (constellation) constellation->set_spriteName(PlayerInfoManager::GetConstellationIcon(player.star_sign()));
    SetText(guildLabel.get(), player.guild_name().empty() ? Text(NoGuildKey) : player.guild_name());
    SetText(levelLabel.get(), std::to_string(player.role_level()));
}

void UIFriendInfo::Awake() {
    UIFriendRowBase::Awake();
    // The handlers are wired once and read friend_ only when clicked, so a row that is refilled
    // later acts on its newest record.
    OnClick(OptionsPath, [this] { ShowFriendOptions(); });
    OnClick(ChatPath, [this] { GoChat(); });
}

void UIFriendInfo::OnInitItem() {
    const pb::PBFriend* entry = Friends()->GetFriendInfoByIndexEx(index);
    // Returns before anything is changed, so a row that was never filled keeps friend_ empty and
    // its buttons do nothing.
    if (!entry || !entry->has_role_info()) return;
    // A copy, so later clicks don't rely on the manager's pointer still being valid.
    friend_ = *entry;
    ShowPlayer(entry->role_info());
    SetText(Label(FriendLevelPath), std::to_string(entry->level()));
    SetText(Label(RelationshipPath), std::to_string(entry->relationship()));
    // Only the value 1 counts as online; any other value shows the time text made from leave_time.
    SetText(Label(OnlinePath), entry->is_online() == 1 ? Text(OnlineKey) : TimeManager::GetTimeDiff(entry->leave_time()));
}

void UIFriendInfo::ShowFriendOptions() {
    if (!friend_) return;
    // Set before the menu opens, because UIFriendOptionsPanel takes its friend from selectedFriend
    // and not from panel arguments.
    Friends()->selectedFriend = friend_;
    OpenInteractMenu(friend_->role_info(), FriendRowMenu);
}

void UIFriendInfo::GoChat() {
    // Passes a pointer into the row's own copy, which holds only until friend_ is next assigned.
    if (friend_) Singleton<NewChatManager>::GetInstance()->ChatWithPrivateTarget(&friend_->role_info());
}

void UIBlackInfo::Awake() {
    UIFriendRowBase::Awake();
    OnClick(DeletePath, [this] { DeleteFriend(); });
    OnClick(OptionsPath, [this] { ShowOptions(); });
}

void UIBlackInfo::OnInitItem() {
    const pb::PBBlack* entry = Friends()->GetBlackInfoByIndex(index);
    if (!entry || !entry->has_role_info()) return;
    black = *entry;
    ShowPlayer(entry->role_info());
    SetText(Label(PowerPath), std::to_string(entry->role_info().combat_power()));
}

void UIBlackInfo::DeleteFriend() {
    // Despite the name, this takes the player off the black list and leaves the friend list alone.
    // It asks for no confirmation.
    if (black) Friends()->DeleteFromBlackList(black->role_info().role_id());
}

void UIBlackInfo::ShowOptions() {
    if (black) OpenInteractMenu(black->role_info(), BlackRowMenu);
}

void UIRoleInfo::Awake() {
    UIFriendRowBase::Awake();
    OnClick(AddPath, [this] { AddFriend(); });
    OnClick(OptionsPath, [this] { ShowOptions(); });
}

void UIRoleInfo::OnInitItem() {
    FriendMgr* friends = Friends();
    // Mode 1 reads the search results and any other mode the recommendations. FillRoleList must
    // have set the mode that matches the count it gave the list, or index would point into the
    // wrong list.
    const pb::PBPlayerMainData* entry =
        friends->roleListMode == 1 ? friends->GetRoleInfoByIndex(index) : friends->GetRecommedInfoByIndex(index);
    if (!entry) return;
    player = *entry;
    ShowPlayer(*entry);
    SetText(Label(PowerPath), Text(PowerKey) + PowerSeparator + std::to_string(entry->combat_power()));
    // The presence check comes first, so a player without location data is never compared and
    // counts as being elsewhere.
    const bool sameCity =
        entry->has_lbs_info() && Singleton<LBSManager>::GetInstance()->IsSameLocation(entry->lbs_info().city());
    // Writes an empty string when the cities differ, which also wipes a city left by the row's
    // previous player.
    SetText(Label(CityPath), sameCity ? entry->lbs_info().city() : std::string());
}

void UIRoleInfo::AddFriend() {
    if (player) Friends()->AddFriend(player->role_id());
}

void UIRoleInfo::ShowOptions() {
    if (player) OpenInteractMenu(*player, StrangerRowMenu);
}

void UIQuestInfo::Awake() {
    UIFriendRowBase::Awake();
    OnClick(AgreePath, [this] { AgreeQuest(); });
    OnClick(IgnorePath, [this] { IgnoreQuest(); });
    OnClick(OptionsPath, [this] { ShowOption(); });
}

void UIQuestInfo::OnInitItem() {
    const pb::PBInviter* entry = Friends()->GetQuestInfoByIndex(index);
    if (!entry || !entry->has_role_info()) return;
    inviter = *entry;
    ShowPlayer(entry->role_info());
}

void UIQuestInfo::AgreeQuest() {
    // Agreeing and ignoring share one call; the flag alone tells them apart, true here and false
    // in IgnoreQuest.
    if (inviter) Friends()->HandleFriendRequest(inviter->role_info().role_id(), true);
}

void UIQuestInfo::IgnoreQuest() {
    if (inviter) Friends()->HandleFriendRequest(inviter->role_info().role_id(), false);
}

void UIQuestInfo::ShowOption() {
    if (inviter) OpenInteractMenu(inviter->role_info(), StrangerRowMenu);
}

// ---- the friend window ----------------------------------------------------------

void UIFriendPanel::OnShow() {
    // Exactly two arguments mean a page number and whether to open the invitation list at once.
    // With any other count, state keeps the page shown last.
    const bool withPage = args.size() == 2;
    if (withPage) state = args[0].As<int>();
    // Must follow the assignment of state, since the list event's handler picks the page to show
    // from it.
    InitData();
    // Called directly with an empty event; the handler ignores its parameter and reads the flag
    // from FriendMgr.
    SetIndicator({});
    if (withPage && args[1].As<bool>()) ShowFriendQuestList();
}

void UIFriendPanel::OnClose() { ClearSearchResult(); }

void UIFriendPanel::InitData() { Friends()->InitData(); }

void UIFriendPanel::OnRegisterEvent() {
    // These subscriptions are how results reach the window: requests such as SearchFriend return
    // nothing here, and the lists are filled when the matching event arrives.
    RegisterEvent(2, FriendMgr::InviteRedPointEvent, EventDelegate(this, &UIFriendPanel::SetIndicator, "SetIndicator"));
    RegisterEvent(2, FriendMgr::ListChangedEvent, EventDelegate(this, &UIFriendPanel::ShowPanelList, "ShowPanelList"));
    RegisterEvent(2, FriendMgr::RecommendEvent,
                  EventDelegate(this, &UIFriendPanel::ShowRecommendList, "ShowRecommendList"));
    RegisterEvent(2, FriendMgr::SearchEvent, EventDelegate(this, &UIFriendPanel::ShowSearchList, "ShowSearchList"));
}

void UIFriendPanel::Update() {
    // Drops the role rows once their page is hidden, by a tab change or by a hidden parent. The
    // totalCount test keeps Clear from running on each frame after the list is empty.
    if (rolePage && !rolePage->activeInHierarchy() && roleListView && roleListView->totalCount > 0) roleListView->Clear();
}

void UIFriendPanel::SetIndicator(const ClientEvent&) {
    const bool shown = Friends()->get_HasNewFriendQuest();
    for (const engine::Ref<engine::GameObject>& mark : indicators)
        if (engine::GameObject* object = mark.get()) object->SetActive(shown);
}

void UIFriendPanel::ShowPanelList(const ClientEvent&) { SwitchState(); }

// Shows the page held in state and marks its tab. An unknown value changes neither tab nor page.
void UIFriendPanel::SwitchState() {
    switch (state) {
        case BlackPage:
            if (blackTab) blackTab->set_selected(true);
            ShowBlackList();
            break;
        case AddPage:
            if (addTab) addTab->set_selected(true);
            ShowPlayerInfo();
            break;
        case FriendsPage:
            if (friendTab) friendTab->set_selected(true);
            ShowFriendList();
            break;
        default:
            break;
    }
}

// The count is the first format argument and the limit the second, so 12 friends of at most 50
// pass 12, then 50; the wording comes from the static text.
std::string UIFriendPanel::CountText(int count, int limit) { return runtime::Format(Text(CountKey), count, limit); }

void UIFriendPanel::ShowFriendList() {
    SetCurrentObjActive(friendPage.get());
    if (!friendListView) return;
    state = FriendsPage;
    // Cleared first because the rows are added anew for the whole count, so the old ones would
    // otherwise remain beside them.
    friendListView->Clear();
    // The rows read through GetFriendInfoByIndexEx, so this count has to describe the same list
    // that their index goes into.
    const int count = static_cast<int>(Friends()->GetFriendsListEx(true).size());
    friendListView->AddItem<UIFriendInfo>(count, false);
    const ConfFriendsSetting* limits = services::ClientSettings().get_friends_setting();
    // Without the configuration the label keeps its earlier text, while the rows are still shown.
    if (friendCountLabel && limits) friendCountLabel->set_text(CountText(count, limits->maxfriendscount()));
}

void UIFriendPanel::ShowPlayerInfo() {
    SetCurrentObjActive(rolePage.get());
    state = AddPage;
    // Only sends the request; ShowRecommendList fills the rows on its event. As SwitchState also
    // leads here, a list change while this page is current sends the request again.
    Friends()->SendGetRecommendList();
}

void UIFriendPanel::ShowBlackList() {
    SetCurrentObjActive(blackPage.get());
    if (!blackListView) return;
    // Recorded so that the next list change refreshes this page, for instance after a row has
    // taken a player off the list.
    state = BlackPage;
    blackListView->Clear();
    const int count = Friends()->GetBlackListCount();
    blackListView->AddItem<UIBlackInfo>(count, false);
    const ConfFriendsSetting* limits = services::ClientSettings().get_friends_setting();
    if (blackCountLabel && limits) blackCountLabel->set_text(CountText(count, limits->maxblacklistcount()));
}

void UIFriendPanel::FillRoleList(int mode, int count) {
    if (!roleListView) return;
    roleListView->Clear();
    // Must be set before AddItem, because UIRoleInfo::OnInitItem reads the mode to choose its
    // source: 1 for search results, 2 for recommendations.
    Friends()->roleListMode = mode;
    roleListView->AddItem<UIRoleInfo>(count, false);
}

void UIFriendPanel::ShowRecommendList(const ClientEvent&) { FillRoleList(2, Friends()->GetRecommendListCount()); }

void UIFriendPanel::ShowSearchList(const ClientEvent&) { FillRoleList(1, Friends()->GetRoleInfoListCount()); }

void UIFriendPanel::SetCurrentObjActive(engine::GameObject* page) {
    // Hides all three pages before showing one, so at most one is active. A null page leaves them
    // all hidden.
    for (const auto& each : {friendPage, rolePage, blackPage})
        if (engine::GameObject* object = each.get()) object->SetActive(false);
    if (page) page->SetActive(true);
}

void UIFriendPanel::SearchFriend() {
    if (searchInput) Friends()->SearchFriend(searchInput->value());
}

void UIFriendPanel::ChangeRecommend() {
    // Empties the list at once, so the old suggestions are gone while the new ones are awaited.
    if (roleListView) roleListView->Clear();
    Friends()->SendGetRecommendList();
}

void UIFriendPanel::SameCityFriends() { UI()->ShowPanel(SameCityPanelName, true); }

void UIFriendPanel::ShowFriendQuestList() {
    UI()->ShowPanel(QuestPanelName, true);
    // Cleared before the event below, whose handler reads this flag; in the reverse order the
    // marks could be lit again.
    Friends()->set_HasNewFriendQuest(false);
    Events()->PushEvent(FriendMgr::InviteRedPointEvent, true, 0.0f);
    Events()->PushEvent(HudMenuButtonEvent, true, 0.0f, static_cast<int>(FriendHudButton), true);
}

void UIFriendPanel::CloseFriendsPanel() { UI()->ShowPanel(PanelName, false); }

void UIFriendPanel::ClearSearchResult() {
    // Only search mode needs undoing. Going from mode 1 to 2 refills the list from the
    // recommendations FriendMgr already holds, with no new request.
    if (roleListView && Friends()->roleListMode == 1) ShowRecommendList({});
    if (searchInput) searchInput->set_value("");
}

// ---- the invitation list -------------------------------------------------------

UIListView* UIFriendQuestPanel::list() {
    // Looked up on first use and then kept; a failed lookup is tried again on the next call.
    if (!list_) list_ = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
    return list_.get();
}

void UIFriendQuestPanel::OnShow() { ShowQuestList({}); }

void UIFriendQuestPanel::OnRegisterEvent() {
    RegisterEvent(2, FriendMgr::InviterListEvent, EventDelegate(this, &UIFriendQuestPanel::ShowQuestList, "ShowQuestList"));
}

// Serves both the opening of the panel and the list event, and rebuilds all rows from the current
// count.
void UIFriendQuestPanel::ShowQuestList(const ClientEvent&) {
    UIListView* view = list();
    if (!view) return;
    view->Clear();
    view->AddItem<UIQuestInfo>(Friends()->GetQuestCount(), false);
}

// Leaves the view untouched; the rows change when InviterListEvent brings ShowQuestList back.
void UIFriendQuestPanel::ClearAllQuest() { Friends()->HandleClearFriendRequest(); }

void UIFriendQuestPanel::CloseQuestPanel() { UI()->ShowPanel(UIFriendPanel::QuestPanelName, false); }

// ---- the friend options ----------------------------------------------------------

void UIFriendOptionsPanel::OnShow() { ShowFriendInfo(); }

// Ends the selection with the panel, after which its methods return early until a friend row sets
// a new one.
void UIFriendOptionsPanel::OnClose() { Friends()->selectedFriend.reset(); }

void UIFriendOptionsPanel::ShowFriendInfo() {
    const auto& selected = Friends()->selectedFriend;
    if (!selected || !selected->has_role_info()) return;
    const pb::PBPlayerMainData& role = selected->role_info();
    engine::GameObject* root = gameObject();
    if (UILabel* label = ObjectCommon::GetChildUILabel(root, NamePath)) label->set_text(role.name());
    if (UILabel* label = ObjectCommon::GetChildUILabel(root, PowerPath)) label->set_text(std::to_string(role.combat_power()));
    if (UILabel* label = ObjectCommon::GetChildUILabel(root, LevelPath)) label->set_text(std::to_string(role.role_level()));
    // Blanks the textures at these paths, so no earlier picture stays beside the new name.
    for (const char* path : TexturePaths)
        if (UITexture* texture = ObjectCommon::GetChildUITexture(root, path)) texture->set_mainTexture(nullptr);
}

void UIFriendOptionsPanel::DeleteFriend() {
    const auto& selected = Friends()->selectedFriend;
    if (!selected) return;
    // The role id travels in the box to a static handler, so confirming needs neither this panel
    // nor selectedFriend, which may have been reset by then.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, runtime::Format(Text(DeleteKey), selected->role_info().name()), {}, nullptr,
        DialogBoxManager::ParamDelegate(&UIFriendOptionsPanel::OnClickOkBtn),
        runtime::Box(selected->role_info().role_id()));
}

void UIFriendOptionsPanel::OnClickOkBtn(const runtime::Box& p) {
    // Get yields null when the box holds no int, and then nothing is deleted.
    if (const int* roleId = p.Get<int>()) Friends()->DeleteFriend(*roleId);
}

void UIFriendOptionsPanel::AddToBlackList() {
    const auto& selected = Friends()->selectedFriend;
    if (!selected) return;
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, runtime::Format(Text(BlackListKey), selected->role_info().name()), {}, nullptr,
        DialogBoxManager::ParamDelegate(&UIFriendOptionsPanel::OnClickOkBtnForBlackList),
        runtime::Box(selected->role_info().name()));
}

// Blacklisting goes through the interaction menu; this older confirmation
// never did anything.
void UIFriendOptionsPanel::OnClickOkBtnForBlackList(const runtime::Box&) {}

void UIFriendOptionsPanel::CloseFriendOptionsPanel() { UI()->ShowPanel(PanelName, false); }

}  // namespace zt
