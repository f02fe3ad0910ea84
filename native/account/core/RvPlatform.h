#pragma once

#include <functional>

namespace zt {

// The login-state holder of the account SDK; here its login-in-progress flag
// and its answer to "GqLoginCancelNotification" (the delegate's loginCancel).
class RvPlatform {
public:
    static RvPlatform& defaultPlatform();

    void exitLogin() { loginInProgress_ = false; }
    bool isLoginInProgress() const { return loginInProgress_; }
    void setLoginInProgress(bool inProgress) { loginInProgress_ = inProgress; }
    // The delegate's operation; empty when it has none.
    std::function<void()> loginCancel;

    RvPlatform();
    ~RvPlatform();
    RvPlatform(const RvPlatform&) = delete;
    RvPlatform& operator=(const RvPlatform&) = delete;
    void Reset();

private:
    bool loginInProgress_ = false;
    int observer_ = 0;
};

}  // namespace zt
