/*
 * Keeps what the interface's dialogs draw and the delegates that run when the player answers. A
 * Show call brings texts, callbacks and a parameter box; the panel on screen reads the state
 * through the const accessors and reports back through a Trigger method. UIConfirmDialogPanel does
 * so for the message dialog: a press goes to TriggerFun, an elapsed countdown to
 * TriggerCountDownFun. There is one set of dialog fields and one set of confirmation fields, so a
 * caller cannot keep two requests of the same sort waiting side by side.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/items/ConsumeManager.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The one message dialog of the interface and the two item confirmations.
// There is no queue: a request replaces the dialog on screen, whose
// callbacks then never run. The panels read the state when they are shown
// and call the triggers.
class DialogBoxManager : public Singleton<DialogBoxManager> {
public:
    using ParamDelegate = runtime::Delegate<void(const runtime::Box& param)>;

    // Panel names as ZtUIManager's ShowPanel takes them; the dialog's own close button hides its
    // panel by this one.
    static constexpr const char* DialogPanelName = "UIConfirmDialogPanel";
    static constexpr const char* ConsumeConfirmPanelName = "UIConsumeConfirmPanel";
    static constexpr const char* GainConfirmPanelName = "UIGainConfirmPanel";

    // Picks the controls UIConfirmDialogPanel turns on: Left and Right, Center, or the progress
    // bar, and none of these for None. A button dialog with a countdown has no type of its own;
    // the panel tells it by a countdown time above zero.
    enum DialogType : std::int32_t { None = 0, DoubleButton = 1, SingleButton = 2, CountDownProgress = 3 };
    // The triggers take a plain int, so the compiler does not catch a value of the wrong enum: 1
    // is Left here but ConfirmCancel below.
    enum Button : int { Left = 1, Right = 2, Center = 3, Close = 4 };
    enum ConfirmKind : int { ConfirmCancel = 1, ConfirmOk = 2 };

    // The message comes before the title, here and in the other dialog calls; both are strings, so
    // a swapped pair still compiles. Bit 0 of the flags decides whether the title row shows.
    void ShowDoubleButton(int flags, const std::string& message, const std::string& title, const std::string& leftText,
                          const std::string& rightText, const ParamDelegate& onLeft, const ParamDelegate& onRight,
                          const runtime::Box& param = {});
    void ShowCancelAndOK(int flags, const std::string& message, const std::string& title, const ParamDelegate& onLeft,
                         const ParamDelegate& onRight, const runtime::Box& param = {});
    void ShowOKButton(int flags, const std::string& message, const std::string& title, const ParamDelegate& onCenter,
                      const runtime::Box& param = {});
    void ShowSingleButton(int flags, const std::string& message, const std::string& title,
                          const std::string& centerText, const ParamDelegate& onCenter, const runtime::Box& param = {});
    // The first "{0}" in rightText is replaced by the remaining whole seconds. With seconds at 0
    // or below the panel counts nothing, so its countdown end is not reported. The box has no
    // default here because seconds follows it.
    void ShowCountDownDoubleButton(int flags, const std::string& message, const std::string& title,
                                   const std::string& leftText, const std::string& rightText,
                                   const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                   const ParamDelegate& onCountDownEnd, const runtime::Box& param, float seconds);
    // Differs from the call above by onClose, the delegate for the close button.
    void ShowCountDownDoubleButtonEx(int flags, const std::string& message, const std::string& title,
                                     const std::string& leftText, const std::string& rightText,
                                     const ParamDelegate& onLeft, const ParamDelegate& onRight,
                                     const ParamDelegate& onCountDownEnd, const ParamDelegate& onClose,
                                     const runtime::Box& param, float seconds);
    // The time runs out here too, but the panel rewrites the right caption alone, so a "{0}" in
    // centerText would stay as it is.
    void ShowCountDownSingleButton(int flags, const std::string& message, const std::string& title,
                                   const std::string& centerText, const ParamDelegate& onCenter,
                                   const ParamDelegate& onCountDownEnd, const runtime::Box& param, float seconds);
    // Shows no left, right or center button; the bar goes from full to empty as the time passes.
    void ShowCountDownProgressDialog(int flags, const std::string& message, const std::string& title,
                                     const ParamDelegate& onCountDownEnd, const runtime::Box& param, float seconds);

    // Mind the order: the cancel text precedes the confirm text, but the confirm delegate precedes
    // the cancel delegate.
    void ShowConsumeConfirmPanel(const std::string& titleText, const std::string& costDescText,
                                 const std::string& cancelText, const std::string& confirmText,
                                 const std::string& consumeText, const ParamDelegate& onConfirm,
                                 const ParamDelegate& onCancel, const runtime::Box& param = {});
    void ShowGainConfirmPanel(const std::string& titleText, const std::string& gainDescText,
                              const std::string& cancelText, const std::string& confirmText,
                              const std::string& gainText, const ParamDelegate& onConfirm,
                              const ParamDelegate& onCancel);

    // Expects a Button value; the panel's four click handlers pass theirs.
    void TriggerFun(int button);
    // Called by the panel's Update once for a showing, after it has stopped its own count.
    void TriggerCountDownFun();
    // Expects a ConfirmKind value, not a Button.
    void TriggerConsumeConfirmFun(int kind);
    void TriggerGainConfirmFun(int kind);
    // Closes the dialog panel; the state stays.
    void HidDialogBox();

    void Clear() override;
    // The way back to login: closes the dialog and both confirmations
    // without running a callback, drops the countdown and every callback,
    // then clears. Clear alone keeps the countdown, and the dialog's layer
    // is not one the login screen closes.
    void CloseAll();
    // The open dialog's text follows this event's one text parameter.
    static constexpr int ContentEvent = 10410;
    void OnInit() override;

    std::int32_t currentType() const { return currentType_; }
    // Tests bit 0 alone: flags 1 and 3 show the title row, 0 and 2 hide it.
    bool hasTitle() const { return (dialogFlags_ & 1) != 0; }
    // The full length of the countdown, not what is left; the panel subtracts the time since it
    // was shown.
    float floatCountDownTime() const { return floatCountDownTime_; }
    const std::string& strMessageInfo() const { return strMessageInfo_; }
    const std::string& strTitleInfo() const { return strTitleInfo_; }
    const std::string& strLeftButtonInfo() const { return strLeftButtonInfo_; }
    const std::string& strRightButtonInfo() const { return strRightButtonInfo_; }
    const std::string& strCenterButtonInfo() const { return strCenterButtonInfo_; }
    const std::string& strCancelBtnText() const { return strCancelBtnText_; }
    const std::string& strOkBtnText() const { return strOkBtnText_; }
    const std::string& strTitleText() const { return strTitleText_; }
    const std::string& strCostDescText() const { return strCostDescText_; }
    // The optional tells a missing list from an empty one, so test it before reading.
    const std::optional<std::vector<ConsumeInfo>>& ConsumeConfirmItemList() const { return consumeConfirmItemList_; }

private:
    // Carries one request inside a Show call. Message, title and param are references, and a
    // defaulted param is a temporary that dies with the call, so a Request must not be stored.
    // Captions and delegates are held by value.
    struct Request {
        std::int32_t type;
        int flags;
        const std::string& message;
        const std::string& title;
        std::string left, right, center;
        ParamDelegate onLeft, onRight, onCenter, onClose;
        const runtime::Box& param;
    };
    void SetCountDown(float seconds, const ParamDelegate& onEnd);
    void FullShow(const Request& request);
    void ShortShow(std::int32_t type, int flags, const std::string& message, const std::string& title,
                   const ParamDelegate& onClose, const runtime::Box& param);
    // The parameter list fits both confirmations; the gain one has no box from its caller to pass.
    void StoreConfirm(const std::string& titleText, const std::string& descText, const std::string& cancelText,
                      const std::string& confirmText, const std::string& itemsText, const ParamDelegate& onConfirm,
                      const ParamDelegate& onCancel, const runtime::Box& param);
    void RunDialogCallback(const ParamDelegate& callback);
    void RunConfirmCallback(int kind, const char* panelName);
    void Invoke(const ParamDelegate& callback);

    // One delegate for each way out of a dialog or confirmation; the confirmations share a single
    // cancel and ok pair.
    ParamDelegate onLeftButton_, onRightButton_, onCenterButton_, onCountDownEnd_, onConfirmCancel_, onConfirmOk_,
        onCloseButton_;
    std::int32_t currentType_ = None;
    int dialogFlags_ = 0;
    // Zero means no countdown to the panel.
    float floatCountDownTime_ = 0.0f;
    std::string strMessageInfo_, strTitleInfo_, strLeftButtonInfo_, strRightButtonInfo_, strCenterButtonInfo_;
    runtime::Box userParam_;
    // Both confirmations have just these texts between them, as there are no separate fields for
    // the gain panel.
    std::string strCancelBtnText_, strOkBtnText_, strTitleText_, strCostDescText_;
    std::optional<std::vector<ConsumeInfo>> consumeConfirmItemList_;
};

}  // namespace zt
