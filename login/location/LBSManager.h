#pragma once

#include <string>

#include "core/Singleton.h"
#include "protocol/records/player.pb.h"

namespace zt {

// The player's location information, as far as chat and friends ask of it:
// read from the player's own main data.
class LBSManager : public Singleton<LBSManager> {
public:
    // The player's main data holds location information.
    bool get_IsLBSInfo() const;
    // The city is not empty and equals the player's own city.
    bool IsSameLocation(const std::string& city) const;

    // The server's answers to the location report and its clearing; the
    // last confirmed location is kept (cleared: none).
    void UpdateLBSInfoResult(const pb::PBLbsInfo& info) { confirmedInfo = info; hasConfirmedInfo = true; }
    void ClearLBSInfoResult(int) { confirmedInfo.Clear(); hasConfirmedInfo = false; ++clears; }
    void Clear() override {
        confirmedInfo.Clear();
        hasConfirmedInfo = false;
        clears = 0;
    }
    pb::PBLbsInfo confirmedInfo;
    bool hasConfirmedInfo = false;
    int clears = 0;
};

}  // namespace zt
