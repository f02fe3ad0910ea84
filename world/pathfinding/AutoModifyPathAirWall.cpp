/*
 * Turns free cells beside walls into air walls in the grid the painter has open. The wall test
 * asks SimpleWorld, while the marks go into the painter's bytes.
 */
#include "world/pathfinding/AutoModifyPathAirWall.h"

#include <cstdint>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "world/pathfinding/PathDebugDisplay.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

void AutoModifyPathAirWall::ModifyPathAirWall() {
    engine::GameObject* shown = SimpleWorld::showObject.get();
    ShowCube* painter = shown ? shown->GetComponent<ShowCube>() : nullptr;
    std::vector<std::uint8_t>* grid = painter ? painter->paintedGrid() : nullptr;
    if (!grid) {
        engine::Debug::LogError("AutoModifyPathAirWall: no block map is open in the painter");
        return;
    }
    const SimpleWorld* world = SimpleWorld::GetInstance();
    const int layer = ShowCube::GetBlockLayer();
    const int cells = world->GetNumberOfSide_wide() * world->GetNumberOfSide_hight();
    // The second bound covers a painted grid smaller than the world's cell count.
    for (int index = 0; index < cells && static_cast<size_t>(index) < grid->size(); ++index) {
        std::uint8_t& cell = (*grid)[static_cast<size_t>(index)];
        if (ShowCube::GetLayerBlock(cell) != 0 || !world->GetBlockNeighbors(index)) continue;
        // On layer 1 this clears bit 0x02, and the next line sets 0x08, so 0x04 becomes 0x0C and
        // other layers' bits survive.
        if (layer >= 0 && layer <= 2) cell = static_cast<std::uint8_t>(cell & ~(1u << layer));
        cell = static_cast<std::uint8_t>(cell | 0x08u);
    }
}

}  // namespace zt
