/*
 * Stores what a debug view needs to draw: four raised rectangle corners with a flag that they are
 * set, and two circle values without a flag.
 */
#include "core/DebugExt.h"

namespace zt {

void DebugExt::StartDrawRect(const engine::Vector3& corner1, const engine::Vector3& corner2,
                             const engine::Vector3& corner3, const engine::Vector3& corner4) {
    const engine::Vector3 raise(0.0f, 5.0f, 0.0f);
    rectCorners = {corner1 + raise, corner2 + raise, corner3 + raise, corner4 + raise};
    drawRect = true;
}

void DebugExt::StartDrawCircle(float param1, float param2) {
    circleParam1 = param1;
    circleParam2 = param2;
}

}  // namespace zt
