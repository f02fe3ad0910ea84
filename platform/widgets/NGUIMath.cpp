/*
 * Stateless helpers for springs, indices, angles, colours, hexadecimal text and rectangles. The
 * spring functions turn a frame's time into whole milliseconds, so that results depend on elapsed
 * time and not on how it was split into frames. The bounds functions gather widget corners into
 * one box, and ConstrainRect works out the move that keeps a box within an area.
 */
#include "platform/widgets/NGUIMath.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Each millisecond covers strength/1000 of what is left. Strength 10 over 0.1 s is 100 steps of
// 0.01, giving 1 - 0.99^100, about 0.63. Less than half a millisecond rounds to no step and gives
// 0.
float NGUIMath::SpringLerp(float strength, float deltaTime) {
    // Limits the loop to 1000 steps after a long stall.
    if (deltaTime > 1.0f) deltaTime = 1.0f;
    const int ms = engine::Mathf::RoundToInt(deltaTime * 1000.0f);
    const float step = 0.001f * strength;
    float cumulative = 0.0f;
    for (int i = 0; i < ms; ++i) cumulative = engine::Mathf::Lerp(cumulative, 1.0f, step);
    return cumulative;
}

float NGUIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    if (deltaTime > 1.0f) deltaTime = 1.0f;
    const int ms = engine::Mathf::RoundToInt(deltaTime * 1000.0f);
    const float step = 0.001f * strength;
    for (int i = 0; i < ms; ++i) from = engine::Mathf::Lerp(from, to, step);
    return from;
}

engine::Vector2 NGUIMath::SpringLerp(const engine::Vector2& from, const engine::Vector2& to, float strength,
                                     float deltaTime) {
    // One factor serves both axes, which equals stepping each axis apart from rounding.
    return engine::Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

engine::Vector3 NGUIMath::SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength,
                                     float deltaTime) {
    return {SpringLerp(from.x, to.x, strength, deltaTime), SpringLerp(from.y, to.y, strength, deltaTime),
            SpringLerp(from.z, to.z, strength, deltaTime)};
}

namespace {
// The damping after `ms` steps, and the share of the starting velocity
// covered meanwhile (the closed form of the per-step sum, scaled as the kit did).
void Dampening(float strength, float deltaTime, float& remaining, float& covered) {
    if (deltaTime > 1.0f) deltaTime = 1.0f;
    const float factor = 1.0f - strength * 0.001f;
    const int ms = engine::Mathf::RoundToInt(deltaTime * 1000.0f);
    // The same as multiplying by factor once per millisecond: strength 9 over 0.1 s leaves
    // 0.991^100, about 0.40 of the velocity.
    remaining = engine::Mathf::Pow(factor, static_cast<float>(ms));
    // Strength 0 makes factor 1, whose logarithm is 0 and would be divided by. From strength 1000
    // on, factor is not positive and has no logarithm. Both cases report no distance.
    covered = factor > 0.0f && factor < 1.0f ? (remaining - 1.0f) / engine::Mathf::Log(factor) * 0.06f : 0.0f;
}
}  // namespace

engine::Vector3 NGUIMath::SpringDampen(engine::Vector3& velocity, float strength, float deltaTime) {
    float remaining = 1.0f, covered = 0.0f;
    Dampening(strength, deltaTime, remaining, covered);
    // Taken from the starting velocity, so it must come before velocity is overwritten with the
    // damped one.
    const engine::Vector3 distance = velocity * covered;
    velocity = velocity * remaining;
    return distance;
}

engine::Vector2 NGUIMath::SpringDampen(engine::Vector2& velocity, float strength, float deltaTime) {
    float remaining = 1.0f, covered = 0.0f;
    Dampening(strength, deltaTime, remaining, covered);
    const engine::Vector2 distance = velocity * covered;
    velocity = velocity * remaining;
    return distance;
}

int NGUIMath::AdjustByDPI(float height) {
    constexpr float ReferenceDpi = 96.0f;
    const float dpi = engine::Screen::dpi();
    // A screen that does not know its density is taken as the reference.
    if (!(dpi > 0.0f)) return engine::Mathf::RoundToInt(height);
    // A height of 100 on a 192 dpi screen becomes 50.
    return engine::Mathf::RoundToInt(height * (ReferenceDpi / dpi));
}

