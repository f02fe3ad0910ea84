/*
 * Fades scenery that enters a trigger box in front of the camera and restores it on leaving. Awake
 * builds the box and a body for it; the trigger callbacks then pass each object to one routine
 * that swaps the shaders of its materials. A cache by instance id links the two calls: entering
 * stores each material's shader, and leaving looks it up.
 */
#include "world/camera/CameraCollider.h"

#include "core/LayerUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CameraCollider, engine::MonoBehaviour) {
    t.Field("transparentShaderName", &CameraCollider::transparentShaderName);
    t.Field("fadeValue", &CameraCollider::fadeValue);
    t.Field("fadeValue2", &CameraCollider::fadeValue2);
    t.Field("boxLength", &CameraCollider::boxLength);
}

// Materials are held weakly, so the cache keeps none of them alive; one that is gone locks to null
// and matches no live material.
engine::ShaderPtr CachedMeshRender::SavedShaderOf(const engine::MaterialPtr& material) const {
    for (const auto& [saved, shader] : savedShaders)
        if (saved.lock() == material) return shader;
    return nullptr;
}

void CameraCollider::Awake() {
    // Trigger messages need a rigidbody on one side. Kinematic and frozen, it is not moved by
    // physics.
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->constraints = static_cast<int>(engine::RigidbodyConstraints::FreezeAll);
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    // With the default length 12 the centre is at z 5, so the box reaches from -1 to 11.
    box->center = engine::Vector3(0, 0, boxLength / 2 - 1);
    box->size = engine::Vector3(0.5f, 0.5f, boxLength);
    box->isTrigger = true;
    triggerBox = box;
    transparentShader = engine::Shader::Find(transparentShaderName);
}

void CameraCollider::SetColliderSize(float length) {
    boxLength = length;
    // Before Awake there is no box yet; the stored length is then used when Awake builds it.
    if (engine::BoxCollider* box = triggerBox.get()) {
        box->center = engine::Vector3(0, 0, length / 2);
        box->size = engine::Vector3(1, 1, length);
    }
}

void CameraCollider::OnTriggerEnter(engine::Collider* other) {
    if (other) AlphaGameObject(other->gameObject(), true);
}

void CameraCollider::OnTriggerExit(engine::Collider* other) {
    if (other) AlphaGameObject(other->gameObject(), false);
}

void CameraCollider::AlphaGameObject(engine::GameObject* object, bool fade) {
    if (!object) return;
    const int layer = object->layer();
    if (layer != LayerUtils::BuildingLayer() && layer != LayerUtils::SmallObjectLayer() &&
        layer != LayerUtils::ObjectLayer())
        return;
    auto [it, created] = occluderCache.try_emplace(object->GetInstanceID());
    CachedMeshRender& entry = it->second;
    // Renderers are collected on the first contact only; children added later are not picked up.
    if (created)
        for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>())
            entry.renderers.emplace_back(renderer);
    if (fade) entry.savedShaders.clear();
    for (const auto& ref : entry.renderers) {
        engine::MeshRenderer* renderer = ref.get();
        if (!renderer) continue;
        for (const engine::MaterialPtr& material : renderer->materials()) {
            if (!material) continue;
            if (fade) {
                // Each material keeps its own shader to come back to.
                entry.savedShaders.emplace_back(material, material->shader());
                // If the shader was not found, the material keeps its own and only the two fade
                // values are set.
                if (transparentShader) material->set_shader(transparentShader);
                material->SetFloat(FadeProperty, fadeValue);
                material->SetFloat(FadeProperty2, fadeValue2);
            } else if (engine::ShaderPtr saved = entry.SavedShaderOf(material)) {
                material->set_shader(std::move(saved));
            }
        }
    }
}

std::vector<float> CameraDistance::GetDistances(int level) const {
    switch (level) {
    case 0: return m_HighDistances;
    case 1: return m_MediumDistances;
    case 2: return m_LowDistances;
    default: return std::vector<float>(32, 0.0f);
    }
}

}  // namespace zt
