#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace zt {

// A rectangle of square cells on the ground plane: cell index = column +
// row × columns, columns along +x and rows along +z from the lower-left
// corner `origin`, whose height is the grid's floor. The game's own walk
// grid (`SimpleWorld`) indexes its cells itself; this serves the kit
// components that work on cells (the path grid, the footprint of a collider).
class Grid {
public:
    inline static const engine::Vector3 xAxis{1.0f, 0.0f, 0.0f};
    inline static const engine::Vector3 zAxis{0.0f, 0.0f, 1.0f};
    // The height of the boxes of GetCellBounds and GetGridBounds.
    static constexpr float cellDepth = 1.0f;

    virtual ~Grid() = default;

    void Awake(int rows, int columns, const engine::Vector3& gridOrigin, float size) {
        numberOfRows = rows;
        numberOfColumns = columns;
        origin = gridOrigin;
        cellSize = size;
    }
    void Update() {}
    void OnDrawGizmos() {}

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
    bool IsInBounds(int column, int row) const {
        return column >= 0 && column < numberOfColumns && row >= 0 && row < numberOfRows;
    }
    bool IsInBounds(int index) const { return index >= 0 && index < get_NumberOfCells(); }
    // −1 outside; a point on the far edge belongs to the last column or row.
    int GetCellIndex(const engine::Vector3& position) const;
    // Column and row clamped into the grid: never −1.
    int GetCellIndexClamped(const engine::Vector3& position) const;
    int GetRow(int index) const { return index / numberOfColumns; }
    int GetColumn(int index) const { return index % numberOfColumns; }

    // The cell's lower-left corner at floor height, and its centre.
    engine::Vector3 GetCellPosition(int index) const;
    engine::Vector3 GetCellCenter(int index) const;
    engine::Vector3 GetNearestCellCenter(const engine::Vector3& position) const;
    engine::Bounds GetCellBounds(int index) const;
    engine::Bounds GetGridBounds() const;

    // The grid's lines as engine debug lines.
    static void DebugDraw(const engine::Vector3& origin, int rows, int columns, float cellSize,
                          const engine::Color& colour);

    int numberOfRows = 0;
    int numberOfColumns = 0;
    float cellSize = 1.0f;
    engine::Vector3 origin{};
};

}  // namespace zt
