#pragma once

#include <optional>

#include "protocol/records/position.pb.h"

namespace zt {

// Following the captain, as far as the team needs it so far: whether the
// player follows and the captain's last reported position. The walking
// itself belongs to the follow states that drive this flag.
class TeamFollowAbility {
public:
    bool get_followMode() const { return followMode; }
    void StartFollow() { followMode = true; }
    void StopFollow() { followMode = false; }
    void UpdateFollowPosition(const pb::PBPositionData* position) {
        if (position) captainPosition = *position;
    }
    const std::optional<pb::PBPositionData>& get_captainPosition() const { return captainPosition; }

private:
    bool followMode = false;
    std::optional<pb::PBPositionData> captainPosition;
};

}  // namespace zt
