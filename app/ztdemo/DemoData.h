#pragma once

#include <filesystem>
#include <string>

namespace zt::app {

// The demo's game configuration and packaged bundle set: what a data root needs besides the start-up
// files for the client to start without any outside service.
void PrepareDemoData(const std::filesystem::path& dataRoot);

}  // namespace zt::app
