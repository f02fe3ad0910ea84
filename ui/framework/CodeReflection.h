#pragma once

#include "core/Singleton.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIPanelBase;

// The script binder (least form): the panel script a prefab carries stands
// for its binding data.
class CodeReflection : public Singleton<CodeReflection> {
public:
    // The object's panel script; without one the object is destroyed with an
    // error naming it, and nothing is returned.
    UIPanelBase* AddScript(engine::GameObject* object);
};

}  // namespace zt
