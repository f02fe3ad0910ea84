/*
 * Joins the account name, the login time and two flags, written as 1 or 0, into one line.
 */
#include "native/account/store/UserLoginInfoEntity.h"

namespace zt {

std::string UserLoginInfoEntity::description() const {
    return "account : " + account + "  -----  lastLoginTime : " + loginTime +
           "  -----  isFormalUser isFormalUser : " + std::to_string(isFormalUser ? 1 : 0) +
           " ----- isBindPhone : " + std::to_string(isBindPhone ? 1 : 0);
}

}  // namespace zt
