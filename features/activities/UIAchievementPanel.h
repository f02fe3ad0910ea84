#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIParticleController;
class UIProgressBar;
class UITable;
class UIToggle;

// The achievement window: the two-level category tabs on the left and one
// of three pages on the right by the manager's CurrentView (0 overview,
// 1 milestones of a first-level node, 2 the list of a second-level node).
// It keeps no achievement state; every redraw reads AchievementMgr.
class UIAchievementPanel : public UIPanelBase {
public:
    static constexpr const char* CloseButtonPath = "Close";
    static constexpr const char* OverviewButtonPath = "OverviewButton";
    static constexpr const char* OverviewSelectPath = "OverviewButton/Select";
    static constexpr const char* TablePath = "Tabs";
    static constexpr const char* TabTemplatePath = "TabTemplate";
    static constexpr const char* OverviewPagePath = "PageOverview";
    static constexpr const char* MileStonePagePath = "PageMileStone";
    static constexpr const char* ListPagePath = "PageList";
    static constexpr const char* LevelItemPath = "PageOverview/Level";
    static constexpr const char* TotalButtonPath = "PageOverview/Total";
    static constexpr const char* TotalLabelPath = "PageOverview/Total/Label";
    static constexpr const char* ShareButtonPath = "PageOverview/Share";
    static constexpr const char* OverallBarPath = "PageOverview/Bar";
    static constexpr const char* BarGridPath = "PageOverview/Bars";
    static constexpr const char* EffectPath = "PageOverview/Effect";
    static constexpr const char* MileStoneTitlePath = "PageMileStone/Title";
    static constexpr const char* MileStoneBarPath = "PageMileStone/Bar";
    static constexpr const char* MileStoneListPath = "PageMileStone/List";
    static constexpr const char* AllTogglePath = "PageList/All";
    static constexpr const char* NotGotTogglePath = "PageList/NotGot";
    static constexpr const char* AchieveListPath = "PageList/List";
    // Static texts of the activity group.
    static constexpr const char* PointsKey = "Achievement_TotalPoints";
    static constexpr const char* OverallCaptionKey = "Achievement_Overall";
    static constexpr const char* MileStoneTitleKey = "Achievement_MileStoneTitle";
    static constexpr const char* MileStoneCaptionKey = "Achievement_MileStoneCaption";

    // Shared by every instance: the list follows a row that grows or shrinks.
    static bool NeedReposition();
    static void SetNeedReposition(bool value);

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void Update() override;

    void InitLeftTabs();
    void FlushLeftTabs();
    void ShowSubPanel();
    void FlushOverview();
    void FlushMileStone();
    void FlushAchiveList();
    int GetItemSize(int index) const;

    void OnClickBtnClose();
    void OnClickBtnOverview();
    void OnClickAchieveLevel();
    void OnClickTglAll();
    void OnClickTglNotGot();

private:
    engine::Ref<engine::GameObject> overviewSelect_, tabTemplate_, overviewPage_, mileStonePage_, listPage_;
    engine::Ref<UITable> table_;
    engine::Ref<UIItemNormalScr> levelItem_;
    engine::Ref<UILabel> totalLabel_, mileStoneTitle_;
    engine::Ref<UIProgressBar> overallBar_, mileStoneBar_;
    engine::Ref<UIGrid> barGrid_;
    engine::Ref<UIParticleController> effect_;
    engine::Ref<UIListView> mileStoneList_, achieveList_;
    engine::Ref<UIToggle> allToggle_, notGotToggle_;
};

}  // namespace zt
