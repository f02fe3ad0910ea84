#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// Base of every panel: the hooks the panel framework calls (least form: the
// framework that opens panels by name calls them; tests may too).
class UIPanelBase : public engine::MonoBehaviour {
public:
    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnRemove() {}
    virtual void OnRegisterEvent() {}
};

}  // namespace zt
