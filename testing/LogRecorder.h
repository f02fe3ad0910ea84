/*
 * Subscribes to the engine's log event for its own lifetime and stores each line with its type.
 * Tests read the stored lines directly or count them by type and text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt::testing {

// Keeps the engine log lines of a test (main-thread delivery) for assertions.
class LogRecorder {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogRecorder()
        : handler_([this](const std::string& text, const std::string&, engine::LogType type) {
              lines.push_back({type, text});
          }) {
        engine::Application::logMessageReceived += handler_;
    }
    ~LogRecorder() { engine::Application::logMessageReceived -= handler_; }
    // The handler captures this object's address, so a copy would carry a handler that writes into
    // the original's lines.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Lines of this type whose text contains `part`.
    int Count(engine::LogType type, std::string_view part = {}) const {
        // An empty part is found in every text, so the default argument counts all lines of the
        // type.
        int count = 0;
        for (const auto& line : lines)
            if (line.type == type && line.text.find(part) != std::string::npos) ++count;
        return count;
    }
    int Warnings(std::string_view part = {}) const { return Count(engine::LogType::Warning, part); }
    int Errors(std::string_view part = {}) const { return Count(engine::LogType::Error, part); }

    std::vector<Line> lines;

private:
    // Kept as a member because the destructor must remove the same callback that the constructor
    // added.
    engine::LogCallback handler_;
};

}  // namespace zt::testing
