/*
 * Lays out grids of cell bytes for path planning and turns them into block files. Each layout
 * starts from Open, which sizes the map with free cells, and then adds walls or carves passages;
 * AddAirWalls and SealCell change a finished map in place. Every seeded layout draws from its own
 * generator, so the same arguments repeat the same map on one standard library, and changing the
 * number or order of draws changes the maps that existing seeds give. Map::At does not check
 * bounds, so code that may step over an edge clips first.
 */
#include "testing/BlockMapGenerator.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>

namespace zt::testing {

// The sizes must fit 16 bits, as the casts drop anything higher. A width of 300 is written as
// 0x01, 0x2C.
std::vector<std::uint8_t> BlockMapGenerator::Map::File() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + cells.size());
    bytes.push_back(static_cast<std::uint8_t>(wide >> 8));
    bytes.push_back(static_cast<std::uint8_t>(wide & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(hight >> 8));
    bytes.push_back(static_cast<std::uint8_t>(hight & 0xFF));
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    return bytes;
}

// The first row sets the width, and no rows at all give a 0 by 0 map.
BlockMapGenerator::Map BlockMapGenerator::FromRows(const std::vector<std::string>& rows) {
    Map map = Open(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < map.hight; ++r) {
        // Checked before the row's cells are read, since a row shorter than the first would be
        // indexed past its end.
        if (static_cast<int>(rows[static_cast<size_t>(r)].size()) != map.wide)
            throw std::invalid_argument("block map rows differ in length");
        for (int c = 0; c < map.wide; ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            std::uint8_t value;
            // Hex letters are lower case only, so 'A' is refused. '7' gives the same byte as '#',
            // and '8' the same as '~'.
            if (ch == '.') value = kFree;
            else if (ch == '#') value = kWall;
            else if (ch == '~') value = kAirWall;
            else if (ch >= '0' && ch <= '9') value = static_cast<std::uint8_t>(ch - '0');
            else if (ch >= 'a' && ch <= 'f') value = static_cast<std::uint8_t>(ch - 'a' + 10);
            else throw std::invalid_argument(std::string("unknown block map cell '") + ch + "'");
            map.At(r, c) = value;
        }
    }
    return map;
}

BlockMapGenerator::Map BlockMapGenerator::Open(int wide, int hight) {
    Map map;
    map.wide = wide;
    map.hight = hight;
    map.cells.assign(static_cast<size_t>(wide) * static_cast<size_t>(hight), kFree);
    return map;
}

BlockMapGenerator::Map BlockMapGenerator::Random(int wide, int hight, double blockedFraction, std::uint32_t seed) {
    Map map = Open(wide, hight);
    std::mt19937 random(seed);
    std::bernoulli_distribution wall(blockedFraction);
    // One draw per cell in row-major order, so the fraction is a probability and the number of
    // walls varies with the seed.
    for (auto& cell : map.cells) cell = wall(random) ? kWall : kFree;
    return map;
}

BlockMapGenerator::Map BlockMapGenerator::Rooms(int wide, int hight, int roomSize, int doorWidth, std::uint32_t seed) {
    Map map = Open(wide, hight);
    std::mt19937 random(seed);
    // A room and the wall after it. With roomSize 4 the pitch is 5: walls lie on rows and columns
    // 4, 9, 14, rooms on 0-3, 5-8 and so on.
    const int pitch = roomSize + 1;
    for (int r = 0; r < hight; ++r)
        for (int c = 0; c < wide; ++c)
            if (r % pitch == roomSize || c % pitch == roomSize) map.At(r, c) = kWall;
    // Picks the door's offset along a wall so that it ends within the room: span 4 and doorWidth 2
    // give 0 to 2. A door wider than the room starts at offset 0.
    auto door = [&](int span) { return std::uniform_int_distribution<int>(0, std::max(0, span - doorWidth))(random); };
    for (int top = 0; top < hight; top += pitch) {
        for (int left = 0; left < wide; left += pitch) {
            // Each room opens only its +x and +z walls; the other two belong to its neighbours, so
            // no wall gets a second door. A wall that falls outside the map is skipped without a
            // draw.
            const int wallX = left + roomSize, wallZ = top + roomSize;
            if (wallX < wide) {
                const int at = top + door(roomSize);
                for (int i = 0; i < doorWidth && at + i < hight; ++i) map.At(at + i, wallX) = kFree;
            }
            if (wallZ < hight) {
                const int at = left + door(roomSize);
                for (int i = 0; i < doorWidth && at + i < wide; ++i) map.At(wallZ, at + i) = kFree;
            }
        }
    }
    return map;
}

