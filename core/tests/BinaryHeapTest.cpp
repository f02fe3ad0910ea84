/*
 * Pins the behaviour of QuickList and BinaryHeap at their edges: how capacity grows, which bad
 * indices throw and which are ignored, and what an emptied container returns. The heap tests use
 * plain ints for order and capacity, and Node pointers where it matters which of several equal
 * items comes out. The heap refuses items beyond its capacity instead of growing, so each heap
 * test sets a capacity before adding.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BinaryHeap.h"
#include "core/QuickList.h"
#include "platform/engine/Application.h"

namespace {

// A path node ordered by its cost only, so different nodes can tie.
struct Node {
    float F;
    std::string name;
    int CompareTo(const Node* other) const { return F < other->F ? -1 : (F > other->F ? 1 : 0); }
};

// The ninth item takes the capacity from 8 to 32 and the thirty-third from 32 to 64, so the first
// growth is more than a doubling.
TEST(QuickListTest, GrowthAndInsertion) {
    zt::QuickList<int> list;
    for (int i = 0; i < 8; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 8);
    list.Add(8);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 9; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);

    zt::QuickList<int> small;
    small.Add(1);
    small.Add(2);
    small.Add(3);
    small.Insert(100, 4);  // appends, no gap
    small.Insert(0, 0);
    // The list is 0, 1, 2, 3, 4 here, so 9 lands between 1 and 2 and the tail moves up by one.
    small.Insert(2, 9);
    ASSERT_EQ(small.Count(), 6);
    std::vector<int> seen;
    for (int v : small) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 9, 2, 3, 4}));
    EXPECT_THROW(small.Insert(-1, 5), runtime::IndexOutOfRangeException);
}

TEST(QuickListTest, RemovalClearAndRelease) {
    zt::QuickList<int> list;
    for (int v : {5, 6, 5, 7}) list.Add(v);
    // Only the first 5 goes, leaving 6, 5, 7; the RemoveAt(0) below then drops the 6.
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(42));
    list.RemoveAt(10);  // past Count: ignored
    EXPECT_THROW(list.RemoveAt(-1), runtime::IndexOutOfRangeException);
    list.RemoveAt(0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], 5);
    EXPECT_EQ(list[1], 7);
    EXPECT_EQ(list[2], 0);  // vacated slots are cleared

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[0], 5);  // the buffer keeps its old contents
    // The indexer is bounded by the buffer, not by Count: index 2 could be read with two items
    // held, while 8 lies past the eight slots.
    EXPECT_THROW(list[8], runtime::IndexOutOfRangeException);

    list.Add(1);
    std::vector<int>* array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(*array, std::vector<int>{1});

    list.Release();
    EXPECT_EQ(list.ToArray(), nullptr);
    EXPECT_FALSE(list.Remove(1));
    EXPECT_THROW(list[0], runtime::IndexOutOfRangeException);
    // A released list can be used again, but its new buffer starts at 32 slots instead of the 8 a
    // fresh list has.
    list.Add(3);
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(QuickListTest, EnumerationFollowsTheCurrentCount) {
    zt::QuickList<int> list;
    for (int v : {1, 2, 3, 4}) list.Add(v);
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // This removes the 4 while the loop stands on the 2, so the enumeration must look at Count
        // again at each step and end after the 3.
        if (v == 2) list.RemoveAt(3);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(BinaryHeapTest, OrderCapacityAndTies) {
    zt::BinaryHeap<int> heap;
    heap.SetCapacity(3);
    EXPECT_TRUE(heap.Add(5));
    EXPECT_TRUE(heap.Add(1));
    EXPECT_TRUE(heap.Add(3));
    EXPECT_EQ(heap.Peek(), 1);

    std::vector<std::string> warnings;
    // The delegate is kept in a variable so that the same one can be removed below; it captures
    // the local warnings by reference and must not stay subscribed after the test.
    auto onLog = runtime::Delegate<void(const std::string&, const std::string&, engine::LogType)>(
        [&](const std::string& text, const std::string&, engine::LogType) { warnings.push_back(text); });
    engine::Application::logMessageReceived += onLog;
    EXPECT_FALSE(heap.Add(0));  // full: refused, and said so
    engine::Application::logMessageReceived -= onLog;
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(heap.Count(), 3);

    EXPECT_EQ(heap.Remove(), 1);
    EXPECT_EQ(heap.Remove(), 3);
    EXPECT_EQ(heap.Remove(), 5);
    // An empty heap that still has capacity gives the default value, 0 for int and null for
    // pointers, and does not throw.
    EXPECT_EQ(heap.Remove(), 0);
    EXPECT_EQ(heap.Peek(), 0);

    Node a{2, "A"}, b{2, "B"}, c{1, "C"}, d{2, "D"};
    zt::BinaryHeap<Node*> ties;
    ties.SetCapacity(8);
    ties.Add(&a);
    ties.Add(&b);
    EXPECT_EQ(ties.Remove(), &a);  // the earlier of two equal items first
    ties.Add(&c);
    ties.Add(&d);
    EXPECT_EQ(ties.Remove(), &c);
    // d moved to the root stops above its equal child b.
    EXPECT_EQ(ties.Remove(), &d);
    EXPECT_EQ(ties.Remove(), &b);
    EXPECT_EQ(ties.Remove(), nullptr);
}

TEST(BinaryHeapTest, RemoveTakesThatVeryItemAmongEqualKeys) {
    std::vector<Node> nodes{{3, "n0"}, {1, "n1"}, {3, "n2"}, {3, "n3"}, {2, "n4"}, {3, "n5"}, {3, "n6"}};
    zt::BinaryHeap<Node*> open;
    open.SetCapacity(16);
    for (Node& n : nodes) open.Add(&n);

    // The three targets all start with cost 3, like n2 and n5, so finding them by cost alone could
    // take out the wrong node.
    for (int target : {6, 0, 3}) {
        Node* node = &nodes[static_cast<size_t>(target)];
        ASSERT_TRUE(open.Contains(node));
        ASSERT_TRUE(open.Remove(node)) << node->name;
        for (Node* held : open) EXPECT_NE(held, node);
        // The cost changes only while the node is outside the heap; changing it in place would
        // break the heap order.
        node->F = 0.5f;  // a cheaper path, as the planner re-adds it
        EXPECT_TRUE(open.Add(node));
    }
    EXPECT_EQ(open.Count(), 7);

    Node stranger{3, "x"};
    EXPECT_TRUE(open.Contains(&stranger));  // a node of that cost is held ...
    EXPECT_FALSE(open.Remove(&stranger));   // ... but not this one
    EXPECT_EQ(open.Count(), 7);

    std::vector<float> costs;
    while (open.Count() > 0) costs.push_back(open.Remove()->F);
    // Nodes 6, 0 and 3 now cost 0.5, n1 and n4 keep 1 and 2, and n2 and n5 keep 3.
    EXPECT_EQ(costs, (std::vector<float>{0.5f, 0.5f, 0.5f, 1, 2, 3, 3}));
}

TEST(BinaryHeapTest, SortedViewsAndCopies) {
    zt::BinaryHeap<int> heap;
    heap.SetCapacity(10);
    for (int v : {9, 4, 7, 1, 8}) heap.Add(v);
    EXPECT_TRUE(heap.Contains(7));
    EXPECT_FALSE(heap.Contains(6));
    std::vector<int> inOrder;
    for (int v : heap) inOrder.push_back(v);
    EXPECT_EQ(inOrder, (std::vector<int>{1, 4, 7, 8, 9}));
    heap.Add(0);
    EXPECT_EQ(heap.Remove(), 0);  // still a heap after sorting
    EXPECT_EQ(heap.Remove(), 1);

    std::vector<int> out(4);
    // The index 99 has no effect: the items are written from the start of out, in ascending order.
    heap.CopyTo(out, 99);
    EXPECT_EQ(out, (std::vector<int>{4, 7, 8, 9}));
    // Four items do not fit into a vector of two, which is refused with an exception.
    EXPECT_THROW(heap.CopyTo(out = std::vector<int>(2), 0), runtime::ArgumentException);

    heap.Add(5);
    heap.Add(6);
    auto copy = heap.Copy();
    // A copy is only as large as the six items it holds, not the original's 10, so it refuses an
    // item until one is removed.
    EXPECT_EQ(copy.Capacity(), 6);
    EXPECT_FALSE(copy.Add(1));
    EXPECT_EQ(copy.Remove(), 4);
    EXPECT_TRUE(copy.Add(1));
    EXPECT_EQ(copy.Peek(), 1);
    EXPECT_EQ(heap.Count(), 6);  // the original is untouched

    heap.SetCapacity(2);
    EXPECT_EQ(heap.Capacity(), 6);  // never below Count
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_EQ(heap.Peek(), 0);
    heap.SetCapacity(0);
    // With no slots at all Peek throws, unlike the cleared heap above that still had six.
    EXPECT_THROW(heap.Peek(), runtime::IndexOutOfRangeException);
}

}  // namespace
