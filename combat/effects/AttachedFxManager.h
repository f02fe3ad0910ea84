#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "combat/effects/ParticleInstance.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "world/avatar/ActorInstance.h"

namespace zt {

// One running configured effect (a ConfEffect row) and its particle. It
// becomes live at StartTime, builds and starts its particle at playTime and
// ends with the particle, or when taken down. Pooled by kind.
class AbstractActiveEffect {
public:
    virtual ~AbstractActiveEffect() = default;

    virtual void Reset();
    virtual void BuildEffect() = 0;
    virtual void InitPosition() {}
    virtual void OnUpdate() {}

    void Init(const ConfEffect* row, float delay);
    void Update();
    bool IsEnd() const;
    float GetParticleDeleteDelayTime() const;
    void Play();
    void Stop();

    ParticleInstance* get_particle() const { return particle.get(); }
    const ConfEffect* get_conf() const { return conf; }
    float get_StartTime() const { return startTime; }
    float get_playTime() const { return playTime; }
    bool get_started() const { return started; }
    float get_deleteDelay() const { return deleteDelay; }
    void set_deleteDelay(float ms) { deleteDelay = ms; }
    ActorInstance* get_actor() const { return actor.get(); }
    void set_actor(ActorInstance* value) { actor = value; }
    int get_fxType() const { return fxType; }
    void set_fxType(int value) { fxType = value; }
    int get_effectRuntimeID() const { return effectRuntimeID; }
    void set_effectRuntimeID(int value) { effectRuntimeID = value; }
    const engine::Quaternion& get_rot() const { return rot; }
    void set_rot(const engine::Quaternion& value) { rot = value; }
    int get_particle_type() const { return particleType; }
    void set_particle_type(int value) { particleType = value; }
    int get_layer() const { return layer; }
    void set_layer(int value) { layer = value; }
    engine::Transform* ParticleTran() const;

protected:
    engine::Ref<ParticleInstance> particle;
    const ConfEffect* conf = nullptr;
    float deleteDelay = 0;
    float playTime = 0;
    float startTime = 0;
    bool started = false;
    engine::Ref<ActorInstance> actor;
    int fxType = 0;
    int effectRuntimeID = 0;
    engine::Quaternion rot = engine::Quaternion::identity();
    int particleType = 0;
    int layer = -1;
};

// An effect on an actor, placed by the row's stick mode.
class EntityAttachedEffect : public AbstractActiveEffect {
public:
    static constexpr int IdleStickMode = 6;
    void Reset() override;
    void BuildEffect() override;
    void InitPosition() override;
    void OnUpdate() override;
    int get_stickMode() const { return stickMode; }

private:
    int stickMode = IdleStickMode;
    engine::Vector3 stickOffset;
    int stickBone = 0;
};

// An effect at a fixed world position (the row's offset).
class WorldEffect : public AbstractActiveEffect {
public:
    void BuildEffect() override;
    void InitPosition() override;
};

// An effect under an interface object named by the row's bone number.
class UIEffect : public AbstractActiveEffect {
public:
    static constexpr const char* AnchorPrefix = "UIEffectPos";
    void BuildEffect() override;
    void InitPosition() override;
};

// An effect in front of the main camera.
class CameraEffect : public AbstractActiveEffect {
public:
    void BuildEffect() override;
    void InitPosition() override;
};

// A decoration hidden by scaling to zero rather than by deactivation.
class AttachBase : public engine::MonoBehaviour {
public:
    void SetActive(bool show);

private:
    bool scaleSaved = false;
    engine::Vector3 savedScale;
};

// Starts configured effects on actors, entities, the world, the camera and
// the interface by effect id or effect set id, gives each a runtime id (2
// upwards; 0 means none was made), runs them each frame and takes them down
// when their particles end or the caller destroys them.
class AttachedFxManager : public Singleton<AttachedFxManager> {
public:
    void OnUpdate(float deltaTime) override;

    int AddFxByEffectID4Actor(int effectId, ActorInstance* actor, int particleType, int layer,
                              const engine::Quaternion& rot, float delay);
    int AddFxByEffectID4Actor(int effectId, ActorInstance* actor, int particleType, float delay);
    int AddFxByEffectID4Entity(int effectId, int entityId, bool uiParticle, float delay);
    std::optional<std::vector<int>> AddFxByAnimationID4Actor(int fxSetId, ActorInstance* actor, int particleType,
                                                             int layer, const engine::Quaternion& rot, float delay);
    std::optional<std::vector<int>> AddFxByAnimationID4Actor(int fxSetId, ActorInstance* actor, int particleType,
                                                             int layer, float delay);
    std::optional<std::vector<int>> AddFxByAnimationID4Entity(int fxSetId, int entityId, bool skillFlag, float delay);

    void DestoryAttachedFx(int runtimeId, float delayMs = 0);
    void DestoryAttachedFxEx(int runtimeId, bool immediately);
    void RemoveActorFxByRuntimeID(int runtimeId);
    void RemoveActorFx(const ActorInstance* actor);

    std::unique_ptr<AbstractActiveEffect> GetActiveEffect(int fxType);
    void GiveBackActiveEffect(std::unique_ptr<AbstractActiveEffect> effect);
    int _NewSerialId();

    // The running effect with this id, found by the newest-first walk over
    // the running list (kept for comparison with the index).
    AbstractActiveEffect* FindByWalk(int runtimeId) const;
    AbstractActiveEffect* FindActive(int runtimeId) const;
    int ActiveCount() const { return static_cast<int>(byId.size()); }
    int IdleCount() const { return static_cast<int>(idleEffects.size()); }
    // Continue the id sequence from here (the counter after a long run).
    void set_serialId(std::uint32_t value) { serialId = value; }

private:
    static constexpr std::uint32_t FirstId = 2;
    // Takes the effect in slot `index` down and leaves the slot empty.
    void TakeDown(std::size_t index);
    void Compact();

    std::vector<std::unique_ptr<AbstractActiveEffect>> idleEffects;
    // Running effects in order of creation; taken-down slots are empty until
    // the frame's pass closes the gaps.
    std::vector<std::unique_ptr<AbstractActiveEffect>> activeEffects;
    std::unordered_map<int, std::size_t> byId;
    std::size_t holes = 0;
    std::uint32_t serialId = 1;
};

}  // namespace zt
