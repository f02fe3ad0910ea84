#pragma once

#include <memory>

#include "combat/effects/CCustomMeshParam.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"

namespace zt {

// A ground marking generated at run time on its own object (the warning
// circle of a skill, the duel area), drawn by a dedicated shader; the object
// destroys itself when the lifetime is over and hands its description back
// to the factory's pool.
//   auto* circle = area->AddComponent<DynamicMesh>();
//   circle->CreateCircleMeshByParam(1, 0, 0, 0.5f, 3.0f, 0.0f, 2.0f);  // gone after 2 s
class DynamicMesh : public engine::MonoBehaviour {
public:
    void CreateCircleMeshByParam(float r, float g, float b, float a, float radius, float shapeParam, float lifeTime);
    void InitMesh();
    void ChangeColor(const engine::Color& color);
    // Ends the lifetime: the object goes at its next update.
    void Clear() { expireTime = 0.0f; }

    void Update() override;
    void OnDestroy() override;

    engine::MeshPtr mesh;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::unique_ptr<CCustomMeshParam> meshParam;
    float expireTime = 0.0f;
    bool autoDestroy = false;
};

}  // namespace zt
