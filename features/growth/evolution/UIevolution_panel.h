#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UILabel;
class UIListView;
class UISprite;

// The become-stronger window: the player's fighting power with its grade,
// the target level and power of the player's band, the advice groups and
// the items of the selected group. Opened with one text argument, a group
// id, it selects that group; otherwise the one selected last. Each opening
// asks the server for the progress values (3076); their answer (3101)
// rebuilds the items of group 1 only. Children: "Power", "Score",
// "TargetLevel", "TargetPower", "Groups" and "Items" (row templates
// "<list>/Row", rows under "<list>/Grid"), "ExitBtn".
class UIevolution_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIEvolutionPanel";

    void OnStart() override;
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;

    void ShowEvolutionInfo();
    void ShowEvolutionGroup();
    void ShowEvolutionItem(std::int32_t groupId);
    void OnSelectGroupIndexEvent(const ClientEvent& event);
    void OnEvolutionDataUpdateEvent();
    void OnExitBtnClick();

    // The list view at `path` with its row template "<path>/Row" (hidden)
    // and rows under "<path>/Grid"; null without one.
    static UIListView* FindList(engine::GameObject* root, const std::string& path);

    UILabel* powerLabel = nullptr;
    UISprite* scoreSprite = nullptr;
    UILabel* targetLevelLabel = nullptr;
    UILabel* targetPowerLabel = nullptr;
    UIListView* groupList = nullptr;
    UIListView* itemList = nullptr;
    std::int32_t selectGroupId = 0;
};

}  // namespace zt
