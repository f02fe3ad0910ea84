#pragma once

#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "world/map/UIDotItem.h"

namespace zt {

class EntityBase;

using DotRef = engine::Ref<UIDotItem>;
// Hidden dots of one map, for reuse.
using DotPool = std::vector<DotRef>;
// Dots of one map by id, walked in the order they were added.
using DotMap = InsertionOrderedMap<int, DotRef>;

// Decides whether and with which icon an entity, an NPC or a team member is
// drawn on a map, and builds its dot from the map's pool. Keeps nothing
// between calls; `isAreaMap` picks the area map (618 frame, icon `size`) or
// the HUD minimap (140 frame, icon `mini_size`).
class MapManager : public Singleton<MapManager> {
public:
    static constexpr int TaskHandInIcon = 2;
    static constexpr int FunctionNpcIcon = 3;
    static constexpr int BossIcon = 5;
    static constexpr int GreatBossIcon = 6;
    static constexpr int TeleportIcon = 7;
    static constexpr int CaptainIcon = 8;
    static constexpr int MemberIcon = 9;
    static constexpr int HostileIcon = 10;
    static constexpr int PathFirstIcon = 12;
    static constexpr int PathIcon = 13;
    static constexpr int MonsterIcon = 14;
    static constexpr int DaMoWangIcon = 43;
    static constexpr int UserIcon = 99;

    // A dot out of the pool (its first) or a new copy of the template, reset
    // to a new dot's ids, under `parent` at its origin, active.
    static UIDotItem* CreateItem(UIDotItem* prefab, engine::Transform* parent, DotPool* pool);
    UIDotItem* CreateDotItem(bool isAreaMap, UIDotItem* prefab, int iconId, DotPool* pool, const std::string& name,
                             const engine::Vector3& worldPos);
    UIDotItem* CreateEntityDot(bool isAreaMap, UIDotItem* prefab, EntityBase* entity, DotPool* pool);
    UIDotItem* CreateNpcDot(bool isAreaMap, UIDotItem* prefab, EntityBase* entity, DotPool* pool);
    UIDotItem* CreateTeamDot(bool isAreaMap, UIDotItem* prefab, int roleId, DotPool* pool,
                             const engine::Vector3& worldPos);
    // Shows the dot unless a DaMoWang marker carries its player, which then
    // stands for it.
    void CheckDaMoWang(UIDotItem* dot, const DotMap* daMoWangDots);

    static engine::Vector3 ToMapPoint(bool isAreaMap, const engine::Vector3& worldPos);
};

}  // namespace zt
