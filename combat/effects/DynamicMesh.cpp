/*
 * Shows a ground circle on its own game object for a limited time. Creation borrows a description
 * from the factory and fills the mesh from it, Update destroys the object on expiry, and OnDestroy
 * gives the description back.
 */
#include "combat/effects/DynamicMesh.h"

#include <utility>

#include "combat/effects/CCircleMeshParam.h"
#include "combat/effects/CustomMeshParamFactory.h"
#include "core/services/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace zt {

void DynamicMesh::CreateCircleMeshByParam(float r, float g, float b, float a, float radius, float shapeParam,
                                          float lifeTime) {
    std::unique_ptr<CCustomMeshParam> param =
        CustomMeshParamFactory::instance()->Get(CCircleMeshParam::CircleType, r, g, b, a);
    // The cast holds because the factory matches pooled descriptions by type and makes a circle
    // for this one.
    auto* circle = static_cast<CCircleMeshParam*>(param.get());
    circle->radius = radius;
    circle->shapeParam = shapeParam;
    meshParam = std::move(param);
    autoDestroy = true;
    // Created at 12.0 with lifeTime 3, the object is destroyed by the first Update at 15.0 or
    // later.
    expireTime = engine::Time::time() + lifeTime;
    InitMesh();
    meshParam->GenerateMesh(mesh.get(), meshRenderer.get());
}

void DynamicMesh::InitMesh() {
    // The components are added once; later calls refill the same mesh.
    if (mesh) return;
    mesh = std::make_shared<engine::Mesh>();
    auto* filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    engine::MeshRenderer* renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    meshRenderer = renderer;
}

void DynamicMesh::ChangeColor(const engine::Color& color) {
    if (meshParam) meshParam->ChangeColor(color);
}

void DynamicMesh::Update() {
    if (autoDestroy && engine::Time::time() >= expireTime) engine::Object::Destroy(gameObject());
}

void DynamicMesh::OnDestroy() {
    // When the host is not running, the description is freed with this component instead of being
    // pooled.
    if (services::GameHost().running()) CustomMeshParamFactory::instance()->Release(std::move(meshParam));
}

}  // namespace zt
