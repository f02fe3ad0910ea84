#pragma once

#include <array>

#include "core/BaseEntityExt.h"
#include "platform/engine/Vector3.h"

namespace zt {

// Entity extension that keeps the shape of a dynamic block for debug drawing.
class DebugExt : public BaseEntityExt {
public:
    explicit DebugExt(EntityBase* entity) : BaseEntityExt(entity), presetValue(2.0f) {}

    // Each corner is raised by 5 so the outline clears the ground.
    void StartDrawRect(const engine::Vector3& corner1, const engine::Vector3& corner2, const engine::Vector3& corner3,
                       const engine::Vector3& corner4);
    void StartDrawCircle(float param1, float param2);
    void testDraw() {}

    bool drawRect = false;
    std::array<engine::Vector3, 4> rectCorners{};
    float circleParam1 = 0.0f;
    float circleParam2 = 0.0f;
    float presetValue;
};

}  // namespace zt
