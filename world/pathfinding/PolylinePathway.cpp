/*
 * Keeps a polyline as points plus a length and unit direction per segment, and converts between a
 * position and a distance along it. Initialize has to fill the arrays before either mapping means
 * anything. The point-to-distance query passes its current segment to the distance helper through
 * members and reads the projection back from them, so it changes the object even though it only
 * answers a question.
 */
#include "world/pathfinding/PolylinePathway.h"

#include <algorithm>
#include <limits>

namespace zt {

void PolylinePathway::Initialize(int count, std::span<const engine::Vector3> given) {
    pointCount = std::max(count, 0);
    totalPathLength = 0.0f;
    const size_t n = static_cast<size_t>(pointCount);
    lengths.assign(n, 0.0f);
    points.assign(n, engine::Vector3::zero());
    normals.assign(n, engine::Vector3::zero());
    if (given.empty()) return;
    for (size_t i = 0; i < n && i < given.size(); ++i) points[i] = given[i];
    for (size_t i = 1; i < n; ++i) {
        normals[i] = points[i] - points[i - 1];
        lengths[i] = normals[i].magnitude();
        // A repeated point is a segment of no length and no direction.
        normals[i] = lengths[i] > 0.0f ? normals[i] * (1.0f / lengths[i]) : engine::Vector3::zero();
        totalPathLength += lengths[i];
    }
}

// The projection is clamped along with the chosen point, because MapPointToPathDistance adds it to
// the length walked so far.
float PolylinePathway::PointToSegmentDistance(const engine::Vector3& point, const engine::Vector3& start,
                                              const engine::Vector3& end) {
    local = point - start;
    segmentProjection = engine::Vector3::Dot(segmentNormal, local);
    if (segmentProjection < 0.0f) {
        chosen = start;
        segmentProjection = 0.0f;
    } else if (segmentProjection > segmentLength) {
        chosen = end;
        segmentProjection = segmentLength;
    } else {
        chosen = start + segmentNormal * segmentProjection;
    }
    return (point - chosen).magnitude();
}

// For points (0,0,0), (3,0,0), (3,0,4) and the query (4,0,2), the second segment is nearest at
// distance 1, so the answer is 3 + 2 = 5. The strict comparison keeps the earlier segment on ties.
float PolylinePathway::MapPointToPathDistance(const engine::Vector3& point) {
    float best = std::numeric_limits<float>::max();
    float along = 0.0f, result = 0.0f;
    for (size_t i = 1; i < static_cast<size_t>(pointCount); ++i) {
        segmentLength = lengths[i];
        segmentNormal = normals[i];
        const float d = PointToSegmentDistance(point, points[i - 1], points[i]);
        if (d < best) {
            best = d;
            result = along + segmentProjection;
        }
        along += segmentLength;
    }
    return result;
}

// On that same path, distance 5 uses up the 3 of the first segment and goes 2/4 into the second,
// giving (3,0,2). Distances off either end yield the end points.
engine::Vector3 PolylinePathway::MapPathDistanceToPoint(float distance) {
    if (points.empty()) return engine::Vector3::zero();
    if (distance < 0.0f) return points.front();
    if (distance >= totalPathLength) return points.back();
    float remaining = distance;
    for (size_t i = 1; i < static_cast<size_t>(pointCount); ++i) {
        if (lengths[i] < remaining) {
            remaining -= lengths[i];
        } else {
            return interpolate(lengths[i] > 0.0f ? remaining / lengths[i] : 0.0f, points[i - 1], points[i]);
        }
    }
    return points.back();
}

engine::Vector3 PolylinePathway::TruncateLength(const engine::Vector3& v, float maxLength) {
    const float length = v.magnitude();
    return length <= maxLength ? v : v * (maxLength / length);
}

}  // namespace zt
