#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The real-time shadow renderer under the game camera rig. So far it keeps
// its switch (the component's enabled flag) and the quality it was set to
// (1 low, 2 high), so that mounts, the player's shadow and the shadow
// setting can drive it.
class ShadowRender : public engine::MonoBehaviour {
public:
    void setShadowQuality(int quality) { shadowQuality = quality; }
    int get_shadowQuality() const { return shadowQuality; }

private:
    int shadowQuality = 2;
};

}  // namespace zt
