#include "native/account/screens/RvLoginView.h"

#include <algorithm>
#include <any>
#include <regex>

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvAccountListCell.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

struct LogoCounter {
    int taps = 0;
};

bool IsLandscape(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

std::string ButtonImagePath(const char* name) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    return bundle ? (bundle->bundlePath() / (std::string(name).substr(1))).string() : std::string();
}

}  // namespace

int& RvLoginView::LogoTaps() { return ProcessState<LogoCounter>().taps; }

RvLoginView::RvLoginView() = default;

RvLoginView::~RvLoginView() {
    for (int token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

std::string RvLoginView::AccountText() const {
    auto field = sdk_account_textField.lock();
    return field ? field->text : std::string();
}

std::string RvLoginView::PasswordText() const {
    auto field = sdk_password_textField.lock();
    return field ? field->text : std::string();
}

void RvLoginView::ShowTip(const char* key) {
    RvTipsManager::defaultManager().showFailureProgressHUDWithTitle_andMessage(std::nullopt,
                                                                             RvRequestCenter::TipForKey(key));
}

void RvLoginView::awakeFromNib() {
    auto showClose = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("showCloseButton");
    if (!showClose || !TextValues::boolValue(*showClose))
        if (auto button = closeBtn.lock()) {
            button->setAlpha(0);
            button->removeFromSuperview();
        }
    selectedIndexPath = NSIndexPath{0, 0};
    initData();
    if (auto field = sdk_account_textField.lock()) {
        field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
        field->delegate.textFieldShouldClear = [this](UITextField& f) { return textFieldShouldClear(f); };
        field->returnKeyType = UIReturnKeyNext;
        field->keyboardType = UIKeyboardTypeASCIICapable;
        field->clearButtonMode = UITextFieldViewModeWhileEditing;
    }
    if (auto field = sdk_password_textField.lock()) {
        field->delegate.textFieldShouldReturn = [this](UITextField& f) { return textFieldShouldReturn(f); };
        field->delegate.textFieldShouldClear = [this](UITextField& f) { return textFieldShouldClear(f); };
        field->returnKeyType = UIReturnKeyDone;
        field->secureTextEntry = true;
        field->clearButtonMode = UITextFieldViewModeWhileEditing;
    }
    for (const auto& weak : {loginBtn, registBtn})
        if (auto button = weak.lock()) {
            UIEdgeInsets caps{6, 6, 6, 6};
            button->setBackgroundImage(ButtonImagePath("/rvsdk_account_btn_bg_enabled.png"), UIControlStateNormal, caps);
            button->setBackgroundImage(ButtonImagePath("/rvsdk_account_btn_bg_pressed.png"), UIControlStateHighlighted,
                                       caps);
            button->layer().cornerRadius = 6;
            button->setClipsToBounds(true);
        }
    initizalInputViewContent();
    auto& center = NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(UIKeyboardWillShowNotification, nullptr,
                                            [this](const Notification& n) { keyboardWillShow(n); }));
    observers_.push_back(center.addObserver(UIKeyboardWillHideNotification, nullptr,
                                            [this](const Notification& n) { keyboardWillHide(n); }));
}

void RvLoginView::setFrame(const CGRect& frame) {
    UIView::setFrame(frame);
    initizalAccountList();
}

void RvLoginView::resetCenter() {
    auto bounds = UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    screenCenter = IsLandscape(interfaceOrientation()) ? CGPoint{longer / 2, shorter / 2} : CGPoint{shorter / 2, longer / 2};
}

UIInterfaceOrientation RvLoginView::interfaceOrientation() const {
    return RvViewsManager::defaultManager().interfaceOrientation();
}

void RvLoginView::initizalInputViewContent() {
    auto account = sdk_account_textField.lock();
    auto password = sdk_password_textField.lock();
    if (!account || !password) return;
    account->text.clear();
    password->text.clear();
    auto& list = accountListArray();
    if (!list.empty()) {
        account->text = list.front().account;
        password->text = list.front().password;
    }
}

std::vector<UserLoginInfoEntity>& RvLoginView::accountListArray() {
    if (!accountList_) accountList_ = RvUserManager::defaultManager().formalUsersArray();
    return *accountList_;
}

std::optional<std::string> RvLoginView::passwordForAccount(const std::optional<std::string>& account) {
    if (!account) return std::nullopt;
    for (const auto& entry : accountListArray())
        if (entry.account == *account) return entry.password;
    return std::nullopt;
}

bool RvLoginView::canLogin() {
    std::string account = AccountText();
    std::string password = PasswordText();
    if (account.empty()) {
        ShowTip("rvsdk_please_input_account");
        return false;
    }
    if (password.empty()) {
        ShowTip("rvsdk_please_input_password");
        return false;
    }
    if (TextValues::utf16Length(password) < 6) {
        ShowTip("rvsdk_password_rule_limit");
        return false;
    }
    if (!checkAccountValidity(account)) return false;
    return checkPasswordValidity(password);
}

bool RvLoginView::checkAccountValidity(const std::string& account) {
    if (account.empty()) {
        ShowTip("rvsdk_please_input_account");
        return false;
    }
    static const std::regex pattern(AccountPattern);
    bool firstIsAlphanumeric = std::isalnum(static_cast<unsigned char>(account[0])) &&
                               static_cast<unsigned char>(account[0]) < 0x80;
    bool prefixed = account.size() >= 2 && std::toupper(static_cast<unsigned char>(account[0])) == 'R' &&
                    std::toupper(static_cast<unsigned char>(account[1])) == 'V';
    if (!std::regex_match(account, pattern) || !firstIsAlphanumeric || prefixed) {
        ShowTip("rvsdk_account_rule_limit");
        return false;
    }
    return true;
}

bool RvLoginView::checkPasswordValidity(const std::string& password) {
    bool ok = TextValues::utf16Length(password) > 5 && TextValues::utf16Length(password) == password.size() &&
              password.find(' ') == std::string::npos;
    if (!ok) ShowTip("rvsdk_password_rule_limit");
    return ok;
}

void RvLoginView::loginBtnClick(UIControl&) {
    if (!canLogin()) return;
    endEditing(true);
    RvViewsManager::defaultManager().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(
        AccountText(), PasswordText(), false, false);
}

void RvLoginView::registBtnClick(UIControl&) {
    endEditing(true);
    RvViewsManager::defaultManager().runFastRegistWith_password(std::nullopt, std::nullopt);
}

void RvLoginView::fastLoginBtnClick(UIControl&) {
    endEditing(true);
    RvViewsManager::defaultManager().beginFastLogin();
}

void RvLoginView::findPassWordBtnClick(UIControl&) {
    std::string account = AccountText();
    endEditing(true);
    if (account.empty()) {
        ShowTip("rvsdk_input_account_of_findpwd");
        return;
    }
    RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(
        account,
        [](bool bound, const std::optional<std::string>&) {
            if (bound) {
                RvViewsManager::defaultManager().runResetPassWord();
            } else {
                RvTipsManager::defaultManager().showFailureProgressHUDWithTitle_andMessage(
                    std::nullopt, RvRequestCenter::TipForKey("rvsdk_account_unbind_phone"));
            }
        },
        [](const RvRequestCenter::Tip&) { RvViewsManager::defaultManager().runResetPassWord(); });
}

void RvLoginView::closeBtnClick(UIControl&) {
    RvViewsManager::defaultManager().close(this);
    RvPlatform::defaultPlatform().exitLogin();
    NotificationCenter::defaultCenter().post("GqLoginCancelNotification");
}

void RvLoginView::backBtnClick(UIControl&) { RvViewsManager::defaultManager().dismissView(); }

void RvLoginView::account_list_btnClick(UIControl& sender) {
    if (sender.isSelected()) {
        sender.setSelected(false);
        tableViewUnfoldingFinished(true);
    } else {
        sender.setSelected(true);
        tableViewFolding();
        getSelectedIndexPathBeforeTableViewShow();
    }
}

void RvLoginView::logoBtnClick(UIControl&) {
    int& taps = LogoTaps();
    ++taps;
    if (taps == 5) {
        auto alert = UIView::Make<UIAlertView>(CGRectZero, "", VersionText, "OK");
        alert->delegate.clickedButtonAtIndex = [this](UIAlertView& a, int index) { alertView_clickedButtonAtIndex(a, index); };
        alert->show();
    }
}

void RvLoginView::alertView_clickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex == 0) LogoTaps() = 0;
}

