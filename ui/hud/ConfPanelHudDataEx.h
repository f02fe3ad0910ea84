#pragma once

#include <string>
#include <vector>

#include "config/ConfHeadInfoConfig.h"

namespace zt {

// Look-ups of the HUD's sub-panel lists per HUD type.
class ConfPanelHudDataEx {
public:
    static constexpr const char* EntityName = "ConfPanelHudData";

    // Logs a warning when the entity is missing.
    static const ConfPanelHudData* GetPanelHudData();
    static const ConfPanelHudData* GetData() { return GetPanelHudData(); }
    // The rows every HUD type shows; null without the entity.
    static const std::vector<ConfPanelHudName>* GetNormalPanelList();
    // The first type row of that HUD type, or null.
    static const ConfPanelHudTypeInfo* GetPanelHudTypeInfoByType(int hudType);
    // The rows of the type's list, then of the normal list, that share the
    // named panel's group (the type's list first, the normal list when the
    // type's has no such row or gives it group 0); empty for group 0 or an
    // unknown name.
    static std::vector<const ConfPanelHudName*> GetTogglePanelHudTypeList(int hudType, const std::string& panelName);
};

// Look-ups of the HUD button bars per HUD type and bar type.
class ConfHudButtonsOrdersEx {
public:
    static constexpr const char* EntityName = "ConfHudButtonOrders";

    static const ConfHudButtonOrders* GetHudButtonOrders();
    static const ConfHudButtonOrders* GetData() { return GetHudButtonOrders(); }
    // The first menu row of the HUD type, or null.
    static const ConfHudButtonOrderTypeInfo* GetButtonOrderTypeInfo(int hudType);
    // Element barType of the first row of the HUD type, or null.
    static const ConfHudButtonsPanel* GetButtonsPanel(int hudType, int barType);
    // The role panel's buttons; null without the entity or that part.
    static const std::vector<ConfHudButtonInfo>* GetRolePanelButtons();
};

}  // namespace zt
