#pragma once

#include "core/Singleton.h"

namespace zt {

// The waiting-time display beside the HUD (a team's ready check, a queue).
// So far it keeps whether it runs; the display comes with the HUD.
class WaitTimeManager : public Singleton<WaitTimeManager> {
public:
    void StartWaitTime() { running = true; }
    void StopWaitTime() { running = false; }
    bool IsRunning() const { return running; }

private:
    bool running = false;
};

}  // namespace zt
