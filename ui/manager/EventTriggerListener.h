#pragma once

#include "platform/engine/EventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The engine event system's pointer and selection events of one object as
// callbacks with the object; no collider or enabled test.
class EventTriggerListener : public engine::EventTrigger {
public:
    using GameObject = engine::GameObject;
    using VoidDelegate = runtime::Delegate<void(GameObject*)>;
    using BoolDelegate = runtime::Delegate<void(GameObject*, bool)>;
    using FloatDelegate = runtime::Delegate<void(GameObject*, float)>;
    using VectorDelegate = runtime::Delegate<void(GameObject*, engine::Vector2)>;
    using ObjectDelegate = runtime::Delegate<void(GameObject*, GameObject*)>;
    using KeyCodeDelegate = runtime::Delegate<void(GameObject*, engine::KeyCode)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    static EventTriggerListener* Get(GameObject* go);
    static EventTriggerListener* Get(engine::Component* component) { return Get(component->gameObject()); }

    void OnPointerClick(engine::PointerEventData*) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData*) override { Call(onDown); }
    void OnPointerEnter(engine::PointerEventData*) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData*) override { Call(onExit); }
    void OnPointerUp(engine::PointerEventData*) override { Call(onUp); }
    void OnSelect(engine::BaseEventData*) override { Call(onSelect); }
    void OnUpdateSelected(engine::BaseEventData*) override { Call(onUpdateSelect); }

private:
    void Call(const VoidDelegate& handler) {
        if (handler) handler(gameObject());
    }
};

}  // namespace zt
