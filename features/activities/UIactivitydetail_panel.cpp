/*
 * Shows one activity, looked up by an id passed as text, and starts it from the go button. OnStart
 * binds the widgets, OnShow resolves the id to an ActivityInfo, and ShowActivity copies its values
 * into the labels, the icon and up to five award slots. The go handler works on the same stored
 * activity pointer, which this class borrows and never frees.
 */
#include "features/activities/UIactivitydetail_panel.h"

#include <exception>
#include <string>

#include "core/IntText.h"
#include "features/activities/ActivityManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIactivitydetail_panel, UIPanelBase) {}

void UIactivitydetail_panel::OnStart() {
    engine::GameObject* root = gameObject();
    // Kept in addition to the click binding below, because ShowActivity enables or disables the
    // button.
    go_ = ObjectCommon::GetChildComponent<UIButton>(root, GoBtnPath);
    widgets::OnClick(root, GoBtnPath, this, &UIactivitydetail_panel::OnGoClick);
    widgets::OnClick(root, ExitBtnPath, this, &UIactivitydetail_panel::OnExitClick);
    icon_ = ObjectCommon::GetChildComponent<UISprite>(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    time_ = ObjectCommon::GetChildUILabel(root, TimePath);
    join_ = ObjectCommon::GetChildUILabel(root, JoinPath);
    condition_ = ObjectCommon::GetChildUILabel(root, ConditionPath);
    description_ = ObjectCommon::GetChildUILabel(root, DescriptionPath);
    liveness_ = ObjectCommon::GetChildUILabel(root, LivenessPath);
    // The paths count from 1 while the array counts from 0: i = 0 binds "Awards/Item1" and i = 4
    // binds "Awards/Item5".
    for (int i = 0; i < AwardCount; ++i)
        awards_[static_cast<std::size_t>(i)] =
            ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(AwardPathFormat, i + 1));
}

void UIactivitydetail_panel::OnShow() {
    int id = 0;
    // A missing argument, one that is not text, or text that does not parse leaves the id at 0,
    // which is then looked up like any other.
    if (!args.empty())
        if (const std::string* text = args[0].Get<std::string>()) id = ParseIntText(*text).value_or(0);
    ActivityInfo* found = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(id);
    // Returning before the assignment keeps the pointer and the widgets in step, so the go button
    // still acts on the activity that is displayed.
    if (!found) return;
    activity = found;
    ShowActivity();
}

void UIactivitydetail_panel::ShowActivity() {
    const ActivityInfo* info = activity;
    if (!info) return;
    widgets::SetSprite(icon_, info->get_iconSpr());
    widgets::SetText(name_, info->get_name());
    widgets::SetText(time_, info->get_timeDetail());
    // One join left of three reads "1/3" if the getters return 1 and 3; the liveness line uses the
    // same format.
    widgets::SetText(join_, runtime::Format(TwoNumberFormat, info->get_canJoinNum(), info->get_maxJoinNum()));
    widgets::SetText(condition_, info->get_condition());
    widgets::SetText(description_, info->get_description());
    widgets::SetText(liveness_, runtime::Format(TwoNumberFormat, info->get_curLivenessVal(), info->get_maxLivenessVal()));
    // This is the open state at the time of showing; OnGoClick asks again when the button is
    // pressed.
    if (UIButton* go = go_.get()) go->set_isEnabled(info->get_openState());

    const std::optional<std::vector<ConsumeInfo>> list = info->get_awards();
    if (!list) return;
    for (int i = 0; i < AwardCount; ++i) {
        UIItemNormalScr* slot = award(i);
        if (!slot) continue;
        // With two awards, slots 0 and 1 are shown and 2 to 4 are hidden; awards past the fifth
        // have no slot.
        const bool shown = static_cast<std::size_t>(i) < list->size();
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Caught inside the loop, so one award that cannot be displayed is logged and the slots
        // after it are still filled.
        try {
            const ConsumeInfo& entry = (*list)[static_cast<std::size_t>(i)];
            PackItemHelpFunction::FreshUIPackNormalItem(slot, entry.itemId, entry.count);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("UIactivitydetail_panel: award slot failed: ") + error.what());
        }
    }
}

void UIactivitydetail_panel::OnGoClick() {
    // The activity may have closed since the button was enabled, and the pointer is null if no id
    // has been found yet.
    if (activity && activity->get_openState()) activity->ExcuteActivity();
}

void UIactivitydetail_panel::OnExitClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false);
}

void UIactivitydetail_panel::OnRemove() {
    awards_ = {};
}

UILabel* UIactivitydetail_panel::label(const char* path) const {
    // The view compares characters rather than pointers, so equal text held elsewhere matches too;
    // an unknown path gives null.
    const std::string_view at(path);
    if (at == NamePath) return name_.get();
    if (at == TimePath) return time_.get();
    if (at == JoinPath) return join_.get();
    if (at == ConditionPath) return condition_.get();
    if (at == DescriptionPath) return description_.get();
    if (at == LivenessPath) return liveness_.get();
    return nullptr;
}

}  // namespace zt
