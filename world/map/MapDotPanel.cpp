/*
 * Keeps the dots on a map in step with the game: entities are keyed by entity id, team members and
 * the DaMoWang marker by role id. Events add, replace or remove single dots, while Update calls
 * Refresh on a timer. A dot taken off the map is hidden and put in dotPool, which is also handed
 * to the MapManager calls that make dots, so a dot must not stay in its map once it is pooled.
 */
#include "world/map/MapDotPanel.h"

#include <vector>

#include "core/ClientTime.h"
#include "features/cutscene/NPCManager.h"
#include "features/pvp/TangledFightManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/PBPositionExtension.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/BattleRelationExt.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
}  // namespace

void MapDotPanel::RegisterDotEvents() {
    RegisterEvent(2, BattleRelationExt::AttackChangedEvent, ZT_DELEGATE(this, &MapDotPanel::OnAttackModeChanged));
    RegisterEvent(2, TaskManager::TaskChangedEvent, ZT_DELEGATE(this, &MapDotPanel::OnTaskChanged));
    RegisterEvent(2, TaskManager::TaskRemovedEvent, ZT_DELEGATE(this, &MapDotPanel::OnTaskRemoved));
    RegisterEvent(2, MeleeScoreEvent, ZT_DELEGATE(this, &MapDotPanel::OnMeleeScore));
    RegisterEvent(2, EntityManager::EventEntityAdded, ZT_DELEGATE(this, &MapDotPanel::OnEntityAdded));
    RegisterEvent(2, EntityManager::EventEntityRemoved, ZT_DELEGATE(this, &MapDotPanel::OnEntityRemoved));
    RegisterEvent(2, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &MapDotPanel::OnAllEntityRemoved));
    RegisterEvent(2, AttributeAbility::EventDied, ZT_DELEGATE(this, &MapDotPanel::OnEntityDied));
    RegisterEvent(2, AttributeAbility::EventRevived, ZT_DELEGATE(this, &MapDotPanel::OnEntityRevived));
    RegisterEvent(2, TeamManager::EventMemberLeft, ZT_DELEGATE(this, &MapDotPanel::OnMemberLeft));
    RegisterEvent(2, TeamManager::EventLeftTeam, ZT_DELEGATE(this, &MapDotPanel::OnLeftTeam));
}

// Refreshes once the summed frame time is greater than RefreshInterval, not when it is equal. The
// timer restarts from zero, so time beyond the interval is dropped and a long frame causes one
// refresh, not several.
void MapDotPanel::Update() {
    updateTimer += Singleton<ClientTime>::GetInstance()->get_DeltaTime();
    if (!(updateTimer > RefreshInterval)) return;
    updateTimer = 0.0f;
    Refresh();
}

// --- entity dots -----------------------------------------------------------------

void MapDotPanel::ShowEntityDot() {
    // A copy: a dot's making may reach code that changes the list.
    const auto all = Entities()->get_allEntity();
    for (const auto& entity : all) CreateEntityDot(entity.get());
}

// An id that already has a dot is left alone, so ShowEntityDot can run again and add just the
// missing ones. When MapManager gives no dot nothing is recorded, and a later call tries again.
void MapDotPanel::CreateEntityDot(EntityBase* entity) {
    if (!entity || entityDots.Contains(entity->get_entityId())) return;
    UIDotItem* dot = Singleton<MapManager>::GetInstance()->CreateEntityDot(isAreaMap, dotPrefab.get(), entity, &dotPool);
    if (!dot) return;
    Singleton<MapManager>::GetInstance()->CheckDaMoWang(dot, &daMoWangDots);
    entityDots.Set(entity->get_entityId(), dot);
}

void MapDotPanel::AddEntityDot(int entityId) { CreateEntityDot(Entities()->GetEntity(entityId)); }

void MapDotPanel::RemvoeEntityDot(int entityId) { RemoveDot(entityDots, entityId); }

// A dot whose entity cannot be found is skipped, not removed, and keeps its last place. The angle
// is set just for entities that answer IsUser.
void MapDotPanel::UpdateEntityDot() {
    for (auto& [id, dot] : entityDots) {
        EntityBase* entity = Entities()->GetEntity(id);
        if (!entity || !dot) continue;
        dot->UpdatePos(ToMapPoint(entity->get_position()));
        if (entity->IsUser()) dot->UpdateAngle(entity->get_Forward());
        Singleton<MapManager>::GetInstance()->CheckDaMoWang(dot.get(), &daMoWangDots);
    }
}

// --- team and DaMoWang dots ------------------------------------------------------------

void MapDotPanel::ShowTeamDot() {
    const TeamMemberMap* members = Singleton<TeamManager>::GetInstance()->GetTeamMemberInfo();
    if (!members) return;
    std::vector<int> roleIds;
    for (const auto& [roleId, member] : *members) roleIds.push_back(roleId);
    for (int roleId : roleIds) CreateTeamDot(roleId);
}

void MapDotPanel::CreateTeamDot(int roleId) {
    if (teamDots.Contains(roleId)) return;
    const engine::Vector3 pos = Singleton<TeamManager>::GetInstance()->GetPlayerPositionByRoleId(roleId);
    UIDotItem* dot =
        Singleton<MapManager>::GetInstance()->CreateTeamDot(isAreaMap, dotPrefab.get(), roleId, &dotPool, pos);
    if (!dot) return;
    Singleton<MapManager>::GetInstance()->CheckDaMoWang(dot, &daMoWangDots);
    teamDots.Set(roleId, dot);
}

