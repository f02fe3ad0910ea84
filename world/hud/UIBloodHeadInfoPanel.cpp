/*
 * Ties UIBloodHeadInfoPanel to UIRoamHeadInfoBase as a script, adding no behaviour.
 */
#include "world/hud/UIBloodHeadInfoPanel.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIBloodHeadInfoPanel, UIRoamHeadInfoBase) {}

}  // namespace zt
