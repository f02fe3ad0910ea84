#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"

namespace zt {

// What the two image-effect bases share, operation for operation. `Self`
// only keeps them two unrelated classes.
template <class Self>
class PostEffectsCommon : public engine::MonoBehaviour {
public:
    bool hdrTexturesSupported = true;
    bool computeShadersSupported = false;
    bool effectSupported = true;

    void OnEnable() override;
    void Start() override;

    virtual bool CheckResources();
    bool CheckSupport() { return CheckSupport(false); }
    bool CheckSupport(bool depth);
    bool CheckSupport(bool depth, bool hdr);
    bool Dx11Support() const { return computeShadersSupported; }

    // The given material when it already uses the shader; else a new one
    // (none, and the effect off, for a missing or unsupported shader).
    engine::MaterialPtr CheckShaderAndCreateMaterial(const engine::ShaderPtr& shader,
                                                     const engine::MaterialPtr& material);
    void ReportAutoDisable();
    void NotSupported();
    // Always answers false, even for a supported shader: its callers only
    // want the log line and the switch-off.
    bool CheckShader(const engine::ShaderPtr& shader);

    // A one-texel frame into `dest`, drawn once per pass of the material.
    void DrawBorder(engine::RenderTexture* dest, engine::Material* material);
    void BlitRect(engine::RenderTexture* source, engine::RenderTexture* dest, engine::Material* material, int pass,
                  const engine::Rect& rect);
    // Draws into the target that is active at the call; `dest` is not made active.
    void BlitRectAndUV(engine::RenderTexture* source, engine::RenderTexture* dest, engine::Material* material,
                       int pass, const engine::Rect& rect, const engine::Rect& uvRect);
};

// Base of the bloom and the colour correction.
class PostEffectsBase : public PostEffectsCommon<PostEffectsBase> {};

}  // namespace zt