void RvLoginView::clearButtonClick(UIControl&) {
    if (auto field = sdk_account_textField.lock()) field->text.clear();
    if (auto field = sdk_password_textField.lock()) field->text.clear();
    clearSelectedIndexPath();
}

void RvLoginView::passwordClearButtonClick(UIControl&) {
    if (auto field = sdk_password_textField.lock()) field->text.clear();
}

void RvLoginView::delAccount(UIControl& sender) {
    auto& list = accountListArray();
    if (sender.tag() < 0 || static_cast<std::size_t>(sender.tag()) >= list.size()) return;
    std::string account = list[static_cast<std::size_t>(sender.tag())].account;
    RvUserManager::defaultManager().deleteUserWith(account);
    accountList_ = RvUserManager::defaultManager().formalUsersArray();
    if (tableView) tableView->reloadData();
}

void RvLoginView::getSelectedIndexPathBeforeTableViewShow() {
    std::string account = AccountText();
    auto& list = accountListArray();
    if (account.empty() || list.empty()) return;
    for (std::size_t row = 0; row < list.size(); ++row)
        if (list[row].account == account) {
            selectedIndexPath = NSIndexPath{0, static_cast<int>(row)};
            return;
        }
}

void RvLoginView::clearSelectedIndexPath() {
    selectedIndexPath.reset();
    if (tableView && !tableView->isHidden()) tableView->reloadData();
}

