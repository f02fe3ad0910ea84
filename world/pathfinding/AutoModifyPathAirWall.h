#pragma once

namespace zt {

// Block-painter tool: every free cell beside a wall becomes an air wall, so
// walks keep off the walls (the planner crosses air walls only at extra cost).
class AutoModifyPathAirWall {
public:
    // On the grid the painter (SimpleWorld::Show) has open, on its layer;
    // an error is logged when no grid is open.
    static void ModifyPathAirWall();
};

}  // namespace zt
