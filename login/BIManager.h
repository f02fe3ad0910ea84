/*
 * Keeps analytics state in memory: a started flag, the game id and channel, and a growing event
 * list that callers read by reference.
 */
#pragma once

#include <string>
#include <vector>

#include "core/SingletonBase.h"

namespace zt {

// Analytics: events are kept in order until the tracking service exists.
class BIManager : public SingletonBase<BIManager> {
public:
    struct TrackedEvent {
        int eventId;
        int subId;
        std::string text;
    };

    void BIInit() { started_ = true; }
    void TrackInit(int gameId, const std::string& channel, const std::string& a, const std::string& b) {
        gameId_ = gameId;
        channel_ = channel;
    }
    // Does not look at started_, so events tracked before BIInit are kept too.
    void EventTrack(int eventId, int subId, const std::string& text) { events_.push_back({eventId, subId, text}); }

    bool started() const { return started_; }
    const std::vector<TrackedEvent>& events() const { return events_; }

private:
    bool started_ = false;
    int gameId_ = 0;
    std::string channel_;
    std::vector<TrackedEvent> events_;
};

}  // namespace zt
