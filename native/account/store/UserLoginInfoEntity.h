#pragma once

#include <string>

namespace zt {

// One saved account. The password is in clear here; only the table holds it
// encrypted.
struct UserLoginInfoEntity {
    std::string account;
    std::string password;
    std::string loginTime;
    bool isFormalUser = false;
    bool isBindPhone = false;
    std::string roleLevel;
    bool hasCertification = false;

    // Never holds the password.
    std::string description() const;
};

}  // namespace zt
