#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfBasicProperty;
class GemResonant;
class UILabel;
class UIListView;

// The gem resonance of a slot: the reached entry on the left, the next one
// with its progress on the right, centred when only one of them is shown.
// Opened by the gem manager after its resonance list was filled, with the
// check type (0: the player's own gems, else the viewed player's) as its
// argument. Children: "CloseBtn", "Left" and "Right", each with "Title",
// "Need", "List" (row template "List/Row", rows under "List/Grid"); "Right"
// also "Progress".
class UIResonantFrame : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIResonantFrame";
    static constexpr int TextType = 0;
    static constexpr const char* ReachedTitleKey = "gem_resonant_cur_title";
    static constexpr const char* NextTitleKey = "gem_resonant_next_title";
    static constexpr const char* NeedKey = "gem_resonant_need";
    static constexpr const char* ProgressKey = "gem_resonant_progress";
    static constexpr float SideX = 210.0f;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void Show(const std::vector<const GemResonant*>& list);
    void ShowLeft(const GemResonant& entry);
    void ShowRight(const GemResonant& entry);
    void ShowLeftList(const std::vector<ConfBasicProperty>& list) { FillList(leftList, list); }
    void ShowRightList(const std::vector<ConfBasicProperty>& list) { FillList(rightList, list); }
    void ClickClose();

    std::int32_t checkType = 0;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    UILabel* leftTitle = nullptr;
    UILabel* leftNeed = nullptr;
    UIListView* leftList = nullptr;
    UILabel* rightTitle = nullptr;
    UILabel* rightNeed = nullptr;
    UILabel* rightProgress = nullptr;
    UIListView* rightList = nullptr;

private:
    static void FillList(UIListView* view, const std::vector<ConfBasicProperty>& list);
};

// One attribute of a resonance entry. Child: "Label".
class ResonantProInfo : public UIListItem {
public:
    static constexpr int PropertyNameType = 1;
    static constexpr const char* Separator = " +";

    void Awake() override { Initialization(); }
    void Initialization();
    void OnInitItem() override;

    UILabel* label = nullptr;
};

}  // namespace zt
