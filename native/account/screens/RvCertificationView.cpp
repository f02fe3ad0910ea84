#include "native/account/screens/RvCertificationView.h"

#include <algorithm>
#include <any>

#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvInputRules.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

void RvCertificationView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvCertificationView>(CGRectMake(0, 0, 320, 320));
        auto name = nib.Make<UITextField>(CGRectMake(20, 40, 280, 40));
        auto idNo = nib.Make<UITextField>(CGRectMake(20, 90, 280, 40));
        auto phone = nib.Make<UITextField>(CGRectMake(20, 140, 280, 40));
        auto code = nib.Make<UITextField>(CGRectMake(20, 190, 170, 40));
        auto getCode = nib.Make<UIButton>(CGRectMake(200, 190, 100, 40));
        auto ensure = nib.Make<UIButton>(CGRectMake(20, 250, 280, 40));
        auto close = nib.Make<UIButton>(CGRectMake(285, 5, 30, 30));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{name, idNo, phone, code, getCode, ensure, close})
            view->addSubview(child);
        view->nameTextField = name;
        view->idNoTextField = idNo;
        view->phoneNumTextField = phone;
        view->verficodeTextField = code;
        view->getVertificodeBtn = getCode;
        view->ensureBtn = ensure;
        view->closeBtn = close;
        Connect(getCode, view.get(), &RvCertificationView::getVerttificodeBtnClick);
        Connect(ensure, view.get(), &RvCertificationView::ensureBtnClick);
        Connect(close, view.get(), &RvCertificationView::closeBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvCertificationView::awakeFromNib() {
    for (const auto& weak : {nameTextField, idNoTextField, phoneNumTextField, verficodeTextField})
        if (auto field = weak.lock()) {
            field->clearButtonMode = UITextFieldViewModeWhileEditing;
            field->delegate.textFieldDidBeginEditing = [this](UITextField& f) {
                actionTextField = std::static_pointer_cast<UITextField>(f.shared_from_this());
            };
        }
    ObserveKeyboard();
    resetCenter();
    for (const auto& weak : {ensureBtn, closeBtn})
        if (auto button = weak.lock()) StyleConfirmButton(*button);
    if (auto button = getVertificodeBtn.lock()) StyleCodeButton(*button, "获取验证码");
    countdown.setButton(getVertificodeBtn);
    countdown.addCountTimer();
    layer().cornerRadius = 6;
}

void RvCertificationView::closeBtnClick(UIControl&) {
    if (delegate.closeBtnClickCallBack) delegate.closeBtnClickCallBack();
}

void RvCertificationView::getVerttificodeBtnClick(UIControl&) {
    endEditing(true);
    std::weak_ptr<RvCertificationView> weak = std::static_pointer_cast<RvCertificationView>(shared_from_this());
    RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(
        RvUserManager::defaultManager().currentUser().account,
        [weak](bool bound, const std::optional<std::string>&) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->isBindPhone = bound;
            if (bound)
                screen->sendRequestForGetVerificationCodehastBinded();
            else
                screen->sendRequestForGetVerificationCodeNotBinded();
        },
        [](const RvRequestCenter::Tip&) { RvTipsManager::defaultManager().dismissLoadinghud(); });
}

void RvCertificationView::sendRequestForGetVerificationCodehastBinded() {
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvCertificationView> weak = std::static_pointer_cast<RvCertificationView>(shared_from_this());
    RvRequestCenter::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password),
        [weak](const RvRequestCenter::Tip&) {
            if (auto screen = weak.lock()) screen->setVerificationCodeBtnDisable();
        },
        [](const RvRequestCenter::Tip& tip) { ShowFailureText(tip); });
}

void RvCertificationView::sendRequestForGetVerificationCodeNotBinded() {
    std::string phone = Text(phoneNumTextField);
    if (phone.empty()) return ShowFailure("rvsdk_input_phone");
    if (!RvInputRules::IsMobile(phone)) return ShowFailure("rvsdk_phone_invalid");
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvCertificationView> weak = std::static_pointer_cast<RvCertificationView>(shared_from_this());
    RvRequestCenter::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), phone,
        [weak](const RvRequestCenter::Tip&) {
            if (auto screen = weak.lock()) screen->setVerificationCodeBtnDisable();
        },
        [](const RvRequestCenter::Tip& tip) { ShowFailureText(tip); });
}

void RvCertificationView::setVerificationCodeBtnDisable() {
    if (auto button = getVertificodeBtn.lock()) button->setEnabled(false);
    countdown.startCount();
}

