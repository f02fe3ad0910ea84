#include "core/DeveloperTools.h"

namespace zt {

// Only this file is compiled with the switch, so turning it on or off
// rebuilds nothing else.
bool DeveloperToolsEnabled() {
#if defined(ZT_DEVELOPER_TOOLS) && ZT_DEVELOPER_TOOLS
    return true;
#else
    return false;
#endif
}

}  // namespace zt
