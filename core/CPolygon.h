#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// A polygon on the x-z plane (y is ignored) with a point-in-polygon test.
class CPolygon {
public:
    CPolygon() = default;
    // Copies the points; a point exactly equal to an earlier one is dropped.
    explicit CPolygon(const std::vector<engine::Vector3>* points);
    explicit CPolygon(const std::vector<engine::Vector3>& points) : CPolygon(&points) {}

    bool IsContain(const engine::Vector3& point) const;

    std::vector<engine::Vector3> points;
};

}  // namespace zt
