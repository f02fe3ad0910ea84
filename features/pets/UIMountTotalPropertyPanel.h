#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIListView;

enum class EMountTotalPropertyType : int { Mount = 1, MountEquip = 2 };

// The summed properties of the unlocked mounts (type 1, with the unlock
// count and a note) or of the unlocked mount equipment (type 2), with the
// matching power. It shows the state at the moment it was opened.
class UIMountTotalPropertyPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIMountTotalPropertyPanel";
    // Static texts (group 25); the power and no-mount keys are the other mount windows'.
    static constexpr const char* MountTitleKey = "mount_total_title";
    static constexpr const char* EquipTitleKey = "mount_equip_total_title";
    static constexpr const char* UnlockCountKey = "mount_unlock_count";
    static constexpr const char* NoEquipKey = "mount_equip_total_none";
    static constexpr const char* NoteKey = "mount_total_note";

    void OnStart() override { InitUI(); }
    void OnShow() override;

    void InitUI();
    void ShowMountTotalPropertyInfo();
    void ShowMountEquipTotalPropertyInfo();
    void OnClickCloseBtn();

    UIListView* get_proList() const { return proList; }

private:
    UILabel* titleLabel = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* unlockCountLabel = nullptr;
    UILabel* emptyTipLabel = nullptr;
    UILabel* noteLabel = nullptr;
    UIListView* proList = nullptr;
};

}  // namespace zt
