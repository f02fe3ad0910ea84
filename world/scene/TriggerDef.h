#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zt {

// The rule every trigger volume uses to tell the player's own character
// from everything else that walks in, and the layer the volumes live on.
class TriggerDef {
public:
    static constexpr const char* triggerLayerName = "Trigger";
    static constexpr const char* userLayerName = "User";

    static bool isColliderUser(const engine::Collider* c);
    // Makes every box collider of `object` a trigger (adding one when it has
    // none) and moves the object to the trigger layer.
    static void initCollider(engine::GameObject* object);
};

}  // namespace zt
