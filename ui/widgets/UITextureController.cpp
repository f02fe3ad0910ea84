#include "ui/widgets/UITextureController.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UITextureController, engine::MonoBehaviour) {}

}  // namespace zt
