#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UICurrencyNode;
class UIGrid;
class UIItemNormalScr;
class UILabel;

// The cultivation tab's right half: the pills of the pet's duan, the
// current duan beside the selected pill's target duan (value, growth
// coefficient, aptitudes scaled by it), the pill's chance, description and
// money cost, and the cultivate button.
class UIPetTrainPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetTrainPanel";
    static constexpr int PillCount = 3;
    static constexpr int SelectMark = 6;
    static constexpr int HelpRule = 13;

    static constexpr int TextGroup = 20;
    static constexpr const char* GradeValueKey = "pet_train_grade_value";
    static constexpr const char* CoefficientKey = "pet_train_coefficient";
    static constexpr const char* ZizhiMiddleKey = "pet_train_zizhi_middle";
    static constexpr const char* TopGradeKey = "pet_train_top_grade";
    static constexpr const char* ChanceKey = "pet_train_chance";
    static constexpr int SuffixGroup = 0;
    static constexpr const char* ZizhiSuffixKey = "pet_train_zizhi_suffix";
    // Name, middle text, suffix, value.
    static constexpr const char* ZizhiLineFormat = "{0}{1}{2}{3}";
    static constexpr const char* ColorFormat = "[{0}]{1}[-]";
    static constexpr const char* ValueFormat = "{0}";
    static constexpr const char* CoefficientFormat = "0.00";
    static constexpr const char* BelowOneText = "<1";

    static constexpr const char* HelpButtonPath = "HelpBtn";
    static constexpr const char* CurrentLabelPath = "Current";
    static constexpr const char* TargetLabelPath = "Target";
    static constexpr const char* ChanceLabelPath = "Chance";
    static constexpr const char* DescLabelPath = "Desc";
    static constexpr const char* GridPath = "Pills";
    static constexpr const char* TemplatePath = "PillTemplate";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* TrainButtonPath = "TrainBtn";
    static constexpr const char* RedPointPath = "TrainBtn/RedPoint";
    static constexpr const char* PreviewButtonPath = "PreviewBtn";

    // (1 + coefficient) times the aptitude in tenths, truncated.
    static std::int32_t ScaledZizhi(float coefficient, std::int32_t curValue);
    // The chance text's argument: whole percent, or the below-one text.
    static std::string ChanceText(std::int32_t upRatio);

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void RefreshUI();
    void FlushRed();
    void RefreshTrainItem();
    void RefreshJieStep();
    void OnItemClick(engine::GameObject* item);
    void FlushSelectTrainItem();
    void OnTrainButtonClicked();
    void OnHelpClick();
    // Opens the duan preview.
    void OnPreviewClick();

    std::int32_t get_selectTid() const { return selectTid; }
    UIItemNormalScr* GetPill(int index) const { return trainItems[static_cast<std::size_t>(index)]; }

private:
    UILabel* currentLabel = nullptr;
    UILabel* targetLabel = nullptr;
    UILabel* chanceLabel = nullptr;
    UILabel* descLabel = nullptr;
    UIGrid* grid = nullptr;
    engine::GameObject* pillTemplate = nullptr;
    std::array<UIItemNormalScr*, PillCount> trainItems{};
    UICurrencyNode* currencyNode = nullptr;
    engine::GameObject* trainButton = nullptr;
    engine::GameObject* redPoint = nullptr;
    std::int32_t selectTid = 0;
};

}  // namespace zt
