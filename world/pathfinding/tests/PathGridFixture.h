#pragma once

#include <string>
#include <vector>

#include "testing/BlockMapGenerator.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt::testing {

// Loads a hand-drawn grid (rows[0] is row 0) into the world.
inline SimpleWorld* LoadRows(const std::vector<std::string>& rows) {
    SimpleWorld* world = SimpleWorld::GetInstance();
    world->LoadBlockDate(BlockMapGenerator::FromRows(rows).File());
    return world;
}

}  // namespace zt::testing
