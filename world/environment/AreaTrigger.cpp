/*
 * Changes or fades the materials of a list of renderers when the user enters or leaves an area.
 * Start prepares the trigger box, the shader for the mode, a timer and a saved material per
 * renderer, and the area's centre and radius. Crossings arrive from the physics callbacks or from
 * the distance test in onUpdate, and both ways end in the same enter and exit handlers, which
 * choose the effect by `mode`. The saved materials are what leaving puts back, so they must be
 * recorded before the first crossing.
 */
#include "world/environment/AreaTrigger.h"

#include "combat/render/ShaderTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Shader.h"

namespace zt {

ZT_SCRIPT(AreaTrigger, engine::MonoBehaviour) {
    t.Field("mode", &AreaTrigger::mode);
    t.Field("target", &AreaTrigger::target);
    t.Field("tintColor", &AreaTrigger::tintColor);
    t.Field("countDownTime", &AreaTrigger::countDownTime);
    t.Field("shaderValue", &AreaTrigger::shaderValue);
    t.Field("renderers", &AreaTrigger::renderers);
    t.Field("layerName", &AreaTrigger::layerName);
    // Registered under its name because InitObjects calls it later through Invoke, which is given
    // that name.
    t.Method(AreaTrigger::DelayedMethod, &AreaTrigger::onResetCountDownTime);
}

// The order matters: InitObjects uses the shader that InitShader found, and RefreshData reads the
// size of the box that InitCollider set up.
void AreaTrigger::Start() {
    InitCollider();
    InitShader();
    InitObjects();
    RefreshData();
}

void AreaTrigger::InitCollider() {
    engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    boxCollider = box;
    gameObject()->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
}

void AreaTrigger::InitShader() { swapShader = engine::Shader::Find(mode == 0 ? TintShaderName : FadeShaderName); }

void AreaTrigger::InitObjects() {
    // An empty list means the object's own renderer. That may be missing, so the loop skips null
    // entries.
    if (renderers.empty()) renderers.emplace_back(GetComponent<engine::Renderer>());
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        // The lookups here and below let a renderer listed twice have one timer and one saved
        // material.
        if (!shaderTimers.count(renderer)) {
            ShaderTimer* timer = renderer->GetComponent<ShaderTimer>();
            if (!timer) timer = renderer->gameObject()->AddComponent<ShaderTimer>();
            timer->timerMode = ShaderTimer::TimerMode::CountDown;
            shaderTimers.emplace(renderer, timer);
        }
        if (mode == 2) {
            if (engine::MaterialPtr own = renderer->material()) own->set_shader(swapShader);
            Invoke(DelayedMethod, 1.0f);
        }
        if (!savedMaterials.count(renderer)) savedMaterials.emplace(renderer, renderer->sharedMaterial());
    }
}

// The centre is flattened to the ground, so height plays no part in the distance test. The radius
// is the length of the box's size vector: a 2 x 1 x 2 box gives 3.
void AreaTrigger::RefreshData() {
    const engine::Vector3 p = transform()->position();
    center = engine::Vector3(p.x, 0.0f, p.z);
    if (engine::BoxCollider* box = boxCollider.get()) radius = box->size.magnitude();
}

// Without a target any user collider counts; with one, only the target's own object does.
bool AreaTrigger::IsUser(const engine::GameObject* object) const {
    const engine::Transform* only = target.get();
    return !only || (object && only->gameObject() == object);
}

// Passing null clears the target. The physics callbacks then accept any user, while onUpdate does
// nothing.
void AreaTrigger::setTrigger(engine::GameObject* object) { target = object ? object->transform() : nullptr; }

void AreaTrigger::OnTriggerEnter(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other) && IsUser(other->gameObject())) OnEnterAreaTrigger();
}

void AreaTrigger::OnTriggerExit(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other) && IsUser(other->gameObject())) OnExitAreaTrigger();
}

