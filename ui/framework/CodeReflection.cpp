#include "ui/framework/CodeReflection.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

UIPanelBase* CodeReflection::AddScript(engine::GameObject* object) {
    if (!object) return nullptr;
    if (UIPanelBase* script = object->GetComponent<UIPanelBase>()) return script;
    engine::Debug::LogError("CodeReflection: " + object->name() + " carries no script binding");
    engine::Object::Destroy(object);
    return nullptr;
}

}  // namespace zt
