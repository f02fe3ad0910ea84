#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/pathfinding/PlanningInterfaces.h"
#include "world/pathfinding/SolidityGrid.h"

namespace zt {

class IHeightmap;

// The terrain the component layer's planners search: four side neighbours
// per cell (0 −x, 1 +z, 2 +x, 3 −z), costs from cell centres at terrain
// height, and an estimate weighing distance double.
class PathGrid : public SolidityGrid, public IPlanningWorld, public IPathTerrain {
public:
    // The flag has no effect; the height map may be null (the floor is flat).
    void Awake(int rows, int columns, bool flag, const IHeightmap* heightMap, const engine::Vector3& gridOrigin,
               float size);

    int GetNeighbor(int index, int direction) const;
    int GetNeighborDirection(int from, int to) const;
    bool HasHeightMap() const { return heightMap_ != nullptr; }

    // IPlanningWorld
    int GetNeighbors(int index, std::vector<int>& neighbours) const override;
    int GetNumNodes() const override { return get_NumberOfCells(); }
    float GetGCost(int from, int to) const override;
    float GetHCost(int from, int to) const override;
    bool IsNodeBlocked(int index) const override { return IsBlocked(index); }

    // IPathTerrain
    int GetPathNodeIndex(const engine::Vector3& position) const override;
    engine::Vector3 GetPathNodePos(int index) const override;
    void ComputePortalsForPathSmoothing(std::span<const engine::Vector3> path,
                                        std::optional<std::vector<engine::Vector3>>& left,
                                        std::optional<std::vector<engine::Vector3>>& right) const override;
    float GetTerrainHeight(const engine::Vector3& position) const override;
    engine::Vector3 GetValidPathFloorPos(const engine::Vector3& position, const engine::Vector3& toward) const override;

private:
    const IHeightmap* heightMap_ = nullptr;
};

// The edges a cell-by-cell path crosses, for the funnel smoother.
class GridPortalComputer {
public:
    // Null outputs for fewer than two points.
    static void ComputePortals(std::span<const engine::Vector3> path, const PathGrid& grid,
                               std::optional<std::vector<engine::Vector3>>& left,
                               std::optional<std::vector<engine::Vector3>>& right);
    // The edge of `from`'s cell toward `to`'s side neighbour, as seen walking
    // into it; zero (and a logged error) when the cells are not side neighbours.
    static void ComputePortal(const PathGrid& grid, engine::Vector3& left, engine::Vector3& right,
                              const engine::Vector3& from, const engine::Vector3& to);
};

// Bit tests on integer flags.
struct FlagUtils {
    static bool TestFlag(int flags, int flag) { return (flags & flag) != 0; }
    static int SetFlag(int flags, int flag) { return flags | flag; }
    static int ClearFlag(int flags, int flag) { return flags & ~flag; }
};

}  // namespace zt
