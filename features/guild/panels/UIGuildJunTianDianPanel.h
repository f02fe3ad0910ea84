#pragma once

#include <array>

#include "features/guild/GuildController.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIProgressBar;
class UISprite;
class UITab;

// The guild buildings' upgrade window: a tab per building with its name,
// icon, level, description and functions, the upgrade cost against the
// guild's assets, what the upgrade needs (guild experience for the main
// hall, the hall's level for the others) and the upgrade button, or the
// top-level mark once nothing is left to pay. The tab chosen last stays
// while the window lives.
class UIGuildJunTianDianPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::JunTianDianPanelName;
    // The tabs as the window's open argument names them.
    static constexpr int TabJunTianDian = 16, TabJiJianTai = 17, TabQiBaoYuan = 18, TabXuanLingGuan = 19;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr std::array<const char*, 4> TabPaths{"Tabs/JunTianDian", "Tabs/JiJianTai", "Tabs/QiBaoYuan",
                                                          "Tabs/XuanLingGuan"};
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* DescriptionPath = "Description";
    static constexpr const char* CurFunctionPath = "CurFunction";
    static constexpr const char* NextFunctionPath = "NextFunction";
    static constexpr const char* ExpBarPath = "ExpBar";
    static constexpr const char* ExpLabelPath = "ExpBar/Label";
    static constexpr const char* NeedGroupPath = "Need";
    static constexpr const char* NeedLabelPath = "Need/Label";
    static constexpr const char* UpgradeButtonPath = "UpgradeBtn";
    static constexpr const char* CostLabelPath = "Cost";
    static constexpr const char* TopLevelPath = "TopLevel";
    // Static text of group 0.
    static constexpr const char* LevelKey = "GuildBuildingLevel";
    static constexpr const char* ExpSeparator = "/";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;

    void Initialization();
    void Show();
    void SetTab();
    void ShowJunTianDian();
    void ShowOthers();
    void ShowCommon(int type);
    void OnJunTianDianTabClicked() { SelectTab(TabJunTianDian); }
    void OnJiJianTaiTabClicked() { SelectTab(TabJiJianTai); }
    void OnQiBaoYuanTabClicked() { SelectTab(TabQiBaoYuan); }
    void OnXuanLingGuanTabClicked() { SelectTab(TabXuanLingGuan); }
    void OnLvUpClicked();
    void OnCloseButtonClicked();

    int selectedTab() const { return selectedTab_; }
    int buildingType() const { return buildingType_; }

private:
    void SelectTab(int tab);
    void Refresh(const ClientEvent&) { Show(); }

    int selectedTab_ = TabJunTianDian;
    int buildingType_ = 1;
    std::array<UITab*, 4> tabs_{};
    UISprite* icon_ = nullptr;
    UILabel *name_ = nullptr, *level_ = nullptr, *description_ = nullptr, *curFunction_ = nullptr,
            *nextFunction_ = nullptr, *expLabel_ = nullptr, *needLabel_ = nullptr, *cost_ = nullptr;
    UIProgressBar* expBar_ = nullptr;
    engine::Ref<engine::GameObject> needGroup_, upgradeButton_, topLevel_;
};

}  // namespace zt
