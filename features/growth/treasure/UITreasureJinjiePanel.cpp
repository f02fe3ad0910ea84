/*
 * Shows what advancing an owned treasure brings and costs, and sends the upgrade request. OnStart
 * caches the widgets and wires the buttons, OnShow takes the treasure id from the panel arguments,
 * and RefreshUI fills the window from the controller and the config. The upgrade button sends a
 * request and leaves the window open; TreasureMsgHandler closes it when an accepted answer
 * arrives.
 */
#include "features/growth/treasure/UITreasureJinjiePanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfTreasure.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/growth/treasure/TreasureMsgHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITreasureJinjiePanel, UIPanelBase) {}

namespace {
// A path that finds no child is skipped silently. The action is moved into the delegate, so it
// lives as long as the listener keeps it.
void OnClick(engine::GameObject* root, std::string_view path, std::function<void()> action) {
    if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(button)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
}  // namespace

void UITreasureJinjiePanel::OnStart() {
    engine::GameObject* go = gameObject();
    level = ObjectCommon::GetChildComponent<UILabel>(go, "Level");
    skillDesc = ObjectCommon::GetChildComponent<UILabel>(go, "SkillDesc");
    costGrid = ObjectCommon::GetChildComponent<UIGrid>(go, "CostGrid");
    costTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "CostItem");
    // The template stays in the window just to be cloned; left active, it would show as an extra,
    // unfilled cost slot.
    if (costTemplate) costTemplate->gameObject()->SetActive(false);
    currency = ObjectCommon::GetChildComponent<UILabel>(go, "Currency");
    placeholder = ObjectCommon::GetChild(go, "Placeholder");
    OnClick(go, "UpgradeBtn", [this] { OnUpgradeButtonClicked(); });
    OnClick(go, "CloseBtn", [this] { OnCloseButtonClicked(); });
}

void UITreasureJinjiePanel::OnShow() {
    // The id has to be the single argument and be boxed as an int, as the treasure window sends
    // it. Other arguments are logged and the window is not refreshed.
    const int* id = args.size() == 1 ? args[0].Get<int>() : nullptr;
    if (!id) {
        engine::Debug::LogError("UITreasureJinjiePanel: opened without a treasure id");
        return;
    }
    RefreshUI(*id);
}

void UITreasureJinjiePanel::RefreshUI(std::int32_t id) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    const Treasure* treasure = SingleBase<TreasureController>::GetInstance()->GetTreasure(id);
    if (!treasure) return;
    // Remembered only after the treasure was found, so the upgrade button keeps acting on the last
    // one that was.
    curTreasureId = id;
    if (level) level->set_text(std::to_string(treasure->level));
    const ConfTreasureLevel* next = treasure->GetNextLevelConf();
    if (!next) return;
    // The description is taken for the next level, while the level label above shows the current
    // one: at level 3 the player reads "3" beside the text of the level that follows.
    if (const auto skill =
            Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(), treasure->secialId);
        skill && skillDesc)
        skillDesc->set_text(skill->GetSkillDesByLevel(treasure->get_nextLevel(), false).value_or(""));
    // Clears the slots of the earlier refresh; otherwise new clones would pile up behind them.
    UserPetMgr::DestroyChild(costGrid);
    const auto costs = ConsumeManager::GetConsumeInfoList(next->upgrade_consume());
    if (!costs || !costTemplate || !costGrid) return;
    for (const ConsumeInfo& cost : *costs) {
        std::int64_t held = 0;
        // A currency cost is written to the label and gets no slot. If the label is missing, the
        // condition fails and the currency is shown as an ordinary slot instead. The held amount
        // is filled by the call but not needed here.
        if (ItemUtils::IsCurrencyConsume(&cost, held) && currency) {
            currency->set_text(std::to_string(cost.count));
            continue;
        }
        if (placeholder) placeholder->SetActive(false);
        UIItemNormalScr* slot = ObjectCommon::Instantiate(costTemplate, costGrid->gameObject());
        if (!slot) continue;
        // The clone copies the template's inactive state and has to be switched on.
        slot->gameObject()->SetActive(true);
        PackItemHelpFunction::FreshUICostItem(slot, &cost, 0, false);
    }
    // Asks the grid to lay out its children again now that the slots have changed.
    costGrid->repositionNow = true;
}

void UITreasureJinjiePanel::OnUpgradeButtonClicked() {
    const Treasure* treasure = SingleBase<TreasureController>::GetInstance()->GetTreasure(curTreasureId);
    // Ownership and CanUpgrade are checked again at the click, since the state may have moved on
    // since the window was filled. If either fails, nothing is sent.
    if (treasure && treasure->CanUpgrade()) TreasureMsgHandler::SendTreasureUpgradeRequest(treasure->id);
}

void UITreasureJinjiePanel::OnCloseButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
