/*
 * Finds the scene's environment components on demand and gives access to them through a single
 * shared instance. Awake registers the instance, and get_Instance searches the scenes if none is
 * registered yet. The lookups prefer a field that is already set.
 */
#include "world/environment/GraphicFacade.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "world/environment/SnowDrop.h"
#include "world/environment/TimeOfDaySystem.h"
#include "world/environment/WeatherSystem.h"

namespace zt {

ZT_SCRIPT(GraphicFacade, engine::MonoBehaviour) {
    t.Field("worldOffsetX", &GraphicFacade::worldOffsetX);
    t.Field("worldOffsetY", &GraphicFacade::worldOffsetY);
    t.Field("_weatherSystem", &GraphicFacade::_weatherSystem);
    t.Field("_snowDrop", &GraphicFacade::_snowDrop);
    t.Field("_timeOfDaySystem", &GraphicFacade::_timeOfDaySystem);
}

namespace {
// Own field, else the object's own component, else the first in the scenes (cached).
template <class T>
T* Resolve(engine::Ref<T>& field, const engine::GameObject* object) {
    if (T* set = field.get()) return set;
    T* found = object->GetComponent<T>();
    if (!found) found = engine::FindObjectOfType<T>();
    // A failed search stores null, so the next call searches again and can find a component that
    // was added later.
    field = found;
    return found;
}
}  // namespace

GraphicFacade* GraphicFacade::get_Instance() {
    if (!Instance) Instance = engine::FindObjectOfType<GraphicFacade>();
    return Instance.get();
}

void GraphicFacade::OnDestroy() {
    // Only the registered facade clears the instance, so destroying an older one leaves its
    // successor in place.
    if (Instance.get() == this) Instance = nullptr;
}

WeatherSystem* GraphicFacade::weatherSystem() { return Resolve(_weatherSystem, gameObject()); }

TimeOfDaySystem* GraphicFacade::timeOfDaySystem() { return Resolve(_timeOfDaySystem, gameObject()); }

SnowDrop* GraphicFacade::snowDrop() {
    if (SnowDrop* set = _snowDrop.get()) return set;
    // The result isn't stored in the field, so this lookup repeats on each call.
    return GetComponent<SnowDrop>();
}

}  // namespace zt
