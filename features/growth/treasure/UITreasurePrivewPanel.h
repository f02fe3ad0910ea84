#pragma once

#include <cstdint>

#include "features/growth/treasure/TreasureNamePlate.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfTreasure;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// The preview of every level of one treasure, opened with its id: the level
// list and the skill at the chosen level. A row click changes both only
// through 6951. Children: "CloseBtn", the name plate under "Name", "List"
// (row template "List/Row", rows under "List/Grid"), "SkillSlot", "SkillDesc".
class UITreasurePrivewPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITreasurePrivewPanel";
    static constexpr int LevelClickedEvent = 6951;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnPriviewItemClicked(const ClientEvent& event);
    void RefreshUI(std::int32_t id);
    void RefreshSkill(std::int32_t level);
    void RefreshName(std::string_view name) { namePlate.RefreshName(name); }
    void OnCloseButtonClicked();

    std::int32_t curTreasureId = 0;
    const ConfTreasure* confTreasure = nullptr;
    TreasureNamePlate namePlate;
    UIListView* listView = nullptr;
    UIItemNormalScr* skillSlot = nullptr;
    UILabel* skillDesc = nullptr;
};

// One level row of the preview; its data is the level's record. Children:
// "Label", "Select".
class TreasurePreviewListviewItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnItemClicked();

    UILabel* label = nullptr;
    UISprite* select = nullptr;

private:
    bool initialized_ = false;
};

}  // namespace zt
