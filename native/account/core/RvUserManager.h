#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "native/account/store/UserLoginInfoEntity.h"
#include "platform/ios/JSONSerialization.h"

namespace zt {

// The saved accounts and the signed-in one: the current record, the token,
// the auto-login switch ("accountIsAutoLogin" in the user defaults), the
// saved list (newest login first) and the current account's certification
// flag. At first start with an empty table it restores the accounts the
// service knows for this device. Main thread, except the certification
// request, which starts from the global queue.
class RvUserManager {
public:
    static RvUserManager& defaultManager();

    bool autoLogin() const;
    void setAutoLogin(bool autoLogin);
    const UserLoginInfoEntity& currentUser() const { return currentUser_; }
    void setCurrentUser(const UserLoginInfoEntity& entity) { currentUser_ = entity; }
    const std::optional<std::string>& token() const { return token_; }
    void setToken(const std::optional<std::string>& token) { token_ = token; }
    void setRoleLevel(const std::optional<std::string>& level) { currentUser_.roleLevel = level.value_or(""); }
    void setHasCertification(bool certified) { currentUser_.hasCertification = certified; }

    const std::vector<UserLoginInfoEntity>& userLoginInfoArray() const { return userLoginInfoArray_; }
    // The newest saved login, guest or formal.
    std::optional<UserLoginInfoEntity> lastLoginUser() const;
    std::vector<UserLoginInfoEntity> formalUsersArray();
    void updateUserLoginInfoArray();

    // Copies into the current record, writes the row and reloads the list.
    void updateEntity(const UserLoginInfoEntity& entity);
    void resetPasswordWithAccount_password(const std::string& account, const std::string& password);
    void bindPhoneWith(const std::string& account);
    void deleteUserWith(const std::string& account);
    bool userIsExist(const std::string& account);
    // Forgets the signed-in account, password, time and token and turns auto
    // login off; the record's flags and role level stay.
    void clearCurrentLoggedInUserEntity();
    void RvLoginOut(long long ignored);
    // Asks the service whether the current account is certified and sets the flag when it answers.
    void userHasCertification();

    void initAccountArray();
    void getAllAccountFinished(std::function<void(const std::vector<iOS::Value>& accounts)> finished);
    const std::optional<std::vector<UserLoginInfoEntity>>& accountArray() const { return accountArray_; }

    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void Restore(const std::vector<iOS::Value>& accounts);

    bool autoLogin_ = false;
    UserLoginInfoEntity currentUser_;
    std::vector<UserLoginInfoEntity> userLoginInfoArray_;
    std::optional<std::string> token_;
    std::optional<std::vector<UserLoginInfoEntity>> accountArray_;
    bool started_ = false;
};

}  // namespace zt
