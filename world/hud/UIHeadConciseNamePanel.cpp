#include "world/hud/UIHeadConciseNamePanel.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIHeadConciseNamePanel, UIRoamHeadInfoBase) {}

}  // namespace zt
