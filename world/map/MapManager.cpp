/*
 * Turns game objects into map dots in layers: the entity, NPC and team builders pick an icon id,
 * CreateDotItem styles and places the dot, and CreateItem supplies the object from the pool or as
 * a copy of the template. A null result means that nothing is to be drawn. A returned dot has left
 * the pool and is recorded nowhere here, so the caller has to keep it in its own DotMap.
 * CheckDaMoWang runs separately, on a finished dot and the caller's markers.
 */
#include "world/map/MapManager.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/NPCManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/map/MapUtilTool.h"

namespace zt {

engine::Vector3 MapManager::ToMapPoint(bool isAreaMap, const engine::Vector3& worldPos) {
    return isAreaMap ? MapUtilTool::SpaceToMapPoint(worldPos) : MapUtilTool::SpaceToHUDMapPoint(worldPos);
}

UIDotItem* MapManager::CreateItem(UIDotItem* prefab, engine::Transform* parent, DotPool* pool) {
    // The template, the parent and the pool are all required, even when the pool is empty and a
    // copy has to be made.
    if (!prefab || !parent || !pool) return nullptr;
    UIDotItem* dot = nullptr;
    // Pooled dots destroyed with their objects meanwhile are dropped on the way.
    while (!dot && !pool->empty()) {
        dot = pool->front().get();
        pool->erase(pool->begin());
    }
    if (!dot) dot = engine::Instantiate(prefab);
    if (!dot) return nullptr;
    // A reused dot still carries its former task and player, which would make task removal or
    // CheckDaMoWang match the wrong dot.
    dot->ResetIds();
    engine::Transform* t = dot->transform();
    t->SetParent(parent, false);
    // Position and scale are cleared after the parent is set, since a reused dot keeps those of
    // its last use.
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    dot->gameObject()->SetActive(true);
    return dot;
}

UIDotItem* MapManager::CreateDotItem(bool isAreaMap, UIDotItem* prefab, int iconId, DotPool* pool,
                                     const std::string& name, const engine::Vector3& worldPos) {
    if (!prefab || !pool) return nullptr;
    // The template's own parent becomes the dot's parent, so dots and template share one local
    // space and map points can be used as local positions.
    UIDotItem* dot = CreateItem(prefab, prefab->transform()->parent(), pool);
    if (!dot) return nullptr;
    dot->SetDotInfo(iconId, name, isAreaMap);
    dot->SetOriginPos(ToMapPoint(isAreaMap, worldPos));
    return dot;
}

UIDotItem* MapManager::CreateEntityDot(bool isAreaMap, UIDotItem* prefab, EntityBase* entity, DotPool* pool) {
    if (!prefab || !pool || !entity) return nullptr;
    const CharacterEntity* character = entity->AsCharacter();
    if (!character || !character->IsMiniMapShowIcon()) return nullptr;
    const engine::Vector3 at = entity->get_position();
    auto dotOf = [&](int icon) { return CreateDotItem(isAreaMap, prefab, icon, pool, {}, at); };
    // Also stores the role id, by which CheckDaMoWang later finds the dot. An entity that is not a
    // PlayerEntity still gets its icon, with roleId left at -1.
    auto playerDot = [&](int icon) {
        UIDotItem* dot = dotOf(icon);
        if (dot)
            if (const auto* player = dynamic_cast<const PlayerEntity*>(entity)) dot->roleId = player->get_role_id();
        return dot;
    };
    // The logic type alone selects the icon here; a type without a case gets no dot.
    switch (entity->get_EntityLogicType()) {
        case 1: return playerDot(UserIcon);
        case 12:
        case 14: return playerDot(HostileIcon);
        case 13: {
            const auto* player = dynamic_cast<const PlayerEntity*>(entity);
            const bool captain = player && Singleton<TeamManager>::GetInstance()->IsCaptain(player->get_role_id());
            return playerDot(captain ? CaptainIcon : MemberIcon);
        }
        case 32:
        case 36: return dotOf(TeleportIcon);
        case 52: return dotOf(BossIcon);
        case 53:
        case 54: return dotOf(GreatBossIcon);
        case 80:
        case 81:
        case 82:
        case 84:
        case 85:
        case 86: {
            auto* npc = entity->IsNpc() ? dynamic_cast<NPCEntity*>(entity) : nullptr;
            // Icon id 0 means no icon, so such an NPC stays off both maps, as does an entity of
            // these types that is not an NPCEntity.
            const int icon = npc ? npc->GetIconId() : 0;
            return icon != 0 ? dotOf(icon) : nullptr;
        }
        case 41:
        case 42:
        case 43:
        // Types 41 to 44, and 34 and 35 below, are drawn on the HUD minimap and left out of the
        // area map by this method.
        case 44: return isAreaMap ? nullptr : dotOf(MonsterIcon);
        case 34:
        case 35: return isAreaMap ? nullptr : CreateNpcDot(isAreaMap, prefab, entity, pool);
        default: return nullptr;
    }
}

UIDotItem* MapManager::CreateNpcDot(bool isAreaMap, UIDotItem* prefab, EntityBase* entity, DotPool* pool) {
    if (!entity || !prefab || !pool) return nullptr;
    const int npcId = entity->GetSheetId();
    const engine::Vector3 at = entity->get_position();
    int taskId = 0;
    // The hand-in test comes first, so an NPC that both ends a task and has a function shows the
    // hand-in icon. The task id is kept on the dot so that it can be found again when the task is
    // gone.
    if (Singleton<TaskManager>::GetInstance()->IsCommitedTaskNpc(npcId, taskId)) {
        UIDotItem* dot = CreateDotItem(isAreaMap, prefab, TaskHandInIcon, pool, {}, at);
        if (dot) dot->taskId = taskId;
        return dot;
    }
    int functionId = 0;
    if (!SingleBase<NPCManager>::GetInstance()->IsFunctionNPC(npcId, functionId)) return nullptr;
    // A function NPC's icon comes from its character sheet row; without the row or its client part
    // there is no dot.
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(npcId, "ConfCharacterSheet");
    if (!row || !row->clientinfo()) return nullptr;
    return CreateDotItem(isAreaMap, prefab, row->clientinfo()->mark_id(), pool, {}, at);
}

UIDotItem* MapManager::CreateTeamDot(bool isAreaMap, UIDotItem* prefab, int roleId, DotPool* pool,
                                     const engine::Vector3& worldPos) {
    if (!prefab || !pool) return nullptr;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The own player is not drawn as a team member, and without a user entity nobody is.
    if (!user || user->get_role_id() == roleId) return nullptr;
    const bool captain = Singleton<TeamManager>::GetInstance()->IsCaptain(roleId);
    UIDotItem* dot = CreateDotItem(isAreaMap, prefab, captain ? CaptainIcon : MemberIcon, pool, {}, worldPos);
    if (dot) dot->roleId = roleId;
    return dot;
}

void MapManager::CheckDaMoWang(UIDotItem* dot, const DotMap* daMoWangDots) {
    if (!dot || !daMoWangDots) return;
    // Shown first and hidden on a match, so calling this again after a marker has gone brings the
    // dot back.
    dot->gameObject()->SetActive(true);
    for (const auto& [roleId, marker] : *daMoWangDots) {
        if (marker && marker->roleId == dot->roleId) {
            dot->gameObject()->SetActive(false);
            return;
        }
    }
}

}  // namespace zt
