#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "world/scene/TriggerDef.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zt {

// A volume that fades a setting in while the player's character is inside
// and out when it leaves: over fadeTime (fadeMode 0), by the character's
// distance from the centre (fadeMode 1, left to the kind), or not at all.
// A kind overrides the hooks; enter and exit only start the fade.
class BaseAreaTrigger : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void InitCollider();
    // Without a target every player collider counts, else only the target's object.
    bool IsUser(const engine::GameObject* object) const;
    void setTrigger(engine::GameObject* object);
    void OnEnterAreaTrigger(engine::Transform* other);
    void OnExitAreaTrigger(engine::Transform* other);
    // Restarts the fade in the direction it had.
    void play();
    void stop() { playing = false; }
    bool IsFadeIn() const { return fadeIn; }
    int GetFadeMode() const { return fadeMode; }

    engine::Ref<engine::Transform> target;
    std::string layerName = TriggerDef::triggerLayerName;
    int fadeMode = 2;
    float fadeTime = 2.0f;
    float innerRadius = 2.0f;
    float outerRadius = 4.0f;
    float elapsed = 0.0f;
    bool playing = false;
    bool fadeIn = true;

protected:
    virtual void onEnterTrigger(engine::Transform*) {}
    virtual void onExitTrigger(engine::Transform*) {}
    virtual void onBeginFade() {}
    virtual void onFading(float) {}
    virtual void onEndFade() {}
    virtual void onInit() {}
};

}  // namespace zt
