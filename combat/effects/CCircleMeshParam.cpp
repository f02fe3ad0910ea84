/*
 * Builds the ground square for a circle and hands the circle shader its values. Init must run
 * before GenerateMesh, which does nothing without a material.
 */
#include "combat/effects/CCircleMeshParam.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"

namespace zt {

namespace {
// Registers the shader only when the lookup by name fails, so later circles share the one found.
// The properties listed are the ones GenerateMesh sets.
engine::ShaderPtr CircleShader() {
    if (engine::ShaderPtr shader = engine::Shader::Find(CCircleMeshParam::ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = CCircleMeshParam::ShaderName;
    description.properties = {CCircleMeshParam::ColorProperty, CCircleMeshParam::RadiusProperty,
                              CCircleMeshParam::AlphaProperty, CCircleMeshParam::ShapeProperty};
    description.renderQueue = 3000;
    return engine::Shader::Register(std::move(description));
}
}  // namespace

void CCircleMeshParam::Init() {
    // A reused description keeps the material it made the first time.
    if (!material) material = std::make_shared<engine::Material>(CircleShader());
}

void CCircleMeshParam::GenerateMesh(engine::Mesh* mesh, engine::Renderer* renderer) {
    if (!mesh || !renderer || !material) return;
    const float r = radius;
    mesh->Clear();
    // Radius 2 gives corners at -2 and 2 on x and z, a square of side 4 centred on the object.
    mesh->SetVertices(std::vector<engine::Vector3>{{-r, 0, r}, {r, 0, r}, {r, 0, -r}, {-r, 0, -r}});
    // Clockwise seen from above, so both triangles face up.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    renderer->SetSharedMaterial(material);
    material->SetColor(ColorProperty, color);
    material->SetFloat(RadiusProperty, radius);
    material->SetFloat(AlphaProperty, color.a);
    // A shapeParam of 0.5 passes unchanged; 0 or a negative value becomes 0.3.
    material->SetFloat(ShapeProperty, shapeParam > 0.0f ? shapeParam : DefaultShapeParam);
}

}  // namespace zt
