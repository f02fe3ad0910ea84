/*
 * Holds the state of single flights and the list that owns them. A flight passes one way through
 * waiting, started, ended and stopped, and the manager erases it after Stop. Pointers handed out
 * by AddFlyObject are borrowed and last no longer than the flight.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/ConfFlyAnimationFxSet.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ParticleInstance;

// One projectile flight from an entity to an entity or a point: it waits
// for its start time, takes the particles of its effect set, moves them
// each frame along a straight, parabolic or waving path and gives them back
// once its flight time has run out.
class FlyData {
public:
    // In distance units per second; used when the row is missing or its speed isn't positive.
    static constexpr float DefaultSpeed = 15.0f;

    FlyData(std::int32_t srcEntityId, std::int32_t targetEntityId, std::int32_t flyAnimSetId, float delay);
    // Here the set id comes second, where the other constructor takes the target entity.
    FlyData(std::int32_t srcEntityId, std::int32_t flyAnimSetId, const engine::Vector3& point, float delay);

    void Start();
    void Move();
    void Update();
    void Stop();
    // True from the move that reaches the target, while the particles are still held.
    bool IsEnd() const { return ended; }
    void InitRandParam();
    engine::Vector3 UpdatePosition(bool& endedOut);
    engine::Vector3 GetLineRatioPos(float ratio) const;
    engine::Vector3 GetParabolaRatioPos(float ratio, float height) const;
    engine::Vector3 GetRandPos(const engine::Vector3& direction, float ratio) const;
    // Returns false and leaves position as it was when the entity doesn't exist.
    static bool ComputePosition(std::int32_t entityId, std::int32_t stickMode, std::int32_t stickBone,
                                engine::Vector3& position, const engine::Vector3& offset);

    bool get_started() const { return started; }
    float get_startTime() const { return startTime; }
    float get_flyTime() const { return flyTime; }
    float get_speed() const { return speed; }
    const engine::Vector3& get_startPos() const { return startPos; }
    const engine::Vector3& get_targetPos() const { return targetPos; }
    std::int32_t get_srcEntityId() const { return srcEntityId; }
    std::int32_t get_targetEntityId() const { return targetEntityId; }
    const std::optional<std::vector<engine::Ref<ParticleInstance>>>& get_particles() const { return particles; }
    std::vector<float>& get_deleteDelays() { return deleteDelays; }
    int get_waveCount() const { return waveCount; }

private:
    void InitFlyTime();

    std::int32_t srcEntityId = 0;
    std::int32_t targetEntityId = 0;
    // Read only when toPoint is set; targetEntityId then stays 0.
    engine::Vector3 targetPoint;
    std::int32_t flyAnimSetId = 0;
    const ConfFlyAnimationFxSet* flyConf = nullptr;
    float startTime = 0;
    engine::Vector3 startPos;
    // The current aim, refreshed at each move when the target is an entity.
    engine::Vector3 targetPos;
    bool started = false;
    float speed = DefaultSpeed;
    bool toPoint = false;
    // Unset before Start and after Stop; an empty list means a started flight with nothing to
    // show.
    std::optional<std::vector<engine::Ref<ParticleInstance>>> particles;
    // Milliseconds, in the same order as particles.
    std::vector<float> deleteDelays;
    bool ended = false;
    // Seconds, fixed at creation from distance and speed.
    float flyTime = 0;
    // This and the four fields below shape flight type 3 only; InitRandParam overwrites these
    // defaults at the start.
    int waveCount = 2;
    float upAmplitude = 4.0f;
    int upPhase = 1;
    float sideAmplitude = 4.0f;
    int sidePhase = 2;
};

// The flights in order of addition, run once per frame.
class FlyObjectManager : public Singleton<FlyObjectManager> {
public:
    void OnInit() override { flyDatas.clear(); }
    void OnUpdate(float deltaTime) override;

    FlyData* AddFlyObject(std::int32_t srcEntityId, std::int32_t targetEntityId, std::int32_t flyAnimSetId,
                          float delay);
    FlyData* AddFlyObject(std::int32_t srcEntityId, std::int32_t flyAnimSetId, const engine::Vector3& point,
                          float delay);

    const std::vector<std::unique_ptr<FlyData>>& get_flyDatas() const { return flyDatas; }

private:
    // Held by pointer, so a flight keeps its address when the list grows or shifts.
    std::vector<std::unique_ptr<FlyData>> flyDatas;
};

}  // namespace zt
