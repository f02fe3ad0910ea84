#pragma once

#include <functional>
#include <memory>
#include <string>

#include "native/account/screens/RvCodeCountdown.h"
#include "native/account/screens/RvFormView.h"

namespace zt {

// The certification controller's answers; an empty slot is not called.
struct RvCertificationViewDelegate {
    std::function<void()> closeBtnClickCallBack;
    std::function<void()> certificationComplete;
};

// Real-name certification of a formal account: legal name, identity number,
// mobile number and SMS code. Without a bound phone the typed number is
// bound first with the same code; success marks the signed-in user
// certified. Layout "RvCertificationView", hosted by the certification
// controller.
class RvCertificationView : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvCertificationView";
    static void RegisterLayout();

    RvCodeCountdown countdown{false};
    bool isBindPhone = false;
    RvCertificationViewDelegate delegate;

    std::weak_ptr<iOS::UITextField> nameTextField;
    std::weak_ptr<iOS::UITextField> idNoTextField;
    std::weak_ptr<iOS::UITextField> phoneNumTextField;
    std::weak_ptr<iOS::UITextField> verficodeTextField;
    std::weak_ptr<iOS::UIButton> ensureBtn;
    std::weak_ptr<iOS::UIButton> closeBtn;
    std::weak_ptr<iOS::UIButton> getVertificodeBtn;
    std::weak_ptr<iOS::UITextField> actionTextField;

    void awakeFromNib() override;
    void closeBtnClick(iOS::UIControl& sender);
    void getVerttificodeBtnClick(iOS::UIControl& sender);
    void ensureBtnClick(iOS::UIControl& sender);
    bool checkStatus();
    void sendRequestForGetVerificationCodeNotBinded();
    void sendRequestForGetVerificationCodehastBinded();
    void bindPhoneFinish(std::function<void()> finish);
    void certificationFinish();
    void setVerificationCodeBtnDisable();
    void clearAllDate();
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;
};

}  // namespace zt
