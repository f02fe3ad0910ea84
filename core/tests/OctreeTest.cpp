/*
 * Exercises a point octree that splits crowded nodes, doubles its root towards outside items, and
 * merges and shrinks after removals. A node holds up to eight items before it splits, and one with
 * children can still hold items of its own, so the tests count both. Octants are numbered by side:
 * +x adds 1, +z adds 2 and -y adds 4, so 3 is positive on all axes and 4 negative on all. Queries
 * and gizmo drawing walk the same nodes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Octree.h"
#include "platform/engine/Application.h"
#include "platform/engine/Color.h"
#include "platform/engine/DebugDraw.h"
#include "testing/FrameStepper.h"

namespace {

using engine::Color;
using engine::DebugDraw;
using engine::Ray;
using engine::Vector3;
using Tree = zt::Octree<int>;
using Node = zt::OctreeNode<int>;

// Counts a node's own list as well as its children's, since items can sit at both levels.
// Comparing the sum with the tree's own counter reveals items lost in a split, merge or shrink.
int CountItems(const Node& node) {
    int n = static_cast<int>(node.objects().size());
    if (node.HasChildren())
        for (int i = 0; i < 8; ++i) n += CountItems(*node.Child(i));
    return n;
}

TEST(OctreeTest, NinthItemSplitsTheRoot) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    for (int i = 0; i < 8; ++i) tree.Add(i, Vector3(1.0f + 0.3f * i, 1.0f, 1.0f));  // all in octant 3
    EXPECT_FALSE(tree.root().HasChildren());
    tree.Add(8, Vector3(4.0f, 2.0f, 2.0f));
    ASSERT_TRUE(tree.root().HasChildren());
    EXPECT_TRUE(tree.root().objects().empty());
    EXPECT_EQ(CountItems(*tree.root().Child(3)), 9);  // (that octant, full in turn, splits too)
    EXPECT_EQ(tree.Count(), 9);
}

TEST(OctreeTest, ItemsAtOnePointSplitDownToTheMinimumSize) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    for (int i = 0; i < 9; ++i) tree.Add(i, Vector3(3, -3, 3));
    const Node* node = &tree.root();
    std::vector<float> sides;
    while (node->HasChildren()) {
        node = node->Child(node->BestFitChild(Vector3(3, -3, 3)));
        sides.push_back(node->SideLength());
    }
    // Each split halves the side; another would give 0.625, below the minimum of 1, so the last
    // node keeps all nine items despite the usual limit of eight.
    EXPECT_EQ(sides, (std::vector<float>{5.0f, 2.5f, 1.25f}));
    EXPECT_EQ(node->objects().size(), 9u);
    // A node with children still fills its own list first.
    tree.Add(9, Vector3(3, -3, 3));
    EXPECT_EQ(tree.root().objects().size(), 1u);
    EXPECT_EQ(node->objects().size(), 9u);
}

TEST(OctreeTest, RootGrowsTowardsAnOutsideItem) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    tree.Add(1, Vector3::zero());
    tree.Add(2, Vector3(25, 0, 0));
    // The root doubles twice. From side 10 it grows to 20 centred on (5, 5, 5), reaching only x =
    // 15; the item is then at +x, -y, -z from that centre, so side 40 is centred on (15, -5, -5)
    // and reaches 35.
    EXPECT_EQ(tree.root().SideLength(), 40.0f);
    EXPECT_EQ(tree.root().Center(), Vector3(15, -5, -5));
    // Each old root becomes the octant facing away from the growth: 2 in the last step, 4 in the
    // first.
    const Node* previous = tree.root().Child(2);
    EXPECT_EQ(previous->SideLength(), 20.0f);
    EXPECT_EQ(previous->Center(), Vector3(5, 5, 5));
    EXPECT_EQ(previous->Child(4)->SideLength(), 10.0f);
    EXPECT_EQ(previous->Child(4)->Center(), Vector3::zero());
    EXPECT_EQ(previous->Child(4)->objects().size(), 1u);
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(Tree::GetRootPosIndex(-1, -1, -1), 4);

    // Removing leaves a valid tree, shrunk at most one level per removal and never below the start.
    EXPECT_TRUE(tree.Remove(2));
    EXPECT_FALSE(tree.Remove(2));
    EXPECT_TRUE(tree.Remove(1));
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_GE(tree.root().SideLength(), 10.0f);
    tree.Add(3, Vector3(1, 1, 1));
    EXPECT_EQ(tree.Count(), 1);
}

TEST(OctreeTest, GrownTreeWithItsOnlyItemRemovedKeepsItsSize) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    tree.Add(7, Vector3(25, 0, 0));
    const float side = tree.root().SideLength();
    EXPECT_TRUE(tree.Remove(7));
    EXPECT_EQ(tree.Count(), 0);
    // An empty tree does not shrink, even though it grew only for the item now gone.
    EXPECT_EQ(tree.root().SideLength(), side);
    EXPECT_TRUE(tree.GetNearby(Ray(Vector3(25, 0, -10), Vector3(0, 0, 1)), 5.0f).empty());
}

TEST(OctreeTest, RemovalMergesAndShrinksWithoutLosingItems) {
    Tree tree(16.0f, Vector3::zero(), 1.0f);
    for (int i = 0; i < 12; ++i) tree.Add(i, Vector3(1.0f + 0.5f * i, 1.0f + 0.2f * i, 1.0f + 0.3f * i));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(tree.Remove(i));
        // Checked after each removal, because any one of them may merge children or replace the
        // root.
        EXPECT_EQ(CountItems(tree.root()), tree.Count());
    }
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_GE(tree.root().SideLength(), 16.0f);
    auto found = tree.GetNearby(Ray(Vector3(-50, -50, -50), Vector3(1, 1, 1)), 100.0f);
    // The order of results is not part of the contract, so it is sorted before comparing.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{10, 11}));
}

TEST(OctreeTest, ShrinkKeepsTheItemsOfANodeWithChildren) {
    // Nine items split the node into octant 3; three more land in the
    // node's own list beside its children. Shrinking to octant 3 keeps all.
    auto node = std::make_unique<Node>(16.0f, 1.0f, Vector3::zero());
    for (int i = 0; i < 9; ++i) node->Add(i, Vector3(1.0f + 0.5f * i, 1.0f, 2.0f));
    for (int i = 9; i < 12; ++i) node->Add(i, Vector3(2.0f, 3.0f, 1.0f + 0.2f * i));
    ASSERT_EQ(node->objects().size(), 3u);
    // Ownership passes in and comes back: the result is the node to use from now on, and the old
    // pointer is empty. The second argument is the initial size, below which no shrinking happens.
    std::unique_ptr<Node> shrunk = Node::ShrinkIfPossible(std::move(node), 4.0f);
    EXPECT_EQ(shrunk->SideLength(), 8.0f);
    EXPECT_EQ(CountItems(*shrunk), 12);
}

TEST(OctreeTest, NearbyIsTheDistanceToTheRaysLine) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    tree.Add(1, Vector3(0.5f, 0, 0));
    tree.Add(2, Vector3(-3, 0, 4));
    const Ray ray(Vector3(0, 0, -5), Vector3(0, 0, 1));
    // The line is the z axis, so the distances are 0.5 and 3. An item exactly at the limit is
    // included.
    EXPECT_EQ(tree.GetNearby(ray, 0.5f), std::vector<int>{1});
    EXPECT_TRUE(tree.GetNearby(ray, 0.4f).empty());
    auto both = tree.GetNearby(ray, 3.0f);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<int>{1, 2}));
    // The box test looks forward only: a ray pointing away from the tree finds nothing.
    EXPECT_TRUE(tree.GetNearby(Ray(Vector3(0, 0, -20), Vector3(0, 0, -1)), 1.0f).empty());
}

TEST(OctreeTest, FaultsAreLoggedAndRefused) {
    std::vector<std::string> lines;
    auto onLog = runtime::Delegate<void(const std::string&, const std::string&, engine::LogType)>(
        [&](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    // The event outlives this test while the delegate refers to a local list, so the same delegate
    // is removed again below.
    engine::Application::logMessageReceived += onLog;
    Tree tree(1.0f, Vector3::zero(), 5.0f);  // minimum bigger than the size: corrected
    // Comparisons with NaN are false, so no amount of growing makes the item fit; Add has to give
    // up, log once and leave the count at 0.
    tree.Add(1, Vector3(NAN, 0, 0));         // never fits
    Node node(4.0f, 1.0f, Vector3::zero());
    // Three children instead of eight are refused and the node stays a leaf.
    node.SetChildren(std::vector<std::unique_ptr<Node>>(3));
    engine::Application::logMessageReceived -= onLog;
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("20"), std::string::npos);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_FALSE(node.HasChildren());
    EXPECT_FALSE(tree.Remove(42));
}

// Bounds tint from blue at the root towards red with depth; item icons from
// green in small nodes towards blue in large ones; white again afterwards.
TEST(OctreeTest, DrawsNodeBoundsAndItemPositionsAsGizmos) {
    Tree tree(10.0f, Vector3::zero(), 1.0f);
    // Puts each item at the centre of its octant, which has side 5.
    for (int i = 0; i < 8; ++i) tree.Add(i, Node::OctantOffset(i) * 2.5f);  // one item per octant
    tree.Add(8, Vector3(3.0f, 3.0f, 3.0f));                                   // the ninth splits the root
    ASSERT_TRUE(tree.root().HasChildren());

    tree.DrawAllBounds();
    // Taken as a copy, so it is independent of later drawing.
    const auto cubes = DebugDraw::wireCubes();
    ASSERT_EQ(cubes.size(), 9u);
    EXPECT_EQ(cubes[0].center, Vector3::zero());
    EXPECT_EQ(cubes[0].size, Vector3(10.0f, 10.0f, 10.0f));
    EXPECT_EQ(cubes[0].color, Color(0.0f, 0.0f, 1.0f));
    for (int i = 0; i < 8; ++i) {
        const auto& cube = cubes[static_cast<size_t>(i) + 1];
        EXPECT_EQ(cube.center, Node::OctantOffset(i) * 2.5f) << "child " << i << " in octant order";
        EXPECT_EQ(cube.size, Vector3(5.0f, 5.0f, 5.0f));
        // Depth 1 moves a seventh of the colour from blue to red.
        EXPECT_EQ(cube.color, Color(1.0f / 7.0f, 0.0f, 1.0f - 1.0f / 7.0f));
    }
    // The gizmo colour is shared drawing state, so leaving it tinted would affect whatever is
    // drawn next.
    EXPECT_EQ(DebugDraw::gizmoColor(), Color::white());

    tree.DrawAllObjects();
    const auto icons = DebugDraw::icons();
    ASSERT_EQ(icons.size(), 9u);
    for (const auto& icon : icons) {
        EXPECT_EQ(icon.color, Color(0.0f, 0.75f, 0.25f, 0.25f)) << "items of nodes of side 5";
        EXPECT_FALSE(icon.name.empty());
    }
    EXPECT_EQ(icons[0].position, Vector3(-2.5f, 2.5f, -2.5f));
    EXPECT_EQ(DebugDraw::gizmoColor(), Color::white());

    // Gizmos stay for the frame they were drawn in.
    zt::testing::FrameStepper().Step();
    EXPECT_TRUE(DebugDraw::wireCubes().empty());
    EXPECT_TRUE(DebugDraw::icons().empty());
}

}  // namespace
