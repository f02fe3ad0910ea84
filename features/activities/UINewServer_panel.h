#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfNewServerDetail;
class ConfNewServerDetailItem;
class TweenScale;
class UIButton;
class UIGrid;
class UILabel;
class UISevenDay;
class UISprite;
class UITable;
class UIToggle;
class UIsevendayTask;

// One rank kind under the rank-list tab. Children: "Label", "Select"
// (sprite), "RedPoint"; the button on the row itself.
class NewServerSubTagItem : public engine::MonoBehaviour {
public:
    using ClickCallback = std::function<void(NewServerSubTagItem*)>;

    void Awake() override;
    void OnDestroy() override;
    void Init(std::int32_t btnType, const ConfNewServerDetailItem* item, ClickCallback onClick);
    void ShowReminder(const ClientEvent&);
    void Select(bool on);
    void SetRedReminder(bool show);
    void OnChildItemButtonClick();

    std::int32_t rankType = 0;
    UILabel* label = nullptr;
    UISprite* selectSprite = nullptr;
    UIButton* button = nullptr;
    engine::GameObject* redPoint = nullptr;
    ClickCallback onClick;
    const ConfNewServerDetailItem* item = nullptr;
    std::int32_t btnType = 37;  // FunctionBtnType None until bound
};

// One tab of the new-server window; the rank-list tab unfolds its rank
// kinds. Children: "Label", "RedPoint", "SubGrid" (grid with its scale
// tween), "SubTemplate"; the button and toggle on the row itself.
class NewServerTagItem : public engine::MonoBehaviour {
public:
    static constexpr int NotOpenCode = -50952;

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem(const ConfNewServerDetail* detail);
    void ShowReminder(const ClientEvent&);
    void InitSubItem();
    void ChangeChildItem(NewServerSubTagItem* subRow);
    void PlayTween();
    void ClickMe();
    void OnToggleChange();
    std::int32_t kind() const;

    UILabel* label = nullptr;
    UIButton* button = nullptr;
    UIToggle* toggle = nullptr;
    engine::GameObject* redPoint = nullptr;
    UIGrid* subGrid = nullptr;
    TweenScale* tween = nullptr;
    engine::GameObject* subTemplate = nullptr;
    const ConfNewServerDetail* detail = nullptr;
    NewServerSubTagItem* firstSubRow = nullptr;
    NewServerSubTagItem* selectedSubRow = nullptr;
    std::vector<NewServerSubTagItem*> subRows;
};

// The new-server window: the tabs NewServerMgr lets through on the left and
// the selected tab's page on the right (the seven-day tasks, the login
// awards, or the rank-list panel opened beside it). Opened with an optional
// FunctionBtnType to preselect. Children: "Close", "Currency", "Tabs"
// (table), "TabTemplate", "TaskPage", "AwardPage".
class UINewServer_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UINewServer_panel";

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override;
    void OnClose() override { args.clear(); }
    void OnRegisterEvent() override;
    void ShowLeftList(std::int32_t btnType);
    void FreshLeftList(const ClientEvent&);
    void OnRefreshRightContent(const ClientEvent&);
    void SetObjActive(engine::GameObject* page);
    void OnGetSevendayTaskData();
    void OnAwardSevenDayData();
    void ClickClose();
    std::vector<NewServerTagItem*> TabRows() const;

    UIButton* closeButton = nullptr;
    engine::GameObject* currency = nullptr;
    UITable* tabTable = nullptr;
    engine::GameObject* tabTemplate = nullptr;
    engine::GameObject* taskPage = nullptr;
    engine::GameObject* awardPage = nullptr;
    UIsevendayTask* taskPageView = nullptr;
    UISevenDay* awardPageView = nullptr;

private:
    bool BuildRows(std::int32_t btnType);
};

}  // namespace zt
