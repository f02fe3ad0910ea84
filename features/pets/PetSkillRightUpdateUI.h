#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The skill window's page for a learned skill. So far it shows and hides.
class PetSkillRightUpdateUI : public engine::MonoBehaviour {
public:
    void Initialization() {}
    void Show() { OnTabUpgradeClicked(); }
    void OnTabUpgradeClicked();
};

}  // namespace zt