void RvLoginView::initizalAccountList() {
    auto account = sdk_account_textField.lock();
    UIView* row = account ? account->superview() : nullptr;
    auto table = UIView::Make<UITableView>(CGRectZero);
    table->setBackgroundColor(UIColor::clearColor());
    table->rowHeight = RowHeight;
    table->dataSource.numberOfRowsInSection = [this](UITableView& t, int s) { return tableView_numberOfRowsInSection(t, s); };
    table->dataSource.cellForRowAtIndexPath = [this](UITableView& t, const NSIndexPath& p) {
        return tableView_cellForRowAtIndexPath(t, p);
    };
    table->delegate.didSelectRowAtIndexPath = [this](UITableView& t, const NSIndexPath& p) {
        tableView_didSelectRowAtIndexPath(t, p);
    };
    if (row) {
        CGRect rowFrame = row->frame();
        table->setFrame(CGRectMake(rowFrame.minX(), rowFrame.minY() + rowFrame.size.height - 4, rowFrame.size.width, 0));
        if (UIView* parent = row->superview()) {
            const auto& siblings = parent->subviews();
            std::size_t index = 0;
            while (index < siblings.size() && siblings[index].get() != row) ++index;
            // Directly below the account row in z-order.
            parent->insertSubview(table, index);
        }
    }
    // The list of an earlier frame is never shown again.
    if (tableView && tableView != table) tableView->removeFromSuperview();
    tableView = table;
}

void RvLoginView::tableViewFolding() {
    if (!tableView) return;
    std::size_t count = accountListArray().size();
    double height = static_cast<double>(std::min<std::size_t>(count, 3)) * RowHeight;
    auto table = tableView;
    UIView::animate(0.25, [&] {
        CGRect frame = table->frame();
        frame.size.height = height;
        table->setFrame(frame);
    });
    tableView->reloadData();
}

void RvLoginView::tableViewUnfoldingFinished(bool) {
    if (!tableView) return;
    auto table = tableView;
    UIView::animate(0.25, [&] {
        CGRect frame = table->frame();
        frame.size.height = 0;
        table->setFrame(frame);
    });
}

bool RvLoginView::ISIndexPath_equalToIndexPath(const std::optional<NSIndexPath>& a, const std::optional<NSIndexPath>& b) {
    return a && b && a->row == b->row && a->section == b->section;
}

