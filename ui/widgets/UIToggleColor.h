#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Gives a widget one of two colours by a switch (a price that the player can
// or cannot pay). The colour is applied only when the switch is set, never at
// start, so a prefab's own colour shows until then.
class UIToggleColor : public engine::MonoBehaviour {
public:
    engine::Ref<UIWidget> targetWidget;
    engine::Color offColor = engine::Color::white();
    engine::Color onColor = engine::Color::white();

    bool Toggle() const { return toggle_; }
    void set_Toggle(bool value) { Switch(value); }
    // Stores the state and colours the target, even when the state is unchanged.
    void Switch(bool value) {
        toggle_ = value;
        if (UIWidget* widget = targetWidget.get()) widget->set_color(CurColor());
    }
    engine::Color CurColor() const { return toggle_ ? onColor : offColor; }

private:
    bool toggle_ = false;
};

}  // namespace zt
