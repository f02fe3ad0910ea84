#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"

namespace zt {

// One faded object: its mesh renderers, taken once, and the shader each of
// its materials had before the fade.
struct CachedMeshRender {
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<std::pair<std::weak_ptr<engine::Material>, engine::ShaderPtr>> savedShaders;
    // The shader a material had when it was faded; null when it was not.
    engine::ShaderPtr SavedShaderOf(const engine::MaterialPtr& material) const;
};

// Makes scenery transparent while it stands between the camera and the
// player: a trigger box reaching from the camera along its view switches
// every object of the building, small-object or object layer that enters it
// to the transparent shader, and gives its shaders back when it leaves.
class CameraCollider : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultTransparentShader = "Custom/TransparentOccluder";
    static constexpr const char* FadeProperty = "_Alpha";
    static constexpr const char* FadeProperty2 = "_Rim";

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider*) override {}

    void SetColliderSize(float length);
    // Forgets every entry; what is faded now stays faded.
    void Clear() { occluderCache.clear(); }
    void Destroy() { Clear(); }
    void AlphaGameObject(engine::GameObject* object, bool fade);

    std::string transparentShaderName = DefaultTransparentShader;
    std::unordered_map<int, CachedMeshRender> occluderCache;  // by the object's instance id
    engine::Ref<engine::BoxCollider> triggerBox;
    engine::ShaderPtr transparentShader;
    float fadeValue = 0.4f;
    float fadeValue2 = 0.0f;
    float boxLength = 12.0f;

    CameraCollider() { occluderCache.reserve(32); }
};

// Per-layer cull distances for three quality levels; nothing reads them.
class CameraDistance : public engine::MonoBehaviour {
public:
    std::vector<float> GetDistances(int level) const;

    std::vector<float> m_HighDistances = std::vector<float>(32, 0.0f);
    std::vector<float> m_MediumDistances = std::vector<float>(32, 0.0f);
    std::vector<float> m_LowDistances = std::vector<float>(32, 0.0f);
};

}  // namespace zt
