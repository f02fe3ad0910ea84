/*
 * Draws the war book, where a player picks a date and time and sends it as a challenge to one
 * guild. OnShow keeps a copy of the guild's brief and fills the days from the configured challenge
 * times; each day works out its next calendar date and hands its buttons full dates. A click
 * travels back through the callback to HandleSelectTime, which stores the stamp that
 * OnSendBtnClick later sends. OnStart has to run before OnShow, because it finds the labels and
 * builds the day list that ShowDateTime walks.
 */
#include "features/guild/UIkickguild_warbook_panel.h"

#include <exception>
#include <memory>
#include <string_view>

#include "config/ConfGuild.h"
#include "core/TimeManager.h"
#include "features/guild/EKickTabType.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIKickTime, engine::MonoBehaviour) {}
ZT_SCRIPT(UIKickDate, engine::MonoBehaviour) {}
ZT_SCRIPT(UIkickguild_warbook_panel, UIPanelBase) {}

namespace {

// Text that is no number counts as 0, so "ab:30:00" ends up as 00:30.
std::int32_t PartOrZero(std::string_view part) {
    std::int32_t value = 0;
    if (!runtime::Int32::TryParse(part, value)) value = 0;
    return value;
}

}  // namespace

// --- one time -----------------------------------------------------------------------------------

void UIKickTime::Init() {
    // Awake and SetTime both come here, in either order; the flag keeps the second call from
    // looking up the button and setting the listener again.
    if (inited_) return;
    inited_ = true;
    button_ = gameObject()->GetComponent<UIButton>();
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClick(); });
}

void UIKickTime::SetTime(runtime::DateTime time, Callback callback) {
    Init();
    // Time and callback are stored before the button is looked at, so a click on an object without
    // a UIButton still reports the right time.
    dateTime = time;
    callback_ = std::move(callback);
    // Taken times are stamped the way the war book sends them.
    const bool free = SingleBase<GuildChallengeManager>::GetInstance()->CanChallengeTime(TimeManager::ConvertDateTimeInt(time));
    UIButton* button = button_.get();
    if (!button) return;
    button->set_text(runtime::Format(TextFormat, time.ToString("HH"), time.ToString("mm")));
    button->SetDisbale(!free);
}

void UIKickTime::OnClick() {
    // A disabled button takes no touches.
    if (UIButton* button = button_.get(); button && !button->isEnabled()) return;
    if (callback_) callback_(dateTime);
}

// --- one day ------------------------------------------------------------------------------------

void UIKickDate::Init() {
    if (inited_) return;
    inited_ = true;
    engine::GameObject* root = gameObject();
    label_ = ObjectCommon::GetChildUILabel(root, LabelPath);
    for (int i = 0; i < TimeCount; ++i)
        times_.emplace_back(ObjectCommon::GetChildComponentAddIfNotExist<UIKickTime>(root, runtime::Format(TimePathFormat, i)));
}

// Counts the days forward from today's weekday. On a Friday (5) a weekDay of 2 gives 2 + 7 - 5 = 4
// days, on a Tuesday (2) a weekDay of 5 gives 3, and an equal weekday gives 0, which is today even
// if the hour has passed.
runtime::DateTime UIKickDate::GetDateTime(std::int32_t weekDay) {
    const runtime::DateTime now = TimeManager::get_CurrenTime();
    const int today = static_cast<int>(now.DayOfWeek());
    int days = 0;
    if (today > weekDay) {
        days = weekDay + 7 - today;
    } else if (today < weekDay) {
        days = weekDay - today;
    }
    return now.AddDays(days);
}

