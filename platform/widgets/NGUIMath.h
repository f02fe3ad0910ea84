#pragma once

#include <string>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

// The kit's maths helpers.
class NGUIMath {
public:
    // The part of the way a spring of `strength` covers in `deltaTime`, worked
    // out in millisecond steps (a second at most), so frame length does not
    // change where it ends.
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(const engine::Vector2& from, const engine::Vector2& to, float strength,
                                      float deltaTime);
    static engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength,
                                      float deltaTime);
    // Damps `velocity` by `strength` over `deltaTime` (a second at most) in
    // millisecond steps and returns the distance it covered meanwhile.
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
    static int ClampIndex(int value, int max) { return value < 0 ? 0 : (value < max ? value : max - 1); }
    static int RepeatIndex(int value, int max);
    static float WrapAngle(float angle);
    static int ColorToInt(const engine::Color& c);
    static engine::Color IntToColor(int value);
    static std::string DecimalToHex24(int value);
    static int HexToDecimal(char ch);
    // Bounds of the widgets under `content` (itself included, inactive ones
    // left out) in the local space of `relativeTo`.
    // The move that brings the rectangle minRect..maxRect inside the area
    // minArea..maxArea; a rectangle larger than the area is kept covering it.
    static engine::Vector2 ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                         engine::Vector2 maxArea);
    static engine::Bounds CalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content);
    static engine::Bounds CalculateAbsoluteWidgetBounds(engine::Transform* content);
    // The screen-density adjustment: a height in pixels of this screen as
    // pixels of a 96 dpi screen, so a layout keeps its physical size.
    static int AdjustByDPI(float height);
};

}  // namespace zt
