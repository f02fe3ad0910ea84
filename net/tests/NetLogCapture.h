#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt::testing {

// Collects the engine's log lines of every thread while a test runs.
class NetLogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    NetLogCapture()
        : state_(std::make_shared<State>()),
          // The lines live as long as the handler: a socket thread may still
          // be logging when the test that made this capture ends.
          handler_([state = state_](const std::string& text, const engine::CapturedStack&, engine::LogType type) {
              std::lock_guard lock(state->mutex);
              state->lines.push_back({type, text});
          }) {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceivedThreaded += handler_;
    }
    ~NetLogCapture() {
        engine::Application::logMessageReceivedThreaded -= handler_;
        engine::Debug::SetConsoleEnabled(true);
    }
    NetLogCapture(const NetLogCapture&) = delete;
    NetLogCapture& operator=(const NetLogCapture&) = delete;

    std::vector<Line> Of(engine::LogType type) const {
        std::lock_guard lock(state_->mutex);
        std::vector<Line> found;
        for (const auto& line : state_->lines)
            if (line.type == type) found.push_back(line);
        return found;
    }
    std::vector<Line> Errors() const { return Of(engine::LogType::Error); }
    std::vector<Line> Warnings() const { return Of(engine::LogType::Warning); }

private:
    struct State {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    std::shared_ptr<State> state_;
    engine::LogCallback handler_;
};

}  // namespace zt::testing
