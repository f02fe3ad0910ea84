/*
 * Declares an image effect that keeps its lookup texture, shader and material between frames;
 * CheckResources must have made the material before OnRenderImage can grade.
 */
#pragma once

#include <memory>

#include "combat/render/PostEffectsBase.h"
#include "platform/engine/Texture.h"

namespace zt {

// Colour grading of the camera image through a lookup-table texture.
class ColorCorrectionLut : public PostEffectsBase {
public:
    static constexpr const char* ShaderName = "ZT/ColorCorrectionLut";

    // Handed to the shader unclamped, as the last part of _LutParams.
    float contribution = 1.0f;
    std::shared_ptr<engine::Texture> lutTexture;
    // May be left null: CheckResources then fills it from LutShader.
    engine::ShaderPtr lutShader;
    engine::MaterialPtr lutMaterial;

    bool CheckResources() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    static int LutPropertyId();
    static int ParameterPropertyId();
    static engine::ShaderPtr LutShader();
};

}  // namespace zt
