#pragma once

#include <string>

#include "config/ConfCharacterSheet.h"
#include "world/avatar/ActorResData.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

class CharacterInstance;

// Every server creature described by a character sheet row: NPCs, monsters
// and bosses, buildings, gather points, totems, objects, client and marching
// NPCs (entity type 2); the base of the pets. Builds its body from the row's
// client information, classifies itself by its row (the logic type), slows
// the game for a moment when a kind of boss dies, and answers the gather and
// icon queries.
class NPCEntity : public CharacterEntity {
public:
    // The engine time scale while a dying boss's death is shown.
    static constexpr float BossDeathTimeScale = 0.2f;
    // Seconds of game time per unit of the row's death expression time.
    static constexpr float DeathExpressionSeconds = 0.0001f;

    NPCEntity() { MarkKind(KindNpc, true); }
    ~NPCEntity() override { MarkKind(KindNpc, false); }

    void InitEntity() override;
    int get_EntityType() const override { return 2; }
    // The row's id, 0 without a row.
    int GetSheetId() const override;
    // The kind by the row's creature type (0 without a row), unless one was set.
    int get_EntityLogicType() const override;
    int get_GetLayerMask() const override;
    pb::ERelationType GetRelation() override {
        return Singleton<EntityManager>::GetInstance()->GetRelationType(get_entityId());
    }
    int get_CreatureAttackType() const override;
    float GetInterviewDis() const override;
    bool IsCanShadow() const override;
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    void OnDeath(bool immediate) override;
    void PlayDieEffect() override;
    void PlayHitBlinkEffect(float r, float g, float b, float a, float seconds) override;
    void Clear() override;

    // A body for a sheet row, in the world or apart from any entity
    // (cutscenes, interface avatars, the role stage); null without a row or
    // its client information.
    static CharacterInstance* CreateInstance(const ConfCharacterSheet* row, bool useFake = false);

    std::string GetGatherDesc();
    std::string GetGatherConsume();
    float GetGatherTime();
    int GetGatherTaskId();
    // The minimap icon for the entity's camp (the default one for any other camp).
    int GetIconId();
    // Ends a boss's slow motion. Static: the delayed call may outlive the boss.
    static void ResumeTimeScale();

    // A kind set in place of the sheet's (0: the sheet's).
    int logicType = 0;

protected:
    // Binds a body made from the row and gives it the row's bound, layer,
    // name, scale and the entity's facing (also after a change of look).
    void ApplyInstance(const ConfCharacterSheet& row, CharacterInstance* instance);

private:
    int SheetLogicType(const ConfCharacterSheet& row) const;
    // Set while this entity's death holds the game in slow motion.
    bool slowedTime_ = false;
};

}  // namespace zt
