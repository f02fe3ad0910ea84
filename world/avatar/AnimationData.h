#pragma once

#include "platform/engine/Component.h"

namespace zt {

// A record of the animation code that carries nothing yet and has no user.
class AnimationData {};

// A component prefabs of the animation code carry; no fields, no behaviour.
class AnimationPack : public engine::MonoBehaviour {};

}  // namespace zt
