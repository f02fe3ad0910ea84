#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Ray.h"
#include "world/pathfinding/Grid.h"

namespace zt {

// A grid with blocked flags: a byte of static solidity (non-zero is
// blocked) and a flag of dynamic solidity per cell, both indexed
// [column][row]. Cells outside the grid count as blocked.
class SolidityGrid : public Grid {
public:
    // The flag is handed on and has no effect.
    void Awake(int rows, int columns, bool flag, const engine::Vector3& gridOrigin, float size);

    // Replaces the static grid by a copy ([column][row]); a grid of another
    // shape reads its missing cells as free.
    void SetSolidity(const std::vector<std::vector<std::uint8_t>>& grid) { solidity = grid; }
    void SetSolidity(int index, bool blocked);
    void SetDynSolidity(int index, bool blocked);
    void SetSolidity(const engine::Vector3& position, bool blocked) { SetSolidity(GetCellIndex(position), blocked); }
    void SetDynSolidity(const engine::Vector3& position, bool blocked) { SetDynSolidity(GetCellIndex(position), blocked); }

    bool IsBlocked(int index) const;
    bool IsBlocked(const engine::Vector3& position) const;
    bool IsBothBlocked(int column, int row) const;
    std::uint8_t GetBlock(int index) const;

    // Walks the cells along the ray on the ground plane from the origin's
    // cell to the first statically blocked one (hit: where the ray enters
    // it) or out of the grid (hit: where it leaves). Hit stays zero when the
    // origin has no cell; true only for a blocked cell.
    bool Raycast2D(const engine::Ray& ray, engine::Vector3& hit) const;

    std::vector<std::vector<std::uint8_t>> solidity;
    std::vector<std::vector<bool>> dynSolidity;

private:
    std::uint8_t StaticAt(int column, int row) const;
};

}  // namespace zt
