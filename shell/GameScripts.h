#pragma once

namespace zt {

// Installs the script classes of the widget kit and of every game module in
// the script registry, so prefab data and SendMessage reach them by name.
// Start-up calls it once; it is kept across process resets.
void InstallGameScripts();

}  // namespace zt
