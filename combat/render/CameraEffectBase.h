#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"

namespace zt {

// Base of the game's own camera effects: one shader found by a name the
// subclass gives, one material, and two quarter-screen work textures shared
// by every such effect.
class CameraEffectBase : public engine::MonoBehaviour {
public:
    engine::ShaderPtr effectShader;
    engine::MaterialPtr effectMaterial;
    std::string shaderPath;

    // The shared work textures (made, sized and released by the subclass).
    static std::shared_ptr<engine::RenderTexture>& sharedTextureA();
    static std::shared_ptr<engine::RenderTexture>& sharedTextureB();

    virtual void SetShaderPath() = 0;
    // Shader name, shader, support check, material; the subclass calls it.
    virtual void InitEffectParams();
    virtual void ReleaseMat();

    void CreateShaders(const std::string& path);
    bool Supported() const;
    bool CheckSupport();
    void CreateMaterials();
    void OnApplicationQuit() override { ReleaseMat(); }
    void EnableEffect(bool enable) { SetEnabled(enable); }
    bool IsEnable() const { return enabled(); }
};

}  // namespace zt
