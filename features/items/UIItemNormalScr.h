#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The item slot widget (its behaviour comes with the bag's slots).
class UIItemNormalScr : public engine::MonoBehaviour {};

}  // namespace zt
