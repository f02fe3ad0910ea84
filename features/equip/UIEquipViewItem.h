#pragma once

#include <cstdint>

#include "core/ClientEventManager.h"
#include "features/equip/EquipItem.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIItemNormalScr;
class UILabel;

// A slot row of the promotion window's left column (strengthen, engrave and
// gem): the hub's entry at the row's index in the slot widget "Slot", the
// selection mark, and the red reminder of the current kind, redrawn on 96.
// A click selects the entry through the hub.
class UIEquipViewItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";
    static constexpr int SelectedMember = 8;
    static constexpr int RedReminderMember = 15;
    static constexpr int RedReminderEvent = 96;

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem() override;
    void OnRedReminderRefresh();
    void OnRedReminderEvent(const ClientEvent&) { OnRedReminderRefresh(); }
    void OnNormalItemClick(std::int32_t value);

    UIItemNormalScr* slot() const { return slot_; }
    std::int32_t EquipPlace = 0, EquipType = 0, PackType = 0, Position = 0;

private:
    void RegisterEvent();
    void UnRegisterEvent();
    UIItemNormalScr* slot_ = nullptr;
};

// A place row of the left column (stamp, refine and advance): the hub's
// entry with its stage, coloured name and level; in the advance kind the
// mark of a piece that can advance. Children: "Slot", "Name", "Level".
class UIEquipStampViewItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr int StageMember = 3;
    static constexpr int CanAdvanceMember = 12;
    static constexpr int StageTextType = 15;
    static constexpr const char* StageKey = "equip_promote_stage";
    static constexpr const char* LevelPlaceholder = "{value}";

    void OnInitItem() override;
    void OnNormalItemClick(std::int32_t value);

    UIItemNormalScr* slot() const { return slot_; }
    UILabel* nameLabel() const { return name_; }
    UILabel* levelLabel() const { return level_; }
    std::int32_t EquipPlace = 0, EquipType = 0, PackType = 0, Position = 0;

private:
    UIItemNormalScr* slot_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* level_ = nullptr;
};

}  // namespace zt
