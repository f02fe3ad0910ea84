/*
 * Shows the pending team applications and passes the player's answers on to the TeamManager. The
 * panel gives the list view only a number of rows; each row then finds its application by its
 * index in the manager's list. An apply-changed event rebuilds the whole list, so rows and indexes
 * follow the manager's data again.
 */
#include "features/team/CTeamApplyPanel.h"

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamPanelParts.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CTeamApplyItem, UIListItem) {}
ZT_SCRIPT(CTeamApplyPanel, UIPanelBase) {}

using teampanel::Team;

// --- CTeamApplyItem -------------------------------------------------------------------------------

CTeamApplyItem::CTeamApplyItem() = default;
// Defined here, where UIPlayerHeadInfo can be constructed and is a complete type, as the owning
// headInfo pointer needs for its deletion.
CTeamApplyItem::~CTeamApplyItem() = default;

void CTeamApplyItem::Awake() {
    engine::GameObject* go = gameObject();
    selectedMark = ObjectCommon::GetChild(go, SelectedPath);
    head = ObjectCommon::GetChildComponent<UIPlayerHead>(go, HeadPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    teampanel::Bind(ObjectCommon::GetChild(go, OkBtnPath), [this] { OnClickOkBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, CancelBtnPath), [this] { OnClickCancelBtn(); });
}

// An index outside the list, or an application without player data, returns early and leaves the
// row's earlier content and roleId untouched.
void CTeamApplyItem::OnInitItem() {
    const std::vector<TeamPlayerPtr>& applications = Team()->GetApplyList();
    if (index < 0 || index >= static_cast<int>(applications.size())) return;
    const pb::PBTeamPlayerData* application = applications[static_cast<std::size_t>(index)].get();
    if (!application || !application->has_player_data()) return;
    const pb::PBPlayerMainData& player = application->player_data();
    teampanel::SetActive(selectedMark.get(), Team()->IsSelectApply(player.role_id()));
    // Created on first use and reused when the row is filled again. The row keeps ownership; the
    // head widget is given a plain pointer.
    if (!headInfo) headInfo = std::make_unique<UIPlayerHeadInfo>();
    headInfo->SetData(application);
    if (UIPlayerHead* h = head.get()) h->SetData(headInfo.get());
    teampanel::SetText(nameLabel.get(), player.name());
    // Both buttons answer for this stored id, so a click concerns the player shown even if the
    // manager's list has shifted since.
    roleId = player.role_id();
}

void CTeamApplyItem::OnClickOkBtn() { Team()->OnAgreeApply(roleId); }
void CTeamApplyItem::OnClickCancelBtn() { Team()->OnRejectApply(roleId); }

// --- CTeamApplyPanel ------------------------------------------------------------------------------

void CTeamApplyPanel::OnStart() {
    engine::GameObject* go = gameObject();
    listView = ObjectCommon::GetChildComponent<UIListView>(go, ListPath);
    teampanel::Bind(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnClickCloseBtn(); });
    teampanel::Bind(ObjectCommon::GetChild(go, ClearBtnPath), [this] { OnClickClearApplyBtn(); });
}

void CTeamApplyPanel::OnRegisterEvent() {
    RegisterEvent(2, TeamManager::EventApplyChanged, EventDelegate([this](const ClientEvent& ev) { HandleEvet(ev); }));
}

// The event's content is not needed, as the rebuild reads the manager's list afresh.
void CTeamApplyPanel::HandleEvet(const ClientEvent&) { OnShow(); }

// Clearing first keeps repeated calls from stacking rows, since this runs on every change as well
// as on opening.
void CTeamApplyPanel::OnShow() {
    UIListView* list = listView.get();
    if (!list) return;
    list->Clear();
    list->AddItem<CTeamApplyItem>(static_cast<int>(Team()->GetApplyList().size()), false);
}

void CTeamApplyPanel::OnClose() {
    if (UIListView* list = listView.get()) list->Clear();
}

void CTeamApplyPanel::OnClickCloseBtn() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::ApplyPanelName, false);
}

void CTeamApplyPanel::OnClickClearApplyBtn() { Team()->OnClearApplyList(); }

}  // namespace zt