runtime::DateTime UIKickDate::GetDateTime(std::int32_t weekDay, const std::string& hh24miss) {
    // The parts are views into hh24miss, so they hold no text of their own and must not outlive
    // it.
    std::vector<std::string_view> parts;
    std::string_view rest = hh24miss;
    for (std::size_t at = rest.find(':'); at != std::string_view::npos; at = rest.find(':')) {
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    parts.push_back(rest);
    std::int32_t hour = 0, minute = 0;
    // "20:30:00" splits into three parts and gives 20:30; the third part is not read. Any other
    // number of parts leaves the time at midnight.
    if (parts.size() == 3) {
        hour = PartOrZero(parts[0]);
        minute = PartOrZero(parts[1]);
    }
    const runtime::DateTime day = GetDateTime(weekDay);
    return runtime::DateTime(day.Year(), day.Month(), day.Day(), hour, minute, 0);
}

void UIKickDate::SetDate(const ConfChallengeTime* entry, const UIKickTime::Callback& callback) {
    // The day's label and buttons must be known before they are filled, even if Awake has not run
    // yet.
    Init();
    if (!entry) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const runtime::DateTime day = GetDateTime(entry->week_day());
    widgets::SetText(label_, runtime::Format(DayFormat, KickDateText::Weekday(day), day.Month(), day.Day()));
    const auto& texts = entry->hh24miss();
    // Stops at the shorter of the two lists, so a fourth configured text has no button and is
    // skipped.
    for (std::size_t i = 0; i < times_.size() && i < texts.size(); ++i) {
        UIKickTime* time = times_[i].get();
        if (!time) continue;
        // Caught inside the loop, so one bad text costs one button and the later ones are still
        // set.
        try {
            time->SetTime(GetDateTime(entry->week_day(), texts[i]), callback);
        } catch (const std::exception& error) {
            // An hour or minute out of range in the configuration leaves this button as it was.
            engine::Debug::LogError(std::string("kick guild challenge time \"") + texts[i] + "\": " + error.what());
        }
    }
}

// --- the war book -------------------------------------------------------------------------------

void UIkickguild_warbook_panel::OnStart() {
    engine::GameObject* root = gameObject();
    widgets::OnClick(root, ExitBtnPath, this, &UIkickguild_warbook_panel::OnExitBtnClick);
    widgets::OnClick(root, CancelBtnPath, this, &UIkickguild_warbook_panel::OnExitBtnClick);
    widgets::OnClick(root, SendBtnPath, this, &UIkickguild_warbook_panel::OnSendBtnClick);
    widgets::SetActive(ObjectCommon::GetChild(root, SelectBtnPath), false);
    targetName_ = ObjectCommon::GetChildUILabel(root, TargetNamePath);
    selectedTimeLabel_ = ObjectCommon::GetChildUILabel(root, SelectedTimePath);
    cost_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, CostPath);
    // Emptied first, so that another OnStart would not append the same days twice.
    days_.clear();
    for (int i = 0; i < DayCount; ++i)
        days_.emplace_back(ObjectCommon::GetChildComponentAddIfNotExist<UIKickDate>(root, runtime::Format(DayPathFormat, i)));
}

void UIkickguild_warbook_panel::OnShow() {
    if (args.empty()) return;
    // The caller may pass the brief itself or a shared pointer to it. The shared form wins if
    // present, and a null pointer inside it ends in the return below.
    const pb::PBGuildBrief* brief = args[0].Get<pb::PBGuildBrief>();
    if (const auto* shared = args[0].Get<std::shared_ptr<const pb::PBGuildBrief>>()) brief = shared->get();
    if (!brief) return;
    // A time picked for an earlier guild must not be sent to this one; 0 means nothing is chosen.
    selectedTime = 0;
    // Copied, so sending does not depend on the panel arguments staying alive.
    target = *brief;
    ShowWarBook(*target);
}

void UIkickguild_warbook_panel::ShowWarBook(const pb::PBGuildBrief& brief) {
    widgets::SetText(targetName_, brief.guild_name());
    ShowKickChallengeCost(cost_.get());
    ShowDateTime();
}

void UIkickguild_warbook_panel::ShowDateTime() {
    const std::vector<ConfChallengeTime>* days = Singleton<GuildController>::GetInstance()->get_challengeTime();
    if (!days) return;
    // The callback holds a bare pointer to this panel, so the day buttons must not be clicked
    // after the panel is gone.
    const UIKickTime::Callback select = [this](runtime::DateTime time) { HandleSelectTime(time); };
    for (std::size_t i = 0; i < days->size() && i < days_.size(); ++i)
        if (UIKickDate* day = days_[i].get()) day->SetDate(&(*days)[i], select);
}

void UIkickguild_warbook_panel::HandleSelectTime(runtime::DateTime dateTime) {
    // The same conversion that SetTime uses for its check, so the stamp sent equals the one tested
    // as free.
    selectedTime = TimeManager::ConvertDateTimeInt(dateTime);
    widgets::SetText(selectedTimeLabel_, dateTime.ToString(SelectedTimeFormat));
}

void UIkickguild_warbook_panel::OnSendBtnClick() {
    if (!target) return;
    // Without a chosen time the player gets a message and no request goes out.
    if (selectedTime > 0) {
        GuildMsgHandler::SendGuildChallengeDateRequest(target->guild_id(), selectedTime);
    } else {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeNoTimeChosen, runtime::BoxArray());
    }
}

void UIkickguild_warbook_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
