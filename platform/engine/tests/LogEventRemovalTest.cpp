#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

using engine::Application;
using engine::Debug;
using engine::LogCallback;
using engine::LogType;
using namespace std::chrono_literals;

// A flag a thread can wait on, with a guard of seconds against a hang.
class Flag {
public:
    void Set() {
        std::lock_guard lock(mutex_);
        set_ = true;
        changed_.notify_all();
    }
    bool IsSet() const {
        std::lock_guard lock(mutex_);
        return set_;
    }
    bool WaitFor(std::chrono::milliseconds bound) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return set_; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool set_ = false;
};

// What a handler sees of its own removal. The first call parks until the
// removal has begun, so a call is running at that moment; then it gives the
// removal 100 ms to return. A removal that returns meanwhile, or any call
// that starts after it returned, reached the handler too late.
struct RemovalProbe {
    Flag entered;
    Flag removalBegun;
    Flag removalReturned;
    std::atomic<int> calls{0};
    std::atomic<int> late{0};

    void OnCall() {
        ++calls;
        if (removalReturned.IsSet()) {
            ++late;
            return;
        }
        if (!removalBegun.IsSet()) {
            entered.Set();
            removalBegun.WaitFor(10s);
        }
        if (removalReturned.WaitFor(100ms)) ++late;
    }
};

// Logs on its own thread until stopped, counting its lines.
class Logger {
public:
    Logger()
        : thread_([this] {
              while (!stop_.load()) {
                  Debug::Log("from the logging thread");
                  ++lines_;
              }
          }) {}
    ~Logger() { Stop(); }
    // Returns once `count` more lines have gone out (a guard of seconds).
    bool LogMore(int count) const {
        const int target = lines_.load() + count;
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (lines_.load() < target) {
            if (std::chrono::steady_clock::now() > guard) return false;
            std::this_thread::yield();
        }
        return true;
    }
    void Stop() {
        stop_.store(true);
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> lines_{0};
    std::thread thread_;
};

enum class Removal { Unsubscribe, Clear, Replace };

struct RemovalCase {
    const char* name;
    Removal removal;
};

class LogEventRemoval : public ::testing::TestWithParam<RemovalCase> {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }
};

// Another thread removes the handler while one logs in a loop: once the
// removal returns, no call reaches the handler.
TEST_P(LogEventRemoval, NoCallReachesAHandlerOnceItsRemovalReturned) {
    auto& event = Application::logMessageReceivedThreaded;
    for (int round = 0; round < 5; ++round) {
        auto probe = std::make_shared<RemovalProbe>();
        const LogCallback handler([probe](const std::string&, const engine::CapturedStack&, LogType) { probe->OnCall(); });
        event += handler;
        Logger logger;
        ASSERT_TRUE(probe->entered.WaitFor(10s));
        probe->removalBegun.Set();
        switch (GetParam().removal) {
            case Removal::Unsubscribe: event -= handler; break;
            case Removal::Clear: event.Clear(); break;
            case Removal::Replace: event = LogCallback([](const std::string&, const engine::CapturedStack&, LogType) {}); break;
        }
        probe->removalReturned.Set();
        EXPECT_TRUE(logger.LogMore(200));
        logger.Stop();
        EXPECT_EQ(probe->late.load(), 0) << "round " << round;
        EXPECT_GE(probe->calls.load(), 1);
        event.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Removals, LogEventRemoval,
                         ::testing::Values(RemovalCase{"Unsubscribe", Removal::Unsubscribe},
                                           RemovalCase{"Clear", Removal::Clear},
                                           RemovalCase{"Replace", Removal::Replace}),
                         [](const auto& info) { return std::string(info.param.name); });

// A removal from inside a call cannot wait for that call: it returns at once,
// and no later call reaches the handler.
TEST(LogEventRemoval, AHandlerRemovesItself) {
    Debug::SetConsoleEnabled(false);
    auto& event = Application::logMessageReceivedThreaded;
    auto self = std::make_shared<LogCallback>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto removed = std::make_shared<Flag>();
    *self = LogCallback([self = std::weak_ptr<LogCallback>(self), calls, removed](const std::string&,
                                                                                  const engine::CapturedStack&, LogType) {
        ++*calls;
        if (removed->IsSet()) return;
        if (auto handler = self.lock()) Application::logMessageReceivedThreaded -= *handler;
        removed->Set();
    });
    event += *self;
    Logger logger;
    ASSERT_TRUE(removed->WaitFor(10s));
    EXPECT_TRUE(logger.LogMore(200));
    logger.Stop();
    EXPECT_EQ(calls->load(), 1);
    Debug::SetConsoleEnabled(true);
}

// A removal waits for the calls of the handlers it removes, never for another
// handler's: one parked inside a call does not hold it up. The call that was
// parked then skips the handler removed meanwhile, though it began before.
TEST(LogEventRemoval, ARemovalDoesNotWaitForAnotherHandlersCall) {
    Debug::SetConsoleEnabled(false);
    auto& event = Application::logMessageReceivedThreaded;
    auto parked = std::make_shared<Flag>();
    auto release = std::make_shared<Flag>();
    auto releasedByGuard = std::make_shared<std::atomic<bool>>(false);
    const LogCallback holder([parked, release, releasedByGuard](const std::string& text, const engine::CapturedStack&,
                                                                LogType) {
        if (text != "park" || parked->IsSet()) return;
        parked->Set();
        if (!release->WaitFor(10s)) releasedByGuard->store(true);
    });
    auto otherCalls = std::make_shared<std::atomic<int>>(0);
    const LogCallback other([otherCalls](const std::string& text, const engine::CapturedStack&, LogType) {
        if (text == "park") ++*otherCalls;
    });
    event += holder;
    event += other;
    std::thread logging([] { Debug::Log("park"); });
    ASSERT_TRUE(parked->WaitFor(10s));
    event -= other;
    release->Set();
    logging.join();
    EXPECT_FALSE(releasedByGuard->load());
    EXPECT_EQ(otherCalls->load(), 0);
    event -= holder;
    Debug::SetConsoleEnabled(true);
}

}  // namespace
