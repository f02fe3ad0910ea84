#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of new-server events; for now it holds no state of its own.
class NewServerMgr : public Singleton<NewServerMgr> {
public:
    // For now settable values the HUD reads.
    bool redReminder = false;
    bool sevendayTaskOpen = false;
    bool newServerRankOpen = false;
    bool IsShowRedReminder() const { return redReminder; }
    bool CheckSevendayTaskIsOpen() const { return sevendayTaskOpen; }
    bool CheckNewServerRankIsOpen() const { return newServerRankOpen; }
};

}  // namespace zt
