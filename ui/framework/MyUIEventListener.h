#pragma once

#include <functional>
#include <string>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Box.h"
#include "platform/widgets/UIEventListener.h"

namespace zt {

// A named input listener on a widget object: every kit message goes to its
// handler with the object, the message's value, the listener's name and a
// user value. While the object's collider is switched off only the drag
// messages still arrive, so a drag that began on the widget ends cleanly.
class MyUIEventListener : public engine::MonoBehaviour {
public:
    using GameObject = engine::GameObject;
    using VoidDelegate = std::function<void(GameObject*, const std::string&, const runtime::Box&)>;
    using BoolDelegate = std::function<void(GameObject*, bool, const std::string&, const runtime::Box&)>;
    using FloatDelegate = std::function<void(GameObject*, float, const std::string&, const runtime::Box&)>;
    using VectorDelegate = std::function<void(GameObject*, engine::Vector2, const std::string&, const runtime::Box&)>;
    using ObjectDelegate = std::function<void(GameObject*, GameObject*, const std::string&, const runtime::Box&)>;
    using KeyCodeDelegate = std::function<void(GameObject*, engine::KeyCode, const std::string&, const runtime::Box&)>;

    bool fixedId = false;
    std::string listenerName;
    runtime::Box userData;

    VoidDelegate onSubmit, onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd;
    BoolDelegate onHover, onPress, onSelect, onTooltip;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;

    // The kit's stock listener of the object (not this class), added when absent.
    static UIEventListener* Get(GameObject* go) { return UIEventListener::Get(go); }

    bool isColliderEnabled();

    void OnSubmit() { Gated(onSubmit); }
    void OnClick();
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
    void OnDrop(GameObject* go) { Gated(onDrop, go); }
    void OnKey(engine::KeyCode key) { Gated(onKey, key); }
    void OnTooltip(bool show) { Gated(onTooltip, show); }

private:
    template <class D, class... A>
    void Call(const D& handler, A... arguments) {
        if (handler) handler(gameObject(), arguments..., listenerName, userData);
    }
    template <class D, class... A>
    void Gated(const D& handler, A... arguments) {
        if (isColliderEnabled()) Call(handler, arguments...);
    }

    engine::Collider* collider_ = nullptr;
    engine::BoxCollider2D* collider2D_ = nullptr;
};

}  // namespace zt
