#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Vector3.h"
#include "protocol/records/position.pb.h"

namespace zt {

class UserEntity;

// Where the follow target stands, as the follow states see it this frame.
// One record for the process, rebuilt in place before every use, so a state
// frame allocates nothing.
struct TeamFollowPosData {
    std::int32_t sceneId = 0;
    engine::Vector3 position;
    std::int32_t layer = 0;
    bool sameSceneAndLine = false;
    bool captainVisible = false;
    std::int32_t lineId = 0;
    // Filled by the near state when there is a member ahead.
    engine::Vector3 preMemberPosition;
};

// The player's following of his captain: the follow flag, the captain's last
// reported position and the short pause a scene change makes. The follow
// states on the team-follow layer decide the walking from this.
class TeamFollowAbility {
public:
    static constexpr float InterruptSeconds = 0.5f;
    static constexpr float FollowDistance = 35.0f;

    explicit TeamFollowAbility(UserEntity* owner) : owner(owner) {}

    // True only while following was started and a captain position is known.
    bool get_followMode() const { return followFlag && followPosition.has_value(); }
    const std::optional<pb::PBPositionData>& get_followPosition() const { return followPosition; }
    UserEntity* get_owner() const { return owner; }

    // Null clears the position.
    void UpdateFollowPosition(const pb::PBPositionData* position);
    void StartFollow();
    // Telling the server is the team manager's business.
    void StopFollow();
    void TemporaryInterrupt();
    bool IsTimeValid(float time) const { return interruptUntil <= time; }

    void InitTeamFollowPosData();
    void GoToFollowPos();

    static TeamFollowPosData& get_PosData() { return posData; }

private:
    UserEntity* owner;
    bool followFlag = false;
    std::optional<pb::PBPositionData> followPosition;
    float interruptUntil = 0;

    static inline TeamFollowPosData posData;
};

}  // namespace zt