void AreaTrigger::OnEnterAreaTrigger() {
    if (mode == 1) {
        // The shader is swapped before the countdown starts, since showObjects writes its start
        // value into the material the renderer has at that moment.
        changeShader(swapShader);
        showObjects(true);
    } else if (mode == 2) {
        changeShader(swapShader);
        showObjects(false);
    } else if (mode == 0) {
        engine::MaterialPtr tinted = changeShader(swapShader);
        if (tinted && tinted->HasProperty(TintColorProperty)) tinted->SetColor(TintColorProperty, tintColor);
    }
}

// Mode 1 only starts its fade here. CountDownHandler puts the saved materials back once the fade
// is over; doing it now would cut the fade off.
void AreaTrigger::OnExitAreaTrigger() {
    if (mode == 0)
        changeMaterial(nullptr);
    else if (mode == 1)
        showObjects(false);
    else if (mode == 2)
        showObjects(true);
}

// The two flags make each crossing act once: a target that stays inside returns early on later
// updates. A distance exactly equal to the radius counts as outside.
void AreaTrigger::onUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const engine::Vector3 p = followed->position();
    if (engine::Vector3::Distance(center, engine::Vector3(p.x, 0.0f, p.z)) < radius) {
        if (isInside) return;
        isInside = true;
        isOutside = false;
        OnEnterAreaTrigger();
    } else {
        if (isOutside) return;
        isOutside = true;
        isInside = false;
        OnExitAreaTrigger();
    }
}

// Returns null when there is no shader or no renderer with a material, so the caller must check
// before setting a tint.
engine::MaterialPtr AreaTrigger::changeShader(const std::shared_ptr<engine::Shader>& shader) {
    if (!shader) return nullptr;
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        engine::MaterialPtr own = renderer->material();
        own->set_shader(shader);
        return own;
    }
    return nullptr;
}

void AreaTrigger::showObjects(bool show) {
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        auto found = shaderTimers.find(renderer);
        // A renderer that was not in the list when InitObjects ran has no timer and is left as it
        // is.
        ShaderTimer* timer = found == shaderTimers.end() ? nullptr : found->second.get();
        if (!timer) continue;
        if (engine::MaterialPtr shared = renderer->sharedMaterial()) shared->SetFloat(CountDownProperty, shaderValue);
        timer->StartCountDown(show, [this](bool shown) { CountDownHandler(shown); }, countDownTime);
    }
}

// `shown` is false at the end of a fade out. In mode 1 that is the moment to restore the saved
// materials.
void AreaTrigger::CountDownHandler(bool shown) {
    if (mode == 1 && !shown) changeMaterial(nullptr);
}

// Null asks for each renderer's own saved material; anything else is put on all of them.
void AreaTrigger::changeMaterial(const engine::MaterialPtr& material) {
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        engine::MaterialPtr chosen = material;
        if (!chosen) {
            auto saved = savedMaterials.find(renderer);
            if (saved != savedMaterials.end()) chosen = saved->second;
        }
        renderer->SetMaterial(chosen);
        // The engine rebinds a shader only when it is assigned again.
        if (engine::MaterialPtr now = renderer->sharedMaterial()) now->set_shader(now->shader());
    }
}

void AreaTrigger::onResetCountDownTime() {
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        engine::MaterialPtr m = renderer->sharedMaterial();
        if (m && m->HasProperty(CountDownProperty)) m->SetFloat(CountDownProperty, -1.0f);
    }
}

// Turns depth writes off and leaves alpha blending as the one enabled keyword of the three.
void AreaTrigger::OpenBlendMode(engine::Material* material) {
    if (!material) return;
    material->SetOverrideTag("RenderType", "Transparent");
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    material->SetInt("_ZWrite", 0);
    material->DisableKeyword("_ALPHATEST_ON");
    material->EnableKeyword("_ALPHABLEND_ON");
    material->DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material->set_renderQueue(3000);
}

}  // namespace zt
