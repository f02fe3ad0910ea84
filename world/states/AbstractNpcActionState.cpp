/*
 * Hands the base action on to BaseActionState and keeps the owner as an NPC, null without an
 * owner.
 */
#include "world/states/AbstractNpcActionState.h"

#include "world/entities/NPCEntity.h"

namespace zt {

AbstractNpcActionState::AbstractNpcActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId,
                                               int baseAction)
    : BaseActionState(owner, manager, stateId, baseAction), Npc(owner ? owner->AsNpc() : nullptr) {}

}  // namespace zt
