#include <gtest/gtest.h>

#include <stdexcept>

#include "world/pathfinding/PathNodePool.h"

namespace zt {
namespace {

TEST(PathNodePool, HandsOutTheOldestFreeIndex) {
    PathNodePool pool(3);
    EXPECT_EQ(pool.Get().index, 0);
    EXPECT_EQ(pool.Get().index, 1);
    EXPECT_EQ(pool.Get().index, 2);
    pool.Return(1);
    pool.Return(0);
    // Bad and repeated returns change nothing.
    pool.Return(3);
    pool.Return(-1);
    pool.Return(1);
    EXPECT_EQ(pool.AvailableCount(), 2);
    EXPECT_EQ(pool.Get().index, 1);
    EXPECT_EQ(pool.Get().index, 0);
    EXPECT_EQ(pool.ActiveCount(), 3);
    pool.Clear();
    EXPECT_EQ(pool.AvailableCount(), pool.Capacity());
    EXPECT_EQ(pool.Get().index, 0);
    pool.Return(0);
    // After a clear the untouched indices come before the returned one.
    EXPECT_EQ(pool.Get().index, 1);
    EXPECT_EQ(pool.ActiveNodes().size(), 1u);
    EXPECT_THROW(PathNodePool(0), std::out_of_range);
}

}  // namespace
}  // namespace zt
