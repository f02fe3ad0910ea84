#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/StaticState.h"

namespace {

// Owners first touch their state on worker threads as well as the main
// thread; no hook may be lost or corrupt the list while they race.
TEST(StaticState, HooksAddedFromSeveralThreadsAtOnceAllRun) {
    static std::atomic<int> runs{0};
    // Hooks stay for the process: those of an earlier repeat of this test
    // run too, and count only while their own run is the current one.
    static std::atomic<int> currentRun{0};
    const int thisRun = ++currentRun;
    constexpr int Threads = 4;
    constexpr int HooksPerThread = 200;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < HooksPerThread; ++i)
                engine::StaticState::AddResetHook([thisRun] {
                    if (currentRun.load() == thisRun) ++runs;
                });
        });
    go.store(true);
    for (auto& thread : threads) thread.join();
    runs = 0;
    engine::StaticState::ResetAll();
    EXPECT_EQ(runs.load(), Threads * HooksPerThread);
}

}  // namespace
