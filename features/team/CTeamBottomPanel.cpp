/*
 * Draws the strip of team controls from the current state of the team manager and forwards clicks
 * back to it. OnShow is the redraw: it sets the toggles, labels and hints, and through ShowButtons
 * fits a pool of template copies to the configured rows whose named check passes. Clicks on those
 * copies go by configured name through the Operations table, while the fixed controls are wired
 * directly in Awake. Awake has to run before the first OnShow, since it finds the parts that the
 * drawing uses.
 */
#include "features/team/CTeamBottomPanel.h"

#include "config/ConfTeamHudFuncList.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "features/team/TeamPanelParts.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "ui/hud/HudButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(CTeamButtonType, engine::MonoBehaviour) {}
// Registers no fields, because Awake looks the parts up by child path.
ZT_SCRIPT(CTeamBottomPanel, engine::MonoBehaviour) {}

using teampanel::Team;

// The keys are the strings that configuration rows carry, so renaming one here detaches the rows
// that use it. Checks answer a bool and clicks return nothing, which is why they form two separate
// lists.
const TeamOperationTable<CTeamBottomPanel>& CTeamBottomPanel::Operations() {
    using B = CTeamBottomPanel;
    // Built once, on the first call, and shared by all panels; the panel to act on is passed with
    // each Check or Click.
    static const TeamOperationTable<B> table(
        "CTeamBottomPanel",
        {{"CheckInviteTeam", &B::CheckInviteTeam},
         {"CheckRefresh", &B::CheckRefresh},
         {"CheckLeaveTeam", &B::CheckLeaveTeam},
         {"CheckTeamApply", &B::CheckTeamApply},
         {"CheckExitTarget", &B::CheckExitTarget},
         {"CheckStartMatch", &B::CheckStartMatch},
         {"CheckCancelMatch", &B::CheckCancelMatch},
         {"CheckStartMatchInfo", &B::CheckStartMatchInfo},
         {"CheckCancelMatchInfo", &B::CheckCancelMatchInfo},
         {"ShowTeamApplyRedPoint", &B::ShowTeamApplyRedPoint}},
        {{"ClickInviteTeam", &B::ClickInviteTeam},
         {"ClickRefresh", &B::ClickRefresh},
         {"ClickLeaveTeam", &B::ClickLeaveTeam},
         {"ClickTeamApply", &B::ClickTeamApply},
         {"ClickExitTarget", &B::ClickExitTarget},
         {"ClickStartMatch", &B::ClickStartMatch},
         {"ClickCancelMatch", &B::ClickCancelMatch}});
    return table;
}

void CTeamBottomPanel::Awake() {
    engine::GameObject* go = gameObject();
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    buttonTemplate = ObjectCommon::GetChildComponent<UIHudButton>(go, TemplatePath);
    leaderGroup = ObjectCommon::GetChild(go, LeaderPath);
    rightLabel = ObjectCommon::GetChildComponent<UILabel>(go, RightLabelPath);
    matchingLabel = ObjectCommon::GetChildComponent<UILabel>(go, MatchingLabelPath);
    autoAcceptToggle = ObjectCommon::GetChildComponent<UIToggle>(go, AutoAcceptPath);
    autoFollowToggle = ObjectCommon::GetChildComponent<UIToggle>(go, AutoFollowPath);
    // hints and HintPaths run in parallel with four entries each, and OnShow picks a hint by this
    // index.
    for (std::size_t i = 0; i < hints.size(); ++i) hints[i] = ObjectCommon::GetChild(go, HintPaths[i]);
    // The list is refilled from the direct children that carry a UILabel; a child without one is
    // passed over.
    matchingTexts.clear();
    if (engine::GameObject* texts = ObjectCommon::GetChild(go, MatchingTextsPath))
        for (engine::Transform* child : texts->transform()->children())
            if (UILabel* label = child->gameObject()->GetComponent<UILabel>()) matchingTexts.emplace_back(label);
    teampanel::Bind(ObjectCommon::GetChild(go, RightBtnPath), [this] { ClickRightBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, AutoMatchBtnPath), [this] { ClickAutoMatchBtn(); });
    if (UIToggle* toggle = autoAcceptToggle.get())
        toggle->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnToggleStateChangeBtn(); }));
    if (UIToggle* toggle = autoFollowToggle.get())
        toggle->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnToggleAutoFollowBtn(); }));
}

void CTeamBottomPanel::Start() {
    // Awake has already attached OnToggleAutoFollowBtn, so a change event raised by this call goes
    // through its checks before it reaches the manager.
    if (UIToggle* toggle = autoFollowToggle.get()) toggle->set_value(true);
}

// --- situation ------------------------------------------------------------------------------------

bool CTeamBottomPanel::CheckInviteTeam() const { return !Team()->CheckInTeam(); }

bool CTeamBottomPanel::CheckTeamApply() const { return Team()->CheckInTeam() && Team()->ImCaptain(); }

bool CTeamBottomPanel::CheckExitTarget() const {
    const TeamManager* team = Team();
    return team->CheckInTeam() && team->SelectAimIsTeamAim() && team->HaveTeamAim() && team->ImCaptain();
}

