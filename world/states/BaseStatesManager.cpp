/*
 * Connects a character's state machine to its command board and hands a pending mount id to the
 * mount part after each update.
 */
#include "world/states/BaseStatesManager.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

BaseStatesManager::BaseStatesManager(CharacterEntity* owner) : AbstractStatesManager(owner), StatesCommand(owner) {
    StatesCommand.StatesManager = this;
    // Lets CommandOf find the board without a cast; it must be set before states ask for it in
    // their constructors.
    baseCommand_ = &StatesCommand;
}

BaseStateCommand* BaseStatesManager::CommandOf(AbstractStatesManager* manager) {
    return manager ? manager->baseCommand_ : nullptr;
}

void BaseStatesManager::DoUpdate(float time) {
    AbstractStatesManager::DoUpdate(time);
    if (!Entity) return;
    const int pending = StatesCommand.get_MountId();
    MountAbility* mount = Entity->get_Mount();
    // An id already mounted is applied again only while the entity reports a delayed high status.
    if (pending != 0 && (mount->get_mountId() != pending || Entity->get_IsDelayHighStatus())) mount->SetRiding1(pending);
}

void BaseStatesManager::Dispose() {
    AbstractStatesManager::Dispose();
    Entity = nullptr;
}

}  // namespace zt
