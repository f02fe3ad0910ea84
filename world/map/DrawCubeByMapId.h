#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace zt {

// The cells of a block file and the painting rules, without any cubes. Cell
// byte: bits 0-2 blocked on path layers 0-2, bit 3 air wall, bits 4-7 kept.
// Cells are row-major (row × columnCount + column), as SimpleWorld holds them.
class BlockCellGrid {
public:
    static constexpr std::size_t PlainHeaderSize = 4;
    static constexpr std::size_t OffsetHeaderSize = 8;

    std::uint16_t rowCount = 0, columnCount = 0;
    std::uint16_t offsetX = 0, offsetZ = 0;
    std::vector<std::uint8_t> cells;

    // Plain form: columnCount, rowCount (the game reads the width first);
    // offset form: offsetX, offsetZ, rowCount, columnCount. All big-endian.
    // A file whose length is not its header plus rows × columns is refused
    // (the grid unchanged, the reason in `why`).
    bool Read(std::span<const std::uint8_t> bytes, bool offsetForm, std::string* why = nullptr);
    std::vector<std::uint8_t> Bytes(bool offsetForm) const;
    // The same from and to a file; the length is checked before the cells are
    // read. Written through a temporary file, so a reader never sees half of it.
    bool ReadFile(const std::filesystem::path& file, bool offsetForm, std::string* why = nullptr);
    bool WriteFile(const std::filesystem::path& file, bool offsetForm) const;

    bool Contains(int row, int column) const { return row >= 0 && row < rowCount && column >= 0 && column < columnCount; }
    std::uint8_t& At(int row, int column) { return cells[static_cast<std::size_t>(row) * columnCount + column]; }
    std::uint8_t At(int row, int column) const { return cells[static_cast<std::size_t>(row) * columnCount + column]; }

    // 2 air wall (on every layer), 1 blocked on the layer, 0 free; layers
    // other than 0 to 2 read 0 unless the cell is an air wall.
    static int CellState(std::uint8_t cell, int layer);
    // Air walls are painted on layer 0 only; any paint clears bit 3.
    static void SetLayerBlock(std::uint8_t& cell, int layer, int state);

    // Depth-first over the 8 neighbours from (row, column), on an explicit
    // stack: a neighbour that is an air wall ends its window row, one already
    // in `state` or already painted is passed over. Each cell is painted at
    // most once, so a state the layer cannot hold still ends. `painted` hears
    // every painted cell in order. Answers the number of cells painted.
    std::size_t Fill(int row, int column, int layer, int state,
                     const std::function<void(int row, int column, int state)>& painted = {});
    // The scan the fill makes around each painted cell, over any window:
    // rows ascending, each row's columns ascending, cells outside the grid
    // skipped, an air wall ending its row, a cell in `state` passed over and
    // the fill run from every other one before the scan goes on. One cell is
    // painted at most once over the whole window.
    std::size_t FillWindow(int rowMin, int rowMax, int columnMin, int columnMax, int layer, int state,
                           const std::function<void(int row, int column, int state)>& painted = {});

private:
    std::size_t FillFrom(int row, int column, int layer, int state,
                         const std::function<void(int row, int column, int state)>& painted,
                         std::vector<std::uint8_t>& visited);
};

// The block cell painter: loads a map's block file, shows each cell as a
// cube coloured by its state on the current path layer, repaints single
// cells or connected regions and writes the grid back. A static tool class;
// its front end is app/blockpaint.
class DrawCubeByMapId {
public:
    DrawCubeByMapId() = delete;

    // The root is named by this and the current layer's name (E_LayerType_0 to _2).
    static constexpr const char* RootNamePrefix = "BlockCubes_";
    // Row, underscore, column first: painting reads the cell back from it.
    static constexpr const char* CubeNameFormat = "{0}_{1}_BlockCube";
    static constexpr const char* ObsPathFormat = "{0}/Obstacles/{1}.bytes";
    static constexpr std::array<const char*, 2> GroundLayerNames{"Terrain", "Building"};
    // Materials of states 0, 1 and 2, then the demo cube's.
    static constexpr std::array<const char*, 4> MaterialNames{"BlockPainter/Walkable", "BlockPainter/Blocked",
                                                              "BlockPainter/AirWall", "BlockPainter/Demo"};

    // The current path layer (0, 1 or 2).
    static inline int GetBlockLayer = 0;

    static void DrawMapCube(const std::string& path, const std::string& key);
    static void DrawMergerMapCube(const std::string& path, const std::string& key);
    static void SetBlockState(engine::GameObject* cube, int state);
    static void SetAllState(engine::GameObject* cube, int state);
    // Offset form and plain form; false without a grid or when the file cannot be written.
    static bool SaveBlockData();
    static bool SaveMergerBlockData();
    static void ClearCube();
    static void RemoveAllCube();
    // "" (logged) unless the map id is decimal digits.
    static std::string GetObsFilePathByMapId(const std::string& mapId);
    static engine::GameObject* DrawCubeDemo(engine::Transform* parent, const engine::Vector3& position);
    // k × k pixels per cell by the cell's state on `layer`; false without a grid.
    static bool ExportPng(const std::filesystem::path& file, int layer, int scale = 1);

    static void SetLayerBlock(std::uint8_t& cell, int state) { BlockCellGrid::SetLayerBlock(cell, GetBlockLayer, state); }
    static int GetLayerBlock(std::uint8_t cell) { return BlockCellGrid::CellState(cell, GetBlockLayer); }
    static void UpdateCubeColor(engine::GameObject* cube, int state);
    static void UpdateCubeData(int row, int column, int state);
    static void UpdateAllCubeData(int rowMin, int rowMax, int columnMin, int columnMax, int state);
    static float GetHeight(float x, float y, float z);
    static void DrawCube(std::uint8_t cell, int row, int column, float x, float y, float z);

    // State, for the front end and the tests.
    static bool HasBlockData() { return hasData; }
    static const BlockCellGrid& grid() { return grid_; }
    static const std::string& blockFilePath() { return blockFilePath_; }
    static void set_blockFilePath(std::string path) { blockFilePath_ = std::move(path); }
    static const std::optional<std::string>& mapKey() { return mapKey_; }
    static engine::GameObject* cubeRoot();
    // The cube of a cell, or null.
    static engine::GameObject* GetCube(int row, int column);
    static const engine::Vector3& cursor() { return cursor_; }
    static void ResetStatics();

private:
    static void Draw(const std::string& path, const std::string& key, bool offsetForm);
    static bool Save(bool offsetForm);
    static std::optional<std::pair<int, int>> CellOf(engine::GameObject* cube);
    static void DropCubes();
    static std::shared_ptr<engine::Material> MaterialOf(std::size_t index);

    static inline BlockCellGrid grid_;
    static inline bool hasData = false;
    static inline std::string blockFilePath_;
    static inline std::optional<std::string> mapKey_;
    static inline engine::Ref<engine::GameObject> cubeRoot_;
    static inline std::vector<engine::Ref<engine::GameObject>> cubes;
    static inline engine::Vector3 cursor_;
    static inline std::array<std::shared_ptr<engine::Material>, 4> materials;
    static inline std::array<bool, 4> materialLoaded{};
};

}  // namespace zt
