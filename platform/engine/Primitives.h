#pragma once

#include "platform/engine/GameObject.h"

namespace engine {

enum class PrimitiveType { Cube };

// A primitive object: a cube named "Cube" with a renderer and a unit box
// collider, as the engine's primitives came.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
