#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class NewUIRichLabel;
class SoulStarInfo;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UISlider;
class UISprite;
class UITabGroup;

// One soul star in detail, where it is trained and upgraded: twelve star-sign
// tabs with red points, the star sign's point picture (pooled points and
// lines, a marker on the current point) and the lower part with the texts,
// the costs and one train-or-upgrade button. Opened with the tab index
// (star-sign id - 1), tab 1 without one. Children: "Tabs" (the tab group;
// each tab's red point "Red"), "Map/Point", "Map/Line", "Map/Marker",
// "CloseBtn"; "Info" with "Icon", "Name", "Power", "Desc", "Cur", "Next",
// "State", "Exp", "UpBtn" (caption "UpBtn/Label"), "UpgradeCost",
// "TrainCost", "TrainCostBg", "Currency", "Cost1", "Cost2", "Tip".
class UISoulStarInfoPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISoulStarInfoPanel";
    static constexpr const char* ConstellationPanelName = "UIConstellationPanel";
    static constexpr int SoulStarPageButton = 31;  // FunctionBtnType panel_constellation_soul_star
    static constexpr int Texts = 21;
    static constexpr const char* NameLevelKey = "soul_star_name_level";
    static constexpr const char* NameKeyPattern = "soul_star_info_name_{0}";
    static constexpr const char* PowerKey = "soul_star_power";
    static constexpr const char* CurrencyKey = "soul_star_currency";
    static constexpr const char* DescKeyPattern = "soul_star_desc_{0}";
    static constexpr const char* TopLevelKey = "soul_star_top";
    static constexpr const char* ExpKey = "soul_star_exp";
    static constexpr const char* TrainKey = "soul_star_train";
    static constexpr const char* UpgradableKey = "soul_star_upgradable";
    static constexpr const char* UpgradeKey = "soul_star_upgrade";
    static constexpr int StarCount = 12;
    static constexpr float ToDegrees = 57.29578f;

    void OnStart() override { InitUI(); }
    void InitUI();
    void OnShow() override;
    void OnRegisterEvent() override;

    UIParticleController* GetStarPointObject();
    UISprite* GetStarLineSprite();
    void ClearSoulStarMap();
    void ShowSoulStarMap(const SoulStarInfo& info);
    void ShowSoulStarInfo(const SoulStarInfo* info);
    void OnClickSoulStarTypeTab(int tabIndex);
    void OnClickCloseBtn();
    void OnClickUpBtn();
    void OnClickSoulTipBtn(engine::GameObject* object);
    void OnRefreshSoulStarInfo(const ClientEvent& event);
    void OnRefreshSoulStarNumerical(const ClientEvent& event);
    void OnRefreshSoulStarUpgradeConsume(const ClientEvent& event);
    void OnRefreshSoulStarRedReminder(const ClientEvent& event);

    std::int32_t currentStarSignId = 1;
    bool trainMode = true;
    UITabGroup* tabGroup = nullptr;
    std::array<engine::GameObject*, StarCount> tabRedPoints{};
    std::vector<UIParticleController*> pointPool;
    std::vector<UISprite*> linePool;
    UIParticleController* pointTemplate = nullptr;
    UISprite* lineTemplate = nullptr;
    UISprite* marker = nullptr;

    UISprite* icon = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* descLabel = nullptr;
    UILabel* curValueLabel = nullptr;
    UILabel* nextValueLabel = nullptr;
    UILabel* stateLabel = nullptr;
    UISlider* expBar = nullptr;
    engine::GameObject* upButton = nullptr;
    UILabel* upCaption = nullptr;
    UIItemNormalScr* upgradeCost = nullptr;
    engine::GameObject* trainCost = nullptr;
    engine::GameObject* trainCostBg = nullptr;
    NewUIRichLabel* currencyLabel = nullptr;
    NewUIRichLabel* costLabel1 = nullptr;
    NewUIRichLabel* costLabel2 = nullptr;
    engine::GameObject* tipObject = nullptr;

private:
    void ShowCurrency(std::int32_t starSignId);
    void ShowTrainCosts(const SoulStarInfo& info);
    void ShowUpgradeCost(const SoulStarInfo& info);
    void SetTrainCostShown(bool shown);
    void SetTabRedPoint(int slot);
};

}  // namespace zt
