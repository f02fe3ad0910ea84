/*
 * Covers five containers meant for use from several threads, mostly by their behaviour on empty,
 * absent and out-of-range access, which differs from one to the next. Some answer with a default
 * value or do nothing, others throw, and callers depend on which. Two tests also run producers
 * beside a consumer to check that nothing is lost or reordered.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/SecurityDictionary.h"
#include "core/SecurityLinkList.h"
#include "core/SecurityList.h"
#include "core/SecurityQueue.h"
#include "core/ThreadSafeQueue.h"

namespace {

using zt::ThreadSafeQueue;

TEST(ThreadSafeQueue, TakesInOrderAndGivesTheEmptyValueWhenDrained) {
    ThreadSafeQueue<std::string> queue;
    // Taking from an empty queue gives a default value: an empty string here, null for pointers
    // below. Peek throws in the same situation.
    EXPECT_EQ(queue.Dequeue(), "");
    queue.Enqueue("A");
    queue.Enqueue("B");
    queue.Enqueue("C");
    EXPECT_EQ(queue.CopyToArray(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Peek(), "A");
    EXPECT_EQ(queue.Dequeue(), "A");
    EXPECT_EQ(queue.Dequeue(), "B");
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_TRUE(queue.CopyToArray().empty());
    EXPECT_THROW(queue.Peek(), runtime::InvalidOperationException);

    ThreadSafeQueue<int*> pointers;
    EXPECT_EQ(pointers.Dequeue(), nullptr);
}

TEST(ThreadSafeQueue, InitFromArrayKeepsSequenceOrder) {
    const std::vector<int> items{3, 1, 2};
    // The source is passed by pointer, and null stands for an empty sequence.
    auto queue = ThreadSafeQueue<int>::InitFromArray(&items);
    EXPECT_EQ(queue->CopyToArray(), items);
    EXPECT_EQ(ThreadSafeQueue<int>::InitFromArray(nullptr)->Count(), 0);
}

// Each element carries its producer and its sequence number, so the consumer
// can check exactly-once delivery and per-producer order.
TEST(ThreadSafeQueue, TwoProducersOneConsumerLoseNothingAndKeepEachProducersOrder) {
    constexpr int kPerProducer = 10000;
    ThreadSafeQueue<std::pair<int, int>> queue;
    auto produce = [&](int producer) {
        for (int i = 1; i <= kPerProducer; ++i) queue.Enqueue({producer, i});
    };
    // Indexed by producer number, 1 and 2; element 0 is unused.
    std::vector<int> lastSeen(3, 0);
    int taken = 0;
    bool ordered = true;
    std::thread consumer([&] {
        // The consumer leaves only after taking 20000 elements, so it goes on polling while the
        // queue is empty for a moment.
        while (taken < 2 * kPerProducer) {
            auto [producer, sequence] = queue.Dequeue();
            // An empty queue gives the pair {0, 0}. The producers are numbered from 1 so that a 0
            // can mean nothing was there.
            if (producer == 0) {
                std::this_thread::yield();
                continue;
            }
            // Demanding exactly the next number catches a lost, a repeated and a reordered element
            // in one check.
            if (sequence != lastSeen[producer] + 1) ordered = false;
            lastSeen[producer] = sequence;
            ++taken;
        }
    });
    std::thread first(produce, 1);
    std::thread second(produce, 2);
    first.join();
    second.join();
    consumer.join();
    // These locals are written by the consumer alone and read here after its join, so they need no
    // lock.
    EXPECT_TRUE(ordered);
    EXPECT_EQ(lastSeen[1], kPerProducer);
    EXPECT_EQ(lastSeen[2], kPerProducer);
    EXPECT_EQ(queue.Count(), 0);
}

struct Record {
    int id = 0;
    std::string text;
    // Needed by the EXPECT_EQ checks on whole records and for finding a record by value in
    // Contains.
    bool operator==(const Record&) const = default;
};

TEST(SecurityQueue, DequeueReportsEmptyAndLeavesTheVariable) {
    zt::SecurityQueue<Record> queue;
    Record out{7, "kept"};
    // This queue reports emptiness by its return value, so a default record can be told apart from
    // no record, and the caller's variable is left alone.
    EXPECT_FALSE(queue.Dequeue(out));
    EXPECT_EQ(out, (Record{7, "kept"}));
    queue.Enqueue({1, "a"});
    queue.Enqueue({2, "b"});
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_TRUE(queue.Contains({2, "b"}));
    EXPECT_TRUE(queue.Dequeue(out));
    EXPECT_EQ(out, (Record{1, "a"}));
    EXPECT_EQ(queue.Count(), 1);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(queue.Contains({2, "b"}));
}

TEST(SecurityQueue, CountFollowsAConcurrentProducer) {
    zt::SecurityQueue<int> queue;
    std::thread producer([&] {
        for (int i = 0; i < 5000; ++i) queue.Enqueue(i);
    });
    int next = 0;
    while (next < 5000) {
        // Only this thread removes elements, so once the count is above zero the following Dequeue
        // must succeed. A second consumer would break that.
        if (queue.Count() == 0) continue;
        int value = -1;
        ASSERT_TRUE(queue.Dequeue(value));
        ASSERT_EQ(value, next++);
    }
    producer.join();
    EXPECT_EQ(queue.Count(), 0);
}

TEST(SecurityLinkList, HeadAndTailAfterAddFirst) {
    zt::SecurityLinkList<std::string> list;
    // Each AddFirst goes before the last one, giving C, B, A. The later steps leave C, A, Z, then
    // C, A, and at the end A alone.
    list.AddFirst("A");
    list.AddFirst("B");
    list.AddFirst("C");
    EXPECT_EQ(list.Last(), "A");
    EXPECT_EQ(list.First(), "C");
    list.AddLast("Z");
    list.Remove("B");
    // Removing a value that is not there does nothing; the count of 3 below confirms it.
    list.Remove("missing");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.Constains("B"));
    list.RemoveLast();
    EXPECT_EQ(list.Last(), "A");
    list.RemoveFirst();
    EXPECT_EQ(list.First(), "A");
}

TEST(SecurityLinkList, EmptyListRefusesHeadAndTailAccess) {
    zt::SecurityLinkList<int> list;
    EXPECT_THROW(list.First(), runtime::InvalidOperationException);
    EXPECT_THROW(list.Last(), runtime::InvalidOperationException);
    EXPECT_THROW(list.RemoveFirst(), runtime::InvalidOperationException);
    EXPECT_THROW(list.RemoveLast(), runtime::InvalidOperationException);
    // The lock was released on the way out.
    list.AddLast(1);
    EXPECT_EQ(list.Count(), 1);
}

TEST(SecurityDictionary, AbsentAndDuplicateKeysAreQuiet) {
    zt::SecurityDictionary<std::string, int> map;
    // Setting through Item only changes a key that exists. It never inserts one, and reading an
    // absent key gives 0.
    map.Item("absent", 5);
    EXPECT_FALSE(map.ContainsKey("absent"));
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.Item("absent"), 0);
    map.Add("k", 1);
    // A second Add with the same key is ignored, so the first value stays until Item replaces it.
    map.Add("k", 2);
    EXPECT_EQ(map.Item("k"), 1);
    map.Item("k", 3);
    EXPECT_EQ(map.Item("k"), 3);
    map.Add("j", 4);
    EXPECT_EQ(map.Keys().size(), 2u);
    EXPECT_EQ(map.Values().size(), 2u);
    map.Remove("k");
    map.Remove("k");
    EXPECT_EQ(map.Keys(), std::vector<std::string>{"j"});
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
}

TEST(SecurityList, IndexPastTheEndIsQuietNegativeIndexFails) {
    zt::SecurityList<std::string> list;
    list.Add("a");
    list.Add("b");
    // The list holds two entries, so index 2 is the first one past the end: reading gives an empty
    // string and writing is dropped.
    EXPECT_EQ(list.Item(2), "");
    list.Item(2, "ignored");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THROW(list.Item(-1), runtime::ArgumentOutOfRangeException);
    // RemoveAt is stricter than Item and throws past the end as well as below zero.
    EXPECT_THROW(list.RemoveAt(2), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(list.Count(), 2);
    list.Item(1, "B");
    EXPECT_EQ(list.Item(1), "B");
    list.RemoveAt(0);
    EXPECT_TRUE(list.Contains("B"));
    EXPECT_FALSE(list.Contains("a"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
