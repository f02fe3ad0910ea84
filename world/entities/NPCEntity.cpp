#include "world/entities/NPCEntity.h"

#include "world/avatar/ActorManager.h"
#include "world/avatar/CharacterInstance.h"

namespace zt {

ActorInstance* NPCEntity::CreateInstance(const ConfCharacterSheet* row) {
    if (!row) return nullptr;
    std::string prefab = row->clientinfo() ? row->clientinfo()->prefabname() : std::string();
    if (prefab.empty()) prefab = "npc_" + std::to_string(row->id());
    return Singleton<ActorManager>::GetInstance()->GetCharacterInstance(SimpleActorElementData(prefab), false);
}

}  // namespace zt
