#pragma once

#include "core/Singleton.h"

namespace zt {

// The login flow; for now it counts requests to go back to the login screen.
class LoginManager : public Singleton<LoginManager> {
public:
    void ReturnLogin() { ++returns_; }
    int returnCount() const { return returns_; }

private:
    int returns_ = 0;
};

}  // namespace zt