BlockMapGenerator::Map BlockMapGenerator::Maze(int wide, int hight, int corridorWidth, std::uint32_t seed) {
    Map map = Open(wide, hight);
    for (auto& cell : map.cells) cell = kWall;
    const int pitch = corridorWidth + 1;
    // Leaves a wall line before the first cell and after each one. Width 21 with corridors of 3
    // has pitch 4 and 5 cells, starting at columns 1, 5, 9, 13 and 17; column 20 stays wall.
    const int cellsX = std::max(1, (wide - 1) / pitch);
    const int cellsZ = std::max(1, (hight - 1) / pitch);
    auto carve = [&](int r0, int c0, int rows, int columns) {
        for (int r = r0; r < r0 + rows && r < hight; ++r)
            for (int c = c0; c < c0 + columns && c < wide; ++c) map.At(r, c) = kFree;
    };
    std::vector<char> seen(static_cast<size_t>(cellsX * cellsZ), 0);
    std::mt19937 random(seed);
    // The path from the first cell to the current one, as (z, x) in maze cells rather than map
    // cells. An explicit stack keeps large mazes from recursing deeply.
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    carve(1, 1, corridorWidth, corridorWidth);
    while (!stack.empty()) {
        auto [z, x] = stack.back();
        std::vector<std::pair<int, int>> options;
        const int dz[] = {1, -1, 0, 0}, dx[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nz = z + dz[k], nx = x + dx[k];
            if (nz >= 0 && nz < cellsZ && nx >= 0 && nx < cellsX && !seen[static_cast<size_t>(nz * cellsX + nx)])
                options.emplace_back(nz, nx);
        }
        // Dead end: step back to the previous cell, which may still have unseen neighbours. The
        // loop ends once the first cell is popped, and by then every cell has been reached.
        if (options.empty()) {
            stack.pop_back();
            continue;
        }
        auto [nz, nx] = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(random)];
        seen[static_cast<size_t>(nz * cellsX + nx)] = 1;
        // Going from cell (0, 0) to (0, 1) with corridors of 3 carves rows 1-3, columns 5-7 here,
        // then column 4 of the same rows below. Taking the smaller index there makes the gap come
        // out the same in either direction.
        carve(1 + nz * pitch, 1 + nx * pitch, corridorWidth, corridorWidth);
        // The wall between the two cells.
        carve(1 + std::min(z, nz) * pitch + (nz != z ? corridorWidth : 0),
              1 + std::min(x, nx) * pitch + (nx != x ? corridorWidth : 0), nz != z ? 1 : corridorWidth,
              nx != x ? 1 : corridorWidth);
        stack.emplace_back(nz, nx);
    }
    return map;
}

BlockMapGenerator::Map BlockMapGenerator::Traps(int wide, int hight, std::uint32_t seed) {
    Map map = Open(wide, hight);
    std::mt19937 random(seed);
    // One trap per 2500 cells, at least one: a 100 by 100 map gets 4. Traps may overlap.
    const int count = std::max(1, wide * hight / 2500);
    std::uniform_int_distribution<int> sizeOf(6, 24);
    for (int t = 0; t < count; ++t) {
        const int size = sizeOf(random);
        const int r0 = std::uniform_int_distribution<int>(0, std::max(0, hight - size - 1))(random);
        const int c0 = std::uniform_int_distribution<int>(0, std::max(0, wide - size - 1))(random);
        const int open = std::uniform_int_distribution<int>(0, 3)(random);
        // Clips to the map, because a trap of up to 24 cells can be larger than a small map even
        // when placed at 0.
        auto wall = [&](int r, int c) {
            if (r >= 0 && r < hight && c >= 0 && c < wide) map.At(r, c) = kWall;
        };
        // Adjacent sides share their corner cells, so the open side still has a wall cell at each
        // end.
        for (int i = 0; i < size; ++i) {
            if (open != 0) wall(r0 + i, c0);             // -x side
            if (open != 1) wall(r0 + i, c0 + size - 1);  // +x side
            if (open != 2) wall(r0, c0 + i);             // -z side
            if (open != 3) wall(r0 + size - 1, c0 + i);  // +z side
        }
    }
    return map;
}

// A cell counts as free here when bit 0 is clear, whatever its other bits. The air wall bit is
// added to them and leaves bit 0 alone, so a marked cell is still not Blocked and a second call
// changes nothing.
void BlockMapGenerator::AddAirWalls(Map& map) {
    std::vector<std::uint8_t> marked = map.cells;
    for (int r = 0; r < map.hight; ++r) {
        for (int c = 0; c < map.wide; ++c) {
            if (map.Blocked(r, c)) continue;
            bool nearWall = false;
            for (int dr = -1; dr <= 1 && !nearWall; ++dr)
                for (int dc = -1; dc <= 1 && !nearWall; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    nearWall = rr >= 0 && rr < map.hight && cc >= 0 && cc < map.wide && map.Blocked(rr, cc);
                }
            if (nearWall) marked[static_cast<size_t>(r * map.wide + c)] |= kAirWall;
        }
    }
    map.cells = std::move(marked);
}

// Overwrites whole cell bytes, so earlier air walls around the cell are lost, and the middle
// becomes free even if it was a wall. At the map's border only the ring cells inside the map are
// written.
void BlockMapGenerator::SealCell(Map& map, int row, int column) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr, c = column + dc;
            if (r < 0 || r >= map.hight || c < 0 || c >= map.wide) continue;
            map.At(r, c) = (dr == 0 && dc == 0) ? kFree : kWall;
        }
}

void BlockMapGenerator::WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers it too. The
    // parent folder must already exist, as ofstream does not create it.
    if (!out) throw std::runtime_error("cannot write block file " + path.string());
}

}  // namespace zt::testing
