#include "world/states/SimpleStatesManager.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

void BaseStatesManager::DoUpdate(float time) {
    AbstractStatesManager::DoUpdate(time);
    if (!owner) return;
    const int pending = command_.get_MountId();
    MountAbility* mount = owner->get_Mount();
    if (pending != 0 && (mount->get_mountId() != pending || owner->get_IsDelayHighStatus())) mount->SetRiding1(pending);
}

}  // namespace zt
