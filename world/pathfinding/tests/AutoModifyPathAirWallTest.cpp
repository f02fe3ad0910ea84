/*
 * Checks that the air wall pass reports an error while no grid is shown in the painter, and that
 * it marks the free cells around a wall once one is. The first part relies on running before Show;
 * the second compares the whole solid list after the change.
 */
#include <gtest/gtest.h>

#include "testing/BlockMapGenerator.h"
#include "testing/LogRecorder.h"
#include "world/pathfinding/AutoModifyPathAirWall.h"
#include "world/pathfinding/PathDebugDisplay.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {
namespace {

TEST(AutoModifyPathAirWallTest, FreeCellsBesideWallsBecomeAirWallsInThePaintedGrid) {
    SimpleWorld* world = SimpleWorld::GetInstance();
    {
        testing::LogRecorder log;
        AutoModifyPathAirWall::ModifyPathAirWall();
        EXPECT_EQ(log.Errors("AutoModifyPathAirWall"), 1) << "nothing open in the painter";
    }
    // Row 0 first; '2' blocks layer 1 only, so on layer 0 it is free.
    world->LoadBlockDate(testing::BlockMapGenerator::FromRows({
                                                                  ".....",
                                                                  ".#...",
                                                                  ".....",
                                                                  "....2",
                                                              })
                             .File());
    world->Show();
    AutoModifyPathAirWall::ModifyPathAirWall();
    // Row by row, five cells each. The eight free cells around the wall at (1, 1) turn from 0 to
    // 0x08. The cell holding 0x02 is free on layer 0, so its neighbours stay 0.
    const std::vector<std::uint8_t> expected{
        0x08, 0x08, 0x08, 0x00, 0x00,  //
        0x08, 0x07, 0x08, 0x00, 0x00,  //
        0x08, 0x08, 0x08, 0x00, 0x00,  //
        0x00, 0x00, 0x00, 0x00, 0x02,  //
    };
    EXPECT_EQ(world->GetSolidList(), expected) << "a diagonal neighbour counts too; the wall itself stays";
    EXPECT_TRUE(world->IsAirWall(0, 0, 0)) << "the planner sees the change at once";
}

}  // namespace
}  // namespace zt
