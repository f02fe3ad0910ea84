#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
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

// Logs on its own thread until stopped, counting its lines. The thread owns
// its state with the logger, so one stuck inside a call can be left to itself.
class Logger {
public:
    explicit Logger(std::function<void()> logOnce = [] { Debug::Log("from the logging thread"); })
        : state_(std::make_shared<State>()) {
        thread_ = std::thread([state = state_, logOnce = std::move(logOnce)] {
            while (!state->stop.load()) {
                logOnce();
                ++state->lines;
            }
            state->ended.Set();
        });
    }
    ~Logger() { Stop(); }
    // Returns once `count` more lines have gone out (a guard of seconds).
    bool LogMore(int count) const {
        const int target = state_->lines.load() + count;
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (state_->lines.load() < target) {
            if (std::chrono::steady_clock::now() > guard) return false;
            std::this_thread::yield();
        }
        return true;
    }
    // False when the thread has not ended within a guard of seconds: it is
    // then detached, so that a hang fails the test instead of stopping the run.
    bool Stop() {
        if (!thread_.joinable()) return stopped_;
        state_->stop.store(true);
        stopped_ = state_->ended.WaitFor(10s);
        if (stopped_)
            thread_.join();
        else
            thread_.detach();
        return stopped_;
    }

private:
    struct State {
        std::atomic<bool> stop{false};
        std::atomic<int> lines{0};
        Flag ended;
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
    bool stopped_ = true;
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
        EXPECT_TRUE(logger.Stop()) << "round " << round << ": the logging thread hung in a call";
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
    // An event of the test's own: a removal that waited for its own call
    // would hold the logging thread in the event for good, and the engine's
    // events live until the process exits. This one is then never destroyed.
    auto* event = new engine::LogEvent;
    auto self = std::make_shared<LogCallback>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto removed = std::make_shared<Flag>();
    *self = LogCallback([event, self = std::weak_ptr<LogCallback>(self), calls, removed](
                            const std::string&, const engine::CapturedStack&, LogType) {
        ++*calls;
        if (removed->IsSet()) return;
        if (auto handler = self.lock()) *event -= *handler;
        removed->Set();
    });
    *event += *self;
    Logger logger([event] { event->Invoke("from the logging thread", engine::CapturedStack(), LogType::Log); });
    const bool returned = removed->WaitFor(10s);
    if (returned) {
        EXPECT_TRUE(logger.LogMore(200));
    }
    if (!logger.Stop()) {
        ADD_FAILURE() << "the removal inside the handler's call waited for that call; the logging thread is left in it";
        return;
    }
    EXPECT_TRUE(returned);
    EXPECT_EQ(calls->load(), 1);
    delete event;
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
