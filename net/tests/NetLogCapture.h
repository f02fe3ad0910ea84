#pragma once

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

    NetLogCapture() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceivedThreaded +=
            [this](const std::string& text, const std::string&, engine::LogType type) {
                std::lock_guard lock(mutex_);
                lines_.push_back({type, text});
            };
    }
    ~NetLogCapture() { engine::Debug::SetConsoleEnabled(true); }

    std::vector<Line> Of(engine::LogType type) const {
        std::lock_guard lock(mutex_);
        std::vector<Line> found;
        for (const auto& line : lines_)
            if (line.type == type) found.push_back(line);
        return found;
    }
    std::vector<Line> Errors() const { return Of(engine::LogType::Error); }
    std::vector<Line> Warnings() const { return Of(engine::LogType::Warning); }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace zt::testing
