/*
 * Fills seven day grids with rows cloned from one template, and lets a row set a push reminder or
 * open its activity's details. On show, the panel clicks the tab of the current weekday and then
 * walks the calendar's week, taking spare rows before cloning new ones. Closing hides the shown
 * rows and moves them to the spare list, and removal destroys that list. Showing only appends
 * rows, so OnClose has to run between two shows.
 */
#include "features/activities/UIactivitycalendar_panel.h"

#include <string>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UICalendarItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIactivitycalendar_panel, UIPanelBase) {}

namespace {
ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }
}  // namespace

// --- UICalendarItem ---------------------------------------------------------------------------

void UICalendarItem::Awake() {
    // SetInfo also calls Awake directly, so it can run twice; a second pass would append another
    // toggle callback and handle each change twice.
    if (awake_) return;
    awake_ = true;
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    time_ = ObjectCommon::GetChildUILabel(root, TimePath);
    toggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, TogglePath);
    if (UIToggle* toggle = toggle_.get())
        toggle->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnToggleChange(); }));
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClick(); });
}

void UICalendarItem::SetInfo(const ConfCalendarItem& entry) {
    // The row may not have been woken yet, and the widget references used below would then be
    // empty.
    Awake();
    // Set before the toggle: if set_value raises onChange, OnToggleChange must see this entry's
    // index, not the one a pooled row had before.
    entryIndex = entry.index();
    activityId = entry.id();
    widgets::SetText(name_, entry.name());
    widgets::SetText(time_, entry.time());
    if (UIToggle* toggle = toggle_.get()) toggle->set_value(Activities()->GetPushState(entryIndex));
}

void UICalendarItem::OnToggleChange() {
    const UIToggle* toggle = toggle_.get();
    // The index is -1 until SetInfo, so an earlier toggle change registers nothing.
    if (!toggle || entryIndex < 0) return;
    if (toggle->value())
        Activities()->AddPushId(entryIndex);
    else
        Activities()->RemovePushId(entryIndex);
}

void UICalendarItem::OnClick() {
    // The id travels as text because the detail panel parses its first argument from a string: 12
    // is sent as "12".
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::ActivityDetailPanelName, true, {},
                                                      runtime::MakeBoxArray(std::to_string(activityId)));
}

// --- UIactivitycalendar_panel -----------------------------------------------------------------

void UIactivitycalendar_panel::OnStart() {
    engine::GameObject* root = gameObject();
    widgets::OnClick(root, ExitBtnPath, this, &UIactivitycalendar_panel::OnExitClick);
    template_ = ObjectCommon::GetChildComponent<UICalendarItem>(root, TemplatePath);
    for (int i = 0; i < DayCount; ++i) {
        // Paths count from 0 like the arrays, so i = 0 binds "Tabs/Tab0" and "Days/Grid0".
        tabs_[static_cast<std::size_t>(i)] = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(TabPathFormat, i));
        grids_[static_cast<std::size_t>(i)] =
            ObjectCommon::GetChildComponent<UIGrid>(root, runtime::Format(GridPathFormat, i));
    }
}

void UIactivitycalendar_panel::OnShow() {
    // Weekday 3 gives (3 + 6) % 7 = 2 and weekday 0 gives 6, which stays inside the array that
    // tab() indexes without a check.
    const int day = TabOfWeekDay(static_cast<int>(TimeManager::GetWeekDay()));
    if (UITab* shown = tab(day)) shown->OnClick();
    ShowCalendar();
}

void UIactivitycalendar_panel::ShowCalendar() {
    const ConfActivityCalendar* calendar = Activities()->get_calendar();
    if (!calendar) return;
    const auto& week = calendar->week();
    // The position in the week is the day index, so an empty day is skipped without shifting the
    // days after it.
    for (std::size_t i = 0; i < week.size(); ++i)
        if (!week[i].calendar_item().empty()) SetCalendar(static_cast<int>(i), week[i]);
}

void UIactivitycalendar_panel::SetCalendar(int dayIndex, const ConfCalendarDay& day) {
    // The week's length comes from configuration and grid() does not check its index, so days past
    // the seventh are dropped here.
    if (dayIndex < 0 || dayIndex >= DayCount) return;
    UIGrid* dayGrid = grid(dayIndex);
    if (!dayGrid) return;
    for (const ConfCalendarItem& entry : day.calendar_item()) {
        UICalendarItem* row = CreateCalendarItem(dayGrid->gameObject());
        // A null row means there is no template, which would fail for the remaining entries as
        // well.
        if (!row) break;
        row->SetInfo(entry);
        itemsByDay[dayIndex].emplace_back(row);
    }
    // Laid out once, after the day's rows have all been parented.
    dayGrid->Reposition();
}

UICalendarItem* UIactivitycalendar_panel::CreateCalendarItem(engine::GameObject* parent) {
    const UICalendarItem* original = template_.get();
    if (!original) return nullptr;
    UICalendarItem* row = nullptr;
    // A spare whose row has been destroyed yields null and is discarded, so the loop goes on until
    // it finds a live row or runs out.
    while (!row && !spareItems.empty()) {
        row = spareItems.front().get();
        spareItems.erase(spareItems.begin());
    }
    if (!row) row = engine::Instantiate(original);
    engine::Transform* at = row->gameObject()->transform();
    // A spare may come from another day's grid, so its parent, position and scale are set anew.
    at->SetParent(parent->transform(), false);
    at->SetLocalPosition(engine::Vector3::zero());
    at->SetLocalScale(engine::Vector3::one());
    row->gameObject()->SetActive(true);
    return row;
}

void UIactivitycalendar_panel::OnClose() {
    // Days are visited in ascending order and spares are taken from the front, so the next opening
    // reuses rows in the order they were shown.
    for (auto& [day, rows] : itemsByDay) {
        for (const engine::Ref<UICalendarItem>& row : rows)
            if (UICalendarItem* kept = row.get()) {
                kept->gameObject()->SetActive(false);
                spareItems.push_back(row);
            }
        rows.clear();
    }
    itemsByDay.clear();
}

void UIactivitycalendar_panel::OnRemove() {
    // Only spare rows are destroyed here, which relies on OnClose having moved the shown ones over
    // first.
    for (const engine::Ref<UICalendarItem>& row : spareItems)
        if (UICalendarItem* kept = row.get()) engine::Object::Destroy(kept->gameObject());
    spareItems.clear();
    itemsByDay.clear();
    tabs_ = {};
    grids_ = {};
}

void UIactivitycalendar_panel::OnExitClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false);
}

}  // namespace zt
