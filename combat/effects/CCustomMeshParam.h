#pragma once

#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Material.h"

namespace engine {
class Mesh;
class Renderer;
}  // namespace engine

namespace zt {

// The description of one run-time ground shape: its kind (the pool key),
// colour and the material that draws it, made once and kept while the
// description is pooled and reused.
class CCustomMeshParam {
public:
    // The colour property every shape shader reads.
    static constexpr const char* ColorProperty = "_Color";

    virtual ~CCustomMeshParam() = default;

    // Prepares the material; nothing in the base.
    virtual void Init() {}
    // Fills the mesh and gives the renderer the material.
    virtual void GenerateMesh(engine::Mesh* mesh, engine::Renderer* renderer) = 0;
    virtual void ChangeColor(const engine::Color& newColor);
    virtual void GetHalfSize(float& halfWidth, float& halfHeight) const = 0;

    std::int32_t type = 0;
    engine::Color color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::MaterialPtr material;

protected:
    explicit CCustomMeshParam(std::int32_t kind) : type(kind) {}
};

}  // namespace zt
