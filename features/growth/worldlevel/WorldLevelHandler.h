#pragma once

#include <string>

namespace zt {

// The world-level messages. So far the data request the buffs ask for
// while a world-level panel is open.
class WorldLevelHandler {
public:
    static void WorldLevelDataRequest();
};

// Which world-level panels are open.
class WorldLevelManager {
public:
    inline static const std::string TipsPanelName = "UIWorldLevelTipsPanel";
    inline static const std::string RankListPanelName = "UIWorldLevelRankListPanel";
    static bool IsWorldLevelTipsPanelShow();
    static bool IsWorldLevelRankListPanelShow();
    inline static const std::string WorldLevelPanelName = "UIWorldLevelPanel";
    // Opens the world-level window; `fromPanel` is the window to return to.
    static void OpenWorldLevelPanel(const std::string& fromPanel);
};

}  // namespace zt
