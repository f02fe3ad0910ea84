/*
 * Runs the team window, which shows either the cards of the player's own team or the list of found
 * teams. CTeamPanel decides between them through ShowsMembers, asked afresh on each redraw, and
 * registered events lead to handlers that redraw the window or just a part of it. On the member
 * side, CTeamPlayerPanel makes cards from a template, refills them on later redraws and destroys
 * them on closing. Each card fills itself from a member record and looks the record up again when
 * only places change. The window reports itself ready once a shown member side has had its grid
 * laid out.
 */
#include "features/team/CTeamPanel.h"

#include <charconv>
#include <string>

#include "features/team/CTeamActivityListPanel.h"
#include "features/team/CTeamBottomPanel.h"
#include "features/team/CTeamLevelSetPanel.h"
#include "features/team/CTeamListPanel.h"
#include "features/team/TeamPanelParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(CTeamPlayerItem, engine::MonoBehaviour) {}
ZT_SCRIPT(CTeamPlayerPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(CTeamPanel, UIPanelBase) {}

using teampanel::Team;

namespace {

// May be null, so callers test the result before asking for the role id.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// A decimal id from an open argument; 0 for anything else.
int ParseId(const runtime::Box& arg) {
    const std::string* text = arg.Get<std::string>();
    if (!text) return 0;
    int value = 0;
    const auto [rest, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Parsing must succeed and use up the whole text: "42" gives 42, but "42x" stops at the x and
    // gives 0. Empty text and numbers too large for an int also give 0.
    return error == std::errc() && rest == text->data() + text->size() ? value : 0;
}

}  // namespace

// --- CTeamPlayerItem ------------------------------------------------------------------------------

void CTeamPlayerItem::Awake() {
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    emptyObject = ObjectCommon::GetChild(go, EmptyPath);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelPath);
    for (int i = 0; i < 2; ++i) decorations[i] = ObjectCommon::GetChild(go, DecorationPaths[i]);
    captainMark = ObjectCommon::GetChild(go, CaptainPath);
    assistMark = ObjectCommon::GetChild(go, AssistPath);
    clickArea = ObjectCommon::GetChild(go, ClickPath);
    filledObject = ObjectCommon::GetChild(go, FilledPath);
    menuAnchor = ObjectCommon::GetChild(go, AnchorPath);
    fourthMenuAnchor = ObjectCommon::GetChild(go, FourthAnchorPath);
    locationLabel = ObjectCommon::GetChildComponent<UILabel>(go, LocationPath);
    sameInstanceMark = ObjectCommon::GetChildComponent<UISprite>(go, SameInstancePath);
    // Added as a child only while the reference is unset, so a view that is already there is not
    // doubled.
    if (!modelView) modelView = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, ModelPath);
    teampanel::Bind(ObjectCommon::GetChild(go, InviteBtnPath), [this] { OnInvitePlayer(); });
}

void CTeamPlayerItem::Start() {
    // Relies on Awake having found the click area.
    teampanel::Bind(clickArea.get(), [this] { OnClickPlayer(); });
}

