/*
 * Keeps one NPC's place, angle and speed, and walks it after the player when it follows. Create
 * sets the ids before Build, which needs the template id to find the map list. For a follower the
 * caller runs SetFollowOrder and then OnUpdatePosition, because the second reads the distances the
 * first sets. OnUpdatePosition compares its result with the last* fields and raises dirty on a
 * change; the caller sends the change and lowers the flag. Distances are taken on the ground
 * plane, so height alone starts no walk.
 */
#include "world/entities/SimpleServerEntity.h"

#include <algorithm>
#include <string_view>

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathGUtils.h"
#include "core/MathfUtils.h"
#include "features/cutscene/NPCManager.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Number.h"
#include "protocol/PBPositionExtension.h"
#include "protocol/records/entity.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

namespace {

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return MathfUtils::fastApproxDistance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}

bool Blocked(const engine::Vector3& at) { return SimpleWorld::GetInstance()->IsBlocked(at); }

}  // namespace

std::unique_ptr<SimpleServerEntity> SimpleServerEntity::Create(int entityId, int templateId) {
    auto entity = std::make_unique<SimpleServerEntity>();
    entity->entityId = entityId;
    entity->templateId = templateId;
    entity->entityType = EntityTypeNpc;
    entity->Build();
    return entity;
}

void SimpleServerEntity::Build() {
    if (const ConfNPCBehaviour* behaviour = SingleBase<NPCManager>::GetInstance()->GetNPCBehaviour(templateId);
        behaviour && !behaviour->map_ids().empty()) {
        // A list such as "10,x,12," gives 10, 0, 12 and 0: the trailing comma leaves start at the
        // text's end, where substr still returns an empty piece.
        std::string_view text = behaviour->map_ids();
        // Every piece counts, an empty or unreadable one as map 0, so the list keeps the table's positions.
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            const std::string_view piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
            std::int32_t map = 0;
            if (!runtime::Int32::TryParse(piece, map)) map = 0;
            mapList.push_back(map);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    moveState = MoveStateBuilt;
}

void SimpleServerEntity::SetFollowOrder(int order) {
    // Order 5 gives k = 1 and the distances 2.5, 5.5 and 7.5. A negative remainder is clamped to
    // 0, so the distances never fall below the defaults.
    const float k = static_cast<float>(std::clamp(order % 4, 0, 3));
    followStopDistance = DefaultStopDistance + k;
    followStartDistance = DefaultStartDistance + k;
    followJumpDistance = DefaultJumpDistance + k;
}

void SimpleServerEntity::OnUpdatePosition(float dt) {
    if (IsDebugMoving) {
        dirty = false;
        return;
    }
    UserEntity* leader = get_LeaderEntity();
    if (!leader) return;
    const engine::Vector3 leaderPosition = leader->get_position();
    float distance = GroundDistance(position, leaderPosition);
    if (distance > followJumpDistance) {
        // Too far to walk, so the follower is put 2 units off on x and on z. FellowDistance is the
        // root of 8, rounded, and lets the tests below work with the new place.
        position = leaderPosition + FellowOffset;
        distance = FellowDistance;
    }
    const engine::Vector3 direction = (leaderPosition - position).normalized();
    const engine::Vector3 flat(direction.x, 0.0f, direction.z);
    // Starting takes more than followStartDistance, but a follower already walking goes on until
    // followStopDistance. With the defaults, one at 3 units keeps walking if lastSpeed is above 0
    // and otherwise stays put.
    if (distance > followStartDistance || (lastSpeed > 0 && distance > followStopDistance)) {
        moveState = MoveStateMoving;
        angle = MathGUtils::Vector3ToAngle(flat);
        speed = leader->get_MoveAbility()->MovingSpeed();
        position += direction * dt * speed;
    } else {
        angle = MathGUtils::Vector3ToAngle(flat);
        if (moveState == MoveStateStanding) {
            speed = 0;
        } else if (Blocked(position)) {
            // moveState and speed stay as they were, so the next update in range tests the new
            // place again; standing is entered only from a place that is not blocked.
            position = FindNoBlockedPos(direction);
        } else {
            moveState = MoveStateStanding;
            speed = 0;
        }
    }
    // lastMoveState starts at 9997, which is none of the move states, so the first update that
    // gets this far counts as a change.
    if (moveState == lastMoveState && angle == lastAngle && speed == lastSpeed) {
        dirty = !(position == lastPosition);
        if (!dirty) return;
    } else {
        dirty = true;
    }
    lastMoveState = moveState;
    lastAngle = angle;
    lastSpeed = speed;
    lastPosition = position;
}

engine::Vector3 SimpleServerEntity::FindNoBlockedPos(const engine::Vector3& direction) const {
    const UserEntity* leader = get_LeaderEntity();
    if (!leader) return engine::Vector3(1, 1, 1);
    const engine::Vector3 leaderPosition = leader->get_position();
    // Two units behind the leader, turned 45 degrees to one side, then the other.
    const float a = direction.x * 0.707f;
    const float b = direction.z * 0.707f;
    // For direction (0, 0, 1), a is 0 and b is 0.707: first is the leader's place plus (-1.414, 0,
    // -1.414), second the leader's place plus (1.414, 0, -1.414).
    const engine::Vector3 first = leaderPosition - engine::Vector3(a + b, 0.0f, b - a) * 2.0f;
    if (!Blocked(first)) return first;
    const engine::Vector3 second = leaderPosition - engine::Vector3(a - b, 0.0f, a + b) * 2.0f;
    if (!Blocked(second)) return second;
    return leaderPosition;
}

bool SimpleServerEntity::IsInMap(int map) const { return std::find(mapList.begin(), mapList.end(), map) != mapList.end(); }

void SimpleServerEntity::SetFellowPosition() {
    if (!isFollow) return;
    if (const UserEntity* leader = get_LeaderEntity()) position = leader->get_position() + FellowOffset;
}

bool SimpleServerEntity::GetPBEntity(pb::PBEntity& record) {
    // A follower is moved beside the player before its record is filled, so it comes into view
    // there and not where it was last left.
    SetFellowPosition();
    const auto* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(templateId, "ConfCharacterSheet");
    if (!row) return false;
    record.Clear();
    record.set_entity_id(entityId);
    PBPositionExtension::FromVector3(record.mutable_position(), position);
    record.set_angle(angle);
    record.set_state(state);
    record.set_cur_speed(speed);
    record.set_template_id(static_cast<std::uint32_t>(templateId));
    record.set_star_sign(row->star_sign());
    record.set_entity_type(static_cast<std::uint32_t>(entityType));
    return true;
}

void SimpleServerEntity::Clear() {
    position = engine::Vector3::zero();
    angle = 0;
    moveState = MoveStateStanding;
    state = 0;
}

UserEntity* SimpleServerEntity::get_LeaderEntity() const { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

}  // namespace zt
