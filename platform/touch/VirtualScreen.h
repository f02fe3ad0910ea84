#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace zt {

// The touch kit's virtual screen: joystick areas are laid out on a screen of
// `width` × `height` units and scaled to the real one by the ratios.
class VirtualScreen : public engine::MonoBehaviour {
public:
    static float width;
    static float height;
    static float xRatio;
    static float yRatio;

    // Ratios of the engine's screen size to the virtual size.
    static void ComputeVirtualScreen();
    static engine::Vector2 GetRatio() { return {xRatio, yRatio}; }
    static void ResetForTest();
};

}  // namespace zt
