/*
 * Lets code assign handlers for an object's pointer and selection events instead of deriving a
 * class of its own. Get finds or adds the listener, the caller sets the handlers it needs, and
 * each engine override passes its matching handler to Call. The event data is dropped on the way,
 * so a handler learns only which object was hit.
 */
#pragma once

#include "platform/engine/EventTrigger.h"
#include "platform/engine/GameObject.h"
#include "ui/manager/ZtUIEventListener.h"

namespace zt {

// The engine event system's pointer and selection events of one object as
// callbacks with the object; no collider or enabled test.
class EventTriggerListener : public engine::EventTrigger {
public:
    using GameObject = engine::GameObject;
    // The same callback types as the widget listener's.
    using VoidDelegate = ZtUIEventListener::VoidDelegate;
    using BoolDelegate = ZtUIEventListener::BoolDelegate;
    using FloatDelegate = ZtUIEventListener::FloatDelegate;
    using VectorDelegate = ZtUIEventListener::VectorDelegate;
    using ObjectDelegate = ZtUIEventListener::ObjectDelegate;
    using KeyCodeDelegate = ZtUIEventListener::KeyCodeDelegate;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    static EventTriggerListener* Get(GameObject* go);
    // The component is dereferenced at once, so it must not be null.
    static EventTriggerListener* Get(engine::Component* component) { return Get(component->gameObject()); }

    void OnPointerClick(engine::PointerEventData*) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData*) override { Call(onDown); }
    void OnPointerEnter(engine::PointerEventData*) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData*) override { Call(onExit); }
    void OnPointerUp(engine::PointerEventData*) override { Call(onUp); }
    void OnSelect(engine::BaseEventData*) override { Call(onSelect); }
    void OnUpdateSelected(engine::BaseEventData*) override { Call(onUpdateSelect); }

private:
    // Events without a handler are ignored, so callers need to set only the ones they use.
    void Call(const VoidDelegate& handler) {
        if (handler) handler(gameObject());
    }
};

}  // namespace zt
