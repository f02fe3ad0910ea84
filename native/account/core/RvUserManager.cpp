/*
 * Holds the signed-in account in memory and keeps it in step with the table of saved accounts.
 * Changes to the table go through short-lived UserLoginInfoDB objects, usually followed by
 * updateUserLoginInfoArray, which reloads the list that callers read. Start prepares the current
 * record, loads the list and, if the table gave no accounts, asks the service for those of this
 * device; the answer comes back through Restore. Logging out, by call or by notification, clears
 * the current record but not the saved rows.
 */
#include "native/account/core/RvUserManager.h"

#include "native/account/core/GqFenwaldUserExtern.h"
#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NotificationCenter.h"
#include "native/sdk/common/StartedState.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

// Gives "" for a missing key or null and the JSON text for anything that is not a string. A state
// sent as 1 or as "1" therefore reads the same in Restore.
std::string TextOf(const iOS::Value& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

RvUserManager& RvUserManager::defaultManager() { return StartedState<RvUserManager>(); }

// Clears the memory only; the saved rows and the auto-login switch in the user defaults stay.
// Emptying accountArray_ lets initAccountArray do its work again.
void RvUserManager::Reset() {
    autoLogin_ = false;
    currentUser_ = UserLoginInfoEntity{};
    userLoginInfoArray_.clear();
    token_.reset();
    accountArray_.reset();
    started_ = false;
}

void RvUserManager::Start() {
    currentUser_ = UserLoginInfoEntity{};
    // Before anyone signs in the record counts as formal and phone-bound, not as a guest.
    currentUser_.isFormalUser = true;
    currentUser_.isBindPhone = true;
    initAccountArray();
    // The callback reaches the manager through defaultManager and captures no pointer to it. The 0
    // is a filler, as RvLoginOut ignores its argument.
    iOS::NotificationCenter::defaultCenter().addObserver("userCenterLoginOutNotification", nullptr,
                                                         [](const iOS::Notification&) { defaultManager().RvLoginOut(0); });
}

// Reads the stored switch and not autoLogin_, so the answer is right in a new run before
// setAutoLogin has been called.
bool RvUserManager::autoLogin() const { return iOS::UserDefaults::standard().boolForKey("accountIsAutoLogin"); }

void RvUserManager::setAutoLogin(bool autoLogin) {
    autoLogin_ = autoLogin;
    auto& defaults = iOS::UserDefaults::standard();
    defaults.setBool("accountIsAutoLogin", autoLogin);
    defaults.synchronize();
}

// The front is the newest login because getAllUsers sorts that way. When Restore had to fall back
// on its own list, the front is the first entry the service sent.
std::optional<UserLoginInfoEntity> RvUserManager::lastLoginUser() const {
    if (userLoginInfoArray_.empty()) return std::nullopt;
    return userLoginInfoArray_.front();
}

std::vector<UserLoginInfoEntity> RvUserManager::formalUsersArray() { return UserLoginInfoDB().getAllFormalUsers(); }

void RvUserManager::updateUserLoginInfoArray() { userLoginInfoArray_ = UserLoginInfoDB().getAllUsers(); }

// Copies field by field and does not assign the whole entity, so the role level and the
// certification flag of the current record survive.
void RvUserManager::updateEntity(const UserLoginInfoEntity& entity) {
    currentUser_.account = entity.account;
    currentUser_.password = entity.password;
    currentUser_.isFormalUser = entity.isFormalUser;
    currentUser_.isBindPhone = entity.isBindPhone;
    currentUser_.loginTime = entity.loginTime;
    UserLoginInfoDB().updateUserLoginInfoWithEntity(entity);
    updateUserLoginInfoArray();
}

void RvUserManager::resetPasswordWithAccount_password(const std::string& account, const std::string& password) {
    if (currentUser_.account == account) {
        currentUser_.password = password;
        // Writes the row from the complete current record, so its type and login time are saved
        // together with the new password.
        UserLoginInfoDB().updateUserLoginInfoWithEntity(currentUser_);
    } else {
        UserLoginInfoDB table;
        UserLoginInfoEntity row = table.getUserWith(account);
        // An unknown account comes back as a blank entity. Without this test the write below would
        // insert a new row with an empty account name.
        if (!row.account.empty()) {
            row.password = password;
            table.updateUserLoginInfoWithEntity(row);
        }
    }
    updateUserLoginInfoArray();
}

void RvUserManager::bindPhoneWith(const std::string& account) {
    currentUser_.isBindPhone = true;
    UserLoginInfoDB().updateUserBindPhoneInfoWithAccount(account);
}

// Removes the saved row and refreshes the list; the current record stays even when it is the same
// account.
void RvUserManager::deleteUserWith(const std::string& account) {
    if (account.empty()) return;
    UserLoginInfoDB().deleteItemWithAccount(account);
    updateUserLoginInfoArray();
}

bool RvUserManager::userIsExist(const std::string& account) { return UserLoginInfoDB().userIsExist(account); }

// The account's row and the saved list are not touched, so a signed-out account can still be
// picked from the list. Switching auto login off is also stored, so it holds for the next run.
void RvUserManager::clearCurrentLoggedInUserEntity() {
    currentUser_.account.clear();
    currentUser_.password.clear();
    currentUser_.loginTime.clear();
    RvViewsManager::defaultManager().setLoginStatus(false);
    token_.reset();
    setAutoLogin(false);
}

void RvUserManager::RvLoginOut(long long) { clearCurrentLoggedInUserEntity(); }

void RvUserManager::userHasCertification() {
    // The name is taken and the client made here, on the main thread; only
    // the key and the request start from the global queue, and the answer
    // sets the flag on the main queue.
    std::string account = currentUser_.account;
    GqFenwaldUserExternAPIClient::sharedClient();
    // The name is captured by value, because currentUser_ may change on the main thread before the
    // queued work runs.
    iOS::GlobalQueue::async([account] {
        auto key = RvConfigManager::RequestKey(account);
        // Without a key no request is sent and the certification flag keeps its present value.
        if (!key) return;
        RvRequestCenter::requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure(
            account, *key,
            [](bool certified, const std::optional<std::string>&) {
                iOS::MainQueue::async([certified] { defaultManager().setHasCertification(certified); });
            },
            {});
    });
}

void RvUserManager::initAccountArray() {
    // accountArray_ has a value once the service has been asked, so the question is put once until
    // Reset. With saved rows it stays without a value, and a later call just reloads the list.
    if (accountArray_) return;
    updateUserLoginInfoArray();
    if (!userLoginInfoArray_.empty()) return;
    // Set before the request goes out, so a second call made while the answer is pending returns
    // at the top.
    accountArray_.emplace();
    getAllAccountFinished([](const std::vector<iOS::Value>& accounts) { defaultManager().Restore(accounts); });
}

void RvUserManager::getAllAccountFinished(std::function<void(const std::vector<iOS::Value>& accounts)> finished) {
    // The empty last argument means no failure callback: after a failed request the saved list
    // simply stays empty.
    RvRequestCenter::requestForGetUserFromDataBaseWithUserMAC_andFinishCallBack_andFailure(
        RvIADDDeviceIdentifier::getUniqueIdentifier(), std::move(finished), {});
}

void RvUserManager::Restore(const std::vector<iOS::Value>& accounts) {
    if (!accountArray_) accountArray_.emplace();
    for (const auto& entry : accounts) {
        UserLoginInfoEntity record;
        record.account = TextOf(entry, "passportName");
        record.password = "";
        record.loginTime = TextOf(entry, "logintime");
        // Only the number 1 counts as bound, and below as formal; a missing field reads as "" and
        // is not taken for 1.
        record.isBindPhone = TextValues::integerValue(TextOf(entry, "state")) == 1;
        record.isFormalUser = TextValues::integerValue(TextOf(entry, "type")) == 1;
        accountArray_->push_back(record);
        UserLoginInfoDB().updateUserLoginInfoWithEntity(record);
    }
    updateUserLoginInfoArray();
    // If the table still yields nothing, for example because it could not be opened, the accounts
    // from the service are shown from memory.
    if (userLoginInfoArray_.empty()) userLoginInfoArray_ = *accountArray_;
}

}  // namespace zt
