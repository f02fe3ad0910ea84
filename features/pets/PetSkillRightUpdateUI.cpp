/*
 * Binds the upgrade tab and the level-up view found under this object. Showing the page and
 * clicking the tab go through one handler, which selects the tab, activates the view and redraws
 * it, so Initialization has to run before Show.
 */
#include "features/pets/PetSkillRightUpdateUI.h"

#include "features/pets/PetSkillRightLevelUpUI.h"
#include "features/pets/PetWindowCommon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(PetSkillRightUpdateUI, engine::MonoBehaviour) {}

void PetSkillRightUpdateUI::Initialization() {
    engine::GameObject* go = gameObject();
    upgradeTab = ObjectCommon::GetChildComponent<UITab>(go, UpgradeTabPath);
    if (upgradeTab) petwindow::OnClick(upgradeTab->gameObject(), [this] { OnTabUpgradeClicked(); });
    levelUpUI = ObjectCommon::AddChildComponent<PetSkillRightLevelUpUI>(go, LevelUpPath);
    if (levelUpUI) levelUpUI->Initialization();
}

void PetSkillRightUpdateUI::Show() {
    gameObject()->SetActive(true);
    OnTabUpgradeClicked();
}

void PetSkillRightUpdateUI::OnTabUpgradeClicked() {
    // Both children are needed; with either one absent the page stays active but nothing is
    // selected or refreshed.
    if (!levelUpUI || !upgradeTab) return;
    upgradeTab->set_selected(true);
    levelUpUI->gameObject()->SetActive(true);
    RefreshLevelUp();
}

void PetSkillRightUpdateUI::RefreshLevelUp() {
    if (levelUpUI) levelUpUI->RefreshUI();
}

}  // namespace zt
