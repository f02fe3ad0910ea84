#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// An on/off widget. With a click action a tap while it is off runs the
// action instead of switching; a tap while it is on does nothing then.
class UIToggle : public engine::MonoBehaviour {
public:
    using Handler = runtime::Delegate<void()>;

    bool value() const { return value_; }
    // Sets the state; the change handlers run when it changed.
    void set_value(bool value);
    std::vector<Handler> onChange;
    Handler clickAction;

    // A tap of the player.
    void Tap();

private:
    bool value_ = false;
};

// A sliding value between 0 and 1.
class UISlider : public engine::MonoBehaviour {
public:
    using Handler = runtime::Delegate<void()>;

    float value() const { return value_; }
    // Clamped to 0..1; the change handlers run when it changed.
    void set_value(float value);
    std::vector<Handler> onChange;

private:
    float value_ = 0.0f;
};

// A picture widget: the sprite it shows and whether it is shown.
class UISprite : public engine::MonoBehaviour {
public:
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(std::string name) { spriteName_ = std::move(name); }

private:
    std::string spriteName_;
};

}  // namespace zt
