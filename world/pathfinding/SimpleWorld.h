#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/SingletonBase.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "world/pathfinding/Block2D.h"
#include "world/pathfinding/CellCoordinate.h"

namespace engine {
class Collider;
class GameObject;
}

namespace zt {

// The walkable grid of the current map: one cell per world unit on the x/z
// plane, columns along +x, rows along +z, loaded from the scene's block file.
// Cell byte: bits 0-2 blocked on path layers 0-2, bit 3 air wall (layer 0).
// Main thread only; cellList and tempPositions are shared scratch, so a
// GetAllCells result is valid until the next call.
class SimpleWorld : public SingletonBase<SimpleWorld> {
public:
    static constexpr float cellSize = 1.0f;
    static constexpr float invCellSize = 1.0f;
    // The layer of every test without one; the walker that planned last sets it.
    static inline int pathLayer = 0;
    static constexpr engine::Vector3 invalidPosition{0.0f, 0.0f, 0.0f};
    static constexpr int headerSize = 4;
    // Block files arrive with resource updates; a header asking for more cells
    // than this is refused before anything is allocated.
    static constexpr std::int64_t maxCellCount = 8192LL * 8192LL;

    // Neighbour steps by direction: -x, -x+z, +z, +x+z, +x, +x-z, -z, -x-z.
    static constexpr std::array<int, 8> directionColumn{-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr std::array<int, 8> directionRow{0, 1, 1, 1, 0, -1, -1, -1};

    // Loading and the grid.
    // Both answer whether the grid was replaced; a refused file keeps the previous grid.
    bool LoadBlockDate(std::span<const std::uint8_t> data);
    bool LoadBlockFile(std::span<const std::uint8_t> data);
    // Row-major: the byte of (row, column) at row * wide + column.
    const std::vector<std::uint8_t>& GetSolidList() const { return solidList; }
    const std::vector<std::uint8_t>& GetDynSolidList() const { return dynSolidList; }
    int GetNumberOfSide_wide() const { return wide; }
    int GetNumberOfSide_hight() const { return hight; }
    int GetCellCount() const { return cellCount; }
    int GetValue(int row, int column) const {
        return IsInBounds(row, column) ? solidList[static_cast<size_t>(row * wide + column)] : 0;
    }
    // Rewrites one cell byte in place (the painting tools); outside the grid nothing.
    void SetValue(int row, int column, std::uint8_t value) {
        if (IsInBounds(row, column)) solidList[static_cast<size_t>(row * wide + column)] = value;
    }

    // Indexing.
    int GetIndexByPos(const engine::Vector3& position) const;
    engine::Vector3 GetPosByIndex(int index) const {
        if (!IsInBounds(index)) return invalidPosition;
        return {static_cast<float>(index % wide) * cellSize + 0.5f, 0.0f,
                static_cast<float>(index / wide) * cellSize + 0.5f};
    }
    CellCoordinate GetCellCoordinateByPos(const engine::Vector3& position) const;
    int GetRow(int index) const { return wide > 0 ? index / wide : -1; }
    int GetColumn(int index) const { return wide > 0 ? index % wide : -1; }
    bool IsInBounds(int index) const { return index >= 0 && index < cellCount; }
    bool IsInBounds(int row, int column) const { return row >= 0 && row < hight && column >= 0 && column < wide; }
    bool IsInBounds(const engine::Vector3& position) const {
        return position.x >= 0.0f && position.x <= worldWidth && position.z >= 0.0f && position.z <= worldHeight;
    }

    // Blocked and air-wall tests; everything outside the grid is blocked.
    bool IsBlocked(int row, int column, int layer) const {
        if (!IsInBounds(row, column)) return true;
        const size_t cell = static_cast<size_t>(row * wide + column);
        if (layer >= 0 && layer <= 2 && ((solidList[cell] >> layer) & 1) != 0) return true;
        return dynSolidList[cell] != 0;
    }
    // (row, column) with pathLayer goes through CellCoordinate: two ints mean (index, layer).
    bool IsBlocked(const CellCoordinate& cell) const { return IsBlocked(cell.row, cell.column, pathLayer); }
    bool IsBlocked(int index, int layer) const {
        if (!IsInBounds(index)) return true;
        const size_t cell = static_cast<size_t>(index);
        if (layer >= 0 && layer <= 2 && ((solidList[cell] >> layer) & 1) != 0) return true;
        return dynSolidList[cell] != 0;
    }
    bool IsBlocked(int index) const { return IsBlocked(index, pathLayer); }
    bool IsBlocked(int layer, const engine::Vector3& position) const;
    bool IsBlocked(const engine::Vector3& position) const { return IsBlocked(pathLayer, position); }
    bool IsAirWall(int row, int column, int layer) const {
        if (!IsInBounds(row, column)) return true;
        return layer == 0 && (solidList[static_cast<size_t>(row * wide + column)] & 0x08) != 0;
    }
    bool IsAirWall(int index, int layer) const {
        if (!IsInBounds(index)) return true;
        return layer == 0 && (solidList[static_cast<size_t>(index)] & 0x08) != 0;
    }
    bool IsAirWall(const CellCoordinate& cell) const { return IsAirWall(cell.row, cell.column, pathLayer); }
    bool GetBlockNeighbors(int index) const;

    // Planner support. Neighbours beyond an edge are -1 (no wrap-around).
    int GetNeighbor(int index, int direction) const {
        if (!IsInBounds(index)) return -1;
        if (direction < 0 || direction > 7) return index;
        const int column = index % wide + directionColumn[static_cast<size_t>(direction)];
        const int row = index / wide + directionRow[static_cast<size_t>(direction)];
        return IsInBounds(row, column) ? column + row * wide : -1;
    }
    int GetNeighbors(int index, std::array<int, 8>& neighbours) const {
        if (!IsInBounds(index)) {
            neighbours.fill(-1);
            return 8;
        }
        const int column = index % wide;
        const int row = index / wide;
        for (size_t d = 0; d < 8; ++d) {
            const int c = column + directionColumn[d];
            const int r = row + directionRow[d];
            neighbours[d] = (r >= 0 && r < hight && c >= 0 && c < wide) ? c + r * wide : -1;
        }
        return 8;
    }
    // The four side neighbours (-x, +z, +x, -z) in the first four entries.
    int GetEndNeighbors(int index, std::array<int, 8>& neighbours) const;
    int GetNeighborDirection(int from, int to) const;
    float GetDistance(int a, int b) const {
        // Centres differ by whole cells, so this equals the distance of the two centre positions.
        const float dx = static_cast<float>(GetColumn(b) - GetColumn(a)) * cellSize;
        const float dz = static_cast<float>(GetRow(b) - GetRow(a)) * cellSize;
        return std::sqrt(dx * dx + dz * dz);
    }
    float GetGCost(int from, int to) const { return GetDistance(from, to) + (IsAirWall(to, pathLayer) ? 2.0f : 0.0f); }
    // Doubled from an air wall: it keeps walks off the walls.
    float GetHCost(int from, int to) const {
        const float h = GetDistance(from, to);
        return IsAirWall(from, pathLayer) ? h * 2.0f : h;
    }

    // Segments.
    bool IsBlocked(bool checkAirWall, const engine::Vector3& from, const engine::Vector3& to) const;
    const std::vector<CellCoordinate>& GetAllCells(bool debug, const engine::Vector3& from, const engine::Vector3& to);
    void AddTempPos(bool endPoint, const engine::Vector3& point, const engine::Vector3& direction);
    float GetGCost(bool blockCheck, const engine::Vector3& from, const engine::Vector3& to);
    engine::Vector3 GetFinalPos(const engine::Vector3& origin, const engine::Vector3& direction, float distance,
                                float step) const;

    // Moves.
    engine::Vector3 Move(const engine::Vector3& position, const engine::Vector3& delta);
    static float ClampPositionInCell(int cell, float value, float margin);
    bool GetNearbyPassablePosition(engine::Vector3& result, int rings, const engine::Vector3& position) const;
    static std::optional<std::vector<engine::Vector3>> GetSmoothPathEx(std::span<const engine::Vector3> path);

    // Portals and funnel smoothing over the grid.
    void ComputePortals(std::span<const engine::Vector3> path, std::optional<std::vector<engine::Vector3>>& left,
                        std::optional<std::vector<engine::Vector3>>& right) const;
    void ComputePortal(engine::Vector3& left, engine::Vector3& right, const engine::Vector3& from,
                       const engine::Vector3& to) const;
    engine::Bounds GetCellBounds(int index) const;
    std::vector<engine::Vector3> GetSmoothPath(std::span<const engine::Vector3> path) const;

    // Dynamic marks; every blocked test honours them on every layer.
    void SetDynSolidity(int index, bool blocked);
    int SetDynSolidity(Block2D* shape, bool on);
    const std::vector<CellCoordinate>& GetAllCells(const Circle* circle);
    const std::vector<CellCoordinate>& GetAllCells(const Rectangle* rectangle);
    void DynRasterize(const engine::Collider* collider, bool blocked);
    void DebugToShow() const;
    // Shapes stored by id for the dynamic marks; null before the first one.
    const std::map<int, std::unique_ptr<Block2D>>* GetDynBlocks() const { return dynBlocks.get(); }

    // Debug display: a fresh object with a ShowCube over this grid (the old one
    // is destroyed first). Painting through it edits the grid in place.
    static constexpr const char* showObjectName = "SimpleWorldShow";
    static inline engine::Ref<engine::GameObject> showObject;
    void Show();

private:
    void MarkStoredBlocks(bool blocked);

    std::vector<std::uint8_t> solidList;
    std::vector<std::uint8_t> dynSolidList;
    std::unique_ptr<std::map<int, std::unique_ptr<Block2D>>> dynBlocks;
    int nextBlockId = 1;
    int wide = 0;
    int hight = 0;
    float worldWidth = 0.0f;
    float worldHeight = 0.0f;
    int cellCount = 0;
    std::vector<engine::Vector3> tempPositions;
    std::vector<CellCoordinate> cellList;
};

}  // namespace zt
