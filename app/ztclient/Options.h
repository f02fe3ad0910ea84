#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace zt::app {

struct Options {
    std::string dataRoot;           // empty: the engine's default
    std::string serviceConfig;      // path or http(s) address of the service configuration
    engine::LogType logLevel = engine::LogType::Log;
    double runSeconds = 0.0;        // 0: until a signal
    bool help = false;
    bool autoplay = false;          // the demo's headless player signs in and enters the world
};

struct ParseResult {
    std::optional<Options> options;  // empty on a usage error
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string Usage(const std::string& program);

}  // namespace zt::app