bool RvCertificationView::checkStatus() {
    std::string phone = Text(phoneNumTextField);
    std::string code = Text(verficodeTextField);
    const char* failure = nullptr;
    if (phone.empty())
        failure = "rvsdk_input_phone";
    else if (code.empty())
        failure = "rvsdk_input_code";
    // Checked even when a bound phone gets the code and the number is not sent.
    else if (!RvInputRules::IsMobile(phone))
        failure = "rvsdk_phone_invalid";
    else if (!RvInputRules::IsRealName(Text(nameTextField)))
        failure = "rvsdk_please_input_name_and_idcard";
    else if (!RvInputRules::IsIdentityCard(Text(idNoTextField)))
        failure = "rvsdk_please_input_valid_idcard";
    else if (TextValues::utf16Length(code) != 6)
        failure = "rvsdk_validcode_invalid";
    if (!failure) return true;
    ShowFailure(failure);
    return false;
}

void RvCertificationView::ensureBtnClick(UIControl&) {
    if (!checkStatus()) return;
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    if (isBindPhone) return certificationFinish();
    std::weak_ptr<RvCertificationView> weak = std::static_pointer_cast<RvCertificationView>(shared_from_this());
    bindPhoneFinish([weak] {
        if (auto screen = weak.lock()) screen->certificationFinish();
    });
}

void RvCertificationView::bindPhoneFinish(std::function<void()> finish) {
    const auto& user = RvUserManager::defaultManager().currentUser();
    RvRequestCenter::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), Text(phoneNumTextField), Text(verficodeTextField),
        [finish](const RvRequestCenter::Tip&) {
            if (finish) finish();
        },
        [](const RvRequestCenter::Tip& tip) { RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(std::nullopt, tip); });
}

void RvCertificationView::certificationFinish() {
    const auto& user = RvUserManager::defaultManager().currentUser();
    std::weak_ptr<RvCertificationView> weak = std::static_pointer_cast<RvCertificationView>(shared_from_this());
    RvRequestCenter::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        user.account, RvEncrypt::encryptWithContent(user.password), Text(idNoTextField), Text(nameTextField),
        Text(verficodeTextField),
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowSuccessWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, tip, nullptr, [weak] {
                    auto screen = weak.lock();
                    if (screen && screen->delegate.certificationComplete) screen->delegate.certificationComplete();
                    RvUserManager::defaultManager().setHasCertification(true);
                });
        },
        [weak](const RvRequestCenter::Tip& tip) {
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage_rootView_dismissComplete(
                std::nullopt, tip, nullptr, [weak] {
                    // A new code can be asked for at once.
                    if (auto screen = weak.lock()) screen->countdown.endCount();
                });
        });
}

void RvCertificationView::clearAllDate() {
    for (const auto& field : {nameTextField, idNoTextField, phoneNumTextField, verficodeTextField}) SetText(field, "");
}

void RvCertificationView::keyboardWillShow(const Notification& notification) {
    // This screen moves itself inside its controller, not the container.
    auto orientation = interfaceOrientation();
    bool landscape = orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
    auto field = actionTextField.lock();
    if (!landscape || !superview() || !field) return;
    auto root = RvViewsManager::appRootViewController();
    CGRect frame = field->superview() ? field->superview()->convertRect(field->frame(), root ? root->view().get() : nullptr)
                                      : field->frame();
    if (currentTFFrameBeforeKBShow == CGRectZero)
        currentTFFrameBeforeKBShow = frame;
    else
        frame = currentTFFrameBeforeKBShow;
    CGRect keyboard = CGRectZero;
    if (auto it = notification.userInfo.find(UIKeyboardFrameEndUserInfoKey); it != notification.userInfo.end())
        if (auto* end = std::any_cast<CGRect>(&it->second)) keyboard = *end;
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    center = {longer / 2, shorter / 2};
    double overlap = frame.maxY() - (shorter - getKeyBoardHeight(keyboard));
    if (overlap > 0) {
        CGPoint moved{longer / 2, shorter / 2 - (overlap + 20)};
        UIView::animate(0.3, [this, moved] { setCenter(moved); });
    }
}

void RvCertificationView::keyboardWillHide(const Notification&) {
    currentTFFrameBeforeKBShow = CGRectZero;
    resetCenter();
    CGPoint resting = center;
    UIView::animate(0.3, [this, resting] { setCenter(resting); });
}

}  // namespace zt
