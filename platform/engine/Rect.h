#pragma once

#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle: position (x, y) of its minimum corner, and a
// size. Width and height may be negative ("inverse" rects).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge where it was, as the engine's setters did.
    constexpr void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    // Keeps the size.
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // With allowInverse, a negative width or height counts from the other side.
    constexpr bool Contains(const Vector3& point, bool allowInverse = false) const {
        if (!allowInverse) return Contains(Vector2(point.x, point.y));
        bool inX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                   (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        bool inY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                   (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return inX && inY;
    }
    // Open intervals: rects that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return Ordered(*this).Overlaps(Ordered(other));
    }

    // Exact, as the engine's Rect == was.
    constexpr bool operator==(const Rect& other) const = default;

    // "(x:0.00, y:0.00, width:1.00, height:1.00)"
    std::string ToString() const;

private:
    static constexpr Rect Ordered(Rect r) {
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

}  // namespace engine
