#pragma once

#include <string>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The touch messages of the kit's event camera on one widget object, each
// turned into a call of its typed callback with the object. While the
// object's collider is switched off only the drag start, drags and drag end
// still arrive, so a drag that began on the widget ends cleanly.
class ZtUIEventListener : public engine::MonoBehaviour {
public:
    using GameObject = engine::GameObject;
    using VoidDelegate = runtime::Delegate<void(GameObject*)>;
    using BoolDelegate = runtime::Delegate<void(GameObject*, bool)>;
    using FloatDelegate = runtime::Delegate<void(GameObject*, float)>;
    using VectorDelegate = runtime::Delegate<void(GameObject*, engine::Vector2)>;
    using ObjectDelegate = runtime::Delegate<void(GameObject*, GameObject*)>;
    using KeyCodeDelegate = runtime::Delegate<void(GameObject*, engine::KeyCode)>;

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragOver;
    VoidDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;
    BoolDelegate onTooltip;
    VoidDelegate onLongPress;
    engine::Ref<engine::Collider> cachedCollider;
    engine::Ref<engine::BoxCollider2D> cachedCollider2D;

    // The object's listener, added when it has none.
    static ZtUIEventListener* Get(GameObject* go);

    bool isColliderEnabled();

    void OnSubmit() { Gated(onSubmit); }
    void OnClick() { Gated(onClick); }
    void OnDoubleClick() { Gated(onDoubleClick); }
    void OnHover(bool isOver) { Gated(onHover, isOver); }
    void OnPress(bool isPressed) { Gated(onPress, isPressed); }
    void OnSelect(bool selected) { Gated(onSelect, selected); }
    void OnScroll(float delta) { Gated(onScroll, delta); }
    void OnDragStart() { Call(onDragStart); }
    void OnDrag(engine::Vector2 delta) { Call(onDrag, delta); }
    void OnDragOver() { Gated(onDragOver); }
    void OnDragOut() { Gated(onDragOut); }
    void OnDragEnd() { Call(onDragEnd); }
    void OnDrop(GameObject* dropped) { Gated(onDrop, dropped); }
    void OnKey(engine::KeyCode key) { Gated(onKey, key); }
    void OnTooltip(bool show) { Gated(onTooltip, show); }
    void OnLongPress() { Gated(onLongPress); }

    // A tap that skips the event camera and the collider test, for tools
    // and tests that press a control by its path.
    void Click() { Call(onClick); }

    // The object's path below the panel that sits directly under the
    // interface root (that panel's name left out), "/" between names.
    static std::string GenerateUINodePath(GameObject* go);
    static bool isContinue(GameObject* go);

private:
    template <class D, class... A>
    void Call(const D& handler, A... arguments) {
        if (handler) handler(gameObject(), arguments...);
    }
    template <class D, class... A>
    void Gated(const D& handler, A... arguments) {
        if (isColliderEnabled()) Call(handler, arguments...);
    }
};

}  // namespace zt
