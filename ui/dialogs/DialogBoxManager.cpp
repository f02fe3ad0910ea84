/*
 * Keeps the request of the dialog box and of the two confirm panels in members and opens the
 * panels by name. The dialog methods set the countdown and then go through FullShow or ShortShow;
 * the confirm methods go through StoreConfirm. A press comes back through a Trigger method, which
 * picks a stored callback and runs it in Invoke with userParam_. Dialog and confirm panels share
 * userParam_, so a new request of either kind replaces it.
 */
#include "ui/dialogs/DialogBoxManager.h"

#include <exception>

#include "core/ClientEventManager.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
void ShowPanel(const char* name, bool show) { ZtUIManager::GetInstance()->ShowPanel(name, show); }
std::string CancelCaption() { return StaticStringMgr::GetLangString(EStaticStringKey::Cancel); }
std::string ConfirmCaption() { return StaticStringMgr::GetLangString(EStaticStringKey::Confirm); }
}  // namespace

// Called before FullShow or ShortShow, so the countdown is in place when the panel comes up.
// Dialogs without a countdown pass 0 and null to wipe the one of an earlier dialog.
void DialogBoxManager::SetCountDown(float seconds, const ParamDelegate& onEnd) {
    floatCountDownTime_ = seconds;
    onCountDownEnd_ = onEnd;
}

// The panel is told to hide before the first field changes and to show after the last, so it does
// not come up on a mix of two requests. Unused slots are overwritten with empty values too, so a
// single-button dialog keeps no left or right callback of its predecessor.
void DialogBoxManager::FullShow(const Request& r) {
    ShowPanel(DialogPanelName, false);
    currentType_ = r.type;
    dialogFlags_ = r.flags;
    strMessageInfo_ = r.message;
    strTitleInfo_ = r.title;
    strLeftButtonInfo_ = r.left;
    strRightButtonInfo_ = r.right;
    strCenterButtonInfo_ = r.center;
    onLeftButton_ = r.onLeft;
    onRightButton_ = r.onRight;
    onCenterButton_ = r.onCenter;
    onCloseButton_ = r.onClose;
    userParam_ = r.param;
    ShowPanel(DialogPanelName, true);
}

// Unlike FullShow, sets no button captions and leaves the left, right and center callbacks as they
// are; of the button callbacks it replaces the close one alone.
void DialogBoxManager::ShortShow(std::int32_t type, int flags, const std::string& message, const std::string& title,
                                 const ParamDelegate& onClose, const runtime::Box& param) {
    ShowPanel(DialogPanelName, false);
    currentType_ = type;
    dialogFlags_ = flags;
    strMessageInfo_ = message;
    strTitleInfo_ = title;
    onCloseButton_ = onClose;
    userParam_ = param;
    ShowPanel(DialogPanelName, true);
}

void DialogBoxManager::ShowDoubleButton(int flags, const std::string& message, const std::string& title,
                                        const std::string& leftText, const std::string& rightText,
                                        const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                        const runtime::Box& param) {
    SetCountDown(0.0f, nullptr);
    // The request is filled by position: type, flags, message, title, the left, right and center
    // captions, the callbacks for left, right, center and close, then the parameter. The empty
    // braces here stand for the center caption and the center and close callbacks.
    FullShow({DoubleButton, flags, message, title, leftText, rightText, {}, onLeft, onRight, {}, {}, param});
}

void DialogBoxManager::ShowCancelAndOK(int flags, const std::string& message, const std::string& title,
                                       const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                       const runtime::Box& param) {
    SetCountDown(0.0f, nullptr);
    // Cancel is the left button and confirm the right one, so onLeft runs on cancel and onRight on
    // confirm.
    FullShow({DoubleButton, flags, message, title, CancelCaption(), ConfirmCaption(), {}, onLeft, onRight, {}, {},
              param});
}

void DialogBoxManager::ShowOKButton(int flags, const std::string& message, const std::string& title,
                                    const ParamDelegate& onCenter, const runtime::Box& param) {
    SetCountDown(0.0f, nullptr);
    FullShow({SingleButton, flags, message, title, {}, {}, ConfirmCaption(), {}, {}, onCenter, {}, param});
}

