#include "combat/ui/UIBuffIconManager.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIBuffIconManager, engine::MonoBehaviour) {}

}  // namespace zt
