/*
 * Shows a fixed day's award with its model, items and a running countdown. Opening the panel only
 * sends a request; the widgets are filled when the seven-day event arrives, and filled again each
 * time it does. Every step reads AwardMgr afresh and leaves its widgets unchanged if the data it
 * needs is missing. The countdown is a timer owned by the panel, restarted with new data and
 * cancelled on closing.
 */
#include "features/activities/UIsevenday_nextdayAward.h"

#include "config/ConfAward.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/UISevenDay.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/MathRound.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIsevenday_nextdayAward, UIPanelBase) {}

namespace {
AwardMgr* Awards() { return Singleton<AwardMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
// Appends a handler, so it is called once per button during initialization and not when data
// arrives.
void OnClick(UIButton* button, std::function<void()> action) {
    if (button) kit::EventDelegate::Add(button->onClick, kit::EventDelegate::Callback(std::move(action)));
}
}  // namespace

void UIsevenday_nextdayAward::Initialization() {
    engine::GameObject* root = gameObject();
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, "Avatar");
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Title");
    itemNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, "ItemName");
    itemDesLabel = ObjectCommon::GetChildComponent<UILabel>(root, "ItemDes");
    closeButton = ObjectCommon::GetChildComponent<UIButton>(root, "Close");
    claimButton = ObjectCommon::GetChildComponent<UIButton>(root, "Claim");
    timeLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Time");
    itemGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "Items");
    slotTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "SlotTemplate");
    // The template serves only as a source for the item slots and must not appear itself.
    if (slotTemplate) slotTemplate->gameObject()->SetActive(false);
    OnClick(closeButton, [this] { ClickClose(); });
    OnClick(claimButton, [this] { ClickGetAward(); });
}

void UIsevenday_nextdayAward::OnShow() { Awards()->SendGetSevenDayDataReq(); }

void UIsevenday_nextdayAward::OnClose() {
    args.clear();
    // The timer has no end of its own and its callback uses this panel, so it has to be stopped
    // here.
    countdown_.Cancel();
}

void UIsevenday_nextdayAward::OnRegisterEvent() {
    RegisterEvent(2, AwardMgr::SevenDayEvent, ZT_DELEGATE(this, &UIsevenday_nextdayAward::OnAwardSevenDayData));
}

void UIsevenday_nextdayAward::Init() {
    ShowTitle();
    ShowAvatar();
    ShowInfo();
    ShowBtnLabel();
    ShowList();
}

// The title depends on the current login day: 1 takes the first-day text, any other day the second
// one.
void UIsevenday_nextdayAward::ShowTitle() {
    const pb::SevenDayAwardList* list = Awards()->get_SevenDayAwardList();
    if (!list) return;
    SetText(titleLabel, Text(list->day_curlogin() == 1 ? FirstDayTitleKey : OtherDayTitleKey));
}

void UIsevenday_nextdayAward::ShowAvatar() {
    ShowSevenDayAwardModel(avatar, Awards()->GetSevendayAwardByDayIndex(AdvertisedDay));
}

// Name and description come from the first item of the award, even if it holds several. An empty
// list or an item without client data leaves both labels as they are.
void UIsevenday_nextdayAward::ShowInfo() {
    const pb::PBPropsList* items = Awards()->GetAwardByDayIndex(AdvertisedDay);
    if (!items || items->props_list().empty()) return;
    const auto* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(items->props_list(0).tpl_id(), true);
    if (!row || !row->item_client()) return;
    SetText(itemNameLabel, row->item_client()->ui_name());
    SetText(itemDesLabel, row->item_client()->description());
}

void UIsevenday_nextdayAward::ShowBtnLabel() {
    const pb::SevenDayAwardList* list = Awards()->get_SevenDayAwardList();
    if (!list) return;
    // With time left, the label is written by the timer. At zero or below it shows the bare text
    // without a time.
    if (list->left_time() > 0)
        SetTime();
    else
        SetText(timeLabel, Text(TimeTextKey));
}

void UIsevenday_nextdayAward::ShowList() {
    if (itemGrid) FillSevenDayItems(itemGrid, slotTemplate, Awards()->GetAwardByDayIndex(AdvertisedDay));
}

void UIsevenday_nextdayAward::SetTime() {
    // Each data event comes through here, and without the cancel a second timer would run beside
    // the first. A restart also begins the elapsed time anew, to match the newly received
    // left_time.
    countdown_.Cancel();
    // Every frame (interval 0), without end.
    vp_Timer::In(0.0f, vp_Timer::TickCallback([this](float elapsed) { UpdateTime(elapsed); }), 0.0f, 0.0f, {},
                 &countdown_);
}

// Subtracts the time since the timer started from the received left_time, which itself is not
// changed. With 3600 left and 10.4 elapsed, the label shows 3590. Working from the total keeps
// rounding errors from adding up over the frames.
void UIsevenday_nextdayAward::UpdateTime(float elapsed) {
    const pb::SevenDayAwardList* list = Awards()->get_SevenDayAwardList();
    if (!timeLabel || !list) return;
    const std::int64_t left = list->left_time() - static_cast<std::int64_t>(runtime::Math::Round(elapsed));
    SetText(timeLabel, TimeManager::GetResidueTimeFormat1(left) + Text(TimeTextKey));
}

void UIsevenday_nextdayAward::ClickClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// Requests the advertised day's award and closes at once, without waiting for an answer. The day
// is the constant 2, whatever the current login day is.
void UIsevenday_nextdayAward::ClickGetAward() {
    Awards()->SendSevenDayGetAwardReq(AdvertisedDay);
    ClickClose();
}

}  // namespace zt
