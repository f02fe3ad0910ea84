#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/ChatFixture.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// One configured button of the team window's bottom bar.
struct TeamPanelButtonSpec {
    std::string label{};
    std::string checkName{};
    std::string clickName{};
    std::string redPointName{};
    std::string sprite{};
};
// The team HUD function list `list` with these bottom-bar rows added.
ConfigObject WithTeamPanelButtons(ConfigObject list, const std::vector<TeamPanelButtonSpec>& rows);

// The team windows as their prefabs bring them, under their classes' child
// paths.
class TeamPanelBuilder {
public:
    // The bottom bar on `node`: the button grid and the inactive button
    // template (name, fresh label, icon, red point), the leader group, the
    // right and automatic-matching buttons, the two toggles with colliders,
    // the matching label and two matching texts, and the four hints.
    static void BottomBar(PrefabNode& node);
    static std::unique_ptr<PrefabBuilder> BottomBarPrefab();
    // The team window: the target list (a scroll view with its table, the
    // row template with its dungeon-row template and the disabled scale tween
    // its play-tween opens), the member part (card
    // grid and template with every card part, anchors at (10, 20) under a
    // parent at (100, 0) and (30, 40) for the fourth card, the inactive
    // level picker with its two wheels of cell height 40), the team list
    // (list view and row template) and the bottom bar.
    static std::unique_ptr<PrefabBuilder> TeamPanel();
    // The applications panel: its list view of rows and two buttons.
    static std::unique_ptr<PrefabBuilder> ApplyPanel();
    // The entry panel with `slots` member slots in its grid.
    static std::unique_ptr<PrefabBuilder> EnterPanel(int slots = 4);
    // The three panels' configuration rows and prefabs for the UI manager.
    static void Install(UiPanelFixture& ui);
};

}  // namespace zt::testing
