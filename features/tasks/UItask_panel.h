#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/tasks/TaskInfo.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIItemNormalScr;
class UILabel;
class UIListView;
class UIProgressBar;
class UITab;

// What the task panel and its rows share: the award slots and the go
// button's text.
namespace taskpanel {
// Static texts of group 3.
constexpr int TextGroup = 3;
constexpr const char* ProceedKey = "TaskPanelProceed";
constexpr const char* HandInKey = "TaskPanelHandIn";
constexpr int AwardSlots = 4;
// Slot i shows award i of the task when there is one, else it hides; awards
// past the slots are not shown.
void FillAwards(const TaskInfo& task, const std::array<UIItemNormalScr*, AwardSlots>& slots);
// Proceed for a task to accept or run, and for a completed one still to be
// walked to its commit NPC; hand in for the other completed ones; any other
// status leaves the text.
void SetGoText(const TaskInfo& task, UILabel* label);
}  // namespace taskpanel

// The player's current tasks in five tabs: the chapter's main task, then the
// daily, branch, loop and other lists. It reads the task manager only and
// starts tasks through `TaskInfo::ExecuteTask`.
class UItask_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UItask_panel";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* TabPathFormat = "Tabs/Tab{0}";
    static constexpr const char* MainContentPath = "Main/Content";
    static constexpr const char* MainEmptyPath = "Main/Empty";
    static constexpr const char* ChapterPath = "Main/Content/Chapter";
    static constexpr const char* ChapterProgressPath = "Main/Content/Progress";
    static constexpr const char* NamePath = "Main/Content/Name";
    static constexpr const char* TargetPath = "Main/Content/Target";
    static constexpr const char* ContentPath = "Main/Content/Des";
    static constexpr const char* AwardPathFormat = "Main/Content/Award{0}";
    static constexpr const char* GoPath = "Main/Content/BtnGo";
    static constexpr const char* GoLabelPath = "Main/Content/BtnGo/Label";
    // Branch, daily, loop and other, in that order.
    static constexpr std::array<const char*, 4> ListPaths = {"Lists/Branch", "Lists/Daily", "Lists/Loop", "Lists/Other"};
    static constexpr int TabCount = 5;
    static constexpr int EventTaskChanged = 1009;
    static constexpr int EventTaskRemoved = 1007;
    static constexpr int EventTrackChanged = 1008;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    bool IsInit() override;

    // The tab a task kind opens on.
    static int TabOfType(std::int32_t type);
    void OnTabTaskClick(int tab);
    void OnClickGo();
    void CloseSelf();

    int currentTab() const { return currentTab_; }
    const TaskInfoPtr& mainTask() const { return mainTask_; }
    UITab* tab(int index) const { return tabs_[static_cast<size_t>(index)]; }
    // The list view of a list tab (1 to 4); none for the main tab.
    UIListView* listOfTab(int tab) const;
    UILabel* chapterLabel() const { return chapter_; }
    UIProgressBar* chapterProgress() const { return progress_; }
    UILabel* nameLabel() const { return name_; }
    UILabel* targetLabel() const { return target_; }
    UILabel* contentLabel() const { return content_; }
    UILabel* goLabel() const { return goLabel_; }
    UIItemNormalScr* awardSlot(int index) const { return awards_[static_cast<size_t>(index)]; }
    engine::GameObject* mainContent() const { return mainContent_.get(); }
    engine::GameObject* mainEmpty() const { return mainEmpty_.get(); }
    // How often each tab was drawn.
    int draws(int tab) const { return draws_[static_cast<size_t>(tab)]; }

private:
    void DrawMainTab();
    void DrawListTab(int tab);
    void Redraw(const ClientEvent&) { OnTabTaskClick(currentTab_); }

    int currentTab_ = 0;
    TaskInfoPtr mainTask_;
    bool ready_ = false;
    std::array<UITab*, TabCount> tabs_{};
    engine::Ref<engine::GameObject> mainContent_;
    engine::Ref<engine::GameObject> mainEmpty_;
    UILabel* chapter_ = nullptr;
    UIProgressBar* progress_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* target_ = nullptr;
    UILabel* content_ = nullptr;
    UILabel* goLabel_ = nullptr;
    std::array<UIItemNormalScr*, taskpanel::AwardSlots> awards_{};
    std::array<UIListView*, 4> lists_{};
    std::array<int, TabCount> draws_{};
};

// One task of a list tab: name, target, description, awards and a go
// button that tracks and starts it.
class UITaskDetailItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TargetPath = "Target";
    static constexpr const char* DesPath = "Des";
    static constexpr const char* AwardPathFormat = "Award{0}";
    static constexpr const char* GoPath = "BtnGo";
    static constexpr const char* GoLabelPath = "BtnGo/Label";

    void Awake() override;
    void OnInitItem() override;
    void OnClickGo();

    const TaskInfoPtr& task() const { return task_; }
    UILabel* nameLabel() const { return name_; }
    UILabel* targetLabel() const { return target_; }
    UILabel* desLabel() const { return des_; }
    UILabel* goLabel() const { return goLabel_; }
    UIItemNormalScr* awardSlot(int index) const { return awards_[static_cast<size_t>(index)]; }

private:
    TaskInfoPtr task_;
    UILabel* name_ = nullptr;
    UILabel* target_ = nullptr;
    UILabel* des_ = nullptr;
    UILabel* goLabel_ = nullptr;
    std::array<UIItemNormalScr*, taskpanel::AwardSlots> awards_{};
};

// One award (a `PBPropsInfo`) in its slot.
class UITaskAwardItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";

    void Awake() override;
    void OnInitItem() override;
    UIItemNormalScr* slot() const { return slot_; }

private:
    UIItemNormalScr* slot_ = nullptr;
};

}  // namespace zt
