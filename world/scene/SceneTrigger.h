#pragma once

#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace zt {

// What a scene trigger volume does when a collider of its layer enters or
// leaves it.
enum class ETriggerType {
    Show = 1,          // activate target on enter, deactivate on exit
    Hide = 2,          // the reverse
    Animation = 3,     // play animation on enter; stop it on exit (with a target)
    CameraState = 4,   // onEnter with cameraState, onExit with nothing
    CharacterZone = 5, // the entering character's zone type 1, back to 0 on exit
    Custom1 = 6,       // onEnter/onExit with param, only when param is set
    Custom2 = 7,
    SendEvent = 8,     // onEnter with eventName; nothing on exit
};

// A volume placed by level designers. The actions that need game logic go
// out through the two static events; the scene manager listens to them.
class SceneTrigger : public engine::MonoBehaviour {
public:
    using HandleTriggerAction = runtime::Delegate<void(ETriggerType, engine::GameObject*, std::string)>;

    static runtime::Event<void(ETriggerType, engine::GameObject*, std::string)> onEnter;
    static runtime::Event<void(ETriggerType, engine::GameObject*, std::string)> onExit;

    ETriggerType triggerType = ETriggerType::Show;
    int layer = 0;
    bool exitEnabled = true;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Animation> animation;
    std::string param;
    std::string cameraState;
    std::string eventName;

    void Awake() override {}
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DoEnterAction(engine::GameObject* other);
    void DoExitAction(engine::GameObject* other);

private:
    engine::GameObject* Counted(engine::Collider* other) const;
};

}  // namespace zt
