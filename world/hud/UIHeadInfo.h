#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The head-up name plate of an entity (its behaviour comes with the entity views).
class UIHeadInfo : public engine::MonoBehaviour {};

}  // namespace zt
