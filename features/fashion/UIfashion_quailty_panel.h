#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UILabel;

// One property row of the wardrobe window. Children: "Name", "Value".
class UIFashionQualityProp : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ValuePath = "Value";

    void OnShow(const std::string& name, const std::string& value);

    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
};

// The wardrobe grade: level, the grade's properties with their rise at the
// next grade, the wardrobe power and the next grade's cost in fashion
// quality points, and the upgrade button (hidden at the top grade).
class UIfashion_quailty_panel : public UIPanelBase {
public:
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* UpBtnPath = "UpBtn";
    static constexpr const char* TopGradePath = "TopGrade";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* CaptionPath = "Caption";
    static constexpr const char* TipPath = "Tip";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* GridPath = "Props";
    static constexpr const char* RowPath = "Props/Row";
    // Static texts (group 13); the caption is the fashion window's bottom caption.
    static constexpr const char* CaptionKey = "FashionWardrobeCaption";
    static constexpr const char* TipKey = "FashionWardrobeTip";
    static constexpr const char* PowerKey = "FashionWardrobePower";
    // Item name, colour, points, needed points.
    static constexpr const char* CostFormat = "{0}: [{1}]{2}[-]/{3}";
    static constexpr const char* LackColour = "ff0000";
    static constexpr const char* EnoughColour = "00ff00";
    static constexpr const char* ValuePrefix = "+";
    static constexpr const char* RiseFormat = " (+{0})";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override { HideProps(); }
    void OnRegisterEvent() override;

    void ShowProps();
    void HideProps();
    void OnCloseBtnClick();
    void OnQualityUpBtn();

    const std::vector<UIFashionQualityProp*>& get_Props() const { return props; }

    engine::GameObject* upBtn = nullptr;
    engine::GameObject* topGrade = nullptr;
    UILabel* costLabel = nullptr;
    UILabel* captionLabel = nullptr;
    UILabel* tipLabel = nullptr;
    UILabel* levelLabel = nullptr;
    UILabel* powerLabel = nullptr;
    UIGrid* grid = nullptr;
    UIFashionQualityProp* rowTemplate = nullptr;

private:
    std::vector<UIFashionQualityProp*> props;
};

}  // namespace zt
