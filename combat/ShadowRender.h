#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The shadow renderer under the game camera rig; for now it only exists, so
// that mounts, the player's shadow and the shadow switch can find it.
class ShadowRender : public engine::MonoBehaviour {};

}  // namespace zt
