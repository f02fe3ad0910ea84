#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// A clickable widget: an enabled state and the click handlers.
class UIButton : public engine::MonoBehaviour {
public:
    using ClickHandler = runtime::Delegate<void()>;

    bool isEnabled() const { return isEnabled_; }
    void set_isEnabled(bool value) { isEnabled_ = value; }
    std::vector<ClickHandler> onClick;

    // A tap: the handlers run when the button is enabled.
    void Click() {
        if (!isEnabled_ || !isActiveAndEnabled()) return;
        auto handlers = onClick;
        for (auto& handler : handlers)
            if (handler) handler();
    }

private:
    bool isEnabled_ = true;
};

}  // namespace zt
