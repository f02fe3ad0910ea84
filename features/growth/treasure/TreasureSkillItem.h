#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The treasure-skill widget of the skill bar (least form: the treasure's
// icon and energy are not drawn yet; the redraws asked are counted).
class TreasureSkillItem : public engine::MonoBehaviour {
public:
    void Initialization() { initialized = true; }
    void RefreshUI() {
        ++uiRefreshes;
        RefreshEnergy();
    }
    void RefreshEnergy() { ++energyRefreshes; }

    bool initialized = false;
    int uiRefreshes = 0;
    int energyRefreshes = 0;
};

}  // namespace zt
