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
    // The kind the NPC's sheet row gives it (0 without a row), unless one was set.
    int get_EntityLogicType() const override {
        if (logicType != 0) return logicType;
        const ConfCharacterSheet* row = const_cast<NPCEntity*>(this)->get_confCharacterSheet();
        if (!row) return 0;
        const auto relation = [this] {
            return static_cast<int>(
                Singleton<EntityManager>::GetInstance()->GetRelationType(const_cast<NPCEntity*>(this)));
        };
        switch (row->creature_type()) {
            case 1: {
                const int r = relation();
                return r == 0 ? 38 : r == 2 ? 39 : 34;
            }
            case 5: return row->monster_type() == 1 ? 30 : 33;
            case 6: return 35;
            case 3:
                if (row->monster_type() == 1) return relation() == 2 ? 80 : 84;
                return 0;
            case 14: return 83;
            default: return 0;
        }
    }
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

    // A body for a scene prop of a sheet row, apart from any entity: the
    // row's prefab, or one named after its id; none without a row.
    static ActorInstance* CreateInstance(const ConfCharacterSheet* row);

    // A kind set in place of the sheet's (0: the sheet's).
    int logicType = 0;
};

// Creature types 4 and 8.
class TeleportEntity : public NPCEntity {};
// Creature type 12.
class GiftEntity : public NPCEntity {};
// Creature type 13.
class PickupEntity : public NPCEntity {};

}  // namespace zt
