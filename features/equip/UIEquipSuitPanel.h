#pragma once

#include <array>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfEquipSuitUnit;
class UILabel;
class UIListView;
class ZtUIAvatar;

// One property row of the suit stage on display (EquipAdvanceManager's
// displayStage): its name and "+value".
class UIEquipSuitOneAttrItem : public UIListItem {
public:
    static constexpr int PropertyTextType = 1;
    static constexpr const char* ValuePrefix = "+";

    void Awake() override;
    void OnInitItem() override;

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> valueLabel;
};

// The equipment suit window: one suit stage at a time, browsed with the
// arrows, with its condition, power, properties, the model wearing its
// effect, whether it is reached, and each slot's worn stage against the
// stage needed. Opened from the bag (show parameter true), closing it brings
// the bag back.
class UIEquipSuitPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIEquipSuitPanel";
    static constexpr const char* BagPanelName = "UIpackage_panel";
    static constexpr const char* ContainerPath = "Suit";
    static constexpr const char* SlotRowPrefix = "Slots/Slot";
    static constexpr int TextType = 15;
    static constexpr int SlotNameTextType = 4;
    static constexpr const char* PowerKey = "EquipSuit_Power";
    static constexpr const char* ReachedKey = "EquipSuit_Reached";
    static constexpr const char* NotReachedKey = "EquipSuit_NotReached";
    static constexpr const char* SlotMetKey = "EquipSuit_SlotMet";
    static constexpr const char* SlotUnmetKey = "EquipSuit_SlotUnmet";
    static constexpr const char* MissingStageKey = "EquipSuit_NoPiece";
    static constexpr int WornChangedEvent = 10092;
    static constexpr int SlotCount = 10;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void FlushUI();
    void FlushStaticUI();
    void FlushDynamicUI(const ClientEvent* = nullptr);
    void FlushBtnShow();
    void FlushLeftEquipStageInfo(const ConfEquipSuitUnit* stage);
    void OnClickLeftBtn(engine::GameObject* = nullptr);
    void OnClickRightBtn(engine::GameObject* = nullptr);
    void OnClickCloseBtn(engine::GameObject* = nullptr);

    int unitIndex = 0;
    bool openedFromBag = false;
    engine::Ref<engine::GameObject> container;
    engine::Ref<ZtUIAvatar> modelView;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    std::array<engine::Ref<UILabel>, SlotCount> stageLabels;
    engine::Ref<UILabel> conditionLabel;
    engine::Ref<UILabel> powerLabel;
    engine::Ref<UILabel> stateLabel;
    engine::Ref<UIListView> propertyList;

private:
    void OnWornChanged(const ClientEvent& event) { FlushDynamicUI(&event); }
};

}  // namespace zt
