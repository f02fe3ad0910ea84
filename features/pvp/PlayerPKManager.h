#pragma once

#include "core/Singleton.h"

namespace zt {

class CharacterEntity;

// Duels of the local player; so far the current opponent's entity id.
class PlayerPKManager : public Singleton<PlayerPKManager> {
public:
    bool IsPlayerPKTarget(const CharacterEntity* character) const;
    void set_pkTargetId(int entityId) { pkTargetId_ = entityId; }

private:
    int pkTargetId_ = 0;
};

}  // namespace zt
