#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// A path as a shape: a point's distance along it, and back.
class Pathway {
public:
    virtual ~Pathway() = default;
    virtual float MapPointToPathDistance(const engine::Vector3&) { return 0.0f; }
    virtual engine::Vector3 MapPathDistanceToPoint(float) { return engine::Vector3::zero(); }
};

// A polyline with the length and unit direction of each segment (entry i
// for the segment ending at point i; entry 0 is zero).
class PolylinePathway : public Pathway {
public:
    PolylinePathway() = default;
    explicit PolylinePathway(int count) { Initialize(count, {}); }
    PolylinePathway(int count, std::span<const engine::Vector3> points) { Initialize(count, points); }

    // Without points only the arrays are made.
    void Initialize(int count, std::span<const engine::Vector3> points);
    void ReInitialize(int count, std::span<const engine::Vector3> points) { Initialize(count, points); }
    float GetTotalPathLength() const { return totalPathLength; }
    float MapPointToPathDistance(const engine::Vector3& point) override;
    engine::Vector3 MapPathDistanceToPoint(float distance) override;
    // Distance to the segment whose normal and length are set in
    // segmentNormal and segmentLength; leaves the nearest point in `chosen`.
    float PointToSegmentDistance(const engine::Vector3& point, const engine::Vector3& start, const engine::Vector3& end);

    static engine::Vector3 interpolate(float t, const engine::Vector3& a, const engine::Vector3& b) { return a + (b - a) * t; }
    static float interpolate(float t, float a, float b) { return a + (b - a) * t; }
    static engine::Vector3 TruncateLength(const engine::Vector3& v, float maxLength);

    int PointCount() const { return pointCount; }
    const std::vector<engine::Vector3>& Points() const { return points; }

    int pointCount = 0;
    std::vector<engine::Vector3> points;
    std::vector<float> lengths;
    std::vector<engine::Vector3> normals;
    float totalPathLength = 0.0f;

    float segmentLength = 0.0f;
    float segmentProjection = 0.0f;
    engine::Vector3 segmentNormal{};
    engine::Vector3 local{};
    engine::Vector3 chosen{};
};

}  // namespace zt
