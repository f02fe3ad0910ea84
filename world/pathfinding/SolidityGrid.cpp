/*
 * Keeps two layers of blocked flags over the cells of a Grid and answers queries on them by index,
 * by position or along a ray. Awake has to run before the setters, since it gives both layers
 * their size. Reads of the static layer go through StaticAt, which checks that layer's real shape
 * because a whole-grid SetSolidity may have replaced it. Raycast2D steps from cell to cell over
 * the static layer and ignores the dynamic flags.
 */
#include "world/pathfinding/SolidityGrid.h"

#include <cmath>
#include <limits>

namespace zt {

void SolidityGrid::Awake(int rows, int columns, bool, const engine::Vector3& gridOrigin, float size) {
    Grid::Awake(rows, columns, gridOrigin, size);
    // Negative counts are raised to 0 first, as casting them to size_t would ask for a huge
    // vector.
    solidity.assign(static_cast<size_t>(std::max(columns, 0)), std::vector<std::uint8_t>(static_cast<size_t>(std::max(rows, 0)), 0));
    dynSolidity.assign(static_cast<size_t>(std::max(columns, 0)), std::vector<bool>(static_cast<size_t>(std::max(rows, 0)), false));
}

std::uint8_t SolidityGrid::StaticAt(int column, int row) const {
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= solidity.size()) return 0;
    const auto& cells = solidity[static_cast<size_t>(column)];
    return static_cast<size_t>(row) < cells.size() ? cells[static_cast<size_t>(row)] : 0;
}

void SolidityGrid::SetSolidity(int index, bool blocked) {
    if (!Grid::IsInBounds(index)) return;
    const int column = GetColumn(index), row = GetRow(index);
    if (static_cast<size_t>(column) < solidity.size() && static_cast<size_t>(row) < solidity[static_cast<size_t>(column)].size())
        solidity[static_cast<size_t>(column)][static_cast<size_t>(row)] = blocked ? 1 : 0;
}

void SolidityGrid::SetDynSolidity(int index, bool blocked) {
    if (!Grid::IsInBounds(index)) return;
    // Indexed without a size check, so this layer must still have the shape Awake gave it.
    dynSolidity[static_cast<size_t>(GetColumn(index))][static_cast<size_t>(GetRow(index))] = blocked;
}

// True when either layer blocks the cell. A cell outside both layers reads as free here, so the
// IsBlocked overloads test the bounds before they call it.
bool SolidityGrid::IsBothBlocked(int column, int row) const {
    if (StaticAt(column, row) != 0) return true;
    if (column < 0 || row < 0 || static_cast<size_t>(column) >= dynSolidity.size()) return false;
    const auto& flags = dynSolidity[static_cast<size_t>(column)];
    return static_cast<size_t>(row) < flags.size() && flags[static_cast<size_t>(row)];
}

bool SolidityGrid::IsBlocked(int index) const {
    if (numberOfColumns <= 0) return true;
    const int column = GetColumn(index), row = GetRow(index);
    if (index < 0 || !Grid::IsInBounds(column, row)) return true;
    return IsBothBlocked(column, row);
}

bool SolidityGrid::IsBlocked(const engine::Vector3& position) const {
    const int index = GetCellIndex(position);
    if (!Grid::IsInBounds(index)) return true;
    return IsBothBlocked(GetColumn(index), GetRow(index));
}

std::uint8_t SolidityGrid::GetBlock(int index) const {
    // 0 stands both for a free cell and for one outside the grid; IsBlocked tells the two apart.
    if (!Grid::IsInBounds(index)) return 0;
    return StaticAt(GetColumn(index), GetRow(index));
}

bool SolidityGrid::Raycast2D(const engine::Ray& ray, engine::Vector3& hit) const {
    hit = engine::Vector3::zero();
    const int start = GetCellIndex(ray.origin);
    if (start < 0) return false;
    int column = GetColumn(start), row = GetRow(start);
    const float dx = ray.direction.x, dz = ray.direction.z;
    constexpr float never = std::numeric_limits<float>::infinity();
    const int stepX = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    const int stepZ = dz > 0 ? 1 : dz < 0 ? -1 : 0;
    // Distances along the ray to the next column and row boundary, and per cell.
    auto first = [&](float from, float cornerLow, int step, float d) {
        if (step == 0) return never;
        // With cellSize 1, a start at x 1.25 and a low corner at 1, dx 0.5 gives (2 - 1.25) / 0.5
        // = 1.5 and dx -0.5 gives (1 - 1.25) / -0.5 = 0.5, so the distance is positive both ways.
        const float boundary = cornerLow + (step > 0 ? cellSize : 0.0f);
        return (boundary - from) / d;
    };
    const engine::Vector3 corner = GetCellPosition(start);
    float nextX = first(ray.origin.x, corner.x, stepX, dx);
    float nextZ = first(ray.origin.z, corner.z, stepZ, dz);
    const float cellX = stepX ? cellSize / std::fabs(dx) : never;
    const float cellZ = stepZ ? cellSize / std::fabs(dz) : never;
    float travelled = 0.0f;
    while (Grid::IsInBounds(column, row)) {
        if (StaticAt(column, row) != 0) {
            float distance = 0.0f;
            // When the ray misses the cell's bounds, hit stays zero although the result is still
            // true.
            if (GetCellBounds(column + row * numberOfColumns).IntersectRay(ray, distance)) hit = ray.GetPoint(distance);
            return true;
        }
        // A ray with no x or z part stays in its cell, so the loop would not end without this
        // exit.
        if (stepX == 0 && stepZ == 0) break;
        // A tie, where the ray passes exactly through a corner, steps the row first. An axis
        // without movement holds infinity and so loses to the other one.
        if (nextX < nextZ) {
            travelled = nextX;
            nextX += cellX;
            column += stepX;
        } else {
            travelled = nextZ;
            nextZ += cellZ;
            row += stepZ;
        }
    }
    if (stepX != 0 || stepZ != 0) hit = ray.GetPoint(travelled);
    return false;
}

}  // namespace zt
