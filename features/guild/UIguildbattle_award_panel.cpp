/*
 * Shows guild battle awards by group. ShowGroup fills the list and selects the first entry; a
 * selected item pushes an event with its award, and the panel answers by drawing the match slots
 * and the season rows. A tap on a group goes through the list's selection as well, so the details
 * are drawn from that one event. Season rows move between seasonItems and seasonItemPool instead
 * of being made anew for each group.
 */
#include "features/guild/UIguildbattle_award_panel.h"

#include <string>

#include "config/ConfGuildActivity.h"
#include "config/Exp_info.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/UIguildbattle_main_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIguildbattle_award_panel, UIPanelBase) {}
ZT_SCRIPT(UIGuildBattleGroupItem, UIListItem) {}
ZT_SCRIPT(UIGuildBattleSeasonAward, engine::MonoBehaviour) {}

namespace {

// Adds one entry for each index from 0 to count - 1, whatever the lookup finds, so slot i stays at
// position i.
std::vector<engine::Ref<UIItemNormalScr>> Slots(engine::GameObject* root, const char* format, int count) {
    std::vector<engine::Ref<UIItemNormalScr>> slots;
    for (int i = 0; i < count; ++i)
        slots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(format, i)));
    return slots;
}

}  // namespace

void UIguildbattle_award_panel::OnStart() {
    engine::GameObject* root = gameObject();
    groupList = ObjectCommon::GetChildUIListView(root, GroupListPath);
    winSlots = Slots(root, WinSlotFormat, SlotCount);
    loseSlots = Slots(root, LoseSlotFormat, SlotCount);
    drawSlots = Slots(root, DrawSlotFormat, SlotCount);
    grid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    seasonTemplate = ObjectCommon::GetChild(root, TemplatePath);
    if (engine::GameObject* exit = ObjectCommon::GetChild(root, ExitPath))
        ZtUIEventListener::Get(exit)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnExitBtnClick(); });
}

void UIguildbattle_award_panel::OnRegisterEvent() {
    RegisterEvent(2, GuildBattleManager::EventGroupAwardSelected,
                  ZT_DELEGATE(this, &UIguildbattle_award_panel::OnSelectedIndexChange));
}

void UIguildbattle_award_panel::OnShow() { ShowGroup(); }

void UIguildbattle_award_panel::OnRemove() {
    winSlots.clear();
    loseSlots.clear();
    drawSlots.clear();
    // The rows are copies this panel made, so it has to destroy them. Hidden ones sit in the pool
    // and shown ones in seasonItems, which is why both lists are walked.
    for (auto* rows : {&seasonItems, &seasonItemPool}) {
        for (const auto& row : *rows)
            if (row) engine::Object::Destroy(row->gameObject());
        rows->clear();
    }
}

void UIguildbattle_award_panel::ShowGroup() {
    UIListView* list = groupList.get();
    if (!list) return;
    list->Clear();
    // Items receive the address of each group and no copy, so the manager's list has to outlive
    // them.
    if (const auto* groups = SingleBase<GuildBattleManager>::GetInstance()->GetGroupAwardList())
        for (const ConfGuildBattleGroupAward& group : *groups)
            list->AddDataItem<UIGuildBattleGroupItem>(runtime::Box(&group));
    // This selection is what fills the award details on opening, as nothing else here draws them.
    list->SetSelectByIndex(0);
}

void UIguildbattle_award_panel::OnSelectedIndexChange(const ClientEvent& event) {
    const ConfGuildBattleGroupAward* award = nullptr;
    // The type asked for has to match the pointer that SetSelect pushes; otherwise the event is
    // ignored.
    if (event.GetParameter(0, award) && award) ShowGroupAwardDetail(*award);
}

void UIguildbattle_award_panel::ShowGroupAwardDetail(const ConfGuildBattleGroupAward& award) {
    if (award.win_award()) ShowGuildBattleSlots(winSlots, GuildBattleManager::GetMatchAward(award.win_award()));
    if (award.lose_award()) ShowGuildBattleSlots(loseSlots, GuildBattleManager::GetMatchAward(award.lose_award()));
    if (award.ping_award()) ShowGuildBattleSlots(drawSlots, GuildBattleManager::GetMatchAward(award.ping_award()));
    ShowSeasonAward(award.season_award());
}

