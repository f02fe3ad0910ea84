/*
 * Draws the current scene's map and keeps its dots in step with the game. Showing the panel sets
 * the map size first, then fills the texture, the NPC list and the dots. Refresh later rebuilds
 * the path dots and updates entity and team dots, while task changes reach the NPC dots through
 * AddTaskDot and RemoveTaskDot. Dots are drawn from the shared dotPool and go back to it when the
 * panel closes. A touch on the map runs the other way, from screen point to map point to scene
 * point, and ends as a walk of the user's AI controller.
 */
#include "world/map/UIminimap_area_panel.h"

#include <functional>

#include "config/ConfScene.h"
#include "features/cutscene/NPCManager.h"
#include "features/pvp/WildBossManager.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UICamera.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/ai/AIController.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/map/MapUtilTool.h"
#include "world/map/UINPCItem.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

ZtSceneManager* Scenes() { return Singleton<ZtSceneManager>::GetInstance(); }

// Assigning onClick replaces the earlier handler, so running InitComponents again does not stack a
// second action. A missing child is skipped.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (go)
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIminimap_area_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    exitButton = ObjectCommon::GetChildComponent<UIButton>(root, ExitButtonPath);
    worldButton = ObjectCommon::GetChildComponent<UIButton>(root, WorldButtonPath);
    mapButton = ObjectCommon::GetChildComponent<UIButton>(root, MapButtonPath);
    sceneNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, SceneNamePath);
    npcList = ObjectCommon::GetChildComponent<UIListView>(root, NpcListPath);
    dotPrefab = ObjectCommon::GetChildComponent<UIDotItem>(root, DotPath);
    // The texture controller is added when the map object has none. The transform is kept because
    // touches are converted into the map's local space.
    if (engine::GameObject* map = ObjectCommon::GetChild(root, MapButtonPath)) {
        mapTexture = ObjectCommon::GetComponentAddIfNotExist<UITextureController>(map);
        mapTransform = map->transform();
    }
    OnClick(ObjectCommon::GetChild(root, ExitButtonPath), [this] { OnExitBtnClick(); });
    OnClick(ObjectCommon::GetChild(root, WorldButtonPath), [this] { OnGoWorldBtnClick(); });
    OnClick(ObjectCommon::GetChild(root, MapButtonPath), [this] { OnGoTargetBtnClick(); });
}

void UIminimap_area_panel::OnRegisterEvent() {
    RegisterEvent(2, UINPCItem::TargetChangedEvent, ZT_DELEGATE(this, &UIminimap_area_panel::OnTargetChanged));
    RegisterEvent(2, AttributeAbility::EventHpChanged, ZT_DELEGATE(this, &UIminimap_area_panel::OnHpChanged));
    RegisterDotEvents();
}

void UIminimap_area_panel::OnShow() {
    // Dots are placed by converting scene points with this size, so it has to be set before
    // ShowAreaInfo creates them. Only the x extent of the scene is used.
    MapUtilTool::SetMapSize(Scenes()->get_scene_size().x);
    ShowAreaInfo();
}

// Returns the dots of each group, so the next show starts from empty maps; CreateNpcDot would
// otherwise skip the NPC ids still held here.
void UIminimap_area_panel::OnClose() {
    ResetPathItem();
    ResetEntityItem();
    ResetNPCItem();
    ResetTeamItem();
    ResetDaMoWangItem();
}

void UIminimap_area_panel::ShowMap() {
    if (sceneNameLabel) sceneNameLabel->set_text(Scenes()->get_scene_name());
    if (mapTexture) mapTexture->SetTextureRes(TextureGroup, Scenes()->get_minimap());
}

void UIminimap_area_panel::ShowDots() {
    ShowDaMoWangDot();
    ShowEntityDot();
    ShowNPCDot();
    ShowTeamDot();
}

void UIminimap_area_panel::Refresh() {
    UpdatePathDot();
    UpdateEntityDot();
    UpdateTeamDot();
}

// --- NPC marks and the list ---------------------------------------------------------------

void UIminimap_area_panel::ShowNPCs() {
    if (!npcList) return;
    npcList->Clear();
    const std::vector<ConfMarkInfo>* marks = Scenes()->get_markInfo();
    if (!marks) return;
    // The box keeps the mark's address, not a copy, so the rows rely on the scene's mark vector
    // staying in place while they are listed.
    for (const ConfMarkInfo& mark : *marks)
        if (mark.visible() && CheckNPCBehaviourState(mark.npc_id()))
            npcList->AddDataItem<UINPCItem>(runtime::Box(&mark));
}

void UIminimap_area_panel::ShowNPCDot() {
    const std::vector<ConfMarkInfo>* marks = Scenes()->get_markInfo();
    if (!marks) return;
    for (const ConfMarkInfo& mark : *marks) CreateNpcDot(mark);
}

