#pragma once

#include <cstdint>
#include <string_view>

#include "features/growth/treasure/TreasureNamePlate.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;

// One attribute row's data: its value at the current and the next resonance level.
struct TreasureResonancePropertyData {
    std::int32_t propertyType = 198;  // PROPERTY_COUNT
    std::int32_t curValue = 0;
    std::int32_t nextValue = 0;
};

// The resonance window, filled once per showing: the level, owned out of
// all treasures, the bonuses of the current level beside the next one's
// increase, and the fight treasure with its skill. Children: "CloseBtn",
// "Level", "Count", "List" (row template "List/Row", rows under
// "List/Grid"), the name plate under "Name", "LevelName", "SkillDesc", "SkillSlot".
class UITreasureResonancePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITreasureResonancePanel";
    static constexpr const char* CountPattern = "{0}/{1}";

    void OnStart() override;
    void Initialization();
    void OnShow() override { RefreshUI(); }
    void RefreshUI();
    void RefreshResonanLevelUI();
    void RefreshTreasureUI();
    void RefreshName(std::string_view name) { namePlate.RefreshName(name); }
    void OnCloseButtonClicked();

    UILabel* level = nullptr;
    UILabel* count = nullptr;
    UIListView* listView = nullptr;
    TreasureNamePlate namePlate;
    UILabel* levelName = nullptr;
    UILabel* skillDesc = nullptr;
    UIItemNormalScr* skillSlot = nullptr;
};

// One attribute row. Child: "Label".
class TreasureResonancePropListviewItem : public UIListItem {
public:
    static constexpr int PropertyNameTable = 1;
    static constexpr const char* RowPattern = "{0} {1} (+{2})";

    void Awake() override;
    void OnInitItem() override;

    UILabel* label = nullptr;
};

}  // namespace zt
