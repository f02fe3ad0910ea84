#pragma once

#include "platform/engine/Component.h"

namespace zt {

// Marks an object the beginner guide can point at.
class GuideTarget : public engine::MonoBehaviour {};

}  // namespace zt
