#pragma once

#include "platform/engine/Component.h"

namespace zt {

// A model shown inside a panel (its behaviour comes with the entity views).
class LoadUIEntity : public engine::MonoBehaviour {};

}  // namespace zt
