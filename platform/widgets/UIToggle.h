#pragma once

#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UIWidget;

// An on/off widget; toggles of one group (not 0) are exclusive. With a click
// action a tap while it is off runs the action instead of switching; a tap
// while it is on does nothing then.
class UIToggle : public UIWidgetContainer {
public:
    using Handler = kit::EventDelegate::Callback;

    // The toggle whose change handlers are running.
    static UIToggle* current;

    int group = 0;
    UIWidget* activeSprite = nullptr;
    bool startsActive = false;
    bool optionCanBeNone = false;
    std::vector<kit::EventDelegate> onChange;
    Handler clickAction;

    bool value() const { return value_; }
    // Sets the state; the change handlers run when it changed. Switching on
    // switches the others of the group off.
    void set_value(bool value);
    // The toggle of the group that is on, or none.
    static UIToggle* GetActiveToggle(int group);

    // A tap of the player; the event camera's click.
    void Tap();
    void OnClick() { Tap(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool value_ = false;
};

}  // namespace zt
