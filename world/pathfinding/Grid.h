#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// A rectangle of square cells on the ground plane: cell index = column +
// row × columns, columns along +x and rows along +z from the lower-left
// corner `origin`, whose height is the grid's floor. The game's own walk
// grid (`SimpleWorld`) indexes its cells itself; this serves the kit
// components that work on cells, such as the footprint of a collider.
class Grid {
public:
    void Awake(int rows, int columns, const engine::Vector3& gridOrigin, float size) {
        numberOfRows = rows;
        numberOfColumns = columns;
        origin = gridOrigin;
        cellSize = size;
    }

    float get_CellSize() const { return cellSize; }
    const engine::Vector3& get_Origin() const { return origin; }
    int get_NumberOfCells() const { return numberOfRows * numberOfColumns; }
    float get_Width() const { return static_cast<float>(numberOfColumns) * cellSize; }
    float get_Height() const { return static_cast<float>(numberOfRows) * cellSize; }
    float get_Left() const { return origin.x; }
    float get_Right() const { return origin.x + get_Width(); }
    float get_Bottom() const { return origin.z; }
    float get_Top() const { return origin.z + get_Height(); }

    // Both edges count as inside; the height is ignored.
    bool IsInBounds(const engine::Vector3& position) const {
        return position.x >= get_Left() && position.x <= get_Right() && position.z >= get_Bottom() &&
               position.z <= get_Top();
    }
    bool IsInBounds(int index) const { return index >= 0 && index < get_NumberOfCells(); }
    // −1 outside; a point on the far edge belongs to the last column or row.
    int GetCellIndex(const engine::Vector3& position) const {
        if (!IsInBounds(position)) return -1;
        int column = static_cast<int>((position.x - origin.x) / cellSize);
        int row = static_cast<int>((position.z - origin.z) / cellSize);
        if (column >= numberOfColumns) column = numberOfColumns - 1;
        if (row >= numberOfRows) row = numberOfRows - 1;
        return column + row * numberOfColumns;
    }
    int GetRow(int index) const { return index / numberOfColumns; }
    int GetColumn(int index) const { return index % numberOfColumns; }

    int numberOfRows = 0;
    int numberOfColumns = 0;
    float cellSize = 1.0f;
    engine::Vector3 origin{};
};

}  // namespace zt
