#pragma once

#include <array>
#include <map>
#include <vector>

#include "config/ConfActivitiesConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UILabel;
class UITab;
class UIToggle;

// One entry of the weekly calendar: its name, time and reminder toggle; a
// tap opens the activity's details.
class UICalendarItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* TogglePath = "Toggle";

    void Awake() override;
    void SetInfo(const ConfCalendarItem& entry);
    void OnToggleChange();
    void OnClick();

    int entryIndex = -1;
    int activityId = 0;
    UILabel* nameLabel() const { return name_.get(); }
    UILabel* timeLabel() const { return time_.get(); }
    UIToggle* toggle() const { return toggle_.get(); }

private:
    bool awake_ = false;
    engine::Ref<UILabel> name_, time_;
    engine::Ref<UIToggle> toggle_;
};

// The weekly activity calendar: seven day tabs over seven grids of entries.
// It opens on the server's weekday (Monday tab 0 to Sunday tab 6); its rows
// are pooled, so reopening reuses the rows it showed before.
class UIactivitycalendar_panel : public UIPanelBase {
public:
    static constexpr int DayCount = 7;
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* TemplatePath = "Item";
    static constexpr const char* TabPathFormat = "Tabs/Tab{0}";
    static constexpr const char* GridPathFormat = "Days/Grid{0}";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void ShowCalendar();
    void SetCalendar(int dayIndex, const ConfCalendarDay& day);
    UICalendarItem* CreateCalendarItem(engine::GameObject* parent);
    // Sunday 0 ... Saturday 6 to the tab index: Monday first.
    static int TabOfWeekDay(int weekDay) { return (weekDay + 6) % DayCount; }
    void OnExitClick();

    std::vector<engine::Ref<UICalendarItem>> spareItems;
    std::map<int, std::vector<engine::Ref<UICalendarItem>>> itemsByDay;
    UITab* tab(int i) const { return tabs_[static_cast<std::size_t>(i)].get(); }
    UIGrid* grid(int i) const { return grids_[static_cast<std::size_t>(i)].get(); }

private:
    engine::Ref<UICalendarItem> template_;
    std::array<engine::Ref<UITab>, DayCount> tabs_;
    std::array<engine::Ref<UIGrid>, DayCount> grids_;
};

}  // namespace zt
