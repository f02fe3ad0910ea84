#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the ping watchdog; for now it holds no state of its own.
class MsgPingMgr : public Singleton<MsgPingMgr> {
public:
    void StopMsgPing() { running_ = false; }
    bool running() const { return running_; }

private:
    bool running_ = false;
};

}  // namespace zt
