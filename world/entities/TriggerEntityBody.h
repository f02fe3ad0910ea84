#pragma once

#include "world/avatar/ActorInstance.h"

namespace zt {

class CharacterEntity;
class ConfCharacterSheet;

// The body of the entities the player meets by walking into them (gifts,
// pickups, portals): the row's one prefab with a trigger box, placed at the
// record's position on the kind's layer, its trigger contacts handed to the
// entity.
class TriggerEntityBody {
public:
    // The steps the kinds share: name and high status from the row, the
    // body bound to the entity's display with its box, place, layer, id,
    // handlers, object name, scale and facing. False without a record, row
    // or client information, or when the display is not ready (then no
    // handlers are attached).
    static bool Build(CharacterEntity& entity, int layer, const HandleTriggerEvent& onEnter,
                      const HandleTriggerEvent& onExit);
    // Takes the handlers off the body when there is one.
    static void Release(CharacterEntity& entity, const HandleTriggerEvent& onEnter, const HandleTriggerEvent& onExit);
};

}  // namespace zt
