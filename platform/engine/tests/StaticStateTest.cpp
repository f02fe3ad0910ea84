#include <atomic>
#include <memory>
#include <mutex>
#include <string>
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

// An object with a thread of its own that runs until a reset ends it.
class Worker {
public:
    Worker(std::string name, std::vector<std::string>& stopped)
        : name_(std::move(name)), stopped_(stopped), thread_([this] {
              while (!stop_.load()) std::this_thread::yield();
          }) {}
    ~Worker() { Stop(); }
    bool Running() const { return thread_.joinable(); }

private:
    void Stop() {
        if (!thread_.joinable()) return;
        stop_.store(true);
        thread_.join();
        stopped_.push_back(name_);
    }

    std::string name_;
    std::vector<std::string>& stopped_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    engine::StopOnReset stopOnReset_{[this] { Stop(); }};
};

// The hooks reset what such threads call into: by the time the first hook
// runs, every live holder's thread has ended, the newest first, and a holder
// already gone is not called.
TEST(StaticState, ALiveHoldersThreadsEndBeforeAnyHookRuns) {
    struct Seen {
        std::mutex lock;
        const Worker* watched = nullptr;
        std::vector<bool> runningAtHook;
    };
    static Seen seen;
    static std::once_flag hooksAdded;
    std::call_once(hooksAdded, [] {
        auto look = [] {
            std::lock_guard guard(seen.lock);
            if (seen.watched) seen.runningAtHook.push_back(seen.watched->Running());
        };
        engine::StaticState::AddStopHook(look);
        engine::StaticState::AddResetHook(look);
    });

    std::vector<std::string> stopped;
    Worker first("first", stopped);
    Worker second("second", stopped);
    { Worker gone("gone", stopped); }
    ASSERT_EQ(stopped, std::vector<std::string>{"gone"});
    stopped.clear();
    {
        std::lock_guard guard(seen.lock);
        seen.watched = &first;
        seen.runningAtHook.clear();
    }
    engine::StaticState::ResetAll();
    std::lock_guard guard(seen.lock);
    seen.watched = nullptr;
    EXPECT_EQ(seen.runningAtHook, (std::vector<bool>{false, false}));
    EXPECT_EQ(stopped, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
