/*
 * Builds the list of team targets from cloned template rows, with nested dungeon rows for an
 * activity that has several. Showing the panel drops the old rows, clones one per entry, fills
 * them in the same order and scrolls to the selected target. Clicks pass a row's ids to the
 * TeamManager, and the marks are worked out from the manager's current selection, target and
 * matching state. After a change it is therefore enough to run OnFrsh, which repaints the existing
 * rows without rebuilding them.
 */
#include "features/team/CTeamActivityListPanel.h"

#include "features/team/TeamPanelParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UITable.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(CTeamActivityChildItem, engine::MonoBehaviour) {}
ZT_SCRIPT(CTeamActivityItem, engine::MonoBehaviour) {}
ZT_SCRIPT(CTeamActivityListPanel, engine::MonoBehaviour) {}

using teampanel::Team;

// --- CTeamActivityChildItem -----------------------------------------------------------------------

void CTeamActivityChildItem::Awake() {
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NamePath);
    selectedMark = ObjectCommon::GetChild(gameObject(), SelectedPath);
    teampanel::Bind(gameObject(), [this] { OnClickDungeon(); });
}

// The ids are stored before Fresh runs, because Fresh compares dungeonId with the manager's
// selection.
void CTeamActivityChildItem::Show(const std::string& name, int activity, int dungeon, int kind) {
    teampanel::SetText(nameLabel.get(), name);
    activityId = activity;
    dungeonId = dungeon;
    aimType = kind;
    Fresh();
}

void CTeamActivityChildItem::Fresh() {
    teampanel::SetActive(selectedMark.get(), dungeonId == Team()->get_SelectDungeonId());
}

void CTeamActivityChildItem::OnClickDungeon() { Team()->OnClickDungeon(activityId, dungeonId, aimType); }

// --- CTeamActivityItem ----------------------------------------------------------------------------

void CTeamActivityItem::Awake() {
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    container = ObjectCommon::GetChild(go, ContainerPath);
    // The grid sits on the container object itself, so the child rows cloned into the container
    // are the ones it lays out.
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, ContainerPath);
    childTemplate = ObjectCommon::GetChildComponent<CTeamActivityChildItem>(go, ChildTemplatePath);
    selectedMark = ObjectCommon::GetChild(go, SelectedPath);
    teamMark = ObjectCommon::GetChild(go, TeamMarkPath);
    stateLabel = ObjectCommon::GetChildComponent<UILabel>(go, StatePath);
    playTween = go->GetComponent<UIPlayTween>();
    teampanel::Bind(go, [this] { OnClickDungeon(); });
}

// Fills a freshly cloned row. Without dungeons the row keeps dungeon id 0 and the entry's own aim
// type; a single dungeon is folded into the row; two or more get child rows, and the row itself
// stands for the first. Child rows are appended and never removed here, so call this once per row.
void CTeamActivityItem::OnInitItem(const UITeamActDungeonList* entry, int index) {
    if (!entry) return;
    activityId = entry->activityId;
    aimType = entry->aimType;
    gameObject()->SetName(std::to_string(index));
    teampanel::SetText(nameLabel.get(), entry->name);
    const auto& dungeons = entry->dungeons;
    if (dungeons.empty()) {
        dungeonId = 0;
    } else if (dungeons.size() == 1) {
        dungeonId = dungeons.front().dungeonId;
        // A dungeon id of 0 leaves the entry's aim type in place.
        if (dungeonId != 0) aimType = dungeons.front().aimType;
    } else {
        // Only the row of the team's current target unfolds by itself, which is a separate value
        // from the target selected in the list.
        if (activityId == Team()->get_TeamAim())
            if (UIPlayTween* tween = playTween.get()) tween->Play(true);
        dungeonId = dungeons.front().dungeonId;
        aimType = dungeons.front().aimType;
        for (const UITeamActDungeonInfo& dungeon : dungeons) {
            if (!childTemplate || !container) continue;
            CTeamActivityChildItem* child = ObjectCommon::Instantiate(childTemplate.get(), container.get());
            child->Show(dungeon.name, activityId, dungeon.dungeonId, dungeon.aimType);
            childItems.emplace_back(child);
            if (UIGrid* layout = grid.get()) layout->Reposition();
        }
    }
    OnFresh();
}

