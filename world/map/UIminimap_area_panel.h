#pragma once

#include <cstddef>
#include <vector>

#include "world/map/MapDotPanel.h"

namespace zt {

class ConfMarkInfo;
class UIButton;
class UILabel;
class UIListView;
class UITextureController;

// The full-screen map of the current scene, opened from the HUD minimap:
// its texture and name, dots for players, bosses, teleports and buildings
// in view, the scene's NPC marks, the team, the DaMoWang and the points of
// the path being walked (rebuilt every half second), and the list of the
// scene's NPCs. A touch on the map walks there; a row walks to its NPC.
class UIminimap_area_panel : public MapDotPanel {
public:
    static constexpr const char* PanelName = "UIminimap_area_panel";
    static constexpr const char* WorldMapPanelName = "UIminimap_world_panel";
    static constexpr const char* ExitButtonPath = "ExitButton";
    static constexpr const char* WorldButtonPath = "WorldButton";
    static constexpr const char* MapButtonPath = "MapButton";
    static constexpr const char* SceneNamePath = "SceneName";
    static constexpr const char* NpcListPath = "NpcList";
    static constexpr const char* DotPath = "MapButton/Dot";
    static constexpr const char* TextureGroup = "minimap";

    UIminimap_area_panel() : MapDotPanel(true) {}

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override { DestoryCache(); }

    void ShowAreaInfo() {
        ShowMap();
        ShowNPCs();
        ShowDots();
    }
    void ShowMap();
    void ShowNPCs();
    void ShowDots();
    void ShowNPCDot();
    void CreateNpcDot(const ConfMarkInfo& mark);
    void ResetNPCItem() { ResetDots(npcDots); }
    void UpdatePathDot();
    void CreatePathDot(bool first, const engine::Vector3& worldPos);
    void ResetPathItem();
    void AddTaskDot(int taskId) override;
    void RemoveTaskDot(int taskId) override;
    void OnCreateTeamEvent() {
        ResetTeamItem();
        ShowTeamDot();
    }
    // Whether the NPC's list row shows: the last matching action of type 1 decides.
    static bool CheckNPCBehaviourState(int npcId);

    void OnExitBtnClick();
    void OnGoWorldBtnClick();
    // Walks the player to the map point under the touch that clicked the map.
    void OnGoTargetBtnClick();

    std::size_t DotCount() const override { return MapDotPanel::DotCount() + npcDots.size() + pathDots.size(); }

    engine::Ref<UIButton> exitButton;
    engine::Ref<UIButton> worldButton;
    engine::Ref<UIButton> mapButton;
    engine::Ref<UILabel> sceneNameLabel;
    engine::Ref<UITextureController> mapTexture;
    engine::Ref<engine::Transform> mapTransform;
    engine::Ref<UIListView> npcList;
    std::vector<DotRef> pathDots;
    DotMap npcDots;

protected:
    void Refresh() override;

private:
    void OnTargetChanged(const ClientEvent&) { ResetPathItem(); }
    void OnHpChanged(const ClientEvent& e);
};

}  // namespace zt