void DialogBoxManager::ShowSingleButton(int flags, const std::string& message, const std::string& title,
                                        const std::string& centerText, const ParamDelegate& onCenter,
                                        const runtime::Box& param) {
    SetCountDown(0.0f, nullptr);
    FullShow({SingleButton, flags, message, title, {}, {}, centerText, {}, {}, onCenter, {}, param});
}

void DialogBoxManager::ShowCountDownDoubleButton(int flags, const std::string& message, const std::string& title,
                                                 const std::string& leftText, const std::string& rightText,
                                                 const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                                 const ParamDelegate& onCountDownEnd, const runtime::Box& param,
                                                 float seconds) {
    SetCountDown(seconds, onCountDownEnd);
    FullShow({DoubleButton, flags, message, title, leftText, rightText, {}, onLeft, onRight, {}, {}, param});
}

void DialogBoxManager::ShowCountDownDoubleButtonEx(int flags, const std::string& message, const std::string& title,
                                                   const std::string& leftText, const std::string& rightText,
                                                   const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                                   const ParamDelegate& onCountDownEnd, const ParamDelegate& onClose,
                                                   const runtime::Box& param, float seconds) {
    SetCountDown(seconds, onCountDownEnd);
    // Fills the close slot as well; where that slot is empty, Close merely hides the box and
    // clears the request.
    FullShow({DoubleButton, flags, message, title, leftText, rightText, {}, onLeft, onRight, {}, onClose, param});
}

void DialogBoxManager::ShowCountDownSingleButton(int flags, const std::string& message, const std::string& title,
                                                 const std::string& centerText, const ParamDelegate& onCenter,
                                                 const ParamDelegate& onCountDownEnd, const runtime::Box& param,
                                                 float seconds) {
    SetCountDown(seconds, onCountDownEnd);
    FullShow({SingleButton, flags, message, title, {}, {}, centerText, {}, {}, onCenter, {}, param});
}

void DialogBoxManager::ShowCountDownProgressDialog(int flags, const std::string& message, const std::string& title,
                                                   const ParamDelegate& onCountDownEnd, const runtime::Box& param,
                                                   float seconds) {
    SetCountDown(seconds, onCountDownEnd);
    ShortShow(CountDownProgress, flags, message, title, nullptr, param);
}

void DialogBoxManager::StoreConfirm(const std::string& titleText, const std::string& descText,
                                    const std::string& cancelText, const std::string& confirmText,
                                    const std::string& itemsText, const ParamDelegate& onConfirm,
                                    const ParamDelegate& onCancel, const runtime::Box& param) {
    strTitleText_ = titleText;
    strCostDescText_ = descText;
    strCancelBtnText_ = cancelText;
    strOkBtnText_ = confirmText;
    // Empty text gives no list at all instead of being parsed, and assigning nullopt also removes
    // the list of the previous confirmation.
    consumeConfirmItemList_ = itemsText.empty() ? std::nullopt : ConsumeManager::GetConsumeInfoList(itemsText);
    onConfirmOk_ = onConfirm;
    onConfirmCancel_ = onCancel;
    userParam_ = param;
}

void DialogBoxManager::ShowConsumeConfirmPanel(const std::string& titleText, const std::string& costDescText,
                                               const std::string& cancelText, const std::string& confirmText,
                                               const std::string& consumeText, const ParamDelegate& onConfirm,
                                               const ParamDelegate& onCancel, const runtime::Box& param) {
    StoreConfirm(titleText, costDescText, cancelText, confirmText, consumeText, onConfirm, onCancel, param);
    ShowPanel(ConsumeConfirmPanelName, true);
}

void DialogBoxManager::ShowGainConfirmPanel(const std::string& titleText, const std::string& gainDescText,
                                            const std::string& cancelText, const std::string& confirmText,
                                            const std::string& gainText, const ParamDelegate& onConfirm,
                                            const ParamDelegate& onCancel) {
    StoreConfirm(titleText, gainDescText, cancelText, confirmText, gainText, onConfirm, onCancel, runtime::Box());
    ShowPanel(GainConfirmPanelName, true);
}

