#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/store/UserLoginInfoEntity.h"
#include "native/account/views/RvView.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UITableView.h"
#include "platform/ios/UITextField.h"

namespace zt {

// The login screen: account and password fields pre-filled with the newest
// saved formal account, the folding list of saved accounts, the input checks
// (one tip per failure, nothing sent), sign-in, guest sign-in, registration,
// find-password and the keyboard lift in landscape. Loaded from the layout
// "RvLoginView" (see RvLoginViewLayout) and placed by the views manager.
class RvLoginView : public RvView {
public:
    static constexpr const char* LayoutName = "RvLoginView";
    static constexpr double RowHeight = 35.0;
    static constexpr const char* AccountPattern = "^[a-zA-Z0-9_\\-@.]{6,31}$";
    static constexpr const char* PasswordPattern = "^.{6,31}$";
    static constexpr const char* VersionText = "UxSDK-V2.0.1.13";

    RvLoginView();
    ~RvLoginView() override;

    // Registers the default layout unless one is registered.
    static void RegisterLayout();

    // Layout references.
    std::weak_ptr<RvUnderLineButton> colorTextLabel;
    std::weak_ptr<iOS::UITextField> sdk_account_textField;
    std::weak_ptr<iOS::UITextField> sdk_password_textField;
    std::weak_ptr<iOS::UIImageView> acc_input_bg;
    std::weak_ptr<iOS::UIImageView> pwd_input_bg;
    std::weak_ptr<iOS::UIButton> closeBtn;
    std::weak_ptr<iOS::UIButton> account_list_btn;
    std::weak_ptr<iOS::UIButton> loginBtn;
    std::weak_ptr<iOS::UIButton> registBtn;

    // The screen centre for the configured orientation (the field the
    // screens call "center"), base point of the keyboard moves.
    iOS::CGPoint screenCenter;
    std::shared_ptr<iOS::UITableView> tableView;
    std::optional<iOS::NSIndexPath> selectedIndexPath;

    void awakeFromNib() override;
    void setFrame(const iOS::CGRect& frame);

    // Actions.
    void loginBtnClick(iOS::UIControl& sender);
    void registBtnClick(iOS::UIControl& sender);
    void fastLoginBtnClick(iOS::UIControl& sender);
    void findPassWordBtnClick(iOS::UIControl& sender);
    void closeBtnClick(iOS::UIControl& sender);
    void backBtnClick(iOS::UIControl& sender);
    void account_list_btnClick(iOS::UIControl& sender);
    void logoBtnClick(iOS::UIControl& sender);
    void clearButtonClick(iOS::UIControl& sender);
    void passwordClearButtonClick(iOS::UIControl& sender);
    void delAccount(iOS::UIControl& sender);

    void initizalInputViewContent();
    void initizalAccountList();
    bool canLogin();
    bool checkAccountValidity(const std::string& account);
    bool checkPasswordValidity(const std::string& password);
    std::vector<UserLoginInfoEntity>& accountListArray();
    std::optional<std::string> passwordForAccount(const std::optional<std::string>& account);
    void getSelectedIndexPathBeforeTableViewShow();
    void clearSelectedIndexPath();
    void tableViewFolding();
    void tableViewUnfoldingFinished(bool finished);
    static bool ISIndexPath_equalToIndexPath(const std::optional<iOS::NSIndexPath>& a,
                                             const std::optional<iOS::NSIndexPath>& b);
    void resetCenter();
    void initData() { resetCenter(); }
    iOS::UIInterfaceOrientation interfaceOrientation() const;
    void keyboardWillShow(const iOS::Notification& notification);
    void keyboardWillHide(const iOS::Notification& notification);

    int tableView_numberOfRowsInSection(iOS::UITableView& table, int section);
    std::shared_ptr<iOS::UITableViewCell> tableView_cellForRowAtIndexPath(iOS::UITableView& table,
                                                                         const iOS::NSIndexPath& indexPath);
    void tableView_didSelectRowAtIndexPath(iOS::UITableView& table, const iOS::NSIndexPath& indexPath);
    void tableView_didEndDisplayingCell_forRowAtIndexPath(iOS::UITableView& table, iOS::UITableViewCell& cell,
                                                          const iOS::NSIndexPath& indexPath);
    bool textFieldShouldReturn(iOS::UITextField& field);
    bool textFieldShouldClear(iOS::UITextField& field);
    void touchesBegan_withEvent();
    void alertView_clickedButtonAtIndex(iOS::UIAlertView& alert, int buttonIndex);

    // The process-wide count of logo taps.
    static int& LogoTaps();

private:
    void ShowTip(const char* key);
    std::string AccountText() const;
    std::string PasswordText() const;

    std::optional<std::vector<UserLoginInfoEntity>> accountList_;
    std::vector<int> observers_;
};

}  // namespace zt
