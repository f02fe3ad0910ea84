/*
 * Converts between ground positions and flat cell indices, and derives cell and grid boxes and
 * debug lines from the same origin and cell size. Awake has to set the dimensions first: row and
 * column come from dividing an index by the number of columns, which must not be 0.
 */
#include "world/pathfinding/Grid.h"

#include <algorithm>

#include "platform/engine/DebugDraw.h"

namespace zt {

int Grid::GetCellIndex(const engine::Vector3& position) const {
    if (!IsInBounds(position)) return -1;
    // With origin 0, cell size 1 and 10 columns, x = 10 passes the bounds test and gives column
    // 10, which the check below pulls back to 9.
    int column = static_cast<int>((position.x - origin.x) / cellSize);
    int row = static_cast<int>((position.z - origin.z) / cellSize);
    if (column >= numberOfColumns) column = numberOfColumns - 1;
    if (row >= numberOfRows) row = numberOfRows - 1;
    return column + row * numberOfColumns;
}

int Grid::GetCellIndexClamped(const engine::Vector3& position) const {
    // The inner max keeps the upper limit at 0 or more, as std::clamp needs its limits in order;
    // an empty grid thus answers 0.
    const int column = std::clamp(static_cast<int>((position.x - origin.x) / cellSize), 0, std::max(numberOfColumns - 1, 0));
    const int row = std::clamp(static_cast<int>((position.z - origin.z) / cellSize), 0, std::max(numberOfRows - 1, 0));
    return column + row * numberOfColumns;
}

engine::Vector3 Grid::GetCellPosition(int index) const {
    return origin + engine::Vector3(static_cast<float>(GetColumn(index)) * cellSize, 0.0f,
                                    static_cast<float>(GetRow(index)) * cellSize);
}

engine::Vector3 Grid::GetCellCenter(int index) const {
    return GetCellPosition(index) + engine::Vector3(cellSize * 0.5f, 0.0f, cellSize * 0.5f);
}

engine::Vector3 Grid::GetNearestCellCenter(const engine::Vector3& position) const {
    return GetCellCenter(GetCellIndex(position));
}

engine::Bounds Grid::GetCellBounds(int index) const {
    // Centred on the floor, so the box reaches half of cellDepth above and below it.
    return engine::Bounds(GetCellCenter(index), engine::Vector3(cellSize, cellDepth, cellSize));
}

engine::Bounds Grid::GetGridBounds() const {
    const engine::Vector3 centre = origin + xAxis * (get_Width() * 0.5f) + zAxis * (get_Height() * 0.5f);
    return engine::Bounds(centre, engine::Vector3(get_Width(), cellDepth, get_Height()));
}

void Grid::DebugDraw(const engine::Vector3& origin, int rows, int columns, float cellSize, const engine::Color& colour) {
    const float width = static_cast<float>(columns) * cellSize;
    const float height = static_cast<float>(rows) * cellSize;
    // Inclusive, since n rows need n + 1 lines: 3 rows and 4 columns draw 4 + 5 lines.
    for (int i = 0; i <= rows; ++i) {
        const engine::Vector3 start = origin + zAxis * (static_cast<float>(i) * cellSize);
        engine::DebugDraw::DrawLine(start, start + xAxis * width, colour);
    }
    for (int i = 0; i <= columns; ++i) {
        const engine::Vector3 start = origin + xAxis * (static_cast<float>(i) * cellSize);
        engine::DebugDraw::DrawLine(start, start + zAxis * height, colour);
    }
}

}  // namespace zt
