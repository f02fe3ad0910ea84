#include "native/account/screens/RvFormView.h"

#include <algorithm>

#include "native/account/requests/RvRequestCenter.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

std::string ImagePath(const char* name) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    return bundle ? (bundle->bundlePath() / name).string() : std::string();
}

}  // namespace

RvFormView::~RvFormView() {
    for (int token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void RvFormView::resetCenter() {
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    auto orientation = interfaceOrientation();
    bool landscape = orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
    center = landscape ? CGPoint{longer / 2, shorter / 2} : CGPoint{shorter / 2, longer / 2};
}

UIInterfaceOrientation RvFormView::interfaceOrientation() const {
    return RvViewsManager::defaultManager().interfaceOrientation();
}

std::optional<std::string> RvFormView::Tip(const std::string& key) { return RvRequestCenter::TipForKey(key); }

void RvFormView::ShowFailure(const std::string& key) { ShowFailureText(Tip(key)); }

void RvFormView::ShowFailureText(const std::optional<std::string>& text) {
    RvTipsManager::defaultManager().showFailureProgressHUDWithTitle_andMessage(std::nullopt, text);
}

std::shared_ptr<UIAlertView> RvFormView::ShowAlert(const char* titleKey, const char* messageKey,
                                                   std::function<void(UIAlertView&, int)> answer) {
    auto alert = UIView::Make<UIAlertView>(CGRectZero, titleKey ? Tip(titleKey).value_or("") : std::string(),
                                           Tip(messageKey).value_or(""), Tip("rvsdk_sure_cancel").value_or(""),
                                           std::vector<std::string>{Tip("rvsdk_sure_ensure").value_or("")});
    alert->delegate.clickedButtonAtIndex = std::move(answer);
    alert->show();
    return alert;
}

void RvFormView::ObserveKeyboard() {
    auto& notices = NotificationCenter::defaultCenter();
    observers_.push_back(notices.addObserver(UIKeyboardWillShowNotification, nullptr,
                                             [this](const Notification& n) { keyboardWillShow(n); }));
    observers_.push_back(notices.addObserver(UIKeyboardWillHideNotification, nullptr,
                                             [this](const Notification& n) { keyboardWillHide(n); }));
}

void RvFormView::ObserveTextChanges(const std::shared_ptr<UITextField>& field, std::function<void()> changed) {
    if (!field) return;
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        UITextFieldTextDidChangeNotification, field.get(), [changed = std::move(changed)](const Notification&) { changed(); }));
}

void RvFormView::StyleConfirmButton(UIButton& button) {
    UIEdgeInsets caps{6, 6, 6, 6};
    button.setBackgroundImage(ImagePath("rvsdk_account_btn_bg_enabled.png"), UIControlStateNormal, caps);
    button.setBackgroundImage(ImagePath("rvsdk_account_btn_bg_pressed.png"), UIControlStateHighlighted, caps);
    button.layer().cornerRadius = 6;
    button.setClipsToBounds(true);
}

void RvFormView::StyleCodeButton(UIButton& button, const std::string& title) {
    UIEdgeInsets caps{10, 10, 10, 10};
    button.setBackgroundImage(ImagePath("rvsdk_yzm_btn_enabled.png"), UIControlStateNormal, caps);
    button.setBackgroundImage(ImagePath("rvsdk_yzm_btn_enabled.png"), UIControlStateHighlighted, caps);
    button.setBackgroundImage(ImagePath("rvsdk_yzm_btn_disabled.png"), UIControlStateDisabled, caps);
    button.setTitle(title, UIControlStateNormal);
    button.layer().cornerRadius = 6;
    button.setClipsToBounds(true);
}

std::string RvFormView::Text(const std::weak_ptr<UITextField>& field) {
    auto held = field.lock();
    return held ? held->text : std::string();
}

void RvFormView::SetText(const std::weak_ptr<UITextField>& field, const std::string& text) {
    if (auto held = field.lock()) held->text = text;
}

}  // namespace zt
