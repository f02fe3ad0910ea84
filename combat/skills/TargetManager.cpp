#include "combat/skills/TargetManager.h"

#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

CharacterEntity* TargetManager::GetOwnerCharacter(CharacterEntity* character) {
    if (!character || character->get_ownerID() == 0) return character;
    auto* owner = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(character->get_ownerID());
    return owner ? owner : character;
}

}  // namespace zt
