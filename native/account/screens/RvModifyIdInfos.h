#pragma once

#include <memory>
#include <string>

#include "native/account/screens/RvCodeCountdown.h"
#include "native/account/screens/RvFormView.h"
#include "platform/ios/UILabel.h"

namespace zt {

// Records the legal name and identity number of the signed-in account from
// the user centre, confirmed by an SMS code sent to the bound phone; it
// returns to the user centre it came from. Layout "RvModifyIdInfos".
class RvModifyIdInfos : public RvFormView {
public:
    static constexpr const char* LayoutName = "RvModifyIdInfos";
    static void RegisterLayout();

    RvCodeCountdown countdown{false};
    bool openFromFormalUserCenter = false;
    bool isOpenFromFUC() const { return openFromFormalUserCenter; }
    // The views manager passes the user centre's type: non-zero is the formal one.
    void setOpenFromFormalUserCenter(unsigned long type) { openFromFormalUserCenter = type != 0; }

    std::weak_ptr<iOS::UILabel> accountLabel;
    std::weak_ptr<iOS::UITextField> nameTextField;
    std::weak_ptr<iOS::UITextField> idNumberTextField;
    std::weak_ptr<iOS::UITextField> verityfyCodeTextField;
    std::weak_ptr<iOS::UIButton> getVerificationCodeButton;
    std::weak_ptr<iOS::UIButton> confirmBtn;
    std::weak_ptr<iOS::UIButton> cancelBtn;

    void awakeFromNib() override;
    void getVerificationCode(iOS::UIControl& sender);
    void ensureBtnClick(iOS::UIControl& sender);
    void cancelBtnClick(iOS::UIControl& sender);
    bool checkTextFieldIsRight();
    void sendRequestForGetVerificationCode();
    void sendRequestForModifyIdInfos();
    void setVerificationCodeBtnDisable();
    void clearAllData();
    static void resavePasswordWithAccount_password(const std::string& account, const std::string& password);
    void keyboardWillShow(const iOS::Notification& notification) override;
    void keyboardWillHide(const iOS::Notification& notification) override;

private:
    void BackToUserCenter();
};

}  // namespace zt
