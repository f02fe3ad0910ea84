#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The kit's pixel-perfect orthographic camera. An interface root scales its
// own hierarchy instead and switches this off at its start, so headless it
// keeps only its enabled flag.
class UIOrthoCamera : public engine::MonoBehaviour {};

}  // namespace zt
