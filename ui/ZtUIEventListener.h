#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Click handlers of any widget object.
class ZtUIEventListener : public engine::MonoBehaviour {
public:
    using VoidDelegate = runtime::Delegate<void(engine::GameObject*)>;

    static ZtUIEventListener* Get(engine::GameObject* go) {
        if (auto* listener = go->GetComponent<ZtUIEventListener>()) return listener;
        return go->AddComponent<ZtUIEventListener>();
    }
    VoidDelegate onClick;

    // A tap of the player.
    void Click() {
        if (onClick) onClick(gameObject());
    }
};

}  // namespace zt
