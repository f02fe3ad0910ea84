/*
 * Draws the message dialog from the state in DialogBoxManager and sends the player's answer back
 * to it. OnStart connects the buttons, OnShow picks the controls for the dialog type and starts
 * the clock, and Update runs the countdown until it reports the end. The panel keeps no copy of
 * the texts or the length of the countdown, so it reads the manager again while counting.
 */
#include "ui/dialogs/UIConfirmDialogPanel.h"

#include <cmath>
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
}  // namespace

void UIConfirmDialogPanel::OnStart() {
    // A prefab without one of the buttons is accepted: the missing one is left unconnected.
    auto wire = [this](const char* path, void (UIConfirmDialogPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* button = ObjectCommon::GetChild(gameObject(), path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    wire("Left", &UIConfirmDialogPanel::OnLeft);
    wire("Right", &UIConfirmDialogPanel::OnRight);
    wire("Center", &UIConfirmDialogPanel::OnCenter);
    wire("Close", &UIConfirmDialogPanel::OnCloseButton);
}

void UIConfirmDialogPanel::SetCaption(const char* path, const std::string& text) {
    if (UILabel* label = ObjectCommon::GetChildUILabel(gameObject(), path)) label->set_text(text);
}

void UIConfirmDialogPanel::OnShow() {
    DialogBoxManager* d = Dialogs();
    const int type = d->currentType();
    ObjectCommon::SetObjActive(ObjectCommon::GetChild(gameObject(), "Title"), d->hasTitle());
    SetCaption("Title/Label", d->strTitleInfo());
    SetCaption("Message", d->strMessageInfo());
    // Both are false for a progress dialog and for None, which hides the three buttons.
    const bool two = type == DialogBoxManager::DoubleButton, one = type == DialogBoxManager::SingleButton;
    ObjectCommon::SetObjActive(ObjectCommon::GetChild(gameObject(), "Left"), two);
    ObjectCommon::SetObjActive(ObjectCommon::GetChild(gameObject(), "Right"), two);
    ObjectCommon::SetObjActive(ObjectCommon::GetChild(gameObject(), "Center"), one);
    ObjectCommon::SetObjActive(ObjectCommon::GetChild(gameObject(), "Progress"),
                               type == DialogBoxManager::CountDownProgress);
    if (two) {
        SetCaption("Left/Label", d->strLeftButtonInfo());
        SetCaption("Right/Label", d->strRightButtonInfo());
    } else if (one) {
        SetCaption("Center/Label", d->strCenterButtonInfo());
    }
    counting_ = d->floatCountDownTime() > 0.0f;
    shownAt_ = engine::Time::unscaledTime();
    // The count of seconds is not negative while the countdown runs, so -1 matches none and the
    // first refresh writes the caption.
    lastShownSeconds_ = -1;
    if (counting_) RefreshCountDown(d->floatCountDownTime());
}

void UIConfirmDialogPanel::RefreshCountDown(float remaining) {
    DialogBoxManager* d = Dialogs();
    if (d->currentType() == DialogBoxManager::CountDownProgress) {
        // The bar shows the share of time left: with 4 of 10 seconds remaining, 1 - 6 / 10 gives
        // 0.4. The division relies on counting having started only with a time above zero.
        if (auto* bar = ObjectCommon::GetChildComponent<UIProgressBar>(gameObject(), "Progress"))
            bar->set_value(1.0f - (d->floatCountDownTime() - remaining) / d->floatCountDownTime());
        return;
    }
    // Rounded up, so 9.2 seconds left reads as 10 and the caption reaches 0 only when nothing is
    // left.
    const int seconds = static_cast<int>(std::ceil(remaining));
    // Update comes here every frame while counting; the caption is rebuilt only when the whole
    // second changes. Single-button dialogs leave here as well, and their time still runs out in
    // Update.
    if (d->currentType() != DialogBoxManager::DoubleButton || seconds == lastShownSeconds_) return;
    lastShownSeconds_ = seconds;
    // Works on a copy, because the manager's text must keep its placeholder for the next second.
    // "OK ({0})" with 9.2 left becomes "OK (10)".
    std::string caption = d->strRightButtonInfo();
    if (size_t at = caption.find(SecondsPlaceholder); at != std::string::npos)
        caption.replace(at, std::char_traits<char>::length(SecondsPlaceholder), std::to_string(seconds));
    SetCaption("Right/Label", caption);
}

void UIConfirmDialogPanel::Update() {
    if (!counting_) return;
    const float remaining = Dialogs()->floatCountDownTime() - (engine::Time::unscaledTime() - shownAt_);
    if (remaining < 0.0f) {
        // Cleared before the trigger, so the end is reported once, and a showing that the callback
        // starts keeps the counting_ it sets.
        counting_ = false;
        Dialogs()->TriggerCountDownFun();
        return;
    }
    RefreshCountDown(remaining);
}

void UIConfirmDialogPanel::OnLeft(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Left); }
void UIConfirmDialogPanel::OnRight(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Right); }
void UIConfirmDialogPanel::OnCenter(engine::GameObject*) { Dialogs()->TriggerFun(DialogBoxManager::Center); }
// The other handlers only pass their button on; this one also hides the panel and clears the
// manager. The trigger goes first, before the state is cleared.
void UIConfirmDialogPanel::OnCloseButton(engine::GameObject*) {
    Dialogs()->TriggerFun(DialogBoxManager::Close);
    ZtUIManager::GetInstance()->ShowPanel(DialogBoxManager::DialogPanelName, false);
    Dialogs()->Clear();
}

ZT_SCRIPT(UIConfirmDialogPanel, UIPanelBase) {}

}  // namespace zt
