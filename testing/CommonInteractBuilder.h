#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/ChatFixture.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The interaction menu's configuration: the button definitions and, by the
// panel's show type (1 to 14), the button types of each menu.
struct InteractButtonSpec {
    std::int32_t type = 0;
    std::string desc{};
    std::int32_t openLvId = 0;
};
ConfigObject CommonInteractiveObject(const std::vector<InteractButtonSpec>& buttons,
                                     const std::map<std::int32_t, std::vector<std::int32_t>>& listsByShowType);
// The HUD trigger entity with bare triggers of these ids.
ConfigObject HudTriggerObject(const std::vector<std::int32_t>& triggerIds);

// The interaction menu's prefab: guild and city labels, the background and
// the cell sprite (`cellHeight` tall), the button grid, the inactive button
// template (a UIButton) with its "Label" child, and the close and mask buttons.
std::unique_ptr<PrefabBuilder> CommonInteractPanelPrefab(int cellHeight = 70);

}  // namespace zt::testing
