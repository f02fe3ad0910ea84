#pragma once

#include <filesystem>
#include <string>

namespace zt::app {

// The demo data set: what a data root needs for the client to start without
// any outside service. Returns the path of the service configuration.
std::filesystem::path PrepareDemoData(const std::filesystem::path& dataRoot);

}  // namespace zt::app
