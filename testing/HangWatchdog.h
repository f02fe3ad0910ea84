#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "testing/LoopbackWait.h"

namespace zt::testing {

// For a death test's child that runs rounds which may hang: ends the process
// with status 3 when no round reported progress within `limit`, so a hang
// fails the test within seconds instead of at CTest's time-out.
//   HangWatchdog watchdog("stop after connect");
//   for (...) { ...round...; watchdog.Progress(); }
class HangWatchdog {
public:
    explicit HangWatchdog(const char* what, std::chrono::milliseconds limit = LoopbackWait)
        : thread_([this, what, limit] {
              std::unique_lock guard(lock_);
              for (;;) {
                  const unsigned seen = rounds_;
                  if (changed_.wait_for(guard, limit, [&] { return done_ || rounds_ != seen; })) {
                      if (done_) return;
                      continue;
                  }
                  std::fprintf(stderr, "%s: round %u made no progress within %lld ms\n", what, seen + 1,
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          }) {}
    ~HangWatchdog() {
        {
            std::lock_guard guard(lock_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    void Progress() {
        {
            std::lock_guard guard(lock_);
            ++rounds_;
        }
        changed_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    unsigned rounds_ = 0;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace zt::testing
