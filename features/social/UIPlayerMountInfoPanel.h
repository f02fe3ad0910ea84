#pragma once

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;
class ZtUIAvatar;

// A row of the viewed player's mount list; its data is a const pb::PBMount*.
class UIPlayerMountItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void OnSelectMount();

private:
    UIItemNormalScr* slot_ = nullptr;
};

// The viewed player's mounts, opened by the player info window's mount tab:
// the list, the selected mount's model, name, speed and layer, the total
// power, how many of the game's mounts the player owns and the summed
// properties. Selecting a row only changes what is shown.
class UIPlayerMountInfoPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPlayerMountInfoPanel";
    // Static texts (group 25).
    static constexpr const char* PowerKey = "player_mount_power";
    static constexpr const char* CountKey = "player_mount_count";
    static constexpr const char* PropertyLineKey = "player_mount_property_line";
    static constexpr const char* SpeedKey = "player_mount_speed";
    static constexpr const char* Layer1Key = "player_mount_layer_1";
    static constexpr const char* Layer2Key = "player_mount_layer_2";

    void OnStart() override { InitUI(); }
    void OnRegisterEvent() override;
    void OnShow() override { ShowAllMountInfo(); }

    void InitUI();
    void ShowAllMountInfo();
    void ShowSelMountInfo();
    void OnRefreshMountInfo();

    UIListView* mountList() const { return mountList_; }

private:
    ZtUIAvatar* avatar_ = nullptr;
    UILabel* count_ = nullptr;
    UIListView* mountList_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* speed_ = nullptr;
    UILabel* power_ = nullptr;
    UILabel* property_ = nullptr;
    UILabel* layer_ = nullptr;
};

}  // namespace zt
