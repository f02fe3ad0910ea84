/*
 * Flies particle effects from an entity to another entity or a fixed point. A flight measures its
 * distance and fixes its duration when it is created, waits for its start time, then takes its
 * particles. From there each position is computed afresh from the elapsed share of the duration,
 * so frame rate doesn't alter the path. The manager's update starts, moves and removes flights;
 * the move that reaches the target marks the end, and the next update gives the particles back.
 */
#include "combat/effects/FlyObjectManager.h"

#include <cmath>

#include "combat/effects/ParticleManager.h"
#include "combat/skills/SkillCommon.h"
#include "config/ConfAnimationFxSet.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
float Now() { return engine::Time::time(); }
constexpr float Pi = 3.1415927f;

template <class Row>
const Row* SheetRow(int id, const char* sheet) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet, true);
}
CharacterEntity* Character(std::int32_t id) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
}
}  // namespace

FlyData::FlyData(std::int32_t src, std::int32_t target, std::int32_t setId, float delay)
    : srcEntityId(src), targetEntityId(target), flyAnimSetId(setId), startTime(Now() + delay), toPoint(false) {
    // Runs in the body because it reads the ids and toPoint set above.
    InitFlyTime();
}

FlyData::FlyData(std::int32_t src, std::int32_t setId, const engine::Vector3& point, float delay)
    : srcEntityId(src), targetPoint(point), flyAnimSetId(setId), startTime(Now() + delay), toPoint(true) {
    InitFlyTime();
}

void FlyData::InitFlyTime() {
    flyConf = SheetRow<ConfFlyAnimationFxSet>(flyAnimSetId, "ConfFlyAnimationFxSet");
    // A speed of 0 or below means the default here as at start: a negative
    // speed would give a negative time whose ratio never reaches 1.
    if (flyConf && flyConf->speed() > 0) speed = flyConf->speed();
    // If the source of a flight to a point is gone, the distance stays 0 and the flight ends at
    // its first move.
    float distance = 0;
    if (!toPoint) {
        distance = Singleton<EntityManager>::GetInstance()->GetDistance(srcEntityId, targetEntityId);
    } else if (const CharacterEntity* src = Character(srcEntityId)) {
        distance = SkillCommon::GetDistance(src->get_position(), targetPoint);
    }
    // A distance of 30 at the default speed of 15 takes 2 seconds. The time isn't recomputed when
    // the target moves later.
    flyTime = distance / speed;
}

bool FlyData::ComputePosition(std::int32_t entityId, std::int32_t stickMode, std::int32_t stickBone,
                              engine::Vector3& position, const engine::Vector3& offset) {
    CharacterEntity* entity = Character(entityId);
    // The caller's position stays untouched, so a flight whose target vanishes goes on to the last
    // known place.
    if (!entity) return false;
    engine::Vector3 point = entity->get_position();
    // Other stick modes use the entity's own position, as does a bone that can't be found.
    if (stickMode == 1 || stickMode == 2) {
        if (const EntityDisplay* display = entity->get_Display()) {
            engine::Transform* bone = display->GetBoneByIndex(stickBone);
            const ActorInstance* actor = display->get_ActorInstance();
            // The actor answers its root for a bone it lacks: that is no bone.
            if (bone && (!actor || bone != actor->get_tran())) point = bone->position();
        }
    }
    // The offset is added along the world axes; the rotation of the entity or bone plays no part.
    position = point + offset;
    return true;
}

void FlyData::Start() {
    started = true;
    if (!flyConf) {
        // No instances, but a list: the first move must find it to end the flight.
        particles.emplace();
        return;
    }
    if (speed <= 0) speed = DefaultSpeed;
    if (toPoint)
        targetPos = targetPoint;
    else
        ComputePosition(targetEntityId, flyConf->targetstickmode(), flyConf->targetstickbone(), targetPos,
                        flyConf->targetStickOffestPos());
    if (flyConf->flytype() == 3) InitRandParam();
    // The list is made before the effect set is looked up, so a flight without a set still runs
    // out its time and gets removed.
    particles.emplace();
    const ConfAnimationFxSet* set = SheetRow<ConfAnimationFxSet>(flyConf->animationfxsetid(), "ConfAnimationFxSet");
    if (!set) return;
    CharacterEntity* src = Character(srcEntityId);
    const std::vector<std::int32_t>& effects = set->effectid_list();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const ConfEffect* row = SheetRow<ConfEffect>(effects[i], "ConfEffect");
        if (!row) continue;
        const int type = src ? EntityManager::GetParticleTypeByEntity(src, false) : 2;
        ParticleInstance* instance = ParticleManager::GetInstance()->GetParticleInstance(row->fx_name(), type, 0);
        if (!instance) continue;
        // The first effect's row sets the start point, and the other effects fly from there too.
        if (i == 0) ComputePosition(srcEntityId, row->fx_stickmode(), row->fx_stickbone(), startPos, row->fx_StickOffestPos());
        particles->emplace_back(instance);
        instance->SetPostion(startPos);
        instance->Play();
        // Pushed only together with an instance, so that index i in both lists means the same
        // effect in Stop.
        deleteDelays.push_back(row->deletedelay());
    }
}

void FlyData::Move() {
    // Without a list the flight hasn't started or has been stopped already.
    if (!particles || ended) return;
    bool reached = false;
    const engine::Vector3 position = UpdatePosition(reached);
    ended = reached;
    for (const engine::Ref<ParticleInstance>& ref : *particles) {
        ParticleInstance* instance = ref.get();
        if (!instance) continue;
        instance->LookAtTarget(targetPos);
        instance->SetPostion(position);
    }
}

