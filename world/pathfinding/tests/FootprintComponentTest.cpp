#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "world/pathfinding/FootprintComponent.h"
#include "world/pathfinding/Grid.h"

// The cells under a collider box: samples one cell apart, clamped into the
// box, each listed as often as it is sampled; samples off the grid skipped.
namespace zt {
namespace {

using engine::Vector3;

std::vector<int> Cells(const std::vector<int>* pool, int count) {
    return pool ? std::vector<int>(pool->begin(), pool->begin() + count) : std::vector<int>{};
}

TEST(FootprintComponentTest, TheBoxIsSampledCellByCellAndClampedIntoItself) {
    Grid grid;
    grid.Awake(20, 20, Vector3(0, 0.5f, 0), 1.0f);
    engine::GameObject* go = engine::GameObject::Create("Blocker");
    go->transform()->SetPosition(Vector3(10.5f, 0, 10.5f));
    go->AddComponent<engine::BoxCollider>()->size = Vector3(2, 1, 2);
    auto* footprint = go->AddComponent<FootprintComponent>();
    engine::DebugDraw::Clear();

    int count = -1;
    const std::vector<int>* pool = footprint->GetObstructedCells(grid, count);
    ASSERT_NE(pool, nullptr);
    // Columns and rows 9, 10, 11 and the clamped far edge 11 again.
    std::vector<int> expected;
    for (int row : {9, 10, 11, 11})
        for (int column : {9, 10, 11, 11}) expected.push_back(column + row * 20);
    EXPECT_EQ(Cells(pool, count), expected);
    EXPECT_EQ(footprint->poolRows, 4);
    EXPECT_EQ(footprint->poolColumns, 4);
    const auto lines = engine::DebugDraw::lines();
    ASSERT_EQ(lines.size(), 4u) << "the outline at the grid's floor";
    EXPECT_EQ(lines[0].start, Vector3(9.5f, 0.5f, 9.5f));

    // Grown by one cell, half of it off the grid's left edge: the pool is
    // sized again and only samples on the grid are listed.
    go->transform()->SetPosition(Vector3(0.5f, 0, 5.5f));
    footprint->expand = 1.0f;
    footprint->drawFootprint = false;
    pool = footprint->GetObstructedCells(grid, count);
    EXPECT_EQ(footprint->poolColumns, 5);
    expected.clear();
    for (int row : {4, 5, 6, 7, 7})
        for (int column : {0, 1, 2, 2}) expected.push_back(column + row * 20);
    EXPECT_EQ(Cells(pool, count), expected);
    EXPECT_EQ((*pool)[static_cast<std::size_t>(count)], -1) << "the rest of the pool stays empty";
    EXPECT_EQ(engine::DebugDraw::lines().size(), 4u) << "no outline without drawFootprint";
}

TEST(FootprintComponentTest, NoColliderListsNothing) {
    Grid grid;
    grid.Awake(4, 4, Vector3::zero(), 1.0f);
    auto* footprint = engine::GameObject::Create("Bare")->AddComponent<FootprintComponent>();
    int count = -1;
    EXPECT_EQ(footprint->GetObstructedCells(grid, count), nullptr);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zt
