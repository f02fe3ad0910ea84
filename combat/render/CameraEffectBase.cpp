/*
 * Gives camera effects their setup and a shared pair of work textures. InitEffectParams takes the
 * shader path from the subclass, finds the shader, checks support and builds the material, in that
 * order, because the later steps use what the earlier ones left.
 */
#include "combat/render/CameraEffectBase.h"

#include "platform/engine/RenderSettings.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CameraEffectBase, engine::MonoBehaviour) { t.Field("effectShader", &CameraEffectBase::effectShader); }

namespace {

struct SharedTextures {
    std::shared_ptr<engine::RenderTexture> a, b;
};

// The pair is static, so an effect that replaces a texture replaces it for the others too; a reset
// empties both.
SharedTextures& Shared() {
    static SharedTextures textures;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { textures = SharedTextures(); });
        return true;
    }();
    (void)hooked;
    return textures;
}

}  // namespace

std::shared_ptr<engine::RenderTexture>& CameraEffectBase::sharedTextureA() { return Shared().a; }
std::shared_ptr<engine::RenderTexture>& CameraEffectBase::sharedTextureB() { return Shared().b; }

void CameraEffectBase::InitEffectParams() {
    SetShaderPath();
    CreateShaders(shaderPath);
    CheckSupport();
    CreateMaterials();
}

void CameraEffectBase::CreateShaders(const std::string& path) {
    // A shader that is already set wins over the name.
    if (!effectShader) effectShader = engine::Shader::Find(path);
}

bool CameraEffectBase::Supported() const {
    return engine::SystemInfo::supportsImageEffects && effectShader && effectShader->isSupported();
}

bool CameraEffectBase::CheckSupport() {
    const bool supported = Supported();
    // The component is switched off, but the setup goes on: CreateMaterials needs just a shader.
    if (!supported) SetEnabled(false);
    return supported;
}

void CameraEffectBase::CreateMaterials() {
    if (!effectMaterial && effectShader) effectMaterial = std::make_shared<engine::Material>(effectShader);
}

void CameraEffectBase::ReleaseMat() { effectMaterial.reset(); }

}  // namespace zt
