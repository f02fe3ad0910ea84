#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfGuildBattleGroupAward;
class ConfSeasonRankAward;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIGuildBattleSeasonAward;

// The reward table of the guild battle: the groups, and for the chosen one
// the match rewards of a win, a loss and a draw and the season rewards by
// rank. Season rows are kept for reuse until the panel is removed.
class UIguildbattle_award_panel : public UIPanelBase {
public:
    static constexpr const char* GroupListPath = "Groups";
    static constexpr const char* WinSlotFormat = "Win/Slot{0}";
    static constexpr const char* LoseSlotFormat = "Lose/Slot{0}";
    static constexpr const char* DrawSlotFormat = "Draw/Slot{0}";
    static constexpr const char* GridPath = "Season/Grid";
    static constexpr const char* TemplatePath = "Season/Template";
    static constexpr const char* ExitPath = "ExitButton";
    static constexpr int SlotCount = 5;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void ShowGroup();
    void ShowGroupAwardDetail(const ConfGuildBattleGroupAward& award);
    void ShowSeasonAward(const std::vector<ConfSeasonRankAward>& list);

    std::vector<engine::Ref<UIGuildBattleSeasonAward>> seasonItems;
    std::vector<engine::Ref<UIGuildBattleSeasonAward>> seasonItemPool;

private:
    void OnSelectedIndexChange(const ClientEvent& event);
    void OnExitBtnClick();

    engine::Ref<UIListView> groupList;
    std::vector<engine::Ref<UIItemNormalScr>> winSlots, loseSlots, drawSlots;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> seasonTemplate;
};

// A group of the reward table; choosing it shows its rewards.
class UIGuildBattleGroupItem : public UIListItem {
public:
    static constexpr const char* ButtonPath = "Button";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SelectedPath = "Selected";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnGroupBtnClick();

private:
    const ConfGuildBattleGroupAward* award = nullptr;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> selectedMark;
};

// A season reward row: the rank bracket and its rewards.
class UIGuildBattleSeasonAward : public engine::MonoBehaviour {
public:
    static constexpr const char* SlotFormat = "Slot{0}";
    static constexpr int SlotCount = 7;

    void Awake() override;
    void SetSeasonAwardInfo(const ConfSeasonRankAward& entry);
    void Clear() { slots.clear(); }

    std::vector<engine::Ref<UIItemNormalScr>> slots;

private:
    engine::Ref<UILabel> label;
};

}  // namespace zt
