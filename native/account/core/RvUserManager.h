#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/account/store/UserLoginInfoEntity.h"

namespace zt {

// The saved accounts and the signed-in one: current record, token and the
// automatic-sign-in switch ("accountIsAutoLogin" in the user defaults).
class RvUserManager {
public:
    static RvUserManager& defaultManager();

    // Copies into the current record, writes the row and reloads the list.
    void updateEntity(const UserLoginInfoEntity& entity);
    void setCurrentUser(const UserLoginInfoEntity& entity) { currentUser_ = entity; }
    void setToken(const std::optional<std::string>& token) { token_ = token; }
    void setAutoLogin(bool autoLogin);
    void deleteUserWith(const std::string& account);
    void bindPhoneWith(const std::string& account);
    std::vector<UserLoginInfoEntity> formalUsersArray();

    const UserLoginInfoEntity& currentUser() const { return currentUser_; }
    const std::optional<std::string>& token() const { return token_; }
    bool isAutoLogin() const { return autoLogin_; }
    const std::vector<UserLoginInfoEntity>& users() const { return users_; }

private:
    void ReloadUsers();

    UserLoginInfoEntity currentUser_;
    std::optional<std::string> token_;
    bool autoLogin_ = false;
    std::vector<UserLoginInfoEntity> users_;
};

}  // namespace zt
