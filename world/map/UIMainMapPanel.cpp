/*
 * Fills the HUD minimap from the current scene and rebuilds its dots on show and on scene change,
 * while Refresh moves dots and updates the position text. Both rebuild paths set the map size
 * before drawing, because dot positions depend on the scales held in MapUtilTool. Dot handling
 * itself comes from MapDotPanel; this class adds the scene texts, the texture and the task dots.
 */
#include "world/map/UIMainMapPanel.h"

#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/map/MapUtilTool.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIMainMapPanel, UIPanelBase) {}

namespace {
ZtSceneManager* Scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
}  // namespace

void UIMainMapPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    sceneNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, SceneNamePath);
    positionLabel = ObjectCommon::GetChildComponent<UILabel>(root, PositionPath);
    if (engine::GameObject* click = ObjectCommon::GetChild(root, ClickAreaPath))
        ZtUIEventListener::Get(click)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnMiniMapBtnClick(); });
    mapTexture = ObjectCommon::AddChildComponent<UITextureController>(root, TexturePath);
    // The template lies under the map texture, and new dots are given the template's parent, so
    // they are placed in the texture's local space.
    dotPrefab = ObjectCommon::GetChildComponent<UIDotItem>(root, DotPath);
}

void UIMainMapPanel::OnRegisterEvent() {
    // A scene change reaches the minimap even while it is hidden.
    RegisterEvent(1, ZtSceneManager::EventSceneReady, ZT_DELEGATE(this, &UIMainMapPanel::OnSceneReady));
    RegisterDotEvents();
}

void UIMainMapPanel::OnSceneReady(const ClientEvent&) {
    // Dots of the old scene go first, as their entities and positions belong to the old scale.
    ResetItem();
    // The scene's x extent serves as the side of the square map.
    MapUtilTool::SetMapSize(Scenes()->get_scene_size().x);
    ShowMiniMap();
}

void UIMainMapPanel::OnShow() {
    MapUtilTool::SetMapSize(Scenes()->get_scene_size().x);
    ShowMiniMap();
}

void UIMainMapPanel::ShowMiniMap() {
    if (sceneNameLabel) sceneNameLabel->set_text(Scenes()->get_scene_name());
    if (mapTexture) mapTexture->SetTextureRes(TextureGroup, Scenes()->get_minimap());
    ShowDots();
}

void UIMainMapPanel::ShowDots() {
    // Markers come first, so that a dot checked against them by CheckDaMoWang finds them in place.
    ShowDaMoWangDot();
    ShowEntityDot();
    ShowTeamDot();
}

void UIMainMapPanel::Refresh() {
    UpdateEntityDot();
    UpdateTeamDot();
    UpdateUserPos();
}

void UIMainMapPanel::UpdateUserPos() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!positionLabel || !user) return;
    const engine::Vector3 at = user->get_position();
    // Height is left out: a player at (12.6, 5, 40.2) reads "13,40".
    positionLabel->set_text(
        runtime::Format(PositionFormat, engine::Mathf::RoundToInt(at.x), engine::Mathf::RoundToInt(at.z)));
}

void UIMainMapPanel::AddTaskDot(int taskId) {
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    // A task that is not completed has no hand-in to mark yet.
    if (!task || task->status() != TaskCompleted) return;
    const int commitNpcId = task->commitNpcId();
    for (EntityBase* npc : Singleton<EntityManager>::GetInstance()->GetNpcEntitys()) {
        if (!npc) break;
        // The walk goes on after a match, so several entities with the same sheet id are each
        // handed to CreateEntityDot.
        if (npc->GetSheetId() == commitNpcId) CreateEntityDot(npc);
    }
}

void UIMainMapPanel::RemoveTaskDot(int taskId) {
    auto* entities = Singleton<EntityManager>::GetInstance();
    // Entity dots are keyed by entity id, so the base class needs these two lookups: whether the
    // entity still exists, and its sheet id, with -1 when it is gone.
    RemoveTaskDotIn(
        entityDots, taskId, [entities](int id) { return entities->GetEntity(id) != nullptr; },
        [entities](int id) {
            const EntityBase* npc = entities->GetEntity(id);
            return npc ? npc->GetSheetId() : -1;
        });
}

void UIMainMapPanel::OnMiniMapBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AreaMapPanelName, true); }

}  // namespace zt
