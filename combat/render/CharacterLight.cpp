/*
 * Finds a character's skinned mesh material, gives it one of three shaders and feeds it the
 * component's light values. Start runs openLight, which picks the material, then sets the shader
 * and the values. Later on, a new ShowType switches the shader by itself, while changes to the
 * colours, directions or self-illumination reach the material only when updateMaterial is called.
 */
#include "combat/render/CharacterLight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CharacterLight, engine::MonoBehaviour) {
    t.Field("lightColor0", &CharacterLight::lightColor0);
    t.Field("lightColor1", &CharacterLight::lightColor1);
    t.Field("lightDir0", &CharacterLight::lightDir0);
    t.Field("lightDir1", &CharacterLight::lightDir1);
    t.Field("SelfIllum", &CharacterLight::SelfIllum);
    // Registered with its getter and setter, so a write through the registry also switches the
    // shader.
    t.Property("ShowType", &CharacterLight::ShowType, &CharacterLight::set_ShowType);
}

namespace {

constexpr const char* kColor0 = "_LightColor0";
constexpr const char* kColor1 = "_LightColor1";
constexpr const char* kDir0 = "_LightDir0";
constexpr const char* kDir1 = "_LightDir1";
constexpr const char* kSelfIllum = "_SelfIllum";

}  // namespace

engine::ShaderPtr CharacterLight::LightShader(int type) {
    // Guards the index into the three-entry ShaderNames. Null tells changeShader to leave the
    // material as it is.
    if (type < 0 || type > 2) return nullptr;
    // A shader already known by this name wins; the description below is registered only when none
    // is found.
    if (engine::ShaderPtr shader = engine::Shader::Find(ShaderNames[type])) return shader;
    engine::ShaderDescription description;
    description.name = ShaderNames[type];
    description.properties = {"_MainTex", kColor0, kColor1, kDir0, kDir1, kSelfIllum};
    return engine::Shader::Register(std::move(description));
}

void CharacterLight::set_ShowType(int type) {
    if (type == showType_) return;
    // Stored even when no material exists yet or the value is out of range. A type set before
    // openLight is therefore applied once openLight finds the material.
    showType_ = type;
    changeShader();
}

void CharacterLight::openLight() {
    if (!gameObject()) return;
    engine::SkinnedMeshRenderer* chosen = nullptr;
    // The loop does not stop at the first match, so with several skinned meshes the last one that
    // has a mesh is lit.
    for (engine::SkinnedMeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        if (renderer->sharedMesh) chosen = renderer;
    if (!chosen) return;
    lightMaterial = chosen->material();
    if (!lightMaterial) return;
    changeShader();
    updateMaterial();
}

void CharacterLight::changeShader() {
    if (!lightMaterial) return;
    if (engine::ShaderPtr shader = LightShader(showType_)) lightMaterial->set_shader(std::move(shader));
}

void CharacterLight::updateMaterial() {
    if (!lightMaterial) return;
    lightMaterial->SetColor(kColor0, lightColor0);
    lightMaterial->SetColor(kColor1, lightColor1);
    lightMaterial->SetVector(kDir0, lightDir0.normalized());
    lightMaterial->SetVector(kDir1, lightDir1.normalized());
    lightMaterial->SetFloat(kSelfIllum, SelfIllum);
}

}  // namespace zt
