/*
 * Four threads add to a plain counter under the lock, 20000 times each, and the total must be
 * 80000; afterwards the lock is tried from a single thread.
 */
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/SpinLock.h"

namespace {

TEST(SpinLockTest, ThreadsTakingItInTurnLoseNoUpdate) {
    zt::SpinLock lock;
    long long counter = 0;
    constexpr int Threads = 4, Rounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Rounds; ++i) {
                std::lock_guard guard(lock);
                // Read, yield now and then, write: a lost update shows if two hold it at once.
                const long long seen = counter;
                if (i % 1024 == 0) std::this_thread::yield();
                counter = seen + 1;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter, static_cast<long long>(Threads) * Rounds);
    // The joined threads have all released the lock, so the first try gets it. The second fails
    // although the same thread holds it: the lock is not recursive.
    EXPECT_TRUE(lock.try_lock());
    EXPECT_FALSE(lock.try_lock());
    lock.unlock();
}

}  // namespace
