#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt {

class ActorInstance;
class CharacterEntity;
class ConfStateEffect;
class ConfZoneStateEffect;

// The zone effects of one character: while it stands in water (zone 1) the
// water effect set of its current state is attached to it (to its mount
// while riding), and every footstep event of its state clips plays one of
// the entry's land or water sounds, picked at random. The entity forwards
// zone, state, body and animation-event changes; the row comes from the
// body (mount, transformation, player gender or character sheet) and is
// looked up once per reset.
//   zone->ChangeFsmState(5);  // running
//   zone->ChangeZone(1);      // into a pond: the running entry's water set
class EntityZoneEffectMgr {
public:
    static constexpr int WaterZone = 1;
    // Frames of the footstep events are counted at this rate.
    static constexpr float EventFrameRate = 30.0f;
    // The taken-down splashes linger this long (milliseconds).
    static constexpr float LingerMs = 1000.0f;
    // The effect family that is never limited.
    static constexpr int MountFxParticleType = 7;

    explicit EntityZoneEffectMgr(CharacterEntity* owner) : owner(owner) {}

    void ChangeZone(int zone);
    void ChangeFsmState(int stateId);
    void ResetZoneEffect() { ChangeZone(0); }
    void ResetZoneEffectInfo();
    void RegisterAniEvent(ActorInstance* actor);
    void DoAnimationEventNotify(const std::string& eventName);

    const std::optional<std::vector<const ConfStateEffect*>>& get_ConfigList();
    int GetStateEffectId(int zone, int stateId);
    static int GetEffectByZoneType(const ConfStateEffect* stateEffect, int zone);
    void AddEffect(int fxSetId);
    void InitConf();
    const ConfZoneStateEffect* _initConfZoneStateEffect();
    static std::int64_t RandomPlayAudio(const std::vector<std::int32_t>* audioIds);

    CharacterEntity* owner;
    int zoneType = 0;
    int fsmState = 0;
    const ConfZoneStateEffect* zoneConf = nullptr;
    bool confTried = false;
    int currentFxSetId = 0;
    std::int64_t eventSoundSerial = 0;
    std::optional<std::vector<int>> fxIds;
    std::optional<std::vector<std::int64_t>> audioIds;
    std::optional<std::vector<const ConfStateEffect*>> stateEffects;
};

}  // namespace zt
