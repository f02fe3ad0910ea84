/*
 * Runs the account menu, whose buttons either open another screen through the views manager or
 * explain in a tip why they cannot. One builder produces both the formal and the guest layout.
 * Phone binding and identity changes first ask the account service, and their callbacks capture
 * plain values instead of the view, so an answer still works after the menu has closed. Going back
 * and signing out share CloseCentre, and signing out calls it before the platform logout.
 */
#include "native/account/screens/RvUserCenterView.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"

namespace zt {

using namespace iOS;

namespace {

// Both layouts share this builder and differ by one button. The guest flag is captured by value
// because the layout function runs later, after this call has returned.
void RegisterCentre(const char* name, bool guest) {
    if (NibLoader::hasNib(name)) return;
    NibLoader::registerNib(name, [guest](NibContext& nib) {
        auto view = nib.Make<RvUserCenterView>(CGRectMake(0, 0, 320, 330));
        double y = 20;
        // Each call places a button and moves y down by 50, so call order is screen order. The
        // formal layout has five buttons at y 20 to 220; the guest one has six, the last at 270
        // and ending at 310, inside the height of 330.
        auto add = [&](std::weak_ptr<UIButton>& outlet, const char* title, void (RvUserCenterView::*action)(UIControl&)) {
            auto button = nib.Make<UIButton>(CGRectMake(20, y, 280, 40));
            y += 50;
            button->setTitle(title, UIControlStateNormal);
            view->addSubview(button);
            outlet = button;
            RvFormView::Connect(button, view.get(), action);
        };
        if (guest) add(view->bindAccountButton, "绑定账号", &RvUserCenterView::bindAccountBtn);
        add(view->bindingMobilePhoneButton, "绑定手机", &RvUserCenterView::BindingMobilePhoneBtn);
        add(view->changePasswordButton, "修改密码", &RvUserCenterView::changeThePasswordBtn);
        add(view->preventAddictionButton, "防沉迷信息", &RvUserCenterView::preventAddictionBtn);
        add(view->logOutButton, "退出登录", &RvUserCenterView::logOutBtn);
        add(view->backButton, "返回游戏", &RvUserCenterView::backBtn);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

}  // namespace

void RvUserCenterView::RegisterLayouts() {
    RegisterCentre(FormalLayoutName, false);
    RegisterCentre(GuestLayoutName, true);
}

// Asks the service whether the account already has a phone. A bound one is reported with its last
// digits, an unbound one leads to the binding screen, and a failed request just closes the loading
// display and leaves the menu as it is.
void RvUserCenterView::BindingMobilePhoneBtn(UIControl&) {
    auto& tips = RvTipsManager::defaultManager();
    tips.showRequestLoadingMMProgressHUD();
    RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(
        RvUserManager::defaultManager().currentUser().account,
        [](bool bound, const std::optional<std::string>& lastDigits) {
            auto& tips = RvTipsManager::defaultManager();
            if (bound) {
                std::string message = Tip("rvsdk_account_already_binded_usercenter").value_or("");
                message += " ";
                // With digits "5678" the message is the tip text, a space and 5678; without digits
                // nothing follows the space.
                message += lastDigits.value_or("");
                tips.hideAfteShowFailureWithTitle_andMessage(std::string(), message);
                return;
            }
            tips.dismissLoadinghud();
            // The user is read again when the answer arrives, so the binding screen gets the
            // account and password current at that moment.
            const auto& user = RvUserManager::defaultManager().currentUser();
            RvViewsManager::defaultManager().runBindingMobilePhoneViewWithAccount_andPassword_andOpenFromUserCenter(
                user.account, user.password, true);
        },
        [](const RvRequestCenter::Tip&) { RvTipsManager::defaultManager().dismissLoadinghud(); });
}

void RvUserCenterView::bindAccountBtn(UIControl&) {
    RvViewsManager::defaultManager().runBindAccountView_AndIsFromLoading_andIsPayment(true, false, false);
}

void RvUserCenterView::changeThePasswordBtn(UIControl&) {
    // Decided by the signed-in user, not by the layout's isFormalUC flag; a guest is told to bind
    // an account first.
    if (RvUserManager::defaultManager().currentUser().isFormalUser) {
        RvViewsManager::defaultManager().runAlterPasswordView();
        return;
    }
    RvTipsManager::defaultManager().showFailureProgressHUDWithTitle_andMessage(Tip("rvsdk_error"),
                                                                             Tip("rvsdk_guest_bind_account_first"));
}

// Runs up to two requests in a row: the phone question here, then the identity question in
// CheckIdentityChanged. A guest centre is refused before either is sent.
void RvUserCenterView::preventAddictionBtn(UIControl&) {
    auto& tips = RvTipsManager::defaultManager();
    if (!isFormalUC) {
        tips.showFailureProgressHUDWithTitle_andMessage(Tip("rvsdk_error"), Tip("rvsdk_anit_unbindacc_modify_info"));
        return;
    }
    // Copied to a local so that the callbacks need not capture the view.
    bool formal = isFormalUC;
    RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(
        RvUserManager::defaultManager().currentUser().account,
        [formal](bool bound, const std::optional<std::string>&) {
            if (!bound) {
                ShowFailure("rvsdk_anit_unbind_phone");
                return;
            }
            CheckIdentityChanged(formal);
        },
        // A failed phone check is taken as bound; the identity screen judges on its own.
        [formal](const RvRequestCenter::Tip&) { CheckIdentityChanged(formal); });
}

// An identity that was already changed ends in a tip; an unchanged one opens the identity screen,
// and so does a failed request.
void RvUserCenterView::CheckIdentityChanged(bool formalCentre) {
    RvTipsManager::defaultManager().showRequestLoadingMMProgressHUD();
    std::string account = RvUserManager::defaultManager().currentUser().account;
    // Shared by two outcomes below. It closes the loading display before the next screen opens.
    auto open = [formalCentre] {
        RvTipsManager::defaultManager().dismissLoadinghud();
        RvViewsManager::defaultManager().runModifyIdInfosWithUserCenterType(formalCentre ? 1 : 0);
    };
    RvRequestCenter::requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure(
        account, RvConfigManager::RequestKey(account).value_or(""),
        [open](bool changed, const std::optional<std::string>& idCode) {
            if (!changed) return open();
            // The tip text holds one placeholder for the stored identity number.
            std::string format = Tip("rvsdk_modified").value_or("");
            std::string message = format;
            // Replaces the two characters of the first placeholder: "ID %@ set" with "1234"
            // becomes "ID 1234 set". A text without a placeholder is shown unchanged, and a
            // missing number leaves the spot empty.
            if (auto at = format.find("%@"); at != std::string::npos) message.replace(at, 2, idCode.value_or(""));
            RvTipsManager::defaultManager().hideAfteShowFailureWithTitle_andMessage(Tip("rvsdk_error"), message);
        },
        [open](const RvRequestCenter::Tip&) { open(); });
}

void RvUserCenterView::logOutBtn(UIControl&) {
    AskWithAlert(nullptr, "rvsdk_sure_exit", &RvUserCenterView::alertView_clickedButtonAtIndex);
}

void RvUserCenterView::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    // Index 0 keeps the menu open; any other index signs out.
    if (buttonIndex == 0) return;
    CloseCentre();
    RvPlatform::defaultPlatform().runRvLogOut();
}

void RvUserCenterView::backBtn(UIControl&) { CloseCentre(); }

void RvUserCenterView::CloseCentre() {
    // The views manager's close dismisses the container and empties the stack.
    auto& views = RvViewsManager::defaultManager();
    // After this call the code uses just the local reference and no member, so it does not matter
    // if the manager drops its last pointer to this view. The open flag is cleared once the close
    // is done.
    views.close(this);
    views.setUserCenterIsOpen(false);
}

}  // namespace zt
