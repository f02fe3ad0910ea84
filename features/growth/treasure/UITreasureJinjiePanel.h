#pragma once

#include <cstdint>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UIItemNormalScr;
class UILabel;

// The advance window of an owned treasure, opened with its id and closed by
// a successful upgrade answer: the current level, the skill as it will be
// at the next level, the next level's price, and the upgrade button.
// Children: "CloseBtn", "Level", "SkillDesc", "CostGrid", "CostItem" (the
// cost slot template, kept hidden), "Currency", "Placeholder", "UpgradeBtn".
class UITreasureJinjiePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITreasureJinjiePanel";

    void OnStart() override;
    void OnShow() override;
    void RefreshUI(std::int32_t id);
    void OnUpgradeButtonClicked();
    void OnCloseButtonClicked();

    // Looked up by id on each use: a new enter-game state replaces the treasures.
    std::int32_t curTreasureId = 0;
    UILabel* level = nullptr;
    UILabel* skillDesc = nullptr;
    UIGrid* costGrid = nullptr;
    UIItemNormalScr* costTemplate = nullptr;
    UILabel* currency = nullptr;
    engine::GameObject* placeholder = nullptr;
};

}  // namespace zt
