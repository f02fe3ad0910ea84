#pragma once

#include <string>

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Axis-aligned box kept as centre and half-size. Note the constructor takes
// the full size, as the engine's did.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr void SetMinMax(const Vector3& newMin, const Vector3& newMax) {
        extents = (newMax - newMin) * 0.5f;
        center = newMin + extents;
    }
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }

    // Faces count as inside.
    constexpr bool Contains(const Vector3& point) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Boxes that touch intersect.
    constexpr bool Intersects(const Bounds& other) const {
        Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) {
        amount *= 0.5f;
        extents += Vector3(amount, amount, amount);
    }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // The point itself when inside, else the nearest point on the surface.
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // Distance along the ray to where it enters the box. A ray that starts
    // inside hits with a negative distance (the entry point behind it).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    // Approximate, through Vector3's ==.
    constexpr bool operator==(const Bounds& other) const {
        return center == other.center && extents == other.extents;
    }

    // "Center: (0.0, 0.0, 0.0), Extents: (0.5, 0.5, 0.5)"
    std::string ToString() const;
};

}  // namespace engine
