#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfEquipBaseProperty;
class UILabel;
class UIListView;

// What a resonance panel opening shows.
enum class EResonanceType : std::int32_t { SoulStar = 1, MountEquip = 2 };

// A resonance over a set of pieces (the twelve soul stars or the six mount
// equipment pieces): the reached level on the left, the next one with its
// progress on the right, one block alone centred. Opened by name with an
// EResonanceType; draws once per opening. Children: "CloseBtn"; "Left" with
// "Extra", "Title", "Cond" and "List"; "Right" with "Title", "Cond",
// "Progress" and "List" (each list's row template "List/Row", rows under
// "List/Grid").
class UICommonResonancePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UICommonResonancePanel";
    static constexpr int SoulStarTexts = 21, MountTexts = 25;
    static constexpr const char* LeftTitleKey = "resonance_cur_title";
    static constexpr const char* RightTitleKey = "resonance_next_title";
    static constexpr const char* SoulStarConditionKey = "soul_star_resonance_cond";
    static constexpr const char* MountConditionKey = "mount_equip_resonance_cond";
    static constexpr const char* ProgressKey = "resonance_progress";
    static constexpr int SoulStarCount = 12, MountEquipCount = 6;
    static constexpr float SideX = 210.0f;

    void OnStart() override { InitUI(); }
    void InitUI();
    void OnShow() override;
    void ShowSoulStarInfo();
    void ShowMountEquipInfo();
    void ShowLeft(std::int32_t type, std::int32_t pieceCount, std::int32_t level,
                  const std::vector<ConfEquipBaseProperty>* list);
    void ShowRight(std::int32_t type, std::int32_t progress, std::int32_t pieceCount, std::int32_t nextLevel,
                   const std::vector<ConfEquipBaseProperty>* list);
    static void ShowPropertyList(UIListView* view, const std::vector<ConfEquipBaseProperty>* list);
    void OnClickCloseBtn();

    // The prefab's setting: 0 shows the right block's progress text.
    std::int32_t progressOption = 0;
    engine::GameObject* left = nullptr;
    engine::GameObject* leftExtra = nullptr;
    UILabel* leftTitle = nullptr;
    UILabel* leftCondition = nullptr;
    UIListView* leftList = nullptr;
    engine::GameObject* right = nullptr;
    UILabel* rightTitle = nullptr;
    UILabel* rightCondition = nullptr;
    UILabel* rightProgress = nullptr;
    UIListView* rightList = nullptr;
};

// One attribute of a resonance block; its data is a ConfEquipBaseProperty or
// a ConfBasicProperty. Child: "Label".
class ResonanceProInfo : public UIListItem {
public:
    static constexpr int TextType = 0;
    static constexpr const char* RowKey = "resonance_property_row";

    void Awake() override { Initialization(); }
    void Initialization();
    void OnInitItem() override;

    UILabel* label = nullptr;
};

}  // namespace zt
