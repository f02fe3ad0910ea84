#pragma once

namespace zt {

// The team-follow states' thresholds. Distances are ground distances (the
// larger of the x and z differences) in world units.
struct TeamFollowConst {
    // At this distance to the captain or more, idle and near go far.
    static constexpr float FarEnter = 25.0f;
    // Seconds between two decisions of the far state.
    static constexpr float FarDecisionInterval = 1.0f;
    // The far state goes near when the member ahead is closer than this.
    static constexpr float FarToNear = 20.0f;
    // The near state steers directly within this, and path-finds beyond it.
    static constexpr float NearSteer = 6.0f;
    // Idle goes near when the member ahead is farther than this.
    static constexpr float IdleToNear = 2.0f;
    // The near state stands and idles below this.
    static constexpr float NearStop = 1.0f;
    // Closer than this to an auto-fighting captain, idle and near auto-fight.
    static constexpr float AutoFightEnter = 3.0f;
    // At this distance from the captain or more, auto-fight ends.
    static constexpr float AutoFightLeave = 15.0f;
};

}  // namespace zt