// Has the same conditions as CheckCancelMatchInfo except for IsMatching, which is reversed, so the
// two do not hold together. ClickStartMatch uses that to decide between starting and cancelling.
bool CTeamBottomPanel::CheckStartMatchInfo() const {
    const TeamManager* team = Team();
    return team->CheckInTeam() && team->SelectAimIsTeamAim() && !team->IsMatching() && team->HaveTeamAim() &&
           team->ImCaptain();
}

bool CTeamBottomPanel::CheckCancelMatchInfo() const {
    const TeamManager* team = Team();
    return team->CheckInTeam() && team->SelectAimIsTeamAim() && team->IsMatching() && team->HaveTeamAim() &&
           team->ImCaptain();
}

bool CTeamBottomPanel::ShowTeamApplyRedPoint() const { return Team()->HaveNewApply(); }

// --- actions --------------------------------------------------------------------------------------

void CTeamBottomPanel::ClickInviteTeam() { Team()->OnClickInvite(); }
void CTeamBottomPanel::ClickRefresh() { Team()->OnTeamListRequest(); }
void CTeamBottomPanel::ClickLeaveTeam() { Team()->OnClickLeave(); }
void CTeamBottomPanel::ClickTeamApply() { Team()->OnClickApplyList(); }
void CTeamBottomPanel::ClickExitTarget() { Team()->OnClickExitTarget(); }
void CTeamBottomPanel::ClickCancelMatch() { Team()->OnClickCancelMatch(); }

// One click name serves both directions. A captain on the team's target starts when IsMatching is
// false and cancels when it is true; if neither check passes, the click does nothing.
void CTeamBottomPanel::ClickStartMatch() {
    if (CheckStartMatchInfo())
        Team()->OnClickMatch();
    else if (CheckCancelMatchInfo())
        ClickCancelMatch();
}

// The branches mirror GetRightBtnLabel: no team creates one, the team's own target enters, any
// other target is set. Change both methods together, or the label will announce a different action
// from the one that runs.
void CTeamBottomPanel::ClickRightBtn() {
    TeamManager* team = Team();
    if (!team->CheckInTeam())
        team->OnCreateTeam(false);
    else if (team->SelectAimIsTeamAim())
        team->OnClickEnter();
    else
        team->OnSelectTeamAim();
}

// In a team the click cancels matching and goes no further. Without a team it flips the state:
// matching calls OnClickMatch(false), while not matching with a target calls OnClickMatch(true).
void CTeamBottomPanel::ClickAutoMatchBtn() {
    TeamManager* team = Team();
    if (team->CheckInTeam()) {
        team->OnClickCancelMatch();
        return;
    }
    const bool matching = team->CheckIsMatching();
    // A target is needed to start but not to stop, so the notice is for a player who is not
    // matching and has no target.
    if (!matching && !team->HaveTeamAim()) {
        const std::string notice = teampanel::Text(NoTargetKey);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventNotice, true, 0.0f, notice);
        return;
    }
    team->OnClickMatch(!matching);
}

void CTeamBottomPanel::OnToggleStateChangeBtn() {
    const UIToggle* toggle = autoAcceptToggle.get();
    // OnShow hides this toggle except for a captain on the team's target; a change raised while it
    // is hidden or disabled is not passed to the manager.
    if (!toggle || !toggle->gameObject()->activeInHierarchy() || !toggle->enabled()) return;
    Team()->OnToggleChange(toggle->value());
}

void CTeamBottomPanel::OnToggleAutoFollowBtn() {
    const UIToggle* toggle = autoFollowToggle.get();
    if (!toggle) return;
    const engine::Collider* collider = toggle->gameObject()->GetComponent<engine::Collider>();
    if (!collider || !collider->enabled()) return;
    TeamManager* team = Team();
    // A value equal to the manager's own is dropped, so bringing the toggle in line with the
    // manager sends nothing back. A captain's change is dropped too.
    if (toggle->value() == team->get_AutoFollow() || team->ImCaptain()) return;
    team->OnAutoFollowChange(toggle->value());
}

// --- drawing --------------------------------------------------------------------------------------

std::string CTeamBottomPanel::GetRightBtnLabel() const {
    const TeamManager* team = Team();
    if (!team->CheckInTeam()) return teampanel::Text(CreateKey);
    return teampanel::Text(team->SelectAimIsTeamAim() ? EnterKey : SetTargetKey);
}

