#pragma once

#include "world/entities/CharacterEntity.h"

namespace zt {

// An NPC or monster (entity type 2); its sheet id is the record's template.
class NPCEntity : public CharacterEntity {
public:
    int get_EntityType() const override { return 2; }
    int GetSheetId() const override {
        const pb::PBEntity* record = get_pbEntity();
        return record ? static_cast<int>(record->template_id()) : -1;
    }
    int get_EntityLogicType() const override { return logicType; }

    // From the character sheet once NPC kinds are filled in.
    int logicType = 0;
};

// Creature types 4 and 8.
class TeleportEntity : public NPCEntity {};
// Creature type 12.
class GiftEntity : public NPCEntity {};
// Creature type 13.
class PickupEntity : public NPCEntity {};

}  // namespace zt
