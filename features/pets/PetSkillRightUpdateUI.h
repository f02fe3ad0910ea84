#pragma once

#include "platform/engine/Component.h"

namespace zt {

class PetSkillRightLevelUpUI;
class UITab;

// The skill window's upgrade page for a learned skill: one upgrade tab over
// the level-up view.
class PetSkillRightUpdateUI : public engine::MonoBehaviour {
public:
    static constexpr const char* UpgradeTabPath = "UpgradeTab";
    static constexpr const char* LevelUpPath = "LevelUp";

    void Initialization();
    void Show();
    // Also run by the window after an upgrade or a forget.
    void OnTabUpgradeClicked();
    void RefreshLevelUp();

    PetSkillRightLevelUpUI* get_levelUpUI() const { return levelUpUI; }

private:
    UITab* upgradeTab = nullptr;
    PetSkillRightLevelUpUI* levelUpUI = nullptr;
};

}  // namespace zt
