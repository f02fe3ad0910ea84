#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zt::testing {

// Writes block files (width and height big-endian 16-bit, then one byte per
// cell, row 0 first) from hand-drawn rows or seeded layouts: the only source
// of the maps tests and benchmarks plan on.
class BlockMapGenerator {
public:
    static constexpr std::uint8_t kFree = 0x00;
    static constexpr std::uint8_t kWall = 0x07;  // blocked on layers 0-2
    static constexpr std::uint8_t kAirWall = 0x08;

    struct Map {
        int wide = 0;
        int hight = 0;
        std::vector<std::uint8_t> cells;  // row-major, row 0 (z 0..1) first

        std::uint8_t& At(int row, int column) { return cells[static_cast<size_t>(row * wide + column)]; }
        std::uint8_t At(int row, int column) const { return cells[static_cast<size_t>(row * wide + column)]; }
        bool Blocked(int row, int column) const { return (At(row, column) & 0x01) != 0; }
        // The block file's bytes.
        std::vector<std::uint8_t> File() const;
    };

    // rows[0] is row 0. A cell is '.' free, '#' a wall, '~' an air wall, or a
    // hex digit giving the cell byte itself.
    static Map FromRows(const std::vector<std::string>& rows);
    static Map Open(int wide, int hight);
    // Each cell a wall with the given probability.
    static Map Random(int wide, int hight, double blockedFraction, std::uint32_t seed);
    // Square rooms of roomSize cells with one wall cell between them and a door
    // of doorWidth in every inner wall.
    static Map Rooms(int wide, int hight, int roomSize, int doorWidth, std::uint32_t seed);
    // A recursive-backtracker maze with corridors corridorWidth wide.
    static Map Maze(int wide, int hight, int corridorWidth, std::uint32_t seed);
    // Scattered U-shaped walls opening in random directions.
    static Map Traps(int wide, int hight, std::uint32_t seed);
    // Air walls on every free cell that has a wall among its eight neighbours.
    static void AddAirWalls(Map& map);
    // A closed wall ring around the free cell (row, column).
    static void SealCell(Map& map, int row, int column);

    static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace zt::testing
