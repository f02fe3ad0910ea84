#pragma once

#include "config/ConfCharacterSheet.h"
#include "world/avatar/ActorResData.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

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
    // The body is the sheet's prefab (or one named after the template).
    bool BuildEntityInternal() override {
        const bool built = CharacterEntity::BuildEntityInternal();
        if (!built) return false;
        const ConfCharacterSheet* row = get_confCharacterSheet();
        std::string prefab = row && row->clientinfo() ? row->clientinfo()->prefabname() : std::string();
        if (prefab.empty()) prefab = "npc_" + std::to_string(GetSheetId());
        BuildBody(SimpleActorElementData(prefab));
        return true;
    }
    pb::ERelationType GetRelation() override {
        return Singleton<EntityManager>::GetInstance()->GetRelationType(this);
    }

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
