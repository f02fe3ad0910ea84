#pragma once

#include <string>
#include <vector>

#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIButtonColor.h"

namespace zt {

// The clickable button: the kit's colour feedback and a list of click
// handlers, run in order on an accepted click.
class UIButton : public UIButtonColor {
public:
    // The button whose handlers are running, else none.
    static UIButton* current;

    std::vector<kit::EventDelegate> onClick;

    bool isEnabled() const override { return isEnabled_ && enabled(); }
    void set_isEnabled(bool value) override;

    // The event camera's click: nothing while another button's handlers run
    // or while the button is disabled.
    void OnClick();

    // Greys the button's own widget out, or restores its colour.
    void SetGray(bool gray);
    bool gray() const { return gray_; }

    // The sprite names of the normal, hover and pressed states, as panels set
    // them; the kit does not swap its target's sprite by state yet.
    const std::string& normalSprite() const { return normalSpriteName_; }
    void set_normalSprite(const std::string& name) { normalSpriteName_ = name; }
    std::string hoverSpriteName;
    std::string pressedSpriteName;

private:
    bool isEnabled_ = true;
    bool gray_ = false;
    std::string normalSpriteName_;
};

}  // namespace zt
