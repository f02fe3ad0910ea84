/*
 * Runs the window in which team members accept or refuse entering the team's target before a
 * countdown ends. OnStart binds the buttons and turns the grid's children into member slots;
 * OnShow fills the slots, picks the captain or member view and sets the deadline. Update then
 * redraws the countdown, and at the deadline refuses for a member who has not answered and closes
 * the window. Answers go out through TeamManager, and confirmations come back as events that tick
 * the slots. The flags open and answered keep the automatic refusal from following an answer or a
 * teardown.
 */
#include "features/team/UIteam_enter_panel.h"

#include <cmath>
#include <string>

#include "features/social/UIHeadIcon.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "features/team/TeamPanelParts.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITeamEnterMemberInfo, engine::MonoBehaviour) {}
ZT_SCRIPT(UIteam_enter_panel, UIPanelBase) {}

using teampanel::Team;

// --- UITeamEnterMemberInfo ------------------------------------------------------------------------

void UITeamEnterMemberInfo::Awake() {
    engine::GameObject* go = gameObject();
    head = ObjectCommon::AddChildComponent<UIHeadIcon>(go, HeadPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    checkMark = ObjectCommon::GetChild(go, CheckPath);
}

void UITeamEnterMemberInfo::SetData(const pb::PBPlayerMainData* data) {
    if (!data) return;
    // Stored before the check mark is set, since the mark compares it with the captain's id and
    // SetCheck later matches events against it.
    roleId = data->role_id();
    if (UIHeadIcon* icon = head.get()) icon->SetHeadIcon(*data);
    teampanel::SetText(nameLabel.get(), data->name());
    // The captain started the check: he counts as confirmed.
    teampanel::SetActive(checkMark.get(), roleId == Team()->GetCaptainId());
}

// Each confirmation is offered to every slot, and only the one with that role reacts. Marks are
// only switched on here; SetData resets them at the next showing.
void UITeamEnterMemberInfo::SetCheck(int id) {
    if (checkMark && id == roleId) checkMark->SetActive(true);
}

// --- UIteam_enter_panel ---------------------------------------------------------------------------

void UIteam_enter_panel::OnStart() {
    engine::GameObject* go = gameObject();
    targetLabel = ObjectCommon::GetChildComponent<UILabel>(go, TargetPath);
    hintLabel = ObjectCommon::GetChildComponent<UILabel>(go, HintPath);
    grid = ObjectCommon::AddChildComponent<UIGrid>(go, GridPath);
    captainGroup = ObjectCommon::GetChild(go, CaptainGroupPath);
    memberGroup = ObjectCommon::GetChild(go, MemberGroupPath);
    waitingGroup = ObjectCommon::GetChild(go, WaitingGroupPath);
    waitingCountdown = ObjectCommon::GetChildComponent<UILabel>(go, WaitingCountdownPath);
    teampanel::Bind(ObjectCommon::GetChild(go, CancelBtnPath), [this] { OnCaptainCancelEnter(); });
    // Kept as a member, unlike the cancel button, because SetBtnActive later hides and shows it.
    refuseBtn = ObjectCommon::GetChild(go, RefuseBtnPath);
    refuseCountdown = ObjectCommon::GetChildComponent<UILabel>(go, RefuseCountdownPath);
    teampanel::Bind(refuseBtn.get(), [this] { OnMemberCancelEnter(); });
    acceptBtn = ObjectCommon::GetChild(go, AcceptBtnPath);
    teampanel::Bind(acceptBtn.get(), [this] { OnMemberAcceptEnter(); });
    // Emptied first so that a second run does not list the same children twice.
    slots.clear();
    // One slot for each child of the grid, in child order, so the layout fixes how many members
    // can be shown.
    if (UIGrid* members = grid.get())
        for (engine::Transform* child : members->transform()->children())
            slots.emplace_back(ObjectCommon::GetComponentAddIfNotExist<UITeamEnterMemberInfo>(child->gameObject()));
}

void UIteam_enter_panel::OnRegisterEvent() {
    RegisterEvent(2, TeamManager::EventMemberAffirmed,
                  EventDelegate([this](const ClientEvent& ev) { HandleClientEvent(ev); }));
    // The login level loads before the managers' clear: the deadline would
    // refuse meanwhile, or in the next session.
    RegisterEvent(2, EntityManager::EventAllRemoved, EventDelegate([this](const ClientEvent&) {
                      // Cleared before hiding, so an Update in between cannot send a refusal.
                      open = false;
                      SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::EnterPanelName, false);
                  }));
}

