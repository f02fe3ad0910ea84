#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "world/scene/TriggerDef.h"

namespace zt {

class ShaderTimer;

// A volume that changes how a set of renderers looks while the player is
// inside: mode 0 tints the first renderer through a swapped shader, mode 1
// fades the renderers in on enter and out on exit, mode 2 the reverse (the
// fades run on each renderer object's ShaderTimer).
class AreaTrigger : public engine::MonoBehaviour {
public:
    static constexpr const char* TintShaderName = "Scene/AreaTint";
    static constexpr const char* FadeShaderName = "Scene/AreaFade";
    static constexpr const char* TintColorProperty = "_TintColor";
    // The float the fade shader reads and the timers drive.
    static constexpr const char* CountDownProperty = "_CountDown";
    // Run a second after start in mode 2, once the swapped shader is in place.
    static constexpr const char* DelayedMethod = "onResetCountDownTime";

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void InitCollider();
    void InitShader();
    void InitObjects();
    void RefreshData();
    bool IsUser(const engine::GameObject* object) const;
    void setTrigger(engine::GameObject* object);
    virtual void OnEnterAreaTrigger();
    virtual void OnExitAreaTrigger();
    // The distance test for volumes without physics callbacks; needs a target.
    void onUpdate();
    // Gives the shader to the first renderer that has a material; that material, or null.
    engine::MaterialPtr changeShader(const std::shared_ptr<engine::Shader>& shader);
    // Every renderer gets the material, or its saved one for null.
    void changeMaterial(const engine::MaterialPtr& material);
    void showObjects(bool show);
    void CountDownHandler(bool shown);
    void onResetCountDownTime();
    static void OpenBlendMode(engine::Material* material);

    int mode = 1;
    engine::Ref<engine::Transform> target;
    engine::Color tintColor = engine::Color(0.8f, 0.2f, 0.6f, 0.5f);
    float countDownTime = 0.1f;
    float shaderValue = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string layerName = TriggerDef::triggerLayerName;
    float radius = 4.0f;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 center;
    bool isInside = false;
    bool isOutside = true;
    std::shared_ptr<engine::Shader> swapShader;
    std::unordered_map<const engine::Renderer*, engine::MaterialPtr> savedMaterials;
    std::unordered_map<const engine::Renderer*, engine::Ref<ShaderTimer>> shaderTimers;
};

}  // namespace zt
