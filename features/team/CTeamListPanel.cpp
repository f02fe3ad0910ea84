/*
 * Draws the found teams as list rows and passes button clicks on to the team manager. FreshList
 * empties the list and adds one row per team, each carrying a boxed record pointer that the row's
 * OnInitItem unboxes to fill its widgets. A row keeps the team's id, which its select and apply
 * handlers send to the manager. The panel stores no team data of its own, so each redraw asks the
 * manager again.
 */
#include "features/team/CTeamListPanel.h"

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamPanelParts.h"
#include "features/team/TeamText.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITeamListItem, UIListItem) {}
ZT_SCRIPT(CTeamListPanel, engine::MonoBehaviour) {}

using teampanel::Team;

// --- UITeamListItem -------------------------------------------------------------------------------

UITeamListItem::UITeamListItem() = default;
// Defined here and not in the header, where UIPlayerHeadInfo is only forward-declared: the
// unique_ptr needs the complete type to delete it.
UITeamListItem::~UITeamListItem() = default;

void UITeamListItem::Awake() {
    engine::GameObject* go = gameObject();
    head = ObjectCommon::GetChildComponent<UIPlayerHead>(go, HeadPath);
    captainName = ObjectCommon::GetChildComponent<UILabel>(go, CaptainNamePath);
    selectedMark = ObjectCommon::GetChild(go, SelectedPath);
    countBar = ObjectCommon::GetChildComponent<UIProgressBar>(go, CountBarPath);
    countLabel = ObjectCommon::GetChildComponent<UILabel>(go, CountLabelPath);
    targetLabel = ObjectCommon::GetChildComponent<UILabel>(go, TargetPath);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelPath);
    // The row's own object selects the team, while the apply button is a child with a separate
    // handler.
    teampanel::Bind(go, [this] { OnSelectTeam(); });
    teampanel::Bind(ObjectCommon::GetChild(go, ApplyBtnPath), [this] { OnApplyJoinTeam(); });
}

void UITeamListItem::OnInitItem() {
    // The type asked for must stay the one FreshList boxes, otherwise no record is found and the
    // row is not filled.
    const TeamBaseDataPtr* stored = get_data().Get<TeamBaseDataPtr>();
    const pb::PBTeamBaseData* data = stored ? stored->get() : nullptr;
    // A record without a captain is skipped before teamId changes, so the row then keeps its
    // earlier id and texts.
    if (!data || !data->has_captain()) return;
    teamId = data->team_id();
    // Created on the first fill and reused when the row is filled again. The row owns it and the
    // head widget gets a plain pointer.
    if (!headInfo) headInfo = std::make_unique<UIPlayerHeadInfo>();
    headInfo->SetData(&data->captain(), 1);
    if (UIPlayerHead* h = head.get()) h->SetData(headInfo.get());
    teampanel::SetText(captainName.get(), data->captain().name());
    teampanel::SetActive(selectedMark.get(), Team()->IsSelectTeam(teamId));
    if (countBar && countLabel) {
        const ConfTeamSetting* setting = teampanel::Setting();
        if (!setting) return;
        const int capacity = setting->team_player_max_num();
        // The check avoids a division by zero when the configured team size is 0. With 3 members
        // and a size of 5 the bar is at 0.6 and the label gets 3 and 5.
        countBar->set_value(capacity > 0 ? static_cast<float>(data->num()) / static_cast<float>(capacity) : 0.0f);
        countLabel->set_text(TeamTextFormat(CountFormat, {std::to_string(data->num()), std::to_string(capacity)}));
    }
    teampanel::SetText(targetLabel.get(), TeamManager::GetTeamAimName(&data->team_aim()));
    SetLevelRange(data->lowest_level(), data->max_level());
}

void UITeamListItem::SetLevelRange(int lowest, int highest) {
    teampanel::SetTextIfChanged(levelLabel.get(), teampanel::LevelRangeText(lowest, highest) +
                                                      teampanel::Text(LevelSuffixKey));
}

void UITeamListItem::OnSelectTeam() { Team()->OnSelectTeam(teamId); }
void UITeamListItem::OnApplyJoinTeam() { Team()->OnApplyJoinTeam(teamId); }

// --- CTeamListPanel -------------------------------------------------------------------------------

void CTeamListPanel::Awake() {
    engine::GameObject* go = gameObject();
    listView = ObjectCommon::GetChildComponent<UIListView>(go, ListPath);
    emptyLabel = ObjectCommon::GetChildComponent<UILabel>(go, EmptyLabelPath);
    teampanel::Bind(ObjectCommon::GetChild(go, CreateBtnPath), [this] { OnCreateBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, MatchBtnPath), [this] { OnMatchBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, FreshBtnPath), [this] { OnFreshBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, InviteBtnPath), [this] { OnInviteBtn(); });
}

void CTeamListPanel::FreshList() {
    // A reference to the manager's own list, read for the rows and again for the empty label
    // below.
    const std::vector<TeamBaseDataPtr>& teams = Team()->GetTeamsList();
    if (UIListView* list = listView.get()) {
        list->Clear();
        for (const TeamBaseDataPtr& data : teams) list->AddDataItem<UITeamListItem>(runtime::Box(data), false);
    }
    if (UILabel* label = emptyLabel.get()) {
        // The label is switched both ways, so it disappears again once a later refresh finds
        // teams.
        label->gameObject()->SetActive(teams.empty());
        if (teams.empty()) label->set_text(TeamManager::TeamText(static_cast<ETeamStaticStringType>(EmptyTextType)));
    }
}

void CTeamListPanel::OnClose() {
    if (UIListView* list = listView.get()) list->Clear();
}

void CTeamListPanel::OnCreateBtn() { Team()->OnCreateTeam(false); }
// Works as a toggle: the argument is the wanted state, so a running match search passes false and
// an idle one passes true.
void CTeamListPanel::OnMatchBtn() { Team()->OnClickMatch(!Team()->CheckIsMatching()); }
// Only sends the request; the rows change when FreshList next runs.
void CTeamListPanel::OnFreshBtn() { Team()->OnTeamListRequest(); }
void CTeamListPanel::OnInviteBtn() { Team()->OnClickInvite(); }

}  // namespace zt