// Two manager values drive two marks: the selected aim lights the selection, while the team's
// actual aim or a running match lights the team mark.
void CTeamActivityItem::OnFresh() {
    const TeamManager* team = Team();
    teampanel::SetActive(selectedMark.get(), activityId == team->get_SelectTeamAim());
    for (const auto& child : childItems)
        if (CTeamActivityChildItem* c = child.get()) c->Fresh();
    const bool matched = team->IsMatching() && team->CheckIsMatchDungeon(activityId, dungeonId);
    const bool marked = matched || activityId == team->get_TeamAim();
    teampanel::SetActive(teamMark.get(), marked);
    // Matching wins when both conditions hold, so the row shows text 20 and not 21. An unmarked
    // row keeps its old text.
    if (marked && stateLabel)
        stateLabel->set_text(
            TeamManager::TeamText(static_cast<ETeamStaticStringType>(matched ? MatchingStateType : TeamAimStateType)));
}

void CTeamActivityItem::OnClickDungeon() { Team()->OnClickDungeon(activityId, dungeonId, aimType); }

// --- CTeamActivityListPanel -----------------------------------------------------------------------

void CTeamActivityListPanel::Awake() {
    engine::GameObject* go = gameObject();
    scrollView = ObjectCommon::GetChildComponent<UIScrollView>(go, ScrollPath);
    table = ObjectCommon::GetChildComponent<UITable>(go, TablePath);
    itemTemplate = ObjectCommon::GetChildComponent<CTeamActivityItem>(go, TemplatePath);
}

// Returns null and adds nothing when the table or the template is missing, so items can end up
// shorter than the entry list.
CTeamActivityItem* CTeamActivityListPanel::AddItem() {
    if (!table || !itemTemplate) return nullptr;
    CTeamActivityItem* row = ObjectCommon::Instantiate(itemTemplate.get(), table->gameObject());
    items.emplace_back(row);
    table->Reposition();
    return row;
}

// The references are dropped together with the rows, so the next AddItem starts at index 0 again
// and items lines up with the entries.
void CTeamActivityListPanel::DelAllItem() {
    for (const auto& item : items)
        if (CTeamActivityItem* row = item.get()) engine::Object::Destroy(row->gameObject());
    items.clear();
}

void CTeamActivityListPanel::OnFrsh() {
    for (const auto& item : items)
        if (CTeamActivityItem* row = item.get()) row->OnFresh();
}

// With no entries the panel stays empty and the scroll position is left alone.
void CTeamActivityListPanel::OnShow() {
    DelAllItem();
    TeamManager* team = Team();
    team->CalcTeamMatchLevel();
    const auto& entries = team->GetTeamActDungeonInfo();
    if (entries.empty()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) AddItem();
    int selected = 0;
    // Checks both sizes because AddItem may have added nothing. A null entry leaves its row as
    // cloned.
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i) {
        if (CTeamActivityItem* row = items[i].get()) row->OnInitItem(entries[i].get(), static_cast<int>(i));
        if (entries[i] && entries[i]->activityId == team->get_SelectTeamAim()) selected = static_cast<int>(i);
    }
    if (UIScrollView* view = scrollView.get()) {
        engine::Vector3 at = view->transform()->localPosition();
        // Scrolls so that one row stays visible above the selected one: index 3 gives (3 - 1) * 72
        // = 144. Index 0, index 1 and no match all give 0.
        at.y = selected >= 1 ? static_cast<float>(selected - 1) * RowHeight : 0.0f;
        SpringPanel* spring = SpringPanel::Begin(view->gameObject(), at, SpringStrength);
        // The callback runs after the scroll ends, when the panel may have changed, so it captures
        // its own reference to the table and checks it before use.
        engine::Ref<UITable> layout = table;
        spring->onFinished = SpringPanel::OnFinished([layout] {
            if (UITable* t = layout.get()) t->Reposition();
        });
    }
}

}  // namespace zt