// Hides the current rows and moves them to the pool, then takes rows from its front and copies the
// template only once it is empty. Going from five entries to three leaves two hidden rows in the
// pool; going back to five uses those two and the three shown, with no new copy.
void UIguildbattle_award_panel::ShowSeasonAward(const std::vector<ConfSeasonRankAward>& list) {
    for (const auto& row : seasonItems) {
        if (!row) continue;
        row->gameObject()->SetActive(false);
        seasonItemPool.push_back(row);
    }
    seasonItems.clear();
    UIGrid* table = grid.get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        UIGuildBattleSeasonAward* row = nullptr;
        // Repeats because a pooled reference can turn out to be null; such entries are dropped
        // until a usable row is found or the pool is empty.
        while (!row && !seasonItemPool.empty()) {
            row = seasonItemPool.front().get();
            seasonItemPool.erase(seasonItemPool.begin());
        }
        if (!row && seasonTemplate) {
            engine::GameObject* copy = engine::Instantiate(seasonTemplate.get(), table ? table->transform() : nullptr);
            row = copy->GetComponent<UIGuildBattleSeasonAward>();
        }
        if (!row) continue;
        engine::Transform* at = row->transform();
        if (table) at->SetParent(table->transform());
        // Clears the place and scale a row brings along from its template or last use. The grid
        // arranges the rows at the end.
        at->SetPosition(engine::Vector3::zero());
        at->SetLocalScale(engine::Vector3::one());
        // Must come before the fill. Awake finds the label and the slots, and it does not run on
        // an inactive object, so a copy of a hidden template would otherwise have nothing to write
        // to.
        row->gameObject()->SetActive(true);
        row->SetSeasonAwardInfo(list[i]);
        // Set on each pass, since a pooled row still carries the index of its last use.
        row->gameObject()->SetName(std::to_string(i));
        seasonItems.emplace_back(row);
    }
    if (table) {
        table->repositionNow = true;
        table->SetEnabled(true);
        table->Reposition();
    }
}

void UIguildbattle_award_panel::OnExitBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::AwardPanelName, false);
}

// --- rows ---------------------------------------------------------------------------------------

void UIGuildBattleGroupItem::Awake() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    selectedMark = ObjectCommon::GetChild(root, SelectedPath);
    if (engine::GameObject* button = ObjectCommon::GetChild(root, ButtonPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnGroupBtnClick(); });
}

void UIGuildBattleGroupItem::OnInitItem() {
    // The box holds a pointer, so Get returns a pointer to that pointer, hence the second
    // dereference. The type must stay the same as the one ShowGroup boxes.
    const auto* entry = get_data().Get<const ConfGuildBattleGroupAward*>();
    award = entry ? *entry : nullptr;
    if (award && nameLabel) nameLabel->set_text(award->group_desc());
}

void UIGuildBattleGroupItem::SetSelect(bool selected) {
    if (engine::GameObject* mark = selectedMark.get()) mark->SetActive(selected);
    // Only the item being selected pushes the event. Losing the selection just hides the mark, so
    // the details are not drawn for the group being left.
    if (selected && award)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(GuildBattleManager::EventGroupAwardSelected, true,
                                                                         0.0f, award);
}

void UIGuildBattleGroupItem::OnGroupBtnClick() {
    // Goes through the list and not straight to SetSelect, so the list knows which item is
    // selected.
    if (UIListView* list = listView.get()) list->SetSelectByIndex(index);
}

void UIGuildBattleSeasonAward::Awake() {
    // The label sits on the row's own object, unlike the slots, which are children.
    label = gameObject()->GetComponent<UILabel>();
    slots.clear();
    for (int i = 0; i < SlotCount; ++i)
        slots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), runtime::Format(SlotFormat, i)));
}

void UIGuildBattleSeasonAward::SetSeasonAwardInfo(const ConfSeasonRankAward& entry) {
    if (UILabel* text = label.get()) text->set_text(entry.desc());
    ShowGuildBattleSlots(slots, GuildBattleManager::GetSeasonAward(&entry));
}

}  // namespace zt
