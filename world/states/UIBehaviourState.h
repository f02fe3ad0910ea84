#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's indicator of what the own character does by itself: auto-fight
// while it is on, else path finding while an automatic walk runs.
class UIBehaviourState : public HudSubPanel {
public:
    static constexpr const char* AutoFightPath = "AutoFight";
    static constexpr const char* PathFindingPath = "PathFinding";
    static constexpr int FightStartEvent = 7000, FightEndEvent = 7001;
    static constexpr int FindingStartEvent = 58, FindingEndEvent = 59;
    enum State { None = 0, AutoFight = 1, PathFinding = 2 };

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnFightStateStart(const ClientEvent&);
    void OnFightStateEnd(const ClientEvent&);
    void OnFindingStateStart(const ClientEvent&);
    void OnFindingStateEnd(const ClientEvent&);
    void ChangeBehaviourState(int state);

    int displayedState() const { return state_; }
    engine::Ref<engine::GameObject> autoFightIndicator, pathFindingIndicator;

private:
    void Show(int state);

    int state_ = None;
};

}  // namespace zt
