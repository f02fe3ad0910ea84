#pragma once

#include <string>

#include "ui/hud/HudInterfaces.h"
#include "world/map/MapDotPanel.h"

namespace zt {

class UILabel;
class UITextureController;

// The HUD's minimap: the whole current scene drawn into the 140-unit HUD
// frame with its name, the player's position as two whole numbers and dots
// for the entities in view, the team, task hand-in NPCs and the melee
// battle's DaMoWang, moved twice a second. A touch opens the area map.
class UIMainMapPanel : public MapDotPanel, public HudPanelNoToggle {
public:
    static constexpr const char* SceneNamePath = "SceneName";
    static constexpr const char* PositionPath = "Position";
    static constexpr const char* ClickAreaPath = "ClickArea";
    static constexpr const char* TexturePath = "MapTexture";
    static constexpr const char* DotPath = "MapTexture/Dot";
    static constexpr const char* TextureGroup = "minimap";
    static constexpr const char* AreaMapPanelName = "UIminimap_area_panel";
    // x then z.
    static constexpr const char* PositionFormat = "{0},{1}";

    UIMainMapPanel() : MapDotPanel(false) {}

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override { DestoryCache(); }

    void ShowMiniMap();
    void ShowDots();
    void AddTaskDot(int taskId) override;
    void RemoveTaskDot(int taskId) override;
    void UpdateUserPos();
    void OnMiniMapBtnClick();

    engine::Ref<UILabel> sceneNameLabel;
    engine::Ref<UILabel> positionLabel;
    engine::Ref<UITextureController> mapTexture;

protected:
    void Refresh() override;

private:
    void OnSceneReady(const ClientEvent&);
};

}  // namespace zt
