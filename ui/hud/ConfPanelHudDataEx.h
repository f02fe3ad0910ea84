#pragma once

#include <string>
#include <vector>

#include "config/ConfHeadInfoConfig.h"

namespace zt {

// Look-ups of the HUD's sub-panel lists per HUD type.
class ConfPanelHudDataEx {
public:
    static constexpr const char* EntityName = "ConfPanelHudData";

    static const ConfPanelHudData* GetData();
    // The rows every HUD type shows; null without the entity.
    static const std::vector<ConfPanelHudName>* GetNormalPanelList();
    // The first type row of that HUD type, or null.
    static const ConfPanelHudTypeInfo* GetPanelHudTypeInfoByType(int hudType);
    // The rows of the type's list, then of the normal list, that share the
    // named panel's group (looked up in the type's list first); empty for
    // group 0 or an unknown name.
    static std::vector<const ConfPanelHudName*> GetTogglePanelHudTypeList(int hudType, const std::string& panelName);
};

// Look-ups of the HUD button bars per HUD type and bar type.
class ConfHudButtonsOrdersEx {
public:
    static constexpr const char* EntityName = "ConfHudButtonOrders";

    static const ConfHudButtonOrders* GetData();
    // Element barType of the first row of the HUD type, or null.
    static const ConfHudButtonsPanel* GetButtonsPanel(int hudType, int barType);
};

}  // namespace zt
