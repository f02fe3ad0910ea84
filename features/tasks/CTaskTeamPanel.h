#pragma once

#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class CTaskHudPanel;
class ClientEvent;
class UITab;

// The HUD's foldable box of tracked tasks and team members. A second tap on
// the tab already shown opens the full task (or team) window; task events
// redraw the list, an item gained with the row's effect flag waits 0.8 s so
// its tip shows first.
class CTaskTeamPanel : public HudTriggerSubPanel {
public:
    static constexpr int TabChangeEvent = 7025, TargetTaskEvent = 1013;
    static constexpr float ItemTipRedrawSeconds = 0.8f;
    static constexpr const char* TaskPanelName = "UItask_panel";
    static constexpr const char* TeamPanelName = "UIteam_panel";

    bool IsInit() override;
    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void ChangeTabState(bool task) {
        taskShown = task;
        teamShown = !task;
    }
    void OnTabTaskClick();
    void OnTabTeamClick();
    void ShowTask();

    void OnTabChange(const ClientEvent& event);
    void OnTaskChange(const ClientEvent& event);
    void OnTaskProgressChange(const ClientEvent& event);
    void OnTargetTrackTaskChange(const ClientEvent& event);

    engine::Ref<UITab> taskTab;
    engine::Ref<UITab> teamTab;
    engine::Ref<CTaskHudPanel> taskList;
    bool expanded = true;
    bool taskShown = false;
    bool teamShown = false;
    bool settled = true;
    // Items shown in a tip before their delayed redraw, in order.
    std::vector<int> tippedItems;
};

}  // namespace zt
