/*
 * Lets a level range be picked by scrolling two lists of consecutive levels. Show rebuilds both
 * lists from the team's admissible limits and scrolls each to the team's current bound. A row that
 * gets centred is reported to OnCenterCallBack, which turns the row's name into a level and stores
 * it as the minimum or the maximum. Submitting hands those two stored levels to the team manager
 * and hides the panel. Awake must run before Show, since it finds the lists and the centring
 * component.
 */
#include "features/team/CTeamLevelSetPanel.h"

#include <charconv>
#include <string>

#include "features/team/TeamPanelParts.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(CTeamLevelSetItem, UIListItem) {}
ZT_SCRIPT(CTeamLevelSetPanel, engine::MonoBehaviour) {}

using teampanel::Team;

void CTeamLevelSetItem::OnInitItem() {
    if (!label) label = gameObject()->GetComponent<UILabel>();
    // The index counts from 0 at the lowest admissible level: with a minimum of 10, row 5 reads
    // "15". OnCenterCallBack does the same sum in reverse order.
    teampanel::SetText(label.get(), std::to_string(Team()->get_MinMatchLevel() + index));
}

void CTeamLevelSetPanel::Awake() {
    engine::GameObject* go = gameObject();
    wheels[0] = ObjectCommon::GetChildComponent<UIListView>(go, MinWheelPath);
    wheels[1] = ObjectCommon::GetChildComponent<UIListView>(go, MaxWheelPath);
    center = ObjectCommon::GetChildComponent<UICenterOnChild>(go, CenterPath);
    // A list that already has a row parent keeps it; only an unset one gets the Items child.
    for (const auto& wheel : wheels)
        if (UIListView* w = wheel.get(); w && !w->itemParent)
            if (engine::GameObject* items = ObjectCommon::GetChild(w->gameObject(), ItemsPath))
                w->itemParent = items->transform();
    // One centring component drives both wheels, each over its own rows.
    if (UICenterOnChild* c = center.get()) {
        c->multiScrollView = true;
        c->scrollViews.clear();
        for (const auto& wheel : wheels)
            if (UIListView* w = wheel.get()) c->scrollViews.emplace_back(w->gameObject()->GetComponent<UIScrollView>());
    }
    teampanel::Bind(ObjectCommon::GetChild(go, SubmitBtnPath), [this] { OnClickSubmitBtn(); });
}

void CTeamLevelSetPanel::Show() {
    gameObject()->SetActive(true);
    const TeamManager* team = Team();
    const int max = team->get_MaxMatchLevel();
    const int min = team->get_MinMatchLevel();
    // Set before the CenterOn calls below, so that a centring they cause can already reach
    // OnCenterCallBack.
    if (UICenterOnChild* c = center.get())
        c->onCentered = UICenterOnChild::OnCenterCallback([this](engine::GameObject* centred) { OnCenterCallBack(centred); });
    for (int i = 0; i < 2; ++i) {
        UIListView* wheel = wheels[static_cast<std::size_t>(i)].get();
        if (!wheel) continue;
        wheel->Clear();
        // Both limits are included, hence the + 1: levels 10 to 60 need 51 rows.
        wheel->AddItem<CTeamLevelSetItem>(max - min + 1, false);
        const int level = i == 0 ? team->get_TeamMinLevel() : team->get_TeamMaxLevel();
        wheel->Move(level - min, true);
        if (UICenterOnChild* c = center.get())
            if (CTeamLevelSetItem* row = wheel->GetInstance<CTeamLevelSetItem>(level - min)) c->CenterOn(row->transform(), i);
    }
}

void CTeamLevelSetPanel::OnCenterCallBack(engine::GameObject* centred) {
    if (!centred) return;
    const std::string& name = centred->name();
    int index = 0;
    const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "12" is row 12, while "12a" or an empty name leaves the
    // chosen levels as they are.
    if (error != std::errc() || rest != name.data() + name.size() || name.empty()) return;
    const engine::Transform* parent = centred->transform()->parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (!grandparent) return;
    const int level = index + Team()->get_MinMatchLevel();
    if (wheels[0] && grandparent == wheels[0]->transform())
        minLevel = level;
    else if (wheels[1] && grandparent == wheels[1]->transform())
        maxLevel = level;
}

void CTeamLevelSetPanel::OnClickSubmitBtn() {
    Team()->OnSetLevel(minLevel, maxLevel);
    Hide();
}

void CTeamLevelSetPanel::Hide() {
    // The chosen levels survive hiding; only the rows go, and Show builds them again.
    gameObject()->SetActive(false);
    for (const auto& wheel : wheels)
        if (UIListView* w = wheel.get()) w->Clear();
}

}  // namespace zt
