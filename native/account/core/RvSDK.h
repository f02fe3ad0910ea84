#pragma once

namespace zt {

// The account SDK object; here only its online flag, which picks the
// account service's endpoint (production or test).
class RvSDK {
public:
    static RvSDK& defaultSDK();
    void setIsOnline(bool online) { isOnline_ = online; }
    bool isOnline() const { return isOnline_; }

private:
    bool isOnline_ = false;
};

}  // namespace zt
