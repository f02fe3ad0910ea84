#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Vector3.h"

namespace zt {

class RuntimePathSmoother;

// Developer views of the walkable grid. Nothing in the game turns them on: a
// debug command shows the grid (SimpleWorld::Show) and tools register paths.

// Draws every cell of the block grid as a flat box among the gizmos, and
// paints cells while the left mouse button is held: key 1 frees, key 2
// blocks, key 3 makes an air wall, on the layer GetBlockLayer names.
class ShowCube : public engine::MonoBehaviour {
public:
    static constexpr const char* terrainLayerName = "Terrain";

    bool showFree = true;
    bool showBlocked = false;
    bool showAirWall = false;
    float drawHeight = -0.1f;
    float offsetX = 0.0f;
    float offsetZ = 0.0f;
    int shownLayer = 0;

    static int GetBlockLayer() { return blockLayer; }
    static void SetBlockLayer(int layer) { blockLayer = layer; }

    // The grid stays the grid world's: painting edits it in place. The vector
    // is read through on every use, so a reloaded grid is seen (and a grid
    // shorter than wide x hight draws and paints nothing).
    void SetDate(std::vector<std::uint8_t>* blockGrid, int wide, int hight, float offsetX, float offsetZ);

    void OnDrawGizmos();
    void Update() override;

    // 2 air wall, 1 blocked on the shown layer, 0 free.
    static int GetLayerBlock(int cellByte);
    void UpdateCubeColor(int state, const engine::Vector3& position) const;
    void PayCastTerrain(bool block, bool airWall);
    void SetCubflag(int layer, bool block, bool airWall, const engine::Vector3& point);
    // The grid being painted, or null when none is open.
    std::vector<std::uint8_t>* paintedGrid() const { return HasGrid() ? blockGrid : nullptr; }

private:
    bool HasGrid() const;

    static inline int blockLayer = 0;
    std::vector<std::uint8_t>* blockGrid = nullptr;
    int wide = 0;
    int hight = 0;
};

// Draws, after the main camera rendered, the free and air-wall cells, the
// dynamic marks and stored shapes, and registered walking paths as
// immediate-mode lines (engine::GL) in the game view.
class ShowWire : public engine::MonoBehaviour {
public:
    static constexpr const char* lineShaderName = "Debug/Lines";

    float drawHeight = -0.1f;
    int shownLayer = 0;
    float offsetX = 0.0f;
    float offsetZ = 0.0f;
    std::shared_ptr<engine::Material> lineMaterial;

    // The component on the main camera (added when missing); null without one.
    static ShowWire* GetInstance();
    static bool IsShow() { return isShow; }

    void Init();
    void Show(bool on);
    // Followers are shared so a registered path stays drawable after its walker let go.
    void SetRuntimePathSmoother(int id, std::shared_ptr<RuntimePathSmoother> follower);
    void OnPostRender() override;
    int GetLayerBlock(int cellByte) const;
    static void DrawWireCube(const engine::Vector3& centre, const engine::Color& colour, float size);
    void RenderPath(RuntimePathSmoother& follower, const engine::Color& colour) const;
    // A PNG (CellGridPicture, `scale` pixels a cell) of the cells on shownLayer
    // with every registered path over them; false without a grid or when the
    // file cannot be written.
    bool ExportPng(const std::filesystem::path& file, int scale = 1) const;

    const std::map<int, std::shared_ptr<RuntimePathSmoother>>& Paths() const { return paths; }

private:
    static inline bool isShow = false;
    std::map<int, std::shared_ptr<RuntimePathSmoother>> paths;
};

}  // namespace zt
