#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace zt {

class Grid;

// The cells of a grid that an object's collider box covers, sampled one
// cell apart over the box (expanded by `expand`) at the grid's floor. The
// pool is reused between calls and keeps −1 past the cells listed.
class FootprintComponent : public engine::MonoBehaviour {
public:
    bool drawFootprint = true;
    float expand = 0.0f;
    std::vector<int> cellPool;
    int poolRows = 0;
    int poolColumns = 0;

    // The pool, its first `count` entries the cells sampled (a cell sampled
    // twice is listed twice); null and 0 without a collider.
    const std::vector<int>* GetObstructedCells(const Grid& grid, int& count);
    // Sizes the pool to the box (two more rows and columns than whole cells
    // fit) and fills it with −1.
    void UpdateObstructedCellPool(const Grid& grid);
};

}  // namespace zt
