#pragma once

#include <array>
#include <string>

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UITab;
class UITabGroup;

// The pet window: a frame of four tabs, each showing its sub-windows (the
// information window beside the attribute, cultivation or wash window, or
// the skill window alone), which are panels of their own opened and closed
// by name. It keeps the tab shown last, and the red points of its tabs.
class UIpet_panel : public UIPanelBase {
public:
    // FunctionBtnType members of the tabs.
    static constexpr int TabProperty = 5;
    static constexpr int TabTrain = 6;
    static constexpr int TabWash = 7;
    static constexpr int TabSkill = 8;

    static constexpr const char* InfoPanelName = "UIPetInfoPanel";
    static constexpr const char* AttrPanelName = "UIPetAttrPanel";
    static constexpr const char* WashPanelName = "UIPetWashPanel";
    static constexpr const char* TrainPanelName = "UIPetTrainPanel";
    static constexpr const char* SkillPanelName = "UIPetSkillPanel";

    static constexpr int EventSkillSlotChosen = 5011;
    // Listened to as the skill slot choice is, though nothing raises it.
    static constexpr int EventSkillSlotLevelUp = 5012;
    static constexpr int EventBagChanged = 19;

    // Child paths.
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* PropertyTabPath = "Tabs/Property";
    static constexpr const char* WashTabPath = "Tabs/Wash";
    static constexpr const char* TrainTabPath = "Tabs/Train";
    static constexpr const char* SkillTabPath = "Tabs/Skill";
    static constexpr const char* WashRedPath = "Tabs/Wash/RedPoint";
    static constexpr const char* TrainRedPath = "Tabs/Train/RedPoint";
    static constexpr const char* SkillRedPath = "Tabs/Skill/RedPoint";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void OnTabPropertyClick();
    void OnTabTrainClick();
    void OnTabWashClick();
    void OnTabSkillClick();
    void FlushRed();
    void OnSkillBookItemLearnEvent(const ClientEvent& ev);
    void OnSkillBookItemLevelUpEvent(const ClientEvent& ev);
    void OnCloseButtonClicked();
    // Opens a panel that is not visible, closes one that is; nothing else.
    static void ShowSubPanel(const std::string& name, bool show);

    int get_curTabType() const { return curTabType; }

private:
    void ShowTab(int tabType);
    void OnSkillSlotEvent(const ClientEvent& ev);

    UITabGroup* tabGroup = nullptr;
    UITab* propertyTab = nullptr;
    UITab* washTab = nullptr;
    UITab* trainTab = nullptr;
    UITab* skillTab = nullptr;
    engine::GameObject* washRed = nullptr;
    engine::GameObject* trainRed = nullptr;
    engine::GameObject* skillRed = nullptr;
    int curTabType = TabProperty;
};

}  // namespace zt
