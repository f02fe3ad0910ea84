#include "world/states/BaseStateCommand.h"

#include "world/entities/CharacterEntity.h"

namespace zt {

void BaseStateCommand::ResetTargetId() {
    TargetId = 0;
    if (owner) owner->TargetChangedNotify();
}

}  // namespace zt
