#pragma once

#include <vector>

#include "core/Singleton.h"
#include "ui/framework/ReflectionScript.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIPanelBase;

// The script binder: attaches the script a binding description names and
// fills its fields, handlers and nested sub-views by name. Types and methods
// come from the script registry only, since descriptions arrive in
// downloaded bundles: an unknown name binds nothing and is logged.
class CodeReflection : public Singleton<CodeReflection> {
public:
    // The panel described on the object; without a description the object is
    // destroyed with an error naming it, and nothing is returned.
    UIPanelBase* AddScript(engine::GameObject* object);
    UIPanelBase* AddScript(engine::GameObject* object, ReflectionScript* description);
    // The attached (or already present, then unbound) script, or none. A
    // nested script whose field cannot take it ends the binding with an
    // exception to the caller.
    engine::Component* AddComponentScript(engine::GameObject* object, ReflectionScript* description);

    void AssignMember(engine::Component& target, const std::vector<Members>& list);
    void AssignArray(engine::Component& target, const std::vector<ObjArray>& list);
    void AssignMethod(engine::MonoBehaviour* target, const std::vector<MethodDel>& list);
    void AssignReflectionScripts(engine::Component& target, const std::vector<ReflectionScriptMember>& list);
    void AssignRefScriptArray(engine::Component& target, const std::vector<ReflectionScriptArray>& list);

    // The class a member type delivers; empty for values that bind nothing.
    static const char* DeliveredType(std::int32_t memberType);
    static const char* ElementType(std::int32_t refScriptType);
};

}  // namespace zt
