#pragma once

#include <map>

#include "core/Singleton.h"

namespace zt {

// Manager of local notifications; for now it counts what it was asked to cancel and schedule.
class NotificationManager : public Singleton<NotificationManager> {
public:
    void Init() {}
    // Cancels, and schedules, the configured local notifications of a type.
    void ClearPushMsg(int type) { ++cleared_[type]; }
    void UpdatePushMsg(int type) { ++scheduled_[type]; }
    int clearedCount(int type) const { return cleared_.count(type) ? cleared_.at(type) : 0; }
    int scheduledCount(int type) const { return scheduled_.count(type) ? scheduled_.at(type) : 0; }

    // Cancels the notifications of a type (on = false) or schedules them again (on = true).
    void SwitchNotificationState(int type, bool on) {
        if (on) UpdatePushMsg(type);
        else ClearPushMsg(type);
    }

private:
    std::map<int, int> cleared_;
    std::map<int, int> scheduled_;
};

}  // namespace zt
