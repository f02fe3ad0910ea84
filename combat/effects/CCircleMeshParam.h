#pragma once

#include "combat/effects/CCustomMeshParam.h"

namespace zt {

// A flat square of side 2 × radius in the object's ground plane; the circle
// shader draws the ring inside it from the positions and its three values.
class CCircleMeshParam final : public CCustomMeshParam {
public:
    static constexpr std::int32_t CircleType = 1;
    static constexpr const char* ShaderName = "ZT/Effects/GroundCircle";
    static constexpr const char* RadiusProperty = "_Radius";
    static constexpr const char* AlphaProperty = "_Alpha";
    static constexpr const char* ShapeProperty = "_Shape";
    // The shape value handed over when the caller's is not positive.
    static constexpr float DefaultShapeParam = 0.3f;

    CCircleMeshParam() : CCustomMeshParam(CircleType) {}

    void Init() override;
    void GenerateMesh(engine::Mesh* mesh, engine::Renderer* renderer) override;
    void GetHalfSize(float& halfWidth, float& halfHeight) const override {
        halfWidth = radius;
        halfHeight = radius;
    }

    float radius = 0.0f;
    float shapeParam = 0.0f;
};

}  // namespace zt
