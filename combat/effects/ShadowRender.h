#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

// The real-time shadow renderer under the game camera rig. So far it keeps
// its switch (the component's enabled flag) and the quality it was set to
// (1 low, 2 high), so that mounts, the player's shadow and the shadow
// setting can drive it.
class ShadowRender : public engine::MonoBehaviour {
public:
    void setShadowQuality(int quality) { shadowQuality = quality; }
    int get_shadowQuality() const { return shadowQuality; }
    // The renderer's own shadow object; none until it is made.
    engine::GameObject* get_instance() const { return instance.get(); }
    void set_instance(engine::GameObject* shadow) { instance = shadow; }
    // False for the longer distance a rider on a mount needs.
    void SetViewDistance(bool normal) { normalViewDistance = normal; }
    bool get_normalViewDistance() const { return normalViewDistance; }
    // What the shadow is centred on (the role preview on the creation screens).
    void set_centerTarget(engine::Transform* target) { centerTarget = target; }
    engine::Transform* get_centerTarget() const { return centerTarget.get(); }

private:
    int shadowQuality = 2;
    engine::Ref<engine::GameObject> instance;
    bool normalViewDistance = true;
    engine::Ref<engine::Transform> centerTarget;
};

}  // namespace zt
