#pragma once

#include <optional>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace zt {

// What a circle mesh was made with: its colour, radius, the circle value the
// circle material receives and the engine time at which it is over.
struct CircleMeshParam {
    engine::Color color;
    float radius = 0.0f;
    float circleValue = 0.0f;
    float endTime = 0.0f;
};

// A mesh built at run time on its object for ground markings such as the
// warning circle of a skill. No pixels: the component keeps what it was asked to build.
class DynamicMesh : public engine::MonoBehaviour {
public:
    // The circle material's value when the caller gives none (0 or less).
    static constexpr float DefaultCircleValue = 0.3f;

    // Builds a circle mesh lasting `lifeTime` seconds of game time from now;
    // nothing when the component is not on an object.
    std::optional<CircleMeshParam> CreateCircleMeshByParam(const engine::Color& color, float radius,
                                                           float circleValue, float lifeTime);

    const std::optional<CircleMeshParam>& circleMesh() const { return circleMesh_; }

private:
    std::optional<CircleMeshParam> circleMesh_;
};

}  // namespace zt
