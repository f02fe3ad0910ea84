#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt::testing {

// Holds the first thread that logs a line containing `part` inside the log
// call until Release, so the test can act between that thread's check and
// what it does next. The hold is a guard of seconds: a broken test goes on.
class LogLineHold {
public:
    explicit LogLineHold(std::string part)
        : state_(std::make_shared<State>()),
          handler_([state = state_, part = std::move(part)](const std::string& text, const engine::CapturedStack&,
                                                             engine::LogType) {
              if (text.find(part) == std::string::npos) return;
              std::unique_lock lock(state->mutex);
              if (state->held) return;
              state->held = true;
              state->changed.notify_all();
              state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->released; });
          }) {
        engine::Application::logMessageReceivedThreaded += handler_;
    }
    ~LogLineHold() {
        Release();
        engine::Application::logMessageReceivedThreaded -= handler_;
    }
    LogLineHold(const LogLineHold&) = delete;
    LogLineHold& operator=(const LogLineHold&) = delete;

    bool WaitHeld() {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state_->held; });
    }
    void Release() {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool released = false;
    };
    std::shared_ptr<State> state_;
    engine::LogCallback handler_;
};

}  // namespace zt::testing
