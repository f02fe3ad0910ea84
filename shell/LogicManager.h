#pragma once

#include "core/SingleManager.h"
#include "platform/runtime/Box.h"

namespace zt {

// Owner of a group of feature managers: initialises them in one go and
// updates the few that need a per-frame tick.
class LogicManager : public SingleBase<LogicManager> {
public:
    void Init() override;
    void DoUpdate(float deltaTime) override;
    void Clear() override;

    // Rich-text link clicks become client events.
    static void OnSendRichLabelClickEvent(int eventId, const runtime::Box& param);
};

class LogicHelper {
public:
    // Real time since start-up, or game time (kept within float range).
    static float GetStartTime(bool useGameTime);
};

}  // namespace zt