// Fills the card for a member, or shows it as an empty slot when data is null. Cards are reused
// across redraws, so each part is switched on or off explicitly; otherwise a slot whose member
// left would keep showing him.
void CTeamPlayerItem::OnInitItem(const TeamPlayerPtr& data, int index) {
    empty = data == nullptr;
    // Reset first, so that an empty slot does not keep the id of the member it held before.
    roleId = 0;
    slotIndex = index;
    gameObject()->SetName(std::to_string(index));
    teampanel::SetActive(emptyObject.get(), empty);
    engine::Component* filledParts[] = {nameLabel.get(), levelLabel.get(), modelView.get(), locationLabel.get(),
                                        sameInstanceMark.get()};
    for (engine::Component* part : filledParts)
        if (part) part->gameObject()->SetActive(!empty);
    for (const auto& decoration : decorations) teampanel::SetActive(decoration.get(), !empty);
    // Hides the mark on an empty slot. For a member this is only provisional and is settled by the
    // IsCaptain test below, once roleId is known.
    teampanel::SetActive(captainMark.get(), !empty);
    teampanel::SetActive(filledObject.get(), !empty);
    // A negative role id marks the assist member. The test on data comes first because an empty
    // slot has no record to read.
    teampanel::SetActive(assistMark.get(), data && data->player_data().role_id() < 0);
    if (empty) return;
    const pb::PBPlayerMainData& player = data->player_data();
    roleId = player.role_id();
    teampanel::SetText(nameLabel.get(), player.name());
    teampanel::SetText(levelLabel.get(), std::to_string(player.role_level()));
    teampanel::SetActive(captainMark.get(), Team()->IsCaptain(roleId));
    if (ZtUIAvatar* model = modelView.get())
        model->ShowModelAvatarByInfo(player.occupation(), player.gender(), &data->role_fashion(),
                                     OnLoadUIEntity([this] { EntityLoaded(); }));
    // Must follow the assignment of roleId, by which the record is looked up.
    FreshPoisition();
}

// Updates the location text and the instance mark. It also runs by itself through
// FreshPlayerPlace, so it fetches the member's record and the captain's anew instead of relying on
// what OnInitItem was given.
void CTeamPlayerItem::FreshPoisition() {
    const TeamManager* team = Team();
    const TeamPlayerPtr record = team->GetTeamPlayerByRoleId(roleId);
    if (roleId < 0) {
        // The assist member has no position of its own: he is where the player is.
        const UserEntity* user = User();
        const TeamPlayerPtr own = user ? team->GetTeamPlayerByRoleId(user->get_role_id()) : nullptr;
        if (record && own) {
            // The position is written into the member's record itself, not just shown on this
            // card. If the player has no position, the assist member's old one is cleared so that
            // no outdated place remains.
            if (own->has_pos_data())
                *record->mutable_pos_data() = own->pos_data();
            else
                record->clear_pos_data();
        }
    }
    // Without a record or a position, the label and the mark keep what they last showed.
    if (!record || !record->has_pos_data()) return;
    const pb::PBPositionData& pos = record->pos_data();
    // The name is only written when the scene is configured and has client data.
    if (const ConfScene* scene = ZtSceneManager::GetConfSceneById(pos.scene_id()); scene && scene->client())
        teampanel::SetText(locationLabel.get(), scene->client()->name());
    const TeamPlayerPtr captain = team->GetTeamPlayerByRoleId(team->GetCaptainId());
    const int captainInstance = captain && captain->has_pos_data() ? captain->pos_data().instance_id() : 0;
    // The comparison is with the captain, not with the local player: if the captain is in instance
    // 7, a member in 7 gets the same-instance sprite and a member in 3 the other one.
    if (UISprite* mark = sameInstanceMark.get())
        mark->set_spriteName(captainInstance == pos.instance_id() ? SameInstanceSprite : OtherInstanceSprite);
}

void CTeamPlayerItem::OnClickPlayer() {
    if (empty) return;
    // Slots count from 0, so index 3 is the fourth card.
    const engine::GameObject* anchor = slotIndex == 3 ? fourthMenuAnchor.get() : menuAnchor.get();
    if (!anchor) return;
    const engine::Transform* parent = anchor->transform()->parent();
    if (!parent) return;
    // Adding the two local positions gives the anchor's place relative to its grandparent,
    // provided the parent is neither rotated nor scaled. A parent at (100, 0, 0) and an anchor at
    // (20, -30, 0) give (120, -30, 0).
    const engine::Vector3 at = parent->localPosition() + anchor->transform()->localPosition();
    Team()->OnClickTeamPlayer(roleId, at.x, at.y, at.z);
}

void CTeamPlayerItem::OnInvitePlayer() { Team()->OnClickInvite(); }

// --- CTeamPlayerPanel -----------------------------------------------------------------------------

