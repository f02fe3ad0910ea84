#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"
#include "world/map/MapManager.h"

namespace zt {

class EntityBase;

// The dot layer both map panels share: dots of the entities in view, of the
// team's members and of the melee battle's DaMoWang, one pool of hidden
// dots, the handlers of the entity, team, task and battle events (while
// shown) and the refresh every half second. The HUD minimap and the area
// map differ in their frame, their task dots and what they refresh.
class MapDotPanel : public UIPanelBase {
public:
    static constexpr float RefreshInterval = 0.5f;
    // Melee battle scores updated (the DaMoWang may have moved or changed).
    static constexpr int MeleeScoreEvent = 6590;
    static constexpr int TaskAcceptable = 1, TaskAccepted = 2, TaskCompleted = 3, TaskCommitted = 4;

    explicit MapDotPanel(bool isAreaMap) : isAreaMap(isAreaMap) {}

    void Update() override;

    void ShowEntityDot();
    void ShowTeamDot();
    void ShowDaMoWangDot();
    void CreateEntityDot(EntityBase* entity);
    void AddEntityDot(int entityId);
    void RemvoeEntityDot(int entityId);
    void CreateTeamDot(int roleId);
    virtual void AddTaskDot(int taskId) = 0;
    virtual void RemoveTaskDot(int taskId) = 0;
    bool CacheItem(UIDotItem* dot);
    void ResetEntityItem() { ResetDots(entityDots); }
    void ResetTeamItem() { ResetDots(teamDots); }
    void ResetDaMoWangItem() { ResetDots(daMoWangDots); }
    void ResetItem() {
        ResetEntityItem();
        ResetTeamItem();
        ResetDaMoWangItem();
    }
    void UpdateEntityDot();
    void UpdateTeamDot();
    void DestoryCache();

    bool get_isAreaMap() const { return isAreaMap; }
    engine::Vector3 ToMapPoint(const engine::Vector3& worldPos) const {
        return MapManager::ToMapPoint(isAreaMap, worldPos);
    }
    // Dots on the map now, of every kind the panel keeps.
    virtual std::size_t DotCount() const { return entityDots.size() + teamDots.size() + daMoWangDots.size(); }

    engine::Ref<UIDotItem> dotPrefab;
    DotPool dotPool;
    DotMap entityDots;
    DotMap teamDots;
    DotMap daMoWangDots;
    float updateTimer = 0.0f;

protected:
    // What the half-second refresh runs.
    virtual void Refresh() = 0;
    // Registers the handlers both maps have, for while the panel is shown.
    void RegisterDotEvents();
    void ResetDots(DotMap& dots);
    void RemoveDot(DotMap& dots, int id);
    // The hand-in after a task: walks a copy of the keys in order; a key
    // whose owner is gone loses its dot, and at the first dot of the task a
    // function NPC's dot turns into the function icon at this map's own
    // size while any other hand-in dot goes.
    void RemoveTaskDotIn(DotMap& dots, int taskId, const std::function<bool(int)>& exists,
                         const std::function<int(int)>& npcIdOf);

private:
    void OnAttackModeChanged(const ClientEvent& e);
    void OnTaskChanged(const ClientEvent& e);
    void OnTaskRemoved(const ClientEvent& e);
    void OnMeleeScore(const ClientEvent&) { ShowDaMoWangDot(); }
    void OnEntityAdded(const ClientEvent& e) { AddEntityDot(e.GetParameter<int>(0)); }
    void OnEntityRemoved(const ClientEvent& e) { RemvoeEntityDot(e.GetParameter<int>(0)); }
    void OnAllEntityRemoved(const ClientEvent&) { ResetEntityItem(); }
    void OnEntityDied(const ClientEvent& e);
    void OnEntityRevived(const ClientEvent& e) { AddEntityDot(e.GetParameter<int>(0)); }
    void OnMemberLeft(const ClientEvent& e) { RemoveDot(teamDots, e.GetParameter<int>(0)); }
    void OnLeftTeam(const ClientEvent&) { ResetTeamItem(); }

    const bool isAreaMap;
};

}  // namespace zt
