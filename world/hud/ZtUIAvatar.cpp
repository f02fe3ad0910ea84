#include "world/hud/ZtUIAvatar.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(ZtUIAvatar, engine::MonoBehaviour) {}

}  // namespace zt