void CTeamPlayerPanel::Awake() {
    engine::GameObject* go = gameObject();
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    targetLabel = ObjectCommon::GetChildComponent<UILabel>(go, TargetPath);
    capacityLabel = ObjectCommon::GetChildComponent<UILabel>(go, CapacityPath);
    cardTemplate = ObjectCommon::GetChildComponent<CTeamPlayerItem>(go, TemplatePath);
    levelSet = ObjectCommon::GetChildComponent<CTeamLevelSetPanel>(go, LevelSetPath);
    levelRangeLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelRangePath);
    // Pairs each button's path with its handler; a new button needs a row here as well as its path
    // and method.
    const std::pair<const char*, void (CTeamPlayerPanel::*)()> buttons[] = {
        {EnterBtnPath, &CTeamPlayerPanel::OnClickEnterBtn},
        {RecruitBtnPath, &CTeamPlayerPanel::OnClickRecruitBtn},
        {ApplyListBtnPath, &CTeamPlayerPanel::OnClickApplyListBtn},
        {LeaveBtnPath, &CTeamPlayerPanel::OnClickLeaveBtn},
        {ExitTargetBtnPath, &CTeamPlayerPanel::OnClickExitTargetBtn},
        {CancelMatchBtnPath, &CTeamPlayerPanel::OnClickCancelMatchBtn},
        {MatchBtnPath, &CTeamPlayerPanel::OnClickMatchBtn},
        {SetLevelBtnPath, &CTeamPlayerPanel::OnClickSetLevelBtn},
    };
    for (const auto& [path, action] : buttons) {
        const auto handler = action;  // a lambda may not capture a structured binding in C++20
        teampanel::Bind(ObjectCommon::GetChild(go, path), [this, handler] { (this->*handler)(); });
    }
}

// Redraws the whole member side and is called again on team events, not just on opening. The first
// draw creates the cards and later ones refill them; after OnClose they are created anew.
void CTeamPlayerPanel::OnShow() {
    // Set only while the part is really visible, because CTeamPanel::IsInit waits for the layout
    // of a shown part.
    if (gameObject()->activeInHierarchy()) shown = true;
    if (!User()) return;
    TeamManager* team = Team();
    teampanel::SetText(targetLabel.get(), team->GetTeamTarget(0));
    if (const ConfTeamSetting* setting = teampanel::Setting())
        teampanel::SetText(capacityLabel.get(), std::to_string(setting->team_player_max_num()));
    const std::vector<TeamPlayerPtr>* players = team->GetTeamPlayers();
    if (!players || players->empty()) return;
    const bool existed = cards.has_value();
    // The first draw fixes the number of cards: the optional is not reset afterwards, and
    // ClearPlayerItems only nulls the entries.
    if (!existed) cards.emplace(players->size());
    bool missing = !existed;
    // One null entry is enough to rebuild the whole set, so the refill branch below can use each
    // card without a test.
    for (const auto& card : *cards) missing = missing || !card;
    // Keeps the index valid in both vectors when their sizes differ: 5 cards and 4 records fill
    // only the first 4 cards.
    const std::size_t count = std::min(cards->size(), players->size());
    if (missing) {
        // Removes cards left from a partly missing set, which would otherwise stay in the grid
        // beside the new ones.
        ClearPlayerItems();
        if (!cardTemplate || !grid) return;
        for (std::size_t i = 0; i < count; ++i) {
            CTeamPlayerItem* card = ObjectCommon::Instantiate(cardTemplate.get(), grid->gameObject());
            (*cards)[i] = card;
            // OnInitItem uses the references that Awake looks up, so the new card must have been
            // through Awake by now.
            card->OnInitItem((*players)[i], static_cast<int>(i));
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) (*cards)[i]->OnInitItem((*players)[i], static_cast<int>(i));
    }
    // Each full redraw closes the level picker, even when a team event causes it while the captain
    // is choosing; an unsubmitted choice is not sent.
    if (CTeamLevelSetPanel* picker = levelSet.get()) picker->Hide();
    SetLevelRange();
    if (UIGrid* layout = grid.get()) {
        // Cleared before Reposition, because the callback may come from within that call. Clearing
        // it afterwards would wipe out the result and leave the window waiting.
        laidOut = false;
        layout->onReposition = UIGrid::OnReposition([this] { GridReposition(); });
        layout->Reposition();
    }
}

