/*
 * Lists the grid cells under an object's collider box by stepping over the box one cell size at a
 * time. GetObstructedCells sizes and clears the shared pool through UpdateObstructedCellPool, then
 * packs the indices of the samples inside the grid at its front. The returned pointer is to that
 * member pool, so the next call overwrites the result.
 */
#include "world/pathfinding/FootprintComponent.h"

#include <algorithm>

#include "platform/engine/Bounds.h"
#include "platform/engine/Collider.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "world/pathfinding/Grid.h"

namespace zt {

namespace {

// Writes `box` only when it answers true.
bool ExpandedBox(const engine::GameObject* object, float expand, engine::Bounds& box) {
    const engine::Collider* collider = object->GetComponent<engine::Collider>();
    if (!collider) return false;
    box = collider->bounds();
    box.Expand(expand);
    return true;
}

}  // namespace

void FootprintComponent::UpdateObstructedCellPool(const Grid& grid) {
    engine::Bounds box;
    if (!ExpandedBox(gameObject(), expand, box)) return;
    const engine::Vector3 size = box.size();
    // The two extra steps leave room for the partial cell and the far edge: depth 2.5 with cell
    // size 1 gives 2 + 2 = 4 rows, sampled at 0, 1, 2 and 2.5.
    const int rows = static_cast<int>(size.z / grid.get_CellSize()) + 2;
    const int columns = static_cast<int>(size.x / grid.get_CellSize()) + 2;
    if (cellPool.size() != static_cast<std::size_t>(rows * columns)) {
        cellPool.assign(static_cast<std::size_t>(rows * columns), -1);
        poolRows = rows;
        poolColumns = columns;
    }
    std::fill(cellPool.begin(), cellPool.end(), -1);
}

const std::vector<int>* FootprintComponent::GetObstructedCells(const Grid& grid, int& count) {
    count = 0;
    engine::Bounds box;
    if (!ExpandedBox(gameObject(), expand, box)) return nullptr;
    const engine::Vector3 min = box.min(), max = box.max();
    const float floor = grid.get_Origin().y;
    if (drawFootprint) {
        const engine::Vector3 corners[] = {{min.x, floor, min.z}, {max.x, floor, min.z}, {max.x, floor, max.z},
                                           {min.x, floor, max.z}};
        for (int i = 0; i < 4; ++i) engine::DebugDraw::DrawLine(corners[i], corners[(i + 1) % 4]);
    }
    UpdateObstructedCellPool(grid);
    const float cell = grid.get_CellSize();
    const float width = max.x - min.x, depth = max.z - min.z;
    for (int i = 0; i < poolRows; ++i) {
        for (int j = 0; j < poolColumns; ++j) {
            // The clamp pulls the last step back onto the box's far edge, so step 3 of a 2.5 wide
            // box samples 2.5.
            const engine::Vector3 sample(std::clamp(min.x + static_cast<float>(j) * cell, min.x, max.x), floor,
                                         std::clamp(min.z + static_cast<float>(i) * cell, min.z, max.z));
            // `count` advances only for samples inside the grid, so skipped ones leave no gaps.
            if (grid.IsInBounds(sample)) cellPool[static_cast<std::size_t>(count++)] = grid.GetCellIndex(sample);
            // Tested after sampling, so the first step past the edge still contributes its clamped
            // sample.
            if (static_cast<float>(j) * cell > width) break;
        }
        if (static_cast<float>(i) * cell > depth) break;
    }
    return &cellPool;
}

}  // namespace zt
