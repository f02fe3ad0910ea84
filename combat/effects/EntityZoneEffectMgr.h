#pragma once

#include <string>
#include <vector>

namespace zt {

class ActorInstance;
class CharacterEntity;

// Zone and foot effects of a character, switched by its zone and state.
// The effects come with the effect system; this keeps what it was told.
class EntityZoneEffectMgr {
public:
    explicit EntityZoneEffectMgr(CharacterEntity* owner) : owner(owner) {}

    void ChangeFsmState(int state) { states.push_back(state); }
    void ChangeZone(int type) { zones.push_back(type); }
    void ResetZoneEffectInfo() { ++resets; }
    void DoAnimationEventNotify(const std::string& name) { animationEvents.push_back(name); }
    void RegisterAniEvent(ActorInstance* instance) { registered.push_back(instance); }

    CharacterEntity* owner;
    std::vector<int> states;
    std::vector<int> zones;
    std::vector<std::string> animationEvents;
    std::vector<ActorInstance*> registered;
    int resets = 0;
};

}  // namespace zt