void CTeamPlayerPanel::OnClose() {
    ClearPlayerItems();
    // A closed part counts as laid out, so it cannot hold up IsInit.
    laidOut = true;
    shown = false;
}

void CTeamPlayerPanel::SetLevelRange() {
    teampanel::SetTextIfChanged(levelRangeLabel.get(),
                                teampanel::LevelRangeText(Team()->get_TeamMinLevel(), Team()->get_TeamMaxLevel()));
}

void CTeamPlayerPanel::ClearPlayerItems() {
    if (!cards) return;
    for (auto& card : *cards)
        if (CTeamPlayerItem* c = card.get()) {
            // Hiding comes first, so the card is off the screen even if the destruction takes
            // effect later. Nulling the entry then tells the next OnShow that cards are missing.
            c->gameObject()->SetActive(false);
            engine::Object::Destroy(c->gameObject());
            card = nullptr;
        }
}

// The light update for position changes: models, names and the grid layout stay untouched.
void CTeamPlayerPanel::FreshPlayerPlace() {
    if (!cards) return;
    for (const auto& card : *cards)
        if (CTeamPlayerItem* c = card.get()) c->FreshPoisition();
}

void CTeamPlayerPanel::OnClickEnterBtn() { Team()->OnClickEnter(); }
void CTeamPlayerPanel::OnClickRecruitBtn() { Team()->OnClickRecruit(); }
void CTeamPlayerPanel::OnClickApplyListBtn() { Team()->OnClickApplyList(); }
void CTeamPlayerPanel::OnClickLeaveBtn() { Team()->OnClickLeave(); }
void CTeamPlayerPanel::OnClickExitTargetBtn() { Team()->OnClickExitTarget(); }
void CTeamPlayerPanel::OnClickCancelMatchBtn() { Team()->OnClickCancelMatch(); }
void CTeamPlayerPanel::OnClickMatchBtn() { Team()->OnClickMatch(); }

void CTeamPlayerPanel::OnClickSetLevelBtn() {
    const UserEntity* user = User();
    CTeamLevelSetPanel* picker = levelSet.get();
    // Only the captain can open the picker; for others the click does nothing. The user is tested
    // first, since the role id is read from it.
    if (!user || !Team()->IsCaptain(user->get_role_id()) || !picker) return;
    if (picker->gameObject()->activeSelf())
        picker->Hide();
    else
        picker->Show();
}

// --- CTeamPanel -----------------------------------------------------------------------------------

void CTeamPanel::OnStart() {
    engine::GameObject* go = gameObject();
    activityList = ObjectCommon::GetChildComponent<CTeamActivityListPanel>(go, ActivityListPath);
    playerPart = ObjectCommon::GetChildComponent<CTeamPlayerPanel>(go, PlayerPartPath);
    teamList = ObjectCommon::GetChildComponent<CTeamListPanel>(go, TeamListPath);
    bottom = ObjectCommon::GetChildComponent<CTeamBottomPanel>(go, BottomPath);
    teampanel::Bind(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnClickCloseBtn(); });
}

void CTeamPanel::OnRegisterEvent() {
    // Maps each event to how much is redrawn: the team window event refreshes the target list and
    // both sides, while the dynamic event only refreshes the members' places.
    const std::pair<int, void (CTeamPanel::*)()> handlers[] = {
        {TeamManager::EventTeamWindow, &CTeamPanel::EventHandler},
        {EventFreshList, &CTeamPanel::FreshListHandler},
        {EventFreshPlayers, &CTeamPanel::FreshPlayerListHandler},
        {TeamManager::EventToldLeft, &CTeamPanel::FreshActivityListHandler},
        {TeamManager::EventDynamic, &CTeamPanel::FreshPlayerInfo},
    };
    for (const auto& [id, action] : handlers) {
        const auto handler = action;  // a lambda may not capture a structured binding in C++20
        RegisterEvent(2, id, EventDelegate([this, handler](const ClientEvent&) { (this->*handler)(); }));
    }
}