int NGUIMath::RepeatIndex(int value, int max) {
    // With max at 0 the loops below would not end. Otherwise -1 of 5 wraps to 4, and 7 of 5 to 2.
    if (max < 1) return 0;
    while (value < 0) value += max;
    while (value >= max) value -= max;
    return value;
}

// The result lies in -180..180 with both ends left as they are; 270 becomes -90.
float NGUIMath::WrapAngle(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

int NGUIMath::ColorToInt(const engine::Color& c) {
    // Channels are expected in 0..1. The mask cuts to eight bits and does not clamp, so 2.0
    // becomes 510 and then 254.
    auto byte = [](float v) { return static_cast<std::uint32_t>(engine::Mathf::RoundToInt(v * 255.0f)) & 0xFF; };
    // Red is the top byte and alpha the lowest. Opaque red is 0xFF0000FF, which reads as a
    // negative int; IntToColor goes through unsigned to take it apart again.
    const std::uint32_t value = (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
    return static_cast<int>(value);
}

engine::Color NGUIMath::IntToColor(int value) {
    const auto v = static_cast<std::uint32_t>(value);
    const float inv = 1.0f / 255.0f;
    return {((v >> 24) & 0xFF) * inv, ((v >> 16) & 0xFF) * inv, ((v >> 8) & 0xFF) * inv, (v & 0xFF) * inv};
}

std::string NGUIMath::DecimalToHex24(int value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    // The top byte is dropped. Digits are filled in from the right over zeros, so 255 gives
    // "0000FF".
    auto v = static_cast<std::uint32_t>(value) & 0xFFFFFF;
    for (int i = 5; i >= 0; --i, v >>= 4) text[static_cast<size_t>(i)] = digits[v & 0xF];
    return text;
}

int NGUIMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    // A character that is no hex digit counts as 15, so callers cannot tell it from F.
    return 0xF;
}

engine::Bounds NGUIMath::CalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content) {
    if (!relativeTo || !content) return {};
    bool any = false;
    engine::Vector3 lo, hi;
    for (UIWidget* widget : content->gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!widget->enabled()) continue;
        for (const engine::Vector3& corner : widget->worldCorners()) {
            // Each corner is converted by itself, so a rotated widget still gets an upright box
            // around it.
            const engine::Vector3 p = relativeTo->InverseTransformPoint(corner);
            // The first corner starts the box; growing it from preset values could pull in a point
            // that no widget covers.
            if (!any) {
                lo = hi = p;
                any = true;
            } else {
                lo = engine::Vector3::Min(lo, p);
                hi = engine::Vector3::Max(hi, p);
            }
        }
    }
    // With no enabled widget the box has no size and sits at the content's own position.
    if (!any) return engine::Bounds(relativeTo->InverseTransformPoint(content->position()), engine::Vector3::zero());
    engine::Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

engine::Bounds NGUIMath::CalculateAbsoluteWidgetBounds(engine::Transform* content) {
    if (!content) return {};
    engine::Transform* root = content->root();
    // Measured in the root's space first; the box's two extreme corners are then carried to world
    // space.
    engine::Bounds local = CalculateRelativeWidgetBounds(root, content);
    engine::Bounds world;
    world.SetMinMax(root->TransformPoint(local.min()), root->TransformPoint(local.max()));
    return world;
}

engine::Vector2 NGUIMath::ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                        engine::Vector2 maxArea) {
    engine::Vector2 offset;
    const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
    const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
    // An oversized rectangle gets an area widened on both sides by the excess. Content 20..170 in
    // area 0..100 has an excess of 50, so the area becomes -50..150 and the move is -20, leaving
    // 0..150, which still covers the area.
    if (contentX > areaX) {
        const float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
    }
    if (contentY > areaY) {
        const float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
    }
    // The area is now at least as wide as the content, so at most one of the two corrections per
    // axis applies.
    if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    return offset;
}

}  // namespace zt
