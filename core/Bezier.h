#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// One cubic curve given by its end points and end tangents (tangents as
// offsets from their end points). Coefficients are recomputed lazily when a
// point or tangent changed since the last evaluation.
class Bezier {
public:
    Bezier(const engine::Vector3& start, const engine::Vector3& startTangent, const engine::Vector3& endTangent,
           const engine::Vector3& end);

    engine::Vector3 getPointAt(float t);
    void CheckConstant();
    void SetConstant();

    engine::Vector3 start;
    engine::Vector3 startTangent;
    engine::Vector3 endTangent;
    engine::Vector3 end;

private:
    engine::Vector3 cachedStart;
    engine::Vector3 cachedStartTangent;
    engine::Vector3 cachedEndTangent;
    engine::Vector3 cachedEnd;
    float ax = 0, ay = 0, az = 0;
    float bx = 0, by = 0, bz = 0;
    float cx = 0, cy = 0, cz = 0;
};

}  // namespace zt
