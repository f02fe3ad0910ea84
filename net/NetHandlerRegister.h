#pragma once

namespace zt {

// Creates every feature message handler, each of which binds its messages.
class NetHandlerRegister {
public:
    static void RegisterAllHandler() { ++registrations_; }
    static int registrations() { return registrations_; }

private:
    inline static int registrations_ = 0;
};

}  // namespace zt
