#pragma once

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class PetPropertyPriviewItem;
class UIGrid;
class UILabel;

// The duan preview opened from the cultivation window: the pet's duan and
// the next one; at the top duan, the pet's shown properties as rows.
class UIPetDuanPriviewPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetDuanPriviewPanel";
    static constexpr int TextGroup = 20;
    static constexpr const char* TopGradeKey = "pet_train_top_grade";

    static constexpr const char* BackgroundPath = "Bg";
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* TemplatePath = "RowTemplate";
    static constexpr const char* CurrentLabelPath = "Current";
    static constexpr const char* NextLabelPath = "Next";

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }

    void Initialization();
    void RefreshUI();
    void OnBgButtonClicked();

    UIGrid* get_grid() const { return grid; }

private:
    UIGrid* grid = nullptr;
    PetPropertyPriviewItem* rowTemplate = nullptr;
    UILabel* currentLabel = nullptr;
    UILabel* nextLabel = nullptr;
};

}  // namespace zt
