#pragma once

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    // `enter`: the distance along the ray to the plane (negative when the
    // plane lies behind the origin, 0 when the ray runs parallel); true only
    // for a crossing in front.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