void CTeamBottomPanel::OnShow() {
    const TeamManager* team = Team();
    const bool inTeam = team->CheckInTeam();
    const bool captain = team->ImCaptain();
    const bool onTeamAim = team->SelectAimIsTeamAim();
    if (engine::GameObject* leader = leaderGroup.get()) {
        // A player without a team does not count as a member here, so he gets the captain's
        // layout: leader group shown, hints at x 342. A team member who is not captain has the
        // group hidden and the hints at 510.
        const bool member = inTeam && !captain;
        leader->SetActive(!member);
        for (const auto& hint : hints)
            if (engine::GameObject* h = hint.get()) {
                engine::Vector3 at = h->transform()->localPosition();
                at.x = member ? MemberHintX : LeaderHintX;
                h->transform()->SetLocalPosition(at);
            }
    }
    teampanel::SetText(rightLabel.get(), GetRightBtnLabel());
    // The captain condition is reversed between this line and the next, so the two toggles are not
    // shown together; without a team, or off its target, both are hidden.
    if (UIToggle* toggle = autoAcceptToggle.get()) toggle->gameObject()->SetActive(inTeam && onTeamAim && captain);
    if (UIToggle* toggle = autoFollowToggle.get()) toggle->gameObject()->SetActive(inTeam && onTeamAim && !captain);
    const bool matching = team->IsMatching();
    const std::string matchingText = teampanel::Text(matching ? MatchingKey : NotMatchingKey);
    for (const auto& label : matchingTexts) teampanel::SetText(label.get(), matchingText);
    teampanel::SetText(matchingLabel.get(),
                       TeamManager::TeamText(static_cast<ETeamStaticStringType>(matching ? 22 : 18)));
    ShowButtons();

    for (const auto& hint : hints) teampanel::SetActive(hint.get(), false);
    // Index into hints, with 3 as the fallback. A member who has selected target 7, which is also
    // the team's, gets 2; the same member with -1 selected stays at 3.
    std::size_t shown = 3;
    if (!inTeam)
        shown = 0;
    else if (team->get_SelectTeamAim() != -1 && onTeamAim)
        shown = captain ? 1 : 2;
    teampanel::SetActive(hints[shown].get(), true);
}

// Appends to the rows member and returns a reference to it without clearing it first; ShowButtons
// empties it after drawing. A second call before that would list each passing row twice. The
// pointers refer to entries of the configuration list.
std::vector<const ConfTeamPanelButtonInfo*>& CTeamBottomPanel::GetTeamButtonInfos() {
    const ConfTeamSetting* setting = teampanel::Setting();
    if (!setting || !buttonTemplate || !grid) return rows;
    const auto* list = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamHudFuncList>(
        setting->team_hud_conf_name(), "CTeamBottomPanel");
    if (!list) return rows;
    for (const ConfTeamPanelButtonInfo& row : list->team_panel_list()) {
        if (row.check_show_func_name().empty()) continue;
        // Check returns an optional, and comparing it with true rejects both a false answer and no
        // answer. CheckRefresh, for one, answers false, so a row naming it gets no button.
        if (Operations().Check(*this, row.check_show_func_name(), "check_show_func_name") == true)
            rows.push_back(&row);
    }
    return rows;
}

void CTeamBottomPanel::ShowButtons() {
    const std::vector<const ConfTeamPanelButtonInfo*>& shown = GetTeamButtonInfos();
    // Existing copies are reused: with 2 buttons and 5 rows, 3 copies are added; with 5 buttons
    // and 2 rows, the next loop destroys the last 3. A failed copy ends the growth, as the loop
    // condition would otherwise stay true.
    while (buttons.size() < shown.size() && buttonTemplate && grid) {
        UIHudButton* copy = ObjectCommon::Instantiate<UIHudButton>(buttonTemplate.get(), grid->gameObject());
        if (!copy) break;
        buttons.emplace_back(copy);
    }
    while (buttons.size() > shown.size()) {
        if (UIHudButton* last = buttons.back().get()) engine::Object::Destroy(last->gameObject());
        buttons.pop_back();
    }
    // The second bound covers the case where fewer copies could be made than there are rows.
    for (std::size_t i = 0; i < shown.size() && i < buttons.size(); ++i) {
        const ConfTeamPanelButtonInfo* row = shown[i];
        UIHudButton* button = buttons[i].get();
        if (!button) continue;
        bool redPoint = false;
        if (!row->check_show_red_point().empty()) {
            const std::optional<bool> red = Operations().Check(*this, row->check_show_red_point(), "check_show_red_point");
            if (!red) continue;
            redPoint = *red;
        }
        // The bar, not the HUD, answers the configured click name.
        button->Show(true, redPoint, row, nullptr);
        if (UIButton* b = button->button.get()) {
            engine::Ref<CTeamBottomPanel> bar(this);
            const std::string name = row->click_func_name();
            // The handler keeps its own copy of the name, so it does not rely on the row pointer,
            // and it tests its Ref to the panel before use in case the panel is gone by the time
            // of the click.
            b->onClick.emplace_back(kit::EventDelegate::Callback([bar, name] {
                if (CTeamBottomPanel* owner = bar.get()) Operations().Click(*owner, name, "click_func_name");
            }));
        }
    }
    if (UIGrid* layout = grid.get()) layout->Reposition();
    // shown refers to this same vector, so it may be emptied only once the buttons are filled; the
    // next redraw then starts from an empty list.
    rows.clear();
}

void CTeamBottomPanel::OnDestroy() {
    // Once the game host is no longer running, the copies are left alone.
    if (!services::GameHost().running()) return;
    for (engine::Ref<UIHudButton>& button : buttons)
        if (UIHudButton* b = button.get()) {
            b->gameObject()->SetActive(false);
            engine::Object::Destroy(b->gameObject());
            button = nullptr;
        }
    buttons.clear();
}

}  // namespace zt
