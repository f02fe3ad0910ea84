#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UICenterOnChild;
class UILabel;
class UIListView;

// One level of a level wheel: the lowest admissible level plus its index.
class CTeamLevelSetItem : public UIListItem {
public:
    void OnInitItem() override;

    engine::Ref<UILabel> label;
};

// The captain's level range picker: a minimum and a maximum wheel over the
// admissible levels, both centred by one component, whose centred rows are
// the chosen levels; submitting sets the team's range.
class CTeamLevelSetPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* MinWheelPath = "MinWheel";
    static constexpr const char* MaxWheelPath = "MaxWheel";
    static constexpr const char* CenterPath = "Center";
    static constexpr const char* SubmitBtnPath = "SubmitBtn";
    // Under each wheel: the rows' parent, so a centred row's grandparent is its wheel.
    static constexpr const char* ItemsPath = "Items";

    void Awake() override;
    void Show();
    void Hide();
    void OnClickSubmitBtn();
    void OnCenterCallBack(engine::GameObject* centred);

    int chosenMin() const { return minLevel; }
    int chosenMax() const { return maxLevel; }

    std::array<engine::Ref<UIListView>, 2> wheels;
    engine::Ref<UICenterOnChild> center;

private:
    int minLevel = 0;
    int maxLevel = 0;
};

}  // namespace zt
