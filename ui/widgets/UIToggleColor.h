#pragma once

#include "platform/engine/Component.h"

namespace zt {

// Switches a widget between two colours (least form: keeps the switch).
class UIToggleColor : public engine::MonoBehaviour {
public:
    bool isOn() const { return on_; }
    void set_isOn(bool on) { on_ = on; }

private:
    bool on_ = false;
};

}  // namespace zt
