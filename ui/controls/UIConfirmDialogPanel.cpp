/*
 * Draws a dialog from what DialogBoxManager holds and hands the presses back to it. OnShow stamps
 * the start time and resets the text throttle before it fills the rows, because ShowBtn may
 * already draw the first step of the countdown. LateUpdate then redraws the countdown each frame
 * until the time is used up and triggers the manager's countdown function once. Meanwhile an event
 * can replace the message on its own.
 */
#include "ui/controls/UIConfirmDialogPanel.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
DialogBoxManager* Dialogs() { return DialogBoxManager::GetInstance(); }
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

ZT_SCRIPT(UIConfirmDialogPanel, UIPanelBase) {
    t.Method("OnLeftBtnClick", &UIConfirmDialogPanel::OnLeftBtnClick);
    t.Method("OnRightBtnClick", &UIConfirmDialogPanel::OnRightBtnClick);
    t.Method("OnCenterBtnClick", &UIConfirmDialogPanel::OnCenterBtnClick);
    t.Method("OnCloseBtnClick", &UIConfirmDialogPanel::OnCloseBtnClick);
}

void UIConfirmDialogPanel::OnStart() {
    engine::GameObject* go = gameObject();
    messageLabel = ObjectCommon::GetChildUILabel(go, "Message");
    titleLabel = ObjectCommon::GetChildUILabel(go, "Title/Label");
    leftButtonLabel = ObjectCommon::GetChildUILabel(go, "Left/Label");
    rightButtonLabel = ObjectCommon::GetChildUILabel(go, "Right/Label");
    centerButtonLabel = ObjectCommon::GetChildUILabel(go, "Center/Label");
    titleRoot = ObjectCommon::GetChild(go, "Title");
    // Prefabs without a row per layout show the buttons themselves.
    doubleButtonRoot = ObjectCommon::GetChild(go, "Left");
    singleButtonRoot = ObjectCommon::GetChild(go, "Center");
    progressRoot = ObjectCommon::GetChild(go, "Progress");
    countDownBar = ObjectCommon::GetChildComponent<UIProgressBar>(go, "Progress");
    // A button path that the prefab lacks is skipped, so a prefab may leave out buttons it does
    // not use.
    auto wire = [go, this](const char* path, void (UIConfirmDialogPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    wire("Left", &UIConfirmDialogPanel::OnLeftBtnClick);
    wire("Right", &UIConfirmDialogPanel::OnRightBtnClick);
    wire("Center", &UIConfirmDialogPanel::OnCenterBtnClick);
    wire("Close", &UIConfirmDialogPanel::OnCloseBtnClick);
}

void UIConfirmDialogPanel::OnRegisterEvent() {
    RegisterEvent(2, ChangeContentEvent, EventDelegate(this, &UIConfirmDialogPanel::ChangeCotent));
}

void UIConfirmDialogPanel::OnShow() {
    DialogBoxManager* d = Dialogs();
    // Decided once per showing. A time of zero or less means no countdown, and LateUpdate then
    // does nothing.
    counting = d->floatCountDownTime() > 0.0f;
    shownTime = engine::Time::unscaledTime();
    // A dialog shown again within a second must not keep the last showing's
    // countdown text: the first countdown step of a showing always writes.
    lastTextTime = -std::numeric_limits<float>::infinity();
    ShowTitle();
    ShowMessage();
    ShowBtn();
}

void UIConfirmDialogPanel::ShowTitle() {
    DialogBoxManager* d = Dialogs();
    if (!titleRoot) return;
    titleRoot->SetActive(d->hasTitle());
    if (d->hasTitle()) SetText(titleLabel, d->strTitleInfo());
}

void UIConfirmDialogPanel::ShowMessage() { SetText(messageLabel, Dialogs()->strMessageInfo()); }

void UIConfirmDialogPanel::ShowBtn() {
    DialogBoxManager* d = Dialogs();
    const int type = d->currentType();
    auto show = [](const engine::Ref<engine::GameObject>& root, bool active) {
        if (root) root->SetActive(active);
    };
    // Each root is set on or off at every showing, so a layout left by an earlier dialog
    // disappears. The progress type shows neither the single nor the double buttons.
    show(singleButtonRoot, type == DialogBoxManager::SingleButton);
    show(doubleButtonRoot, type == DialogBoxManager::DoubleButton);
    // doubleButtonRoot is just the "Left" button, so its partner has to be switched separately.
    if (engine::GameObject* right = ObjectCommon::GetChild(gameObject(), "Right"))
        right->SetActive(type == DialogBoxManager::DoubleButton);
    show(progressRoot, type == DialogBoxManager::CountDownProgress);
    if (type == DialogBoxManager::DoubleButton) {
        SetText(leftButtonLabel, d->strLeftButtonInfo());
        // With a countdown the right caption needs the seconds filled in, which ReplaceCountDown
        // does; otherwise the caption is shown as it stands.
        if (counting) ReplaceCountDown();
        else SetText(rightButtonLabel, d->strRightButtonInfo());
    } else if (type == DialogBoxManager::SingleButton) {
        SetText(centerButtonLabel, d->strCenterButtonInfo());
    }
}

void UIConfirmDialogPanel::ChangeCotent(const ClientEvent& event) {
    std::string text;
    // Changes the label alone. The manager keeps its own message, so the next showing or call of
    // ShowMessage brings that one back. An event whose first parameter is not a string is ignored.
    if (!messageLabel || !event.GetParameter(0, text)) return;
    messageLabel->set_text(text);
}

// The countdown depends on the time alone, not on the layout, so it also runs out in a dialog that
// displays none. Shown at 100 with 5 seconds, it has 1.5 left at 103.5 and ends on the first frame
// past 105.
void UIConfirmDialogPanel::LateUpdate() {
    if (!counting) return;
    const float remaining = Dialogs()->floatCountDownTime() - (engine::Time::unscaledTime() - shownTime);
    if (remaining >= 0.0f) {
        ReplaceCountDown();
        return;
    }
    // Cleared before the trigger so that it fires once, and so that a dialog shown again from
    // within the trigger keeps the counting flag OnShow has just set.
    counting = false;
    Dialogs()->TriggerCountDownFun();
}

void UIConfirmDialogPanel::ReplaceCountDown() {
    DialogBoxManager* d = Dialogs();
    const float now = engine::Time::unscaledTime();
    if (d->currentType() == DialogBoxManager::CountDownProgress) {
        // The bar runs from full to empty: 1 second into 4 gives 1 - 0.25 = 0.75. It moves every
        // frame, as the one-second throttle below is for text only, and the check keeps the
        // division from a zero time.
        if (countDownBar && d->floatCountDownTime() > 0.0f)
            countDownBar->set_value(1.0f - (now - shownTime) / d->floatCountDownTime());
        return;
    }
    // The caption changes at most once a second. At the first step lastTextTime is minus infinity,
    // so the difference is infinite and the text is written.
    if (now - lastTextTime < 1.0f) return;
    lastTextTime = now;
    const float remaining = d->floatCountDownTime() - (now - shownTime);
    std::string caption = d->strRightButtonInfo();
    // Rounding up shows the full time at the start and keeps a begun second visible: 8.98 seconds
    // left turns "OK ({0})" into "OK (9)". Only the first placeholder is replaced, and a caption
    // without one is written unchanged.
    if (size_t at = caption.find(SecondsPlaceholder); at != std::string::npos)
        caption.replace(at, std::char_traits<char>::length(SecondsPlaceholder),
                        std::to_string(static_cast<int>(std::ceil(remaining))));
    SetText(rightButtonLabel, caption);
}

// The left, right and center presses are only passed on; hiding the panel and clearing the manager
// is done here for the close button alone.
void UIConfirmDialogPanel::OnLeftBtnClick(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Left); }
void UIConfirmDialogPanel::OnRightBtnClick(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Right); }
void UIConfirmDialogPanel::OnCenterBtnClick(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Center); }
void UIConfirmDialogPanel::OnCloseBtnClick(engine::GameObject*) {
    // The trigger goes first, while the manager still holds this dialog's state; Clear must stay
    // last.
    Dialogs()->TriggerFun(DialogBoxManager::Close);
    ZtUIManager::GetInstance()->ShowPanel(DialogBoxManager::DialogPanelName, false);
    Dialogs()->Clear();
}

}  // namespace zt
