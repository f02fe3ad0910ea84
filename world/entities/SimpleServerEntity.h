#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

namespace pb {
class PBEntity;
}
class UserEntity;

// One NPC that exists on the client only: the tasks place it, and a
// follower walks after the player. Its manager turns its state into the
// server's in-vision, out-of-vision and position records.
class SimpleServerEntity {
public:
    static constexpr float DefaultStopDistance = 1.5f;
    static constexpr float DefaultStartDistance = 4.5f;
    static constexpr float DefaultJumpDistance = 6.5f;
    // Where a follower is put beside the player, and the distance that counts for it then.
    static constexpr engine::Vector3 FellowOffset{2.0f, 0.0f, 2.0f};
    static constexpr float FellowDistance = 2.83f;
    static constexpr int MoveStateBuilt = 0;
    static constexpr int MoveStateMoving = 1;
    static constexpr int MoveStateStanding = 5;
    static constexpr int EntityTypeNpc = 2;

    static std::unique_ptr<SimpleServerEntity> Create(int entityId, int templateId);
    // The maps a follower exists in, from the template's NPC behaviour.
    void Build();
    // Followers keep apart by their place in the line: every fourth shares distances.
    void SetFollowOrder(int order);
    void OnUpdatePosition(float dt);
    engine::Vector3 FindNoBlockedPos(const engine::Vector3& direction) const;
    bool IsInMap(int map) const;
    void SetFellowPosition();
    // The in-vision record; false (and `record` untouched) when the template has no character sheet row.
    bool GetPBEntity(pb::PBEntity& record);
    void Clear();
    UserEntity* get_LeaderEntity() const;

    int get_entityId() const { return entityId; }
    int get_templateId() const { return templateId; }
    int get_mapId() const { return mapId; }
    void set_mapId(int value) { mapId = value; }
    const std::vector<int>& get_mapList() const { return mapList; }
    const engine::Vector3& get_position() const { return position; }
    void set_position(const engine::Vector3& value) { position = value; }
    float get_angle() const { return angle; }
    void set_angle(float value) { angle = value; }
    float get_speed() const { return speed; }
    int get_moveState() const { return moveState; }
    bool get_isFollow() const { return isFollow; }
    void set_isFollow(bool value) { isFollow = value; }
    bool get_valid() const { return valid; }
    void set_valid(bool value) { valid = value; }
    bool get_visible() const { return visible; }
    void set_visible(bool value) { visible = value; }
    bool get_dirty() const { return dirty; }
    void set_dirty(bool value) { dirty = value; }
    int get_entityType() const { return entityType; }
    float get_followStopDistance() const { return followStopDistance; }

    bool IsDebugMoving = false;

private:
    float followStopDistance = DefaultStopDistance;
    float followStartDistance = DefaultStartDistance;
    float followJumpDistance = DefaultJumpDistance;
    int entityId = 0;
    int templateId = 0;
    bool isFollow = false;
    int mapId = 0;
    std::vector<int> mapList;
    float speed = 0;
    engine::Vector3 position = engine::Vector3::zero();
    float angle = 0;
    engine::Vector3 lastPosition = engine::Vector3::zero();
    float lastAngle = 0;
    float lastSpeed = 0;
    int lastMoveState = 9997;
    int moveState = MoveStateBuilt;
    int state = 0;
    int entityType = 10;
    bool valid = false;
    bool visible = false;
    bool dirty = false;
};

}  // namespace zt