// ShowTeamDot runs first so that members who joined since the last call get a dot. Nothing is
// removed here: the dot of someone who left stays until another method takes it out.
void MapDotPanel::UpdateTeamDot() {
    ShowTeamDot();
    auto* team = Singleton<TeamManager>::GetInstance();
    for (auto& [roleId, dot] : teamDots) {
        if (!dot) continue;
        dot->UpdatePos(ToMapPoint(team->GetPlayerPositionByRoleId(roleId)));
        Singleton<MapManager>::GetInstance()->CheckDaMoWang(dot.get(), &daMoWangDots);
    }
}

// A record lacking role data or position changes nothing. A known role id has its marker moved; a
// new one gets a dot, whose roleId is set afterwards because CreateDotItem is not given it.
void MapDotPanel::ShowDaMoWangDot() {
    const pb::PBMsgDaluandouDaMoWang& record = Singleton<TangledFightManager>::GetInstance()->daMoWang;
    if (!record.has_role_data() || !record.has_role_pos()) return;
    const int roleId = record.role_data().role_id();
    const engine::Vector3 position = PBPositionExtension::ToVector3(record.role_pos());
    if (DotRef* marker = daMoWangDots.Find(roleId)) {
        if (*marker) (*marker)->UpdatePos(ToMapPoint(position));
        return;
    }
    UIDotItem* dot = Singleton<MapManager>::GetInstance()->CreateDotItem(
        isAreaMap, dotPrefab.get(), MapManager::DaMoWangIcon, &dotPool, {}, position);
    if (!dot) return;
    dot->roleId = roleId;
    daMoWangDots.Set(roleId, dot);
}

// --- pool ---------------------------------------------------------------------------------

bool MapDotPanel::CacheItem(UIDotItem* dot) {
    if (!dot) return false;
    dot->gameObject()->SetActive(false);
    dotPool.emplace_back(dot);
    return true;
}

void MapDotPanel::ResetDots(DotMap& dots) {
    for (auto& [id, dot] : dots) CacheItem(dot.get());
    dots.Clear();
}

void MapDotPanel::RemoveDot(DotMap& dots, int id) {
    DotRef* found = dots.Find(id);
    if (!found) return;
    // The reference is copied before Erase, because found points into the map and its entry is
    // gone afterwards, yet CacheItem still needs the dot.
    const DotRef dot = *found;
    dots.Erase(id);
    CacheItem(dot.get());
}

// Destroys the pooled dots alone. Dots still in a map are untouched, so ResetDots has to run on
// the maps first if those are to go as well.
void MapDotPanel::DestoryCache() {
    for (const DotRef& dot : dotPool)
        if (dot) engine::Object::Destroy(dot->gameObject());
    dotPool.clear();
}

// --- tasks ----------------------------------------------------------------------------------

void MapDotPanel::RemoveTaskDotIn(DotMap& dots, int taskId, const std::function<bool(int)>& exists,
                                  const std::function<int(int)>& npcIdOf) {
    // Ids are copied because RemoveDot changes the map. Entries whose id no longer exists are
    // dropped on the way, until the first dot with this taskId ends the search: visiting 11, 12
    // and 13 with the task on 12, 11 is checked for existence and 13 is not looked at.
    std::vector<int> keys;
    keys.reserve(dots.size());
    for (const auto& [id, dot] : dots) keys.push_back(id);
    for (int id : keys) {
        if (!exists(id)) {
            RemoveDot(dots, id);
            continue;
        }
        DotRef* found = dots.Find(id);
        if (!found || !*found || (*found)->taskId != taskId) continue;
        // A function NPC keeps its dot under another icon, and its taskId goes back to 0 so that
        // the dot no longer counts as this task's. Otherwise the dot goes to the pool.
        int functionId = 0;
        if (!SingleBase<NPCManager>::GetInstance()->IsFunctionNPC(npcIdOf(id), functionId)) {
            RemoveDot(dots, id);
        } else {
            (*found)->SetIcon(MapManager::FunctionNpcIcon, isAreaMap);
            (*found)->taskId = 0;
        }
        return;
    }
}

// --- handlers -------------------------------------------------------------------------------

void MapDotPanel::OnAttackModeChanged(const ClientEvent& e) {
    // Removal comes first because CreateEntityDot returns early for an id that has a dot; adding
    // alone would leave the old one in place.
    const int entityId = e.GetParameter<int>(0);
    RemvoeEntityDot(entityId);
    AddEntityDot(entityId);
}

void MapDotPanel::OnTaskChanged(const ClientEvent& e) {
    const int taskId = e.GetParameter<int>(0);
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    if (!task) return;
    switch (task->status()) {
        case TaskAcceptable:
        case TaskAccepted:
        case TaskCompleted: AddTaskDot(taskId); break;
        case TaskCommitted: RemoveTaskDot(taskId); break;
        default: break;
    }
}

void MapDotPanel::OnTaskRemoved(const ClientEvent& e) { RemoveTaskDot(e.GetParameter<int>(0)); }

void MapDotPanel::OnEntityDied(const ClientEvent& e) {
    const int entityId = e.GetParameter<int>(0);
    // Death alone does not remove a dot: one whose CanDeathRemove is false stays, and an entity
    // without a dot is ignored.
    DotRef* dot = entityDots.Find(entityId);
    if (dot && *dot && (*dot)->CanDeathRemove()) RemvoeEntityDot(entityId);
}

}  // namespace zt
