#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

enum eBlockType { eBlockType_Clear = 0, eBlockType_Block = 1, eBlockType_AirWall = 2 };
enum E_LayerType { E_LayerType_0 = 0, E_LayerType_1 = 1, E_LayerType_2 = 2 };

// A developer's view of the walkable grid on the main camera: reads a block
// file of the tools folder into the grid world, draws the cells as squares
// after the camera rendered, and writes the grid back (on request, and
// every 10 s when something was painted since it was read).
//
// Block files live in `<data root>/tools/blockmaps/<name>.block`; a name is
// 1 to 64 of letters, digits, "_" and "-", nothing else.
class AStarMapPathShow : public engine::MonoBehaviour {
public:
    static constexpr const char* Extension = ".block";
    static constexpr const char* GroundObjectName = "AStarMapPathGround";
    static constexpr const char* GroundShaderName = "Unlit/Transparent";
    static constexpr const char* LineShaderName = "Debug/Lines";
    static constexpr float FirstSaveDelay = 1.0f;
    static constexpr float SaveInterval = 10.0f;

    // The component on the main camera, added when missing; null without one.
    static AStarMapPathShow* GetInstance();
    static bool IsShow() { return isShow; }
    static void SetShow(bool show) { isShow = show; }

    static std::filesystem::path ToolFolder();
    static bool IsValidMapName(std::string_view name);
    // The file of a valid name; none (and a logged error) for another.
    static std::optional<std::filesystem::path> MapFile(std::string_view name);

    void ReadMapData(const std::string& name);
    void ReadMapData() { ReadMapData(mapName); }
    void WriteMapData(const std::string& name);
    void WriteMapData();
    // The periodic save: only when something was painted since the last read
    // or save, and only to the file that was read.
    void AutoSave();
    void InitData(int wide, int hight);
    void UpdateColor();
    void Clear();

    // Paints one cell of the grid world in place; outside the grid nothing.
    static void SetLayerBlock(int row, int column, int layer, int brushType);
    // 2 air wall (viewed layer 0 only), 1 blocked on the layer, 0 free.
    int GetLayerBlock(int row, int column, int layer) const;
    void Show();
    void DrawQuads(int classification, const engine::Vector3& centre) const;
    static bool CheckInScreen(const engine::Vector3& position);
    // A picture of the grid on the viewed layer, with a path over it, in the
    // tools folder as `<name>.png`.
    bool ExportPng(std::string_view name, std::span<const engine::Vector3> path = {}, int scale = 1) const;

    void Start() override;
    void Update() override;
    void OnPostRender() override;
    void OnDestroy() override { Clear(); }

    std::string mapName;
    float alpha = 0.0f;
    float height = 0.0f;
    bool showFree = true, showBlocked = true, showAirWall = true;
    bool autoSave = true;
    int viewLayer = 0;
    std::shared_ptr<engine::Material> lineMaterial;
    engine::Ref<engine::GameObject> groundObject;
    int sizeWide = 0, sizeHight = 0, lastWide = 0, lastHight = 0;
    float lastHeight = 0.0f, lastAlpha = 0.0f;
    engine::Color freeColour = engine::Color::white();
    engine::Color blockedColour = engine::Color::red();
    engine::Color airWallColour = engine::Color::yellow();
    bool IsHaveDate = false;

    // The file the grid came from (empty until a read took one).
    const std::string& loadedName() const { return loadedName_; }

private:
    void PlaceGround();

    inline static bool isShow = true;
    // Bumped by every paint: a save is due when it moved since the last read or save.
    inline static std::uint64_t paintCount = 0;
    std::uint64_t savedPaintCount_ = 0;
    std::string loadedName_;
    float saveTimer_ = FirstSaveDelay;
};

// The painting brush: a small settings panel, and cells painted with the
// left mouse button by ray casts onto the terrain or the viewer's ground box.
class AStarMapPathBrush : public engine::GUIBehaviour {
public:
    static constexpr const char* BrushTag = "AStarBrush";
    static constexpr const char* TerrainLayerName = "Terrain";
    static constexpr const char* DefaultMapName = "scene_block";
    static constexpr const char* PanelToggle = "Block painter";
    static constexpr const char* ReadButton = "Read";
    static constexpr const char* SaveButton = "Save";
    static constexpr const char* NameField = "map name";
    static constexpr const char* HeightSlider = "height";
    static constexpr const char* AlphaSlider = "alpha";
    static constexpr const char* TypeGrid = "brush";
    static constexpr const char* LayerGrid = "layer";

    static void Brush_Map();
    static void Brush_Map_Remove();

    void OnGUI() override;
    void Update() override;
    void OnDestroy() override {}
    void GUIStart();
    void GUIMapName();
    void GUIMapHight();
    void GUIMapAlpha();
    void GUIMapBrushType();
    void GUIMapBrushLayer();
    void GUISave();
    bool CheckMouseDown();
    void HandMouseDown();
    void HandMouseDrag();
    // The highest hit of the camera ray through the point on the terrain
    // layer or the viewer's ground box; zero without one.
    static engine::Vector3 GetHitTerrainPoint(const engine::Vector3& screenPosition);
    // The ground points one drag step paints: one a unit apart from `a`
    // toward `b`, then `b`; just `a` and `b` when they lie within a unit.
    static std::vector<engine::Vector3> StrokePoints(const engine::Vector3& a, const engine::Vector3& b);

    bool panelOpen = false;
    std::string mapName = DefaultMapName;
    float height = 62.0f;
    float alpha = 0.5f;
    int brushType = eBlockType_Clear;
    int brushLayer = E_LayerType_0;
    std::array<std::string, 3> brushTypeLabels{"clear", "block", "air wall"};
    std::array<std::string, 3> layerLabels{"layer 0", "layer 1", "layer 2"};
    bool dragging = false;
    engine::Vector3 pressPosition{}, lastMousePosition{};
    bool paintedAtPress = false;
    std::vector<engine::Vector3> strokePoints;

private:
    void Paint(const engine::Vector3& ground) const;
};

}  // namespace zt
