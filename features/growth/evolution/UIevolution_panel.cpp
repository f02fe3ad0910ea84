/*
 * Runs the guide window, from the power header down to the items of the selected group. OnShow
 * settles which group to select, asks the server for fresh values and draws at once with the
 * values already held. The item list is not filled directly while drawing: selecting a row in the
 * group list raises 3100, and the handler of that event stores the group id and lists its items.
 * The events must therefore be registered before the first draw, or the items stay empty.
 */
#include "features/growth/evolution/UIevolution_panel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/evolution/UIEvolutionGroupItem.h"
#include "features/growth/evolution/UIEvolutionItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Number.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

ZT_SCRIPT(UIevolution_panel, UIPanelBase) {}

namespace {

EvolutionManager* Guide() { return SingleBase<EvolutionManager>::GetInstance(); }

}  // namespace

UIListView* UIevolution_panel::FindList(engine::GameObject* root, const std::string& path) {
    UIListView* list = ObjectCommon::GetChildComponent<UIListView>(root, path);
    if (!list) return nullptr;
    if (engine::GameObject* row = ObjectCommon::GetChild(root, path + "/Row")) {
        // The row serves only as the template, so it is hidden to keep it from showing beside the
        // rows made from it.
        row->SetActive(false);
        list->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(root, path + "/Grid")) list->itemParent = grid->transform();
    return list;
}

void UIevolution_panel::OnStart() { InitComponents(); }

void UIevolution_panel::InitComponents() {
    engine::GameObject* go = gameObject();
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    scoreSprite = ObjectCommon::GetChildComponent<UISprite>(go, "Score");
    targetLevelLabel = ObjectCommon::GetChildComponent<UILabel>(go, "TargetLevel");
    targetPowerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "TargetPower");
    groupList = FindList(go, "Groups");
    itemList = FindList(go, "Items");
    if (engine::GameObject* exit = ObjectCommon::GetChild(go, "ExitBtn"))
        ZtUIEventListener::Get(exit)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnExitBtnClick(); });
}

void UIevolution_panel::OnRegisterEvent() {
    RegisterEvent(2, EvolutionManager::EventSelectGroup,
                  EventDelegate([this](const ClientEvent& event) { OnSelectGroupIndexEvent(event); }));
    RegisterEvent(2, EvolutionManager::EventDataUpdate,
                  EventDelegate([this](const ClientEvent&) { OnEvolutionDataUpdateEvent(); }));
}

void UIevolution_panel::OnShow() {
    // With no argument, or more than one, selectGroupId keeps its value, which is how the last
    // selected group comes back.
    if (args.size() == 1) {
        const std::string* text = args[0].Get<std::string>();
        // The id must be passed as text; an argument of another type, even a plain integer,
        // throws.
        if (!text) throw runtime::InvalidCastException();
        std::int32_t id = 0;
        // Text that is not a number gives 0. If no group has that id, ShowEvolutionGroup falls
        // back to the first row.
        selectGroupId = runtime::Int32::TryParse(*text, id) ? id : 0;
    }
    EntityMsgHandler::SendEvolutionDataRequest();
    ShowEvolutionInfo();
}

void UIevolution_panel::ShowEvolutionInfo() {
    const std::int32_t power = EvolutionManager::currentPower();
    if (powerLabel) powerLabel->set_text(std::to_string(power));
    // Without a level band the grade and both target fields keep what they showed before; the
    // power and the groups are still refreshed.
    if (const ConfEvolutionLevel* band = Guide()->GetEvolutionLevel()) {
        if (scoreSprite) scoreSprite->set_spriteName(Guide()->GetEvolutionScore(power, band->target_power()));
        if (targetLevelLabel) targetLevelLabel->set_text(std::to_string(band->target_lv()));
        if (targetPowerLabel) targetPowerLabel->set_text(std::to_string(band->target_power()));
    }
    ShowEvolutionGroup();
}

void UIevolution_panel::ShowEvolutionGroup() {
    if (!groupList) return;
    groupList->Clear();
    // The default of 0 selects the first row when no group matches. With groups 1, 2 and 3 in
    // window order and selectGroupId 3, the loop leaves selection at 2.
    int selection = 0;
    int count = 0;
    for (const ConfEvolutionGroup* group : Guide()->evolutionGroup()) {
        // The box holds a pointer to the record, not a copy, so the configuration must outlive the
        // rows. The row reads it back as the same pointer type.
        groupList->AddDataItem<UIEvolutionGroupItem>(runtime::Box(group));
        if (group->group_id() == selectGroupId) selection = count;
        ++count;
    }
    // This comes after the loop because the index refers to the finished list. It also starts the
    // filling of the item list, through the row's SetSelect and event 3100.
    groupList->SetSelectByIndex(selection);
}

void UIevolution_panel::ShowEvolutionItem(std::int32_t groupId) {
    if (!itemList) return;
    itemList->Clear();
    for (const ConfEvolutionItem* item : Guide()->GetEvolutionItemById(groupId))
        itemList->AddDataItem<UIEvolutionItem>(runtime::Box(item));
}

void UIevolution_panel::OnSelectGroupIndexEvent(const ClientEvent& event) {
    // Storing the id here makes a click by the player last: the next opening without an argument
    // and the check in OnEvolutionDataUpdateEvent both go by it.
    selectGroupId = event.GetParameter<std::int32_t>(0);
    ShowEvolutionItem(selectGroupId);
}

void UIevolution_panel::OnEvolutionDataUpdateEvent() {
    // The answer refreshes only the first group's items; the header and other groups wait for the next opening.
    if (selectGroupId == 1) ShowEvolutionItem(1);
}

void UIevolution_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
