/*
 * Presents grid cells as a graph a planner can search, and turns a finished path into the cell
 * edges it crosses. Planners ask for neighbours and costs by cell index; positions become indices
 * and back through the base grid, and the height map supplies y. Neighbour lookup and portal
 * building share one numbering of directions, so a change to one must be made in both. Awake comes
 * first, as it sets the base grid and the height map.
 */
#include "world/pathfinding/PathGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "world/environment/HeightmapComponent_UnityTerrain.h"

namespace zt {

void PathGrid::Awake(int rows, int columns, bool flag, const IHeightmap* heightMap, const engine::Vector3& gridOrigin,
                     float size) {
    SolidityGrid::Awake(rows, columns, flag, gridOrigin, size);
    // Held as a plain pointer, so the height map must outlive its use by the grid.
    heightMap_ = heightMap;
}

// Steps one whole cell from the centre and looks up the cell found there. Off the grid the answer
// is -1; a direction outside 0..3 moves nothing and gives the cell itself.
int PathGrid::GetNeighbor(int index, int direction) const {
    engine::Vector3 at = GetCellCenter(index);
    switch (direction) {
        case 0: at.x -= cellSize; break;
        case 1: at.z += cellSize; break;
        case 2: at.x += cellSize; break;
        case 3: at.z -= cellSize; break;
        default: break;
    }
    const int found = GetCellIndex(at);
    return found >= 0 && found < get_NumberOfCells() ? found : -1;
}

int PathGrid::GetNeighborDirection(int from, int to) const {
    for (int d = 0; d < 4; ++d)
        if (GetNeighbor(from, d) == to) return d;
    return -1;
}

// The slot number is the direction, so off-grid sides keep their place as -1 and callers must skip
// them.
int PathGrid::GetNeighbors(int index, std::vector<int>& neighbours) const {
    neighbours.resize(4);
    for (int d = 0; d < 4; ++d) neighbours[static_cast<size_t>(d)] = GetNeighbor(index, d);
    return 4;
}

float PathGrid::GetGCost(int from, int to) const { return (GetPathNodePos(from) - GetPathNodePos(to)).magnitude(); }

// For a goal 4 across and 3 up the distance is 5, so the estimate is 2 * 5 + 3 = 13 where GetGCost
// gives 5. Overestimating pulls the search toward the goal, at the price that the path found need
// not be the cheapest.
float PathGrid::GetHCost(int from, int to) const {
    const engine::Vector3 a = GetPathNodePos(from), b = GetPathNodePos(to);
    return 2.0f * (a - b).magnitude() + std::fabs(b.y - a.y);
}

int PathGrid::GetPathNodeIndex(const engine::Vector3& position) const {
    const int index = GetCellIndex(position);
    return index >= 0 && index < get_NumberOfCells() ? index : -1;
}

engine::Vector3 PathGrid::GetPathNodePos(int index) const {
    const engine::Vector3 centre = GetCellCenter(index);
    return {centre.x, GetTerrainHeight(centre), centre.z};
}

float PathGrid::GetTerrainHeight(const engine::Vector3& position) const {
    return heightMap_ ? heightMap_->SampleHeight(position) : origin.y;
}

void PathGrid::ComputePortalsForPathSmoothing(std::span<const engine::Vector3> path,
                                              std::optional<std::vector<engine::Vector3>>& left,
                                              std::optional<std::vector<engine::Vector3>>& right) const {
    GridPortalComputer::ComputePortals(path, *this, left, right);
}

// Clamps the point into the grid and, if its cell is blocked, walks back along the line to
// `toward` for the first open cell. If none is open, the clamped point is returned although its
// cell is blocked.
engine::Vector3 PathGrid::GetValidPathFloorPos(const engine::Vector3& position, const engine::Vector3& toward) const {
    const float margin = cellSize * 0.25f;
    engine::Vector3 p = position;
    // With cells of 4 and x running from 0 to 40, -3 becomes 1 and 50 becomes 39: inside a border
    // cell, not on its edge.
    p.x = std::clamp(p.x, get_Left() + margin, get_Right() - margin);
    p.z = std::clamp(p.z, get_Bottom() + margin, get_Top() - margin);
    p.y = origin.y;
    if (!IsBlocked(p)) return p;
    const engine::Vector3 d = toward - p;
    const int nx = std::abs(static_cast<int>(d.x / cellSize));
    const int nz = std::abs(static_cast<int>(d.z / cellSize));
    auto centreOf = [this](const engine::Vector3& at) {
        const engine::Vector3 corner = GetCellPosition(GetCellIndex(at));
        return engine::Vector3(corner.x + cellSize * 0.5f, origin.y, corner.z + cellSize * 0.5f);
    };
    // The walk follows the longer axis. Its loop needs a span of at least two cells, so the
    // division by d.z or d.x is never by zero.
    if (nx < nz) {
        const float step = p.z < toward.z ? cellSize : -cellSize;
        for (int i = 1; i < nz; ++i) {
            const float z = p.z + static_cast<float>(i) * step;
            // From (2, 2) toward (4, 10) with cells of 1, the first step has z = 3 and x = 4 + 2 *
            // (3 - 10) / 8 = 2.25.
            const engine::Vector3 at(toward.x + d.x * (z - toward.z) / d.z, origin.y, z);
            if (GetCellIndex(at) >= 0 && !IsBlocked(at)) return centreOf(at);
        }
    } else {
        const float step = p.x < toward.x ? cellSize : -cellSize;
        for (int j = 1; j < nx; ++j) {
            const float x = p.x + static_cast<float>(j) * step;
            const engine::Vector3 at(x, origin.y, toward.z + d.z * (x - toward.x) / d.x);
            if (GetCellIndex(at) >= 0 && !IsBlocked(at)) return centreOf(at);
        }
    }
    return p;
}

void GridPortalComputer::ComputePortals(std::span<const engine::Vector3> path, const PathGrid& grid,
                                        std::optional<std::vector<engine::Vector3>>& left,
                                        std::optional<std::vector<engine::Vector3>>& right) {
    left.reset();
    right.reset();
    if (path.size() < 2) return;
    // Entry i belongs to the step from point i to i + 1. A failed step keeps its zero entry, so
    // later portals stay aligned.
    left.emplace(path.size() - 1);
    right.emplace(path.size() - 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) ComputePortal(grid, (*left)[i], (*right)[i], path[i], path[i + 1]);
}

void GridPortalComputer::ComputePortal(const PathGrid& grid, engine::Vector3& left, engine::Vector3& right,
                                       const engine::Vector3& from, const engine::Vector3& to) {
    left = right = engine::Vector3::zero();
    const int fromCell = grid.GetCellIndex(from), toCell = grid.GetCellIndex(to);
    const int direction = fromCell < 0 ? -1 : grid.GetNeighborDirection(fromCell, toCell);
    if (direction < 0) {
        engine::Debug::LogError("GridPortalComputer: consecutive path points are not side neighbours");
        return;
    }
    const engine::Bounds box = grid.GetCellBounds(fromCell);
    const engine::Vector3 lo = box.min(), hi = box.max();
    const float y = grid.get_Origin().y;
    switch (direction) {
        // For a cell with x 4..6 and z 0..2 left toward +x, the left end is (6, 2) and the right
        // end (6, 0).
        case 0: left = {lo.x, y, lo.z}; right = {lo.x, y, hi.z}; break;
        case 1: left = {lo.x, y, hi.z}; right = {hi.x, y, hi.z}; break;
        case 2: left = {hi.x, y, hi.z}; right = {hi.x, y, lo.z}; break;
        default: left = {hi.x, y, lo.z}; right = {lo.x, y, lo.z}; break;
    }
}

}  // namespace zt
