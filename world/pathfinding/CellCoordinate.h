#pragma once

#include <string>

namespace zt {

// A grid cell as (row along +z, column along +x); CellCoordinate(-1) is no cell.
struct CellCoordinate {
    int row = -1;
    int column = -1;

    constexpr CellCoordinate() = default;
    constexpr explicit CellCoordinate(int value) : row(value), column(value) {}
    constexpr CellCoordinate(int row, int column) : row(row), column(column) {}

    constexpr bool IsEqual(const CellCoordinate& other) const { return row == other.row && column == other.column; }
    constexpr bool operator==(const CellCoordinate& other) const { return IsEqual(other); }
    std::string GetString() const {
        std::string text = "(";
        text.append(std::to_string(row)).append(", ").append(std::to_string(column)).append(")");
        return text;
    }
};

}  // namespace zt
