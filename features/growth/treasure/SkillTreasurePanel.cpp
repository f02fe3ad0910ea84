/*
 * Fills the treasure list section from TreasureController and opens the resonance window from its
 * button. Initialization must run before RefreshUI, which does nothing until the list view is
 * found.
 */
#include "features/growth/treasure/SkillTreasurePanel.h"

#include "features/growth/treasure/TreasureController.h"
#include "features/growth/treasure/TreasureListviewItem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void SkillTreasurePanel::Initialization() {
    engine::GameObject* go = gameObject();
    listView = ObjectCommon::GetChildComponent<UIListView>(go, "List");
    resonanceLevel = ObjectCommon::GetChildComponent<UILabel>(go, "ResonanceLevel");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "List/Row"); row && listView) {
        // The template is a live child of the list, so it is hidden to keep it from showing as a
        // row of its own.
        row->SetActive(false);
        listView->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(go, "List/Grid"); grid && listView)
        listView->itemParent = grid->transform();
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "ResonanceBtn"))
        UIEventListener::Get(button)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnResonanceButtonClicked(); });
}

void SkillTreasurePanel::RefreshUI() {
    if (!listView) return;
    TreasureController* treasures = SingleBase<TreasureController>::GetInstance();
    if (resonanceLevel) resonanceLevel->set_text(std::to_string(treasures->get_resonanceLevel()));
    // The display order is rebuilt here because fight treasure, ownership and prices may have
    // changed since the last refresh; the loop below reads that result.
    treasures->SortTreasureGroup();
    listView->Clear();
    // The id is boxed as an int, the type TreasureListviewItem unpacks.
    for (std::int32_t id : treasures->get_sortTreasureList()) listView->AddDataItem<TreasureListviewItem>(runtime::Box(id));
    listView->ChangeAllItem();
}

void SkillTreasurePanel::OnResonanceButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ResonancePanelName, true);
}

}  // namespace zt
