/*
 * Turns the messages that UICamera sends by name into calls of delegates kept per object.
 * SendMessage reaches the method named after the message, which hands its field to Call, so the
 * method names must stay those that UICamera::Notify is given. Callers get the component through
 * Get and fill in fields; those who ask for the same object share one set of them.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UICamera.h"

namespace zt {

// The kit's per-object listener: each event camera message calls the
// matching field with the object (and the message's argument).
class UIEventListener : public engine::MonoBehaviour {
public:
    // The event camera's handler types.
    using VoidDelegate = UICamera::VoidDelegate;
    using BoolDelegate = UICamera::BoolDelegate;
    using FloatDelegate = UICamera::FloatDelegate;
    using VectorDelegate = UICamera::VectorDelegate;
    using ObjectDelegate = UICamera::ObjectDelegate;
    using KeyCodeDelegate = UICamera::KeyCodeDelegate;

    // The object's listener, added when it has none.
    static UIEventListener* Get(engine::GameObject* go);

    VoidDelegate onSubmit, onClick, onDoubleClick, onDragStart, onDragEnd, onDragOver, onDragOut;
    BoolDelegate onHover, onPress, onSelect, onTooltip;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;

    void OnSubmit() { Call(onSubmit); }
    void OnClick() { Call(onClick); }
    void OnDoubleClick() { Call(onDoubleClick); }
    void OnHover(bool isOver) { Call(onHover, isOver); }
    void OnPress(bool isPressed) { Call(onPress, isPressed); }
    void OnSelect(bool selected) { Call(onSelect, selected); }
    void OnScroll(float delta) { Call(onScroll, delta); }
    void OnDragStart() { Call(onDragStart); }
    void OnDrag(engine::Vector2 delta) { Call(onDrag, delta); }
    void OnDragOver() { Call(onDragOver); }
    void OnDragOut() { Call(onDragOut); }
    void OnDragEnd() { Call(onDragEnd); }
    void OnDrop(engine::GameObject* go) { Call(onDrop, go); }
    void OnKey(engine::KeyCode key) { Call(onKey, key); }
    void OnTooltip(bool show) { Call(onTooltip, show); }

private:
    // Puts the object first, then the message's argument if there is one: OnPress(true) becomes
    // onPress(object, true) and OnClick() becomes onClick(object). An unset field is skipped, so
    // only the handlers needed have to be assigned.
    template <class D, class... A>
    void Call(const D& handler, A... arguments) {
        if (handler) handler(gameObject(), arguments...);
    }
};

}  // namespace zt
