/*
 * Finds an object's listener and adds one only when none is there yet.
 */
#include "ui/manager/EventTriggerListener.h"

namespace zt {

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

}  // namespace zt
