#include "combat/effects/DynamicMesh.h"

#include "platform/engine/Time.h"

namespace zt {

std::optional<CircleMeshParam> DynamicMesh::CreateCircleMeshByParam(const engine::Color& color, float radius,
                                                                    float circleValue, float lifeTime) {
    if (!gameObject()) return std::nullopt;
    circleMesh_ = CircleMeshParam{color, radius, circleValue > 0.0f ? circleValue : DefaultCircleValue,
                                  engine::Time::time() + lifeTime};
    return circleMesh_;
}

}  // namespace zt