// Makes at most one dot per NPC id and takes the first role that fits: task hand-in, function NPC,
// teleport, wild boss. An NPC that has a function and also takes in a finished task therefore gets
// the hand-in icon.
void UIminimap_area_panel::CreateNpcDot(const ConfMarkInfo& mark) {
    const int npcId = mark.npc_id();
    if (npcDots.Contains(npcId)) return;
    auto* maps = Singleton<MapManager>::GetInstance();
    auto* npcs = SingleBase<NPCManager>::GetInstance();
    UIDotItem* dot = nullptr;
    int taskId = 0, functionId = 0;
    if (Singleton<TaskManager>::GetInstance()->IsCommitedTaskNpc(npcId, taskId)) {
        dot = maps->CreateDotItem(true, dotPrefab.get(), MapManager::TaskHandInIcon, &dotPool, mark.name(), mark.map_pos());
        if (dot) dot->taskId = taskId;
    } else if (npcs->IsFunctionNPC(npcId, functionId)) {
        dot = maps->CreateDotItem(true, dotPrefab.get(), mark.icon_id(), &dotPool, {}, mark.map_pos());
    } else if (NPCManager::IsTeleport(npcId)) {
        dot = maps->CreateDotItem(true, dotPrefab.get(), MapManager::TeleportIcon, &dotPool, {}, mark.map_pos());
    } else if (SingleBase<WildBossManager>::GetInstance()->IsWildBoss(npcId)) {
        dot = maps->CreateDotItem(true, dotPrefab.get(), mark.icon_id(), &dotPool, {}, mark.map_pos());
    }
    // Null covers an NPC without a role as well as a dot that could not be made. Neither is
    // recorded, so a later call for the same id, for example from AddTaskDot, tries again.
    if (!dot) return;
    maps->CheckDaMoWang(dot, &daMoWangDots);
    npcDots.Set(npcId, dot);
}

// Starts from true and lets each matching action of type 1 overwrite the result, without an early
// exit. Two such actions with active true and then false hide the row. A task that is not found,
// or is in another state, changes nothing.
bool UIminimap_area_panel::CheckNPCBehaviourState(int npcId) {
    const ConfNPCBehaviour* behaviour = SingleBase<NPCManager>::GetInstance()->GetNPCBehaviour(npcId);
    if (!behaviour || behaviour->task().empty()) return true;
    bool result = true;
    auto* tasks = Singleton<TaskManager>::GetInstance();
    for (const ConfTaskState& state : behaviour->task()) {
        if (state.action().empty()) continue;
        const TaskInfoPtr task = tasks->GetTaskById(state.task_id());
        if (!task || task->status() != state.task_state()) continue;
        for (const ConfStateAction& action : state.action())
            if (action.type() == 1) result = action.active();
    }
    return result;
}

// Only a task in the TaskCompleted state leads to a dot, at the mark of the NPC that takes it in.
void UIminimap_area_panel::AddTaskDot(int taskId) {
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    if (!task || task->status() != TaskCompleted) return;
    const std::vector<ConfMarkInfo>* marks = Scenes()->get_markInfo();
    if (!marks) return;
    const int commitNpcId = task->commitNpcId();
    for (const ConfMarkInfo& mark : *marks)
        if (mark.npc_id() == commitNpcId) CreateNpcDot(mark);
}

void UIminimap_area_panel::RemoveTaskDot(int taskId) {
    // npcDots is keyed by NPC id, so the second function returns its argument unchanged; the first
    // tells whether the id has a mark in the current scene.
    RemoveTaskDotIn(
        npcDots, taskId, [](int npcId) { return Scenes()->GetMarkInfoById(npcId) != nullptr; },
        [](int npcId) { return npcId; });
}

// --- path dots -----------------------------------------------------------------------------------

void UIminimap_area_panel::UpdatePathDot() {
    // The old dots go back before any of the returns below, so a missing user or an ended path
    // leaves none on the map.
    ResetPathItem();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    const auto& ai = user->get_AIController();
    const std::vector<engine::Vector3>* path = ai ? ai->GetPath() : nullptr;
    if (!path) return;
    // Index 0 gets the first icon: a path of three points gives one PathFirstIcon dot and two
    // PathIcon dots.
    for (std::size_t i = 0; i < path->size(); ++i) CreatePathDot(i == 0, (*path)[i]);
}

void UIminimap_area_panel::CreatePathDot(bool first, const engine::Vector3& worldPos) {
    UIDotItem* dot = Singleton<MapManager>::GetInstance()->CreateDotItem(
        true, dotPrefab.get(), first ? MapManager::PathFirstIcon : MapManager::PathIcon, &dotPool, {}, worldPos);
    if (dot) pathDots.emplace_back(dot);
}

void UIminimap_area_panel::ResetPathItem() {
    for (const DotRef& dot : pathDots) CacheItem(dot.get());
    pathDots.clear();
}

// --- touches and buttons ------------------------------------------------------------------------

void UIminimap_area_panel::OnGoTargetBtnClick() {
    // Both describe the event UICamera is delivering, so this method belongs inside a click
    // handler.
    engine::Camera* camera = UICamera::currentCamera();
    const UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    if (!camera || !touch) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch->pos.x, touch->pos.y, 0.0f});
    // A touch that hits nothing has no map point: it does not walk.
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return;
    engine::Vector3 point = hit.point;
    // The hit is in world space, while MapToSpacePoint takes a point relative to the map's own
    // origin.
    if (mapTransform) point = mapTransform->InverseTransformPoint(point);
    // Without a map size no map point converts back to the world.
    if (!MapUtilTool::HasMapSize()) return;
    const engine::Vector3 target = MapUtilTool::MapToSpacePoint(point);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    // The walk goes to a bare point: target id and move type are both 0.
    if (const auto& ai = user->get_AIController()) ai->DoMove(Scenes()->get_scene_id(), 0, 0, target);
}

void UIminimap_area_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIminimap_area_panel::OnGoWorldBtnClick() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    ui->ShowPanel(PanelName, false);
    ui->ShowPanel(WorldMapPanelName, true);
}

void UIminimap_area_panel::OnHpChanged(const ClientEvent& e) {
    const int entityId = e.GetParameter<int>(0);
    // Find gives null for an entity without a dot, and a stored reference can itself be empty, so
    // both are checked.
    if (DotRef* dot = entityDots.Find(entityId); dot && *dot) (*dot)->UpdateHp(entityId);
}

}  // namespace zt
