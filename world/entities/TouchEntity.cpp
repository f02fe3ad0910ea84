/*
 * Adds a trigger body to the character build and takes its handlers off again before the
 * character's own Clear.
 */
#include "world/entities/TouchEntity.h"

#include "config/ConfCharacterSheet.h"
#include "world/entities/TriggerEntityBody.h"

namespace zt {

bool TouchEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    return TriggerEntityBody::Build(*this, LayerUtils::NpcLayer(), EnterHandler(), ExitHandler());
}

bool TouchEntity::BuildEntity_End() {
    get_MoveAbility()->Stand();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || !row->clientinfo()) return false;
    PlayStaticEffect();
    OnBuildEnd();
    return true;
}

void TouchEntity::Clear() {
    // Release finds the body through the entity's display, so it runs before the base class
    // clears.
    TriggerEntityBody::Release(*this, EnterHandler(), ExitHandler());
    CharacterEntity::Clear();
}

}  // namespace zt
