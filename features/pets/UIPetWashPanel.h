#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/pets/Pet.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UICurrencyNode;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIProgressBar;
class UISprite;

// One aptitude row of the wash window: its name, the saved value of its
// cap with the rolled change, and a bar that turns to its full sprite at
// the cap.
class PetTrainZizhiTemplate : public engine::MonoBehaviour {
public:
    static constexpr const char* ValueLabelPath = "Value";
    static constexpr const char* BarPath = "Bar";
    static constexpr const char* ForegroundPath = "Bar/Fg";
    static constexpr const char* FullForegroundPath = "Bar/FullFg";
    static constexpr const char* UpArrowPath = "Up";
    static constexpr const char* DownArrowPath = "Down";
    // Current value, colour, change, cap.
    static constexpr const char* RiseFormat = "{0}{1}(+{2})[-]/{3}";
    static constexpr const char* FallFormat = "{0}{1}({2})[-]/{3}";
    static constexpr const char* UpColor = "[00FF00]";
    static constexpr const char* DownColor = "[FF0000]";

    // `type` is an EPropertyType.
    void Initialization(int type);
    void RefreshUI(float cur, float max, float rolled);

    UILabel* get_valueLabel() const { return valueLabel; }
    UIProgressBar* get_bar() const { return bar; }

    std::string upColor = UpColor;
    std::string downColor = DownColor;

private:
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
    UIProgressBar* bar = nullptr;
    UISprite* foreground = nullptr;
    UISprite* fullForeground = nullptr;
    engine::GameObject* upArrow = nullptr;
    engine::GameObject* downArrow = nullptr;
};

// The growth tab's right half: the pet's aptitudes with the change the
// last wash rolled, the power that saving it would give, the rank's wash
// cost, and the wash and save buttons, which ask before a better roll is
// washed away or a worse one saved.
class UIPetWashPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetWashPanel";
    static constexpr int TextGroup = 20;
    static constexpr int CaptionGroup = 0;
    // The information window's power format.
    static constexpr const char* PowerKey = "pet_info_power";
    static constexpr const char* SaveWarningKey = "pet_wash_save_warning";
    static constexpr const char* WashWarningKey = "pet_wash_wash_warning";
    static constexpr const char* LeftCaptionKey = "pet_wash_dialog_cancel";
    static constexpr const char* RightCaptionKey = "pet_wash_dialog_ok";
    // Power, colour, change.
    static constexpr const char* PowerRiseFormat = "{0}{1}(+{2})[-]";
    static constexpr const char* PowerFallFormat = "{0}{1}({2})[-]";
    static constexpr int HelpRule = 14;

    static constexpr const char* HelpButtonPath = "HelpBtn";
    static constexpr const char* PowerLabelPath = "Power";
    static constexpr const char* PowerUpPath = "Power/Up";
    static constexpr const char* PowerDownPath = "Power/Down";
    static constexpr const char* GridPath = "Zizhi";
    static constexpr const char* TemplatePath = "ZizhiTemplate";
    static constexpr const char* CostItemPath = "CostItem";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* SaveButtonPath = "SaveBtn";
    static constexpr const char* WashButtonPath = "WashBtn";
    static constexpr const char* RedPointPath = "WashBtn/RedPoint";

    // The displayed value of an aptitude: the growth aptitude in ten
    // thousandths rounded to three decimals, every other in tenths, truncated.
    static float DisplayValue(std::int32_t propType, std::int32_t value);

    void OnStart() override;
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;

    void RefreshUI();
    void RefreshPoweUI(std::int64_t power, std::int64_t lastTrainPower);
    void RefreshZizhiUI(const std::optional<std::vector<PetZizhi>>& list);
    void RefreshItemCost();
    void FlushRed();
    void OnHelpClick();
    void OnBtnSave();
    void OnSaveOK();
    void OnBtnWash();
    void OnTrainOK();

    std::int64_t get_powerDiff() const { return powerDiff; }
    PetTrainZizhiTemplate* GetRow(std::int32_t key) const;

private:
    void Confirm(const char* warningKey, void (UIPetWashPanel::*onOk)());

    UILabel* powerLabel = nullptr;
    engine::GameObject* powerUp = nullptr;
    engine::GameObject* powerDown = nullptr;
    UIGrid* grid = nullptr;
    PetTrainZizhiTemplate* rowTemplate = nullptr;
    // By aptitude key, in the order the rows were made.
    std::map<std::int32_t, PetTrainZizhiTemplate*> zizhiItems;
    UIItemNormalScr* costItem = nullptr;
    UICurrencyNode* currencyNode = nullptr;
    engine::GameObject* redPoint = nullptr;
    std::int64_t powerDiff = 0;
};

}  // namespace zt