int RvLoginView::tableView_numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(accountListArray().size());
}

std::shared_ptr<UITableViewCell> RvLoginView::tableView_cellForRowAtIndexPath(UITableView& table,
                                                                             const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<RvAccountListCell>(table.dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) {
        cell = UIView::Make<RvAccountListCell>(CGRectMake(0, 0, table.bounds().size.width, RowHeight), "Cell");
        cell->initWithStyle_reuseIdentifier(table.bounds().size.width);
    }
    const auto& list = accountListArray();
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < list.size())
        cell->accountLabel->text = list[static_cast<std::size_t>(indexPath.row)].account;
    cell->accountLabel->font = UIFont::systemFontOfSize(13);
    cell->accountChoseImageView->image.reset();
    if (ISIndexPath_equalToIndexPath(selectedIndexPath, indexPath))
        cell->accountChoseImageView->image = BundleHelper::rvUserImageForName("rvsdk_account_reg_cb_selected.png");
    cell->accountDelBtn->setTag(indexPath.row);
    cell->accountDelBtn->removeTarget(this, UIControlEventTouchUpInside);
    cell->accountDelBtn->addTarget(this, [this](UIControl& sender) { delAccount(sender); }, UIControlEventTouchUpInside);
    return cell;
}

void RvLoginView::tableView_didEndDisplayingCell_forRowAtIndexPath(UITableView&, UITableViewCell& cell,
                                                                    const NSIndexPath&) {
    if (auto* row = dynamic_cast<RvAccountListCell*>(&cell)) row->accountChoseImageView->image.reset();
}

void RvLoginView::tableView_didSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) {
    if (selectedIndexPath)
        if (auto previous = std::dynamic_pointer_cast<RvAccountListCell>(table.cellForRowAtIndexPath(*selectedIndexPath)))
            previous->accountChoseImageView->image.reset();
    selectedIndexPath = indexPath;
    if (auto chosen = std::dynamic_pointer_cast<RvAccountListCell>(table.cellForRowAtIndexPath(indexPath)))
        chosen->accountChoseImageView->image = BundleHelper::rvUserImageForName("rvsdk_account_reg_cb_selected.png");
    const auto& list = accountListArray();
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < list.size()) {
        if (auto field = sdk_account_textField.lock()) field->text = list[static_cast<std::size_t>(indexPath.row)].account;
        if (auto field = sdk_password_textField.lock()) field->text = list[static_cast<std::size_t>(indexPath.row)].password;
    }
    if (auto field = sdk_account_textField.lock()) field->resignFirstResponder();
    tableViewUnfoldingFinished(true);
    if (auto toggle = account_list_btn.lock()) toggle->setSelected(false);
}

bool RvLoginView::textFieldShouldReturn(UITextField& field) {
    auto password = sdk_password_textField.lock();
    auto account = sdk_account_textField.lock();
    if (password && &field == password.get()) {
        if (checkPasswordValidity(field.text)) {
            field.resignFirstResponder();
            loginBtnClick(field);
        }
    } else if (account && &field == account.get()) {
        if (checkAccountValidity(field.text)) {
            field.resignFirstResponder();
            if (password) password->becomeFirstResponder();
        }
    }
    return true;
}

bool RvLoginView::textFieldShouldClear(UITextField& field) {
    auto account = sdk_account_textField.lock();
    if (account && &field == account.get())
        if (auto password = sdk_password_textField.lock()) password->text.clear();
    return true;
}

void RvLoginView::touchesBegan_withEvent() {
    if (auto field = sdk_account_textField.lock()) field->resignFirstResponder();
    if (auto field = sdk_password_textField.lock()) field->resignFirstResponder();
    tableViewUnfoldingFinished(true);
    if (auto toggle = account_list_btn.lock()) toggle->setSelected(false);
}

void RvLoginView::keyboardWillShow(const Notification& notification) {
    auto password = sdk_password_textField.lock();
    moveForKeyboard(notification, password.get());
}

void RvLoginView::keyboardWillHide(const Notification&) {
    resetCenter();
    restoreAfterKeyboard(interfaceOrientation());
}

}  // namespace zt
