#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/touch/EasyTouch.h"

namespace zt {

// The on-screen joystick. A finger that goes down inside its area (virtual
// screen units, see VirtualScreen) takes it; while the finger moves, the axis
// is its offset from where it went down over the zone radius (length at most
// 1). The class-wide events hear the first move, every frame the finger
// moved, and the release after a move.
class EasyJoystick : public engine::MonoBehaviour {
public:
    using JoystickHandler = runtime::Delegate<void(const MovingJoystick&)>;

    static JoystickHandler On_JoystickMoveStart;
    static JoystickHandler On_JoystickMove;
    static JoystickHandler On_JoystickMoveEnd;

    std::string joystickName = "New joystick";
    bool enable = true;
    int interactionType = 0;
    float zoneRadius = 100.0f;
    float touchSize = 30.0f;
    // Where a finger may take the joystick, in virtual screen units.
    engine::Rect areaRect = engine::Rect(0.0f, 0.0f, 300.0f, 300.0f);
    // The area, the thumb and the dead zone as the set-up gave them (nothing draws them headless).
    engine::Texture2DPtr areaTexture;
    engine::Texture2DPtr touchTexture;
    engine::Texture2DPtr deadTexture;

    engine::Rect GetAreaRect() const { return areaRect; }
    engine::Vector2 joystickAxis() const { return axis_; }
    bool isMoving() const { return moving_; }
    int touchId() const { return fingerId_; }
    // Whether a screen point lies in the area scaled to the screen.
    bool Contains(const engine::Vector2& screenPoint) const;

    void Update() override;
    void OnDisable() override;

private:
    void Raise(const JoystickHandler& handler);
    void Let();

    int fingerId_ = -1;
    engine::Vector2 origin_;
    engine::Vector2 axis_;
    bool moving_ = false;
};

}  // namespace zt
