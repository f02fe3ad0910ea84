#pragma once

#include <string>
#include <vector>

#include "native/account/store/BaseDB.h"
#include "native/account/store/UserLoginInfoEntity.h"

namespace zt {

// The access class of the saved-accounts table; one object per task, each
// with its own connection. Every value is a bound parameter.
class UserLoginInfoDB : public BaseDB {
public:
    // Newest lastLoginTime first; passwords decrypted.
    std::vector<UserLoginInfoEntity> getAllUsers();
    std::vector<UserLoginInfoEntity> getAllFormalUsers();
    UserLoginInfoEntity getRandomUser();
    UserLoginInfoEntity getUserWith(const std::string& account);
    bool userIsExist(const std::string& account);
    bool updateUserLoginInfoWithEntity(const UserLoginInfoEntity& entity);
    bool updateUserBindPhoneInfoWithAccount(const std::string& account);
    bool deleteItemWithAccount(const std::string& account);
    std::string resultMAXID();
    std::string UserCount();

    UserLoginInfoDB() : BaseDB("UserLoginInfoDB") {}

private:
    std::vector<UserLoginInfoEntity> Select(const std::string& where, const std::vector<iOS::SqlValue>& params,
                                            bool newestFirst);
};

}  // namespace zt
