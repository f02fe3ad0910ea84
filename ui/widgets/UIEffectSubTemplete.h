#pragma once

#include "platform/engine/Component.h"

namespace zt {

// One effect template of an interface effect (its behaviour comes with the effects).
class UIEffectSubTemplete : public engine::MonoBehaviour {};

}  // namespace zt
