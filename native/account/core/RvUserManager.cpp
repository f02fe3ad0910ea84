#include "native/account/core/RvUserManager.h"

#include "native/account/core/UserLoginInfoDB.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

RvUserManager& RvUserManager::defaultManager() { return iOS::ProcessState<RvUserManager>(); }

void RvUserManager::ReloadUsers() { users_ = UserLoginInfoDB().getAllUsers(); }

void RvUserManager::updateEntity(const UserLoginInfoEntity& entity) {
    currentUser_.account = entity.account;
    currentUser_.password = entity.password;
    currentUser_.isFormalUser = entity.isFormalUser;
    currentUser_.isBindPhone = entity.isBindPhone;
    currentUser_.loginTime = entity.loginTime;
    UserLoginInfoDB().updateUserLoginInfoWithEntity(entity);
    ReloadUsers();
}

void RvUserManager::setAutoLogin(bool autoLogin) {
    autoLogin_ = autoLogin;
    auto& defaults = iOS::UserDefaults::standard();
    defaults.setBool("accountIsAutoLogin", autoLogin);
    defaults.synchronize();
}

void RvUserManager::deleteUserWith(const std::string& account) {
    if (account.empty()) return;
    UserLoginInfoDB().deleteItemWithAccount(account);
    ReloadUsers();
}

void RvUserManager::bindPhoneWith(const std::string& account) {
    currentUser_.isBindPhone = true;
    UserLoginInfoDB().updateUserBindPhoneInfoWithAccount(account);
}

std::vector<UserLoginInfoEntity> RvUserManager::formalUsersArray() { return UserLoginInfoDB().getAllFormalUsers(); }

}  // namespace zt