void UIteam_enter_panel::OnShow() {
    open = true;
    answered = false;
    SetBtnActive(true);
    TeamManager* team = Team();
    teampanel::SetText(targetLabel.get(), team->GetTeamTarget(team->get_SelectDungeonId()));
    teampanel::SetText(hintLabel.get(), teampanel::Text(HintKey));
    const std::vector<TeamPlayerPtr>* members = team->GetTeamPlayers();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UITeamEnterMemberInfo* slot = slots[i].get();
        if (!slot) continue;
        // Slots beyond the member list, or all of them without a list, get null and are hidden:
        // with three members, slots 0 to 2 are filled and a fourth disappears.
        const pb::PBTeamPlayerData* member = members && i < members->size() ? (*members)[i].get() : nullptr;
        slot->gameObject()->SetActive(member != nullptr);
        if (member) slot->SetData(&member->player_data());
    }
    // Remembers the role for this showing; HandleClientEvent uses it, while Update asks the team
    // again at the deadline.
    captain = team->ImCaptain();
    teampanel::SetActive(captainGroup.get(), captain);
    teampanel::SetActive(memberGroup.get(), !captain);
    teampanel::SetActive(waitingGroup.get(), false);
    // Opened at time 100 with a remind time of 30, the window runs out at 130.
    if (const ConfTeamSetting* setting = teampanel::Setting())
        deadline = engine::Time::time() + setting->team_remind_time();
}

void UIteam_enter_panel::HandleClientEvent(const ClientEvent& ev) {
    int id = 0;
    if (!ev.GetParameter(0, id)) return;
    for (const auto& slot : slots)
        if (UITeamEnterMemberInfo* s = slot.get()) s->SetCheck(id);
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Another member's confirmation only ticks his slot. The player's own also hides the buttons,
    // and for a member it clears open; a captain keeps open, so his countdown goes on.
    if (!user || id != user->get_role_id()) return;
    // The server has his answer: no countdown and no automatic refusal.
    if (!captain) open = false;
    SetBtnActive(false);
}

void UIteam_enter_panel::Update() {
    if (engine::Time::time() > deadline) {
        // Only a member whose window is still open and unanswered refuses automatically. For a
        // captain, or after a confirmation, the window just closes at the deadline.
        if (open && !answered && !Team()->ImCaptain()) OnMemberCancelEnter();
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::EnterPanelName, false);
    } else if (open) {
        FreshLabels();
    }
}

void UIteam_enter_panel::SetBtnActive(bool active) {
    teampanel::SetActive(acceptBtn.get(), active);
    teampanel::SetActive(refuseBtn.get(), active);
}

void UIteam_enter_panel::FreshLabels() {
    // Rounded to the nearest second: 29.6 left shows 30, and 0.4 shows 0.
    const std::string remaining = std::to_string(std::lround(deadline - engine::Time::time()));
    if (UILabel* label = refuseCountdown.get()) {
        std::string text = teampanel::Text(RefuseCountdownKey);
        // The refusal text marks the number with its own placeholder, of which only the first
        // occurrence is replaced; a text without it is shown unchanged. The waiting text uses
        // "{0}" and goes through TeamTextFormat.
        const std::string placeholder = RefusePlaceholder;
        if (const std::size_t at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), remaining);
        label->set_text(text);
    }
    if (UILabel* label = waitingCountdown.get())
        label->set_text(TeamTextFormat(teampanel::Text(WaitingCountdownKey), {remaining}));
}

void UIteam_enter_panel::OnCaptainCancelEnter() {
    answered = true;
    Team()->CaptainCancelEnter();
}

void UIteam_enter_panel::OnMemberAcceptEnter() {
    // Set at the tap without waiting for the confirming event, so a deadline that passes in
    // between does not send a refusal after the acceptance.
    answered = true;
    Team()->ReplyStartTeamAimYesFunc();
}

void UIteam_enter_panel::OnMemberCancelEnter() {
    // Update calls this too; the flag keeps it from refusing again should another Update run
    // before the window is hidden.
    answered = true;
    Team()->ReplyStartTeamAimNoFunc();
}

}  // namespace zt
