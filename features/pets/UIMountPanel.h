#pragma once

#include <array>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UITabGroup;
class ZtUIAvatar;
struct MountInfo;

// One row of the mount list: the mount's head icon and name, and whether it
// is unlocked, selected, activated or marked new. Its data is a MountInfo*.
class UIMountItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void OnSelectMount();

private:
    UIItemNormalScr* slot = nullptr;
};

// The player's mount window. Function tab 0 is the mount page: the mounts of
// the configuration filtered by layer type, the selected mount's model,
// speed, layer, properties and its unlock or activation; tab 1 opens the
// separate equipment window beside it, which closes with this window.
class UIMountPanel : public UIPanelBase {
public:
    static constexpr int FunctionBtnMount = 33;
    static constexpr int FunctionBtnMountEquip = 34;

    // Static texts (group 25); the power key is the equipment window's.
    static constexpr const char* UnlockCountKey = "mount_unlock_count";
    static constexpr const char* Layer1Key = "mount_layer_1";
    static constexpr const char* Layer2Key = "mount_layer_2";
    static constexpr const char* PropertyLineKey = "mount_property_line";
    static constexpr const char* LockedTitleKey = "mount_locked_title";
    static constexpr const char* UnlockedTitleKey = "mount_unlocked_title";
    static constexpr const char* LockedBlockKey = "mount_locked_block";
    static constexpr const char* UnlockedBlockKey = "mount_unlocked_block";
    static constexpr const char* LockedCaptionKey = "mount_goto_unlock";
    static constexpr const char* ActivateCaptionKey = "mount_goto_activate";
    static constexpr const char* ActivatedKey = "mount_activated";

    void OnStart() override { InitUI(); }
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void InitUI();
    void OnClickMountFuncTab(int index);
    void OnClickMountTab(int index);
    void RefreshMountList();
    void ShowSelMountInfo();
    void OnClickCloseBtn();
    void OnClickResonanceBtn();
    void OnClickGotoBtn();
    void OnClickContextBtn() {}

    UIListView* get_mountList() const { return mountList; }
    int get_mountTabIndex() const { return mountTabIndex; }
    ZtUIAvatar* get_avatar() const { return avatar; }

private:
    UITabGroup* funcTabGroup = nullptr;
    std::array<engine::GameObject*, 2> funcTabIndicators{};
    engine::GameObject* mountPage = nullptr;
    UITabGroup* mountTabGroup = nullptr;
    int mountTabIndex = 0;
    int openItemId = 0;
    UIListView* mountList = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* speedLabel = nullptr;
    UILabel* conditionLabel = nullptr;
    UILabel* propertyLabel = nullptr;
    UILabel* layerLabel = nullptr;
    UILabel* dropOutLabel = nullptr;
    UILabel* activatedLabel = nullptr;
    UILabel* powerLabel = nullptr;
    UILabel* unlockCountLabel = nullptr;
    UIButton* gotoBtn = nullptr;
    UILabel* gotoLabel = nullptr;
    UIItemNormalScr* costSlot = nullptr;
};

}  // namespace zt
