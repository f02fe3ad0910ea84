/*
 * Collects the SMS code that starts a password reset, checks it with the account service and hands
 * account and code on to the next screen. The registered layout builds the form and fills the
 * outlets, which awakeFromNib then styles and observes. Requesting a code starts the countdown
 * once the service accepts; confirming runs the local checks first and then the remote one.
 * Answers arrive through callbacks that hold the view weakly, so they must cope with a screen that
 * has already gone.
 */
#include "native/account/screens/RvResetPasswordView.h"

#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"

namespace zt {

using namespace iOS;

void RvResetPasswordView::RegisterLayout() {
    // Makes a repeated call do nothing, so the layout is registered once per name.
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvResetPasswordView>(CGRectMake(0, 0, 320, 260));
        auto account = nib.Make<UITextField>(CGRectMake(20, 40, 280, 40));
        auto code = nib.Make<UITextField>(CGRectMake(20, 90, 170, 40));
        auto getCode = nib.Make<UIButton>(CGRectMake(200, 90, 100, 40));
        auto ensure = nib.Make<UIButton>(CGRectMake(20, 150, 135, 40));
        auto cancel = nib.Make<UIButton>(CGRectMake(165, 150, 135, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{account, code, getCode, ensure, cancel})
            view->addSubview(child);
        // The outlets are weak pointers and keep no control alive, which is why every use below
        // locks them and tests the result first.
        view->accountTextField = account;
        view->verityfyCodeTextField = code;
        view->getVerificationCodeButton = getCode;
        view->ensureButton = ensure;
        view->cancelButton = cancel;
        Connect(getCode, view.get(), &RvResetPasswordView::getVerificationCode);
        Connect(ensure, view.get(), &RvResetPasswordView::ensureButtonClick);
        Connect(cancel, view.get(), &RvResetPasswordView::cancelButtonClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

// Needs the outlets that the layout function assigns; an outlet that is empty here is skipped,
// leaving that control unstyled.
void RvResetPasswordView::awakeFromNib() {
    resetCenter();
    ObserveKeyboard();
    ObserveTextChanges(accountTextField.lock(), [this] { textUpdated(); });
    // The countdown gets its button before its timer is added, so it has something to act on when
    // it starts.
    countdown.setButton(getVerificationCodeButton);
    countdown.addCountTimer();
    if (auto field = accountTextField.lock()) {
        field->clearButtonMode = UITextFieldViewModeWhileEditing;
        field->returnKeyType = UIReturnKeyNext;
        field->setUserInteractionEnabled(false);
    }
    if (auto field = verityfyCodeTextField.lock()) field->clearButtonMode = UITextFieldViewModeWhileEditing;
    if (auto button = ensureButton.lock()) StyleConfirmButton(*button);
    // A missing tip text gives the button an empty title.
    if (auto button = getVerificationCodeButton.lock()) StyleCodeButton(*button, Tip("rvsdk_obtain_validcode").value_or(""));
}

void RvResetPasswordView::textUpdated() {
    // This step has no running flag: an account text enables the button even mid-countdown.
    if (auto button = getVerificationCodeButton.lock()) button->setEnabled(!Text(accountTextField).empty());
}

// Judges the account text, not a password. It shows its own tip on failure, so both callers just
// return.
bool RvResetPasswordView::checkPasswordValidity() {
    if (RvInputRules::IsSingleByteText(Text(accountTextField))) return true;
    ShowFailure("rvsdk_account_rule_limit");
    return false;
}

// A refused account stops here, before the keyboard closes and before any request is sent.
void RvResetPasswordView::getVerificationCode(UIControl&) {
    if (!checkPasswordValidity()) return;
    endEditing(true);
    sendRequestForGetVerificationCode();
}

void RvResetPasswordView::sendRequestForGetVerificationCode() {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    // shared_from_this needs the view to be owned by a shared_ptr already. The weak copy lets the
    // request outlive the screen without keeping it alive.
    std::weak_ptr<RvResetPasswordView> weak = std::static_pointer_cast<RvResetPasswordView>(shared_from_this());
    RvRequestCenter::requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
        Text(accountTextField), FixedPhoneNumber,
        [weak](const RvRequestCenter::Tip&) {
            // Dismissed before the view is locked, so the loading display goes away even when the
            // screen no longer exists.
            RvTipsManager::defaultManager().dismissLoadinghud();
            if (auto screen = weak.lock()) screen->setVerificationCodeBtnDisable();
        },
        [](const RvRequestCenter::Tip& tip) { ShowFailureText(tip); });
}

// Reached from the success answer, so a refused code request starts no countdown and the player
// can ask again.
void RvResetPasswordView::setVerificationCodeBtnDisable() {
    if (auto button = getVerificationCodeButton.lock()) button->setEnabled(false);
    countdown.startCount();
}

// The checks run in a fixed order and stop at the first failure, so one tip is shown: empty
// account, empty code, account rule, code length.
bool RvResetPasswordView::canGotoResetPassword() {
    std::string account = Text(accountTextField);
    std::string code = Text(verityfyCodeTextField);
    if (account.empty()) {
        ShowFailure("rvsdk_input_account_of_findpwd");
        return false;
    }
    if (code.empty()) {
        ShowFailure("rvsdk_input_code");
        return false;
    }
    if (!checkPasswordValidity()) return false;
    // Counts UTF-16 units and looks at nothing else: "12345" gives 5 and is refused, while
    // "12ab56" gives 6 and goes to the service for judgement.
    if (TextValues::utf16Length(code) != 6) {
        ShowFailure("rvsdk_validcode_error");
        return false;
    }
    return true;
}

void RvResetPasswordView::ensureButtonClick(UIControl&) {
    if (!canGotoResetPassword()) return;
    std::weak_ptr<RvResetPasswordView> weak = std::static_pointer_cast<RvResetPasswordView>(shared_from_this());
    // Both texts are copied at the tap, so the next screen gets the values that were checked even
    // if the fields change before the answer comes.
    std::string account = Text(accountTextField);
    std::string code = Text(verityfyCodeTextField);
    sendRequestForChectMsgCodeSuccess_andFailure(
        [weak, account, code] {
            auto screen = weak.lock();
            if (screen) screen->endEditing(true);
            // Uses the captured copies, so the next step opens even if this screen is gone. The
            // fields are emptied only afterwards.
            RvViewsManager::defaultManager().runResetPasswordViewWithAccount_veritifyCode(account, code);
            if (screen) screen->clearAllData();
        },
        [weak] {
            auto screen = weak.lock();
            if (!screen) return;
            screen->endEditing(true);
            // Whatever the service answered, the player types the code again.
            ShowFailure("rvsdk_validcode_error");
            // The account stays in place, so a retry needs just a new code.
            SetText(screen->verityfyCodeTextField, "");
        });
}

// Shows the service's own message before running the caller's callback, so a tip shown by that
// callback comes second. An empty callback is allowed and skipped. The request callbacks hold the
// two functions and not the view.
void RvResetPasswordView::sendRequestForChectMsgCodeSuccess_andFailure(std::function<void()> success,
                                                                       std::function<void()> failure) {
    auto& tips = RvTipsManager::defaultManager();
    tips.showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
        Text(accountTextField), Text(verityfyCodeTextField),
        [success](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage(std::nullopt, tip);
            if (success) success();
        },
        [failure](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip);
            if (failure) failure();
        });
}

void RvResetPasswordView::cancelButtonClick(UIControl&) {
    endEditing(true);
    clearAllData();
    RvViewsManager::defaultManager().dismissView();
}

void RvResetPasswordView::clearAllData() {
    SetText(accountTextField, "");
    SetText(verityfyCodeTextField, "");
    countdown.endCount();
    // Comes last, so the button ends up enabled whatever emptying the account field or stopping
    // the countdown did to it.
    if (auto button = getVerificationCodeButton.lock()) button->setEnabled(true);
}

void RvResetPasswordView::keyboardWillShow(const Notification& notification) {
    // The local pointer keeps the field alive during the move; an expired outlet passes a null
    // anchor.
    auto anchor = verityfyCodeTextField.lock();
    moveForKeyboard(notification, anchor.get());
}

void RvResetPasswordView::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
