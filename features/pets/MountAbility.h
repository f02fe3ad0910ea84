#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "world/avatar/ActorInstance.h"

namespace zt {

class CharacterEntity;

// The mount of a character: riding, flying and the mount's body. The mount
// system fills this in; for now it keeps what it was asked.
class MountAbility {
public:
    explicit MountAbility(CharacterEntity* owner) : owner(owner) {}

    bool get_riding() const { return riding; }
    ActorInstance* get_MountInstance() const { return mountInstance.get(); }
    void OnUpdateMountHeight(float /*deltaTime*/) { ++heightUpdates; }
    void FlyUp() { calls.push_back("FlyUp"); }
    void HighLayerToMedium() { calls.push_back("HighLayerToMedium"); }
    void SetRiding1(bool ride, bool /*immediate*/) {
        riding = ride;
        calls.push_back(ride ? "SetRiding1(true)" : "SetRiding1(false)");
    }
    bool get_isFlying() const { return flying; }
    float GetPlayAnimationSpeedRate(const std::string& /*name*/) const { return 1.0f; }
    void Dispose() {
        calls.push_back("Dispose");
        riding = false;
        mountInstance = nullptr;
    }

    CharacterEntity* owner;
    bool riding = false;
    bool flying = false;
    engine::Ref<ActorInstance> mountInstance;
    int heightUpdates = 0;
    std::vector<std::string> calls;
};

}  // namespace zt
