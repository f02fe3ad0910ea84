#pragma once

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIListView;
class UISprite;

// One bonus row: its data is the text "name:sum", split at its one colon.
// Children: "Name", "Value".
class TitleAddPowerItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;

private:
    bool initialized_ = false;
};

// The summed attribute bonus of every owned title and the title power.
// Children: "Power" (label), "List" (rows "List/Row" under "List/Grid"),
// "Bg" (a click closes the pop-up).
class UITitleAddPowerPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITitleAddPowerPanel";
    static constexpr const char* PowerKey = "TitlePower";
    static constexpr int TitlePowerChangedEvent = 9003;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void RefreshPropertyPower();
    void OnBackGroundCallBack();

    UILabel* powerLabel = nullptr;
    UIListView* list = nullptr;
    UISprite* background = nullptr;
};

}  // namespace zt
