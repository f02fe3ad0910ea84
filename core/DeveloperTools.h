#pragma once

namespace zt {

// The developer switch (CMake option ZT_DEVELOPER_TOOLS, off by default):
// the command console, the typed dispatcher and the GM panel's free command
// line call methods or send messages from typed text, so they run only in
// builds made with it.
bool DeveloperToolsEnabled();

}  // namespace zt
