/*
 * Turns colliders entering and leaving a volume into one configured action. Objects on the wrong
 * layer are filtered out first, then the trigger type decides whether the target is switched, an
 * animation is played or stopped, or the static events onEnter and onExit are raised. Those events
 * are shared by every trigger, so listeners tell them apart by the type, object and text passed
 * along.
 */
#include "world/scene/SceneTrigger.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace zt {

runtime::Event<void(ETriggerType, engine::GameObject*, std::string)> SceneTrigger::onEnter;
runtime::Event<void(ETriggerType, engine::GameObject*, std::string)> SceneTrigger::onExit;

namespace {
// The events are static and would otherwise keep their listeners across a reset.
const bool registered = [] {
    engine::StaticState::AddResetHook([] {
        SceneTrigger::onEnter.Clear();
        SceneTrigger::onExit.Clear();
    });
    return true;
}();
}  // namespace

// Returns null for a missing collider or object as well as for another layer, so callers need a
// single test.
engine::GameObject* SceneTrigger::Counted(engine::Collider* other) const {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    return object && object->layer() == layer ? object : nullptr;
}

void SceneTrigger::OnTriggerEnter(engine::Collider* other) {
    if (engine::GameObject* object = Counted(other)) DoEnterAction(object);
}

void SceneTrigger::OnTriggerExit(engine::Collider* other) {
    if (engine::GameObject* object = Counted(other)) DoExitAction(object);
}

void SceneTrigger::DoEnterAction(engine::GameObject* other) {
    switch (triggerType) {
        case ETriggerType::Show:
            if (target) target->SetActive(true);
            break;
        case ETriggerType::Hide:
            if (target) target->SetActive(false);
            break;
        case ETriggerType::Animation:
            if (animation) animation->Play();
            break;
        case ETriggerType::CameraState:
            onEnter.Invoke(triggerType, other, cameraState);
            break;
        case ETriggerType::CharacterZone:
            onEnter.Invoke(triggerType, other, std::string());
            break;
        case ETriggerType::Custom1:
        case ETriggerType::Custom2:
            // An empty param silences these types on both entering and leaving.
            if (!param.empty()) onEnter.Invoke(triggerType, other, param);
            break;
        case ETriggerType::SendEvent:
            onEnter.Invoke(triggerType, other, eventName);
            break;
    }
}

void SceneTrigger::DoExitAction(engine::GameObject* other) {
    // Without this flag an entry is lasting: a shown target, for instance, stays shown.
    if (!exitEnabled) return;
    switch (triggerType) {
        case ETriggerType::Show:
            if (target) target->SetActive(false);
            break;
        case ETriggerType::Hide:
            if (target) target->SetActive(true);
            break;
        case ETriggerType::Animation:
            if (target && animation) animation->Stop();
            break;
        case ETriggerType::CameraState:
        case ETriggerType::CharacterZone:
            // The text is empty on leaving, even for CameraState, so a listener that needs the
            // state has to remember it from onEnter.
            onExit.Invoke(triggerType, other, std::string());
            break;
        case ETriggerType::Custom1:
        case ETriggerType::Custom2:
            if (!param.empty()) onExit.Invoke(triggerType, other, std::string());
            break;
        // This type is reported on entering only.
        case ETriggerType::SendEvent:
            break;
    }
}

}  // namespace zt
