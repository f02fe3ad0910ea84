#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The row of buff icons under the HUD's player corner. The player panel puts
// it on its buff-icon child at start; the icons themselves (templates, the
// buff-changed event, cooldown refresh) come with the buff views.
class UIBuffIconManager : public engine::MonoBehaviour {};

}  // namespace zt
