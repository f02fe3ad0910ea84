#pragma once

#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class CTaskHudPanel;
class CTeamHudPanel;
class ClientEvent;
class UIItemTips;
class UITab;
class UITweener;

// The HUD's foldable box of tracked tasks and team members. A second tap on
// the tab already shown opens the full task (or team) window; task events
// redraw the list, an item gained with the row's effect flag waits 0.8 s so
// its tip shows first; team events refresh the team side while it shows. A
// HUD trigger naming the box unfolds it.
class CTaskTeamPanel : public UIPanelBase, public HudPanelNoToggle, public IHudTrigger {
public:
    static constexpr int TabChangeEvent = 7025, TargetTaskEvent = 1013;
    static constexpr int TeamListEvent = 4001, TeamHpEvent = 4017, TeamLevelEvent = 4009, EntityAddedEvent = 1401;
    static constexpr float ItemTipRedrawSeconds = 0.8f;
    static constexpr const char* TaskPanelName = "UItask_panel";
    static constexpr const char* TeamPanelName = "UIteam_panel";

    bool IsInit() override;
    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) override;
    void ChangeTabState(bool task) {
        taskShown = task;
        teamShown = !task;
    }
    void OnTabTaskClick();
    void OnTabTeamClick();
    void ShowTask();
    // Folds an unfolded box, unfolds a folded one.
    void PlayAnimation();
    void OnFoldFinished() { settled = !settled; }

    void OnTabChange(const ClientEvent& event);
    void OnTaskChange(const ClientEvent& event);
    void OnTaskProgressChange(const ClientEvent& event);
    void OnTargetTrackTaskChange(const ClientEvent& event);
    void OnTeamListChange(const ClientEvent& event);
    void OnTeamPlayerHpChange(const ClientEvent& event);
    void OnTeamPlayerLevelChange(const ClientEvent& event);
    void OnAddPlayerEntity(const ClientEvent& event);

    // Both fold the box; the second reports its end.
    engine::Ref<UITweener> firstTween;
    engine::Ref<UITweener> secondTween;
    engine::Ref<engine::Transform> foldArrow;
    engine::Ref<UITab> taskTab;
    engine::Ref<UITab> teamTab;
    // Copied under the box to show an item a task gained.
    engine::Ref<UIItemTips> itemTipsPrefab;
    engine::Ref<CTaskHudPanel> taskList;
    engine::Ref<CTeamHudPanel> teamList;
    bool expanded = true;
    bool taskShown = false;
    bool teamShown = false;
    bool settled = true;
    // Items shown in a tip before their delayed redraw, in order.
    std::vector<int> tippedItems;
};

}  // namespace zt
