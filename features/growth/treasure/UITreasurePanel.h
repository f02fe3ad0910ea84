#pragma once

#include <cstdint>
#include <string>

#include "features/growth/treasure/TreasureNamePlate.h"
#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfTreasure;
class ClientEvent;
class TreasureUnlockUI;
class TreasureUpgradeUI;
class UIGrid;
class UIItemNormalScr;
class UILabel;

// The treasure window: one treasure at a time with its name, descriptions,
// level name, the player's money, the state markers, and the unlock view
// (not owned) or the upgrade view (owned). Opened with one argument, the id;
// follows 6954 while shown. Children: "Money/Silver", "Money/SilverBind",
// "Money/YuanBao", "Money/YuanBaoBind", "Money/AddSilverBtn",
// "Money/AddYuanbaoBtn", "CloseBtn", "LevelName", "Desc1", "Desc2",
// "StoryBtn", "LeftBtn", "RightBtn", the name plate under "Name", the markers
// under "Markers", "UnlockView", "UpgradeView".
class UITreasurePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITreasurePanel";
    static constexpr const char* StoryPanelName = "UITreasureStoryPanel";
    static constexpr int TextType = 48;
    static constexpr const char* LockedLevelKey = "treasure_locked_level";

    void OnStart() override;
    void Initialization();
    void InitMoneyUI();
    void InitTreasureUI();
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnRefreshUIEvenet(const ClientEvent& event);
    void RefreshUI(std::int32_t id);
    void RefreshMoneyUI();
    void RefreshTreasure(std::int32_t id);

    void OnStoryButtonClicked();
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnCloseButtonClicked();
    void OnAddSliverButtonClicked() {}
    void OnAddYuanbaoButtonClicked() {}

    std::int32_t curTreasureId = 0;
    const ConfTreasure* confTreasure = nullptr;
    UILabel* silver = nullptr;
    UILabel* silverBind = nullptr;
    UILabel* yuanBao = nullptr;
    UILabel* yuanBaoBind = nullptr;
    UILabel* levelName = nullptr;
    UILabel* desc1 = nullptr;
    UILabel* desc2 = nullptr;
    TreasureNamePlate namePlate;
    TreasureStateMarkers markers;
    TreasureUnlockUI* unlockUI = nullptr;
    TreasureUpgradeUI* upgradeUI = nullptr;
};

// The unlock view of a treasure not owned: its level-1 skill, the unlock
// conditions and the unlock button, which asks for confirmation with the
// price. Children: "SkillSlot", "SkillDesc", "CondGrid", "CondRow" (the row
// template, kept hidden), "SkillDetailBtn", "UnlockBtn".
class TreasureUnlockUI : public engine::MonoBehaviour {
public:
    static constexpr const char* PreviewPanelName = "UITreasurePrivewPanel";
    static constexpr int ConditionsUnmetCode = 51000;
    static constexpr const char* TitleKey = "treasure_unlock_title";
    static constexpr const char* TextKey = "treasure_unlock_text";
    static constexpr const char* CancelKey = "treasure_unlock_cancel";
    static constexpr const char* ConfirmKey = "treasure_unlock_confirm";

    void Initialization();
    void Show(std::int32_t id);
    void RefreshUI(std::int32_t id);
    void OnSkillDetailButtonClicked();
    void OnUnlockButtonClicked();
    void OnConsumePanelClickUnlock(const runtime::Box& param);
    void OnConsumePanelClickCancel(const runtime::Box& param);

    std::int32_t curTreasureId = 0;
    const ConfTreasure* confTreasure = nullptr;
    UIItemNormalScr* skillSlot = nullptr;
    UILabel* skillDesc = nullptr;
    UIGrid* condGrid = nullptr;
    class TreasureUnlockCondtion* condTemplate = nullptr;
};

// One row of the unlock conditions. Child: "Label".
class TreasureUnlockCondtion : public engine::MonoBehaviour {
public:
    void Initialization();
    void RefreshUI(const std::string* text);

    UILabel* label = nullptr;
};

// The upgrade view of an owned treasure: its skill at its level, the upgrade
// button (below the top level) and the fight button (when not fighting).
// Children: "SkillSlot", "SkillDesc", "SkillDetailBtn", "UpgradeBtn", "FightBtn".
class TreasureUpgradeUI : public engine::MonoBehaviour {
public:
    static constexpr const char* JinjiePanelName = "UITreasureJinjiePanel";

    void Initialization();
    void Show(std::int32_t id);
    void RefreshUI(std::int32_t id);
    void OnSkillDetailButtonClicked();
    void OnUpgradeButtonClicked();
    void OnEquipButtonClicked();

    // The owned treasure is looked up by id on each use: a new enter-game
    // state replaces the treasures.
    std::int32_t curTreasureId = 0;
    UIItemNormalScr* skillSlot = nullptr;
    UILabel* skillDesc = nullptr;
    engine::GameObject* upgradeButton = nullptr;
    engine::GameObject* fightButton = nullptr;
};

}  // namespace zt