void FlyData::Update() {
    if (started) Move();
}

void FlyData::Stop() {
    if (!particles) return;
    for (std::size_t i = 0; i < particles->size(); ++i) {
        // The row's delay is in milliseconds: 500 is passed on as 0.5.
        const float delay = i < deleteDelays.size() ? deleteDelays[i] : 0.0f;
        if (ParticleInstance* instance = (*particles)[i].get())
            ParticleManager::GetInstance()->AddCache(instance, false, delay * 0.001f);
    }
    // Dropping the list makes a second Stop do nothing, so no instance is given back twice.
    particles.reset();
}

// Draws the shape of one waving flight once, at its start, so that the path stays smooth from move
// to move. The counts and phases are whole numbers, which GetRandPos relies on to begin and end
// without a swing.
void FlyData::InitRandParam() {
    waveCount = engine::Random::Range(0, 5) > 3 ? 2 : 1;
    upAmplitude = engine::Random::Range(0.5f, 1.0f);
    upPhase = engine::Random::Range(0, 2);
    sideAmplitude = engine::Random::Range(1.0f, 4.0f);
    sidePhase = engine::Random::Range(0, 2);
}

engine::Vector3 FlyData::UpdatePosition(bool& endedOut) {
    endedOut = false;
    if (!flyConf) {
        endedOut = true;
        return engine::Vector3::zero();
    }
    // A flight to an entity aims anew at each move. The line from the start point then swings
    // after the target, while the arrival time stays the same.
    if (!toPoint)
        ComputePosition(targetEntityId, flyConf->targetstickmode(), flyConf->targetstickbone(), targetPos,
                        flyConf->targetStickOffestPos());
    // A flight of no time (or, by a bad row, less) is over at its first move.
    const float ratio = flyTime > 0 ? (Now() - startTime) / flyTime : 1.0f;
    engine::Vector3 position;
    switch (flyConf->flytype()) {
        case 0:
        case 2: position = GetLineRatioPos(ratio); break;
        case 1: position = GetParabolaRatioPos(ratio, flyConf->parabolaheight()); break;
        case 3: position = GetRandPos(targetPos - startPos, ratio); break;
        // An unknown flight type ends the flight at its first move.
        default: endedOut = true; return engine::Vector3::zero();
    }
    endedOut = ratio >= 1.0f;
    return position;
}

engine::Vector3 FlyData::GetLineRatioPos(float ratio) const {
    if (ratio >= 1.0f) return targetPos;
    return startPos + (targetPos - startPos) * ratio;
}

engine::Vector3 FlyData::GetParabolaRatioPos(float ratio, float height) const {
    if (ratio >= 1.0f) return targetPos;
    engine::Vector3 point = GetLineRatioPos(ratio);
    // The arc adds 0 at both ends and the full height halfway: with height 2, a ratio of 0.25 adds
    // 4 * 2 * 0.25 * 0.75 = 1.5.
    point.y += 4.0f * height * ratio * (1.0f - ratio);
    return point;
}

engine::Vector3 FlyData::GetRandPos(const engine::Vector3& direction, float ratio) const {
    if (ratio >= 1.0f) return targetPos;
    const engine::Vector3 base = GetLineRatioPos(ratio);
    engine::Vector3 side = engine::Vector3::Cross(direction, engine::Vector3::up());
    // A direction straight up or down, or of no length, has no sideways axis to normalize, so the
    // flight keeps to the line.
    if (side.magnitude() == 0.0f) return base;
    side = side.normalized();
    // Swings scale with the distance: over 20 units the length is 2, and a side amplitude of 3
    // swings up to 6 units.
    const float length = direction.magnitude() / 10.0f;
    // The sine is taken at whole multiples of Pi for ratio 0 and 1, so both ends lie on the line.
    // With one wave and phase 0 the swing peaks at ratio 0.5; phase 1 turns it to the other side.
    const float sideWave = length * sideAmplitude * std::sin((waveCount * ratio + sidePhase) * Pi);
    const float upWave = length * upAmplitude * std::sin((waveCount * ratio + upPhase) * Pi);
    return base + side * sideWave + engine::Vector3(0, upWave, 0);
}

// --- the manager ------------------------------------------------------------------

FlyData* FlyObjectManager::AddFlyObject(std::int32_t src, std::int32_t target, std::int32_t setId, float delay) {
    flyDatas.push_back(std::make_unique<FlyData>(src, target, setId, delay));
    // The manager keeps ownership; the pointer is valid until the flight is removed.
    return flyDatas.back().get();
}

FlyData* FlyObjectManager::AddFlyObject(std::int32_t src, std::int32_t setId, const engine::Vector3& point,
                                        float delay) {
    flyDatas.push_back(std::make_unique<FlyData>(src, setId, point, delay));
    return flyDatas.back().get();
}

void FlyObjectManager::OnUpdate(float /*deltaTime*/) {
    const float now = Now();
    for (std::size_t i = 0; i < flyDatas.size();) {
        FlyData* fly = flyDatas[i].get();
        if (!fly) {
            ++i;
            continue;
        }
        // The start time must lie strictly in the past, so a delay of 0 still waits until the
        // clock has moved on.
        if (fly->get_startTime() < now && !fly->get_started()) fly->Start();
        // Tested before the move, so particles that arrived in the last update have been placed at
        // the target before they are given back.
        if (fly->IsEnd()) {
            fly->Stop();
            // The next flight slides into this index, so i stays as it is.
            flyDatas.erase(flyDatas.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A flight started above also makes its first move in this update.
        if (fly->get_started()) fly->Move();
        ++i;
    }
}

}  // namespace zt
