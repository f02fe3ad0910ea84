#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace engine {

// What the engine's event system hands its handlers (least form: the
// pointer's position; nothing of the system reads more yet).
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

class PointerEventData : public BaseEventData {
public:
    Vector2 position;
};

// The engine's component that receives the event system's pointer and
// selection events; subclasses override what they handle.
class EventTrigger : public MonoBehaviour {
public:
    virtual void OnPointerClick(PointerEventData* eventData) {}
    virtual void OnPointerDown(PointerEventData* eventData) {}
    virtual void OnPointerEnter(PointerEventData* eventData) {}
    virtual void OnPointerExit(PointerEventData* eventData) {}
    virtual void OnPointerUp(PointerEventData* eventData) {}
    virtual void OnSelect(BaseEventData* eventData) {}
    virtual void OnUpdateSelected(BaseEventData* eventData) {}
};

}  // namespace engine
