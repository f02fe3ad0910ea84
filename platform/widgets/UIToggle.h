#pragma once

#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UIWidget;

// An on/off widget; toggles of one group (not 0) are exclusive. The game
// adds two click hooks: `clickFirstCallback` runs first on every click, and
// with `clickWhileOffCallback` set a click runs it while the toggle is off
// instead of switching (and does nothing while it is on).
class UIToggle : public UIWidgetContainer {
public:
    using Handler = kit::EventDelegate::Callback;
    // A clone keeps the prefab's settings; its state, handlers and sprite start fresh.
    static constexpr bool CopyOnInstantiate = true;

    UIToggle() = default;
    UIToggle(const UIToggle& other)
        : UIWidgetContainer(other), group(other.group), startsActive(other.startsActive),
          optionCanBeNone(other.optionCanBeNone) {}

    // The toggle whose change handlers are running.
    static UIToggle* current;

    int group = 0;
    UIWidget* activeSprite = nullptr;
    bool startsActive = false;
    bool optionCanBeNone = false;
    std::vector<kit::EventDelegate> onChange;
    Handler clickFirstCallback;
    Handler clickWhileOffCallback;

    bool value() const { return value_; }
    // Sets the state; the change handlers run when it changed. Switching on
    // switches the others of the group off.
    void set_value(bool value);
    // The toggle of the group that is on, or none.
    static UIToggle* GetActiveToggle(int group);

    // The event camera's click: the hooks, then the switch while the
    // component and its collider are enabled (an object without a collider
    // counts as enabled, for clicks raised in code).
    void OnClick();
    void Tap() { OnClick(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool value_ = false;
};

}  // namespace zt
