#include "features/pvp/PlayerPKManager.h"

#include "world/entities/CharacterEntity.h"

namespace zt {

bool PlayerPKManager::IsPlayerPKTarget(const CharacterEntity* character) const {
    return character && pkTargetId_ != 0 && character->get_entityId() == pkTargetId_;
}

}  // namespace zt
