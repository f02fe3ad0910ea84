/*
 * Passes widget input messages on to the handlers set on the listener and describes the class to
 * the script registry. The collider test here gates the inline handlers of the header as well as
 * the click, and the table at the end gives the field and message names the class is known by.
 */
#include "ui/framework/MyUIEventListener.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

bool MyUIEventListener::isColliderEnabled() {
    // The plain collider wins; the 2D one is looked for only when there is none. Found components
    // are cached, a miss is searched again on the next call, and with neither the listener counts
    // as switched off.
    if (!collider_) collider_ = gameObject()->GetComponent<engine::Collider>();
    if (collider_) return collider_->enabled();
    if (!collider2D_) collider2D_ = gameObject()->GetComponent<engine::BoxCollider2D>();
    return collider2D_ && collider2D_->enabled();
}

void MyUIEventListener::OnClick() {
    if (!isColliderEnabled()) return;
    // Clicks are rare and the name says which control of a prefab it was.
    engine::Debug::LogError("MyUIEventListener click: " + listenerName);
    Call(onClick);
}

ZT_SCRIPT(MyUIEventListener, engine::MonoBehaviour) {
    t.Field("fixedId", &MyUIEventListener::fixedId);
    t.Field("listenerName", &MyUIEventListener::listenerName);
    t.Method("OnSubmit", &MyUIEventListener::OnSubmit);
    t.Method("OnClick", &MyUIEventListener::OnClick);
    t.Method("OnDoubleClick", &MyUIEventListener::OnDoubleClick);
    t.Method("OnHover", &MyUIEventListener::OnHover);
    t.Method("OnPress", &MyUIEventListener::OnPress);
    t.Method("OnSelect", &MyUIEventListener::OnSelect);
    t.Method("OnScroll", &MyUIEventListener::OnScroll);
    t.Method("OnDragStart", &MyUIEventListener::OnDragStart);
    t.Method("OnDrag", &MyUIEventListener::OnDrag);
    t.Method("OnDragOver", &MyUIEventListener::OnDragOver);
    t.Method("OnDragOut", &MyUIEventListener::OnDragOut);
    t.Method("OnDragEnd", &MyUIEventListener::OnDragEnd);
    t.Method("OnDrop", &MyUIEventListener::OnDrop);
    t.Method("OnKey", &MyUIEventListener::OnKey);
    t.Method("OnTooltip", &MyUIEventListener::OnTooltip);
}

}  // namespace zt
