#pragma once

#include <string>

namespace zt {

// The account SDK object; here only its online flag, which picks the
// account service's endpoint (production or test).
class RvSDK {
public:
    static RvSDK& defaultSDK();
    void setIsOnline(bool online) { isOnline_ = online; }
    bool isOnline() const { return isOnline_; }

    // The texts the delegate receives for a sign-in, written by the JSON
    // writer so that a quote or backslash in a name cannot break them:
    // {"userId", "token", "code": 1} and {"code": -1, "msg"}.
    static std::string LoginSuccessText(const std::string& userId, const std::string& token);
    static std::string LoginFailureText(const std::string& message);

private:
    bool isOnline_ = false;
};

}  // namespace zt