// Both conditions are needed: a player who is in a team but looks at another target gets the list
// of found teams.
bool CTeamPanel::ShowsMembers() { return Team()->CheckInTeam() && Team()->SelectAimIsTeamAim(); }

void CTeamPanel::OnShow() {
    TeamManager* team = Team();
    if (!team->CheckInTeam()) team->OnTeamListRequest();
    // Opening with two arguments, activity id then dungeon id, both as decimal text, aims the
    // window at that dungeon. This happens before Show, so that the first drawing follows the new
    // choice. With fewer arguments the current choice stays.
    if (args.size() >= 2) {
        const int activityId = ParseId(args[0]);
        const int dungeonId = ParseId(args[1]);
        team->OpenTeamPanelToDungeonId(activityId, dungeonId, runtime::BoxArray{runtime::Box(std::string())});
    }
    Show();
}

void CTeamPanel::Show() {
    if (CTeamActivityListPanel* list = activityList.get()) list->OnShow();
    FreshPlayerListHandler();
}

// Shows exactly one of the two sides. The answer is taken once at the start, so both branches act
// on the same decision.
void CTeamPanel::FreshPlayerListHandler() {
    const bool members = ShowsMembers();
    if (CTeamPlayerPanel* part = playerPart.get()) {
        // Activation has to come before OnShow, which records the part as shown only if its object
        // is active.
        part->gameObject()->SetActive(members);
        if (members) part->OnShow();
    }
    if (CTeamListPanel* list = teamList.get()) {
        list->gameObject()->SetActive(!members);
        if (!members) list->OnShow();
    }
    if (CTeamBottomPanel* bar = bottom.get()) bar->OnShow();
}

// Refreshes the target list as well, which FreshPlayerListHandler leaves alone.
void CTeamPanel::EventHandler() {
    if (CTeamActivityListPanel* list = activityList.get()) list->OnFrsh();
    FreshPlayerListHandler();
}

void CTeamPanel::FreshListHandler() {
    if (CTeamListPanel* list = teamList.get()) {
        list->gameObject()->SetActive(!ShowsMembers());
        // The rows are rebuilt even while the list is hidden, unlike in FreshPlayerListHandler.
        list->OnShow();
    }
}

void CTeamPanel::FreshActivityListHandler() {
    if (CTeamActivityListPanel* list = activityList.get()) list->OnFrsh();
    if (CTeamPlayerPanel* part = playerPart.get()) {
        const bool members = ShowsMembers();
        part->gameObject()->SetActive(members);
        if (members) part->OnShow();
    }
}

void CTeamPanel::FreshPlayerInfo() {
    if (CTeamPlayerPanel* part = playerPart.get()) part->FreshPlayerPlace();
}

void CTeamPanel::OnClose() {
    if (CTeamActivityListPanel* list = activityList.get()) list->DelAllItem();
    if (CTeamListPanel* list = teamList.get()) list->OnClose();
    if (CTeamPlayerPanel* part = playerPart.get()) part->OnClose();
    if (CTeamBottomPanel* bar = bottom.get()) bar->OnDestroy();
}

bool CTeamPanel::IsInit() {
    const CTeamPlayerPanel* part = playerPart.get();
    // Not ready only while the member part is shown and its grid is still being laid out: OnShow
    // clears the flag and GridReposition sets it. A missing part, or the list side on opening,
    // does not delay the window.
    return !part || !part->IsShow() || part->IsOK();
}

void CTeamPanel::OnClickCloseBtn() {
    // Closing goes through the window manager by window name; the parts are cleaned up in OnClose,
    // not here.
    SingleBase<ZtUIManager>::GetInstance()->CloseWindowToRollback(TeamManager::TeamPanelName);
}

}  // namespace zt