// Both catch blocks log and return, so the caller still finishes its work after a failed callback;
// in RunConfirmCallback that is hiding the panel and clearing.
void DialogBoxManager::Invoke(const ParamDelegate& callback) {
    // The callback may ask for the next dialog: it runs on a copy.
    const ParamDelegate call = callback;
    // Copied for the same reason: a new request made inside the callback overwrites userParam_.
    const runtime::Box param = userParam_;
    try {
        call(param);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DialogBoxManager callback failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("DialogBoxManager callback failed: unknown exception");
    }
}

// After a callback the request is not cleared, since the callback may already have stored the next
// dialog in these members and Clear would wipe it. Without a callback the request is simply
// dropped.
void DialogBoxManager::RunDialogCallback(const ParamDelegate& callback) {
    // The argument refers to a member such as onLeftButton_, so it is copied before hiding the
    // panel can lead to a change of that member.
    const ParamDelegate chosen = callback;
    ShowPanel(DialogPanelName, false);
    if (chosen) {
        Invoke(chosen);
        return;
    }
    Clear();
}

void DialogBoxManager::TriggerFun(int button) {
    switch (button) {
        case Left: return RunDialogCallback(onLeftButton_);
        case Right: return RunDialogCallback(onRightButton_);
        case Center: return RunDialogCallback(onCenterButton_);
        case Close: return RunDialogCallback(onCloseButton_);
        // An unknown button number acts like a button without a callback: the box is hidden and
        // the request cleared.
        default: return RunDialogCallback(nullptr);
    }
}

void DialogBoxManager::TriggerCountDownFun() { RunDialogCallback(onCountDownEnd_); }

// Here the callback runs first, with the request still stored; hiding and Clear follow in every
// case, also for a kind that is neither cancel nor ok and runs nothing.
void DialogBoxManager::RunConfirmCallback(int kind, const char* panelName) {
    const ParamDelegate chosen = kind == ConfirmCancel ? onConfirmCancel_ : kind == ConfirmOk ? onConfirmOk_ : nullptr;
    if (chosen) Invoke(chosen);
    ShowPanel(panelName, false);
    Clear();
}

void DialogBoxManager::TriggerConsumeConfirmFun(int kind) { RunConfirmCallback(kind, ConsumeConfirmPanelName); }
void DialogBoxManager::TriggerGainConfirmFun(int kind) { RunConfirmCallback(kind, GainConfirmPanelName); }

// Only hides the box: no callback runs and the request stays stored.
void DialogBoxManager::HidDialogBox() { ShowPanel(DialogPanelName, false); }

void DialogBoxManager::CloseAll() {
    // Clear touches neither the countdown nor the confirm callbacks, so they are dropped here.
    SetCountDown(0.0f, nullptr);
    onConfirmOk_ = nullptr;
    onConfirmCancel_ = nullptr;
    ZtUIManager* ui = ZtUIManager::GetInstance();
    // Only what was asked for: a data set without one of the panels would log its absence.
    for (const char* name : {DialogPanelName, ConsumeConfirmPanelName, GainConfirmPanelName})
        if (ui->IsPanelShown(name)) ui->ShowPanel(name, false);
    Clear();
}

void DialogBoxManager::OnInit() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ContentEvent, EventDelegate([this](const ClientEvent& event) {
            // None means no dialog request is held, so a content event then changes nothing. An
            // event that yields no text leaves the message as it is.
            if (currentType_ == None) return;
            std::string text;
            if (event.GetParameter(0, text)) strMessageInfo_ = text;
        }));
}

// Setting the type back to None also makes the content handler ignore events until the next
// FullShow or ShortShow.
void DialogBoxManager::Clear() {
    currentType_ = None;
    userParam_ = runtime::Box();
    onLeftButton_ = nullptr;
    onRightButton_ = nullptr;
    onCenterButton_ = nullptr;
    onCloseButton_ = nullptr;
    consumeConfirmItemList_.reset();
    strMessageInfo_.clear();
    strTitleInfo_.clear();
    strLeftButtonInfo_.clear();
    strRightButtonInfo_.clear();
    strCenterButtonInfo_.clear();
    strCancelBtnText_.clear();
    strOkBtnText_.clear();
    strTitleText_.clear();
}

}  // namespace zt
