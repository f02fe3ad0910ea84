/*
 * Grades the camera image by drawing it through a material that samples a lookup texture.
 * CheckResources settles the shader and builds the material, and OnRenderImage then uses that
 * material for each image. The shader is looked up by name and registered when absent.
 */
#include "combat/render/ColorCorrectionLut.h"

#include "platform/engine/RenderLog.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(ColorCorrectionLut, PostEffectsBase) {
    t.Field("contribution", &ColorCorrectionLut::contribution);
    t.Field("lutTexture", &ColorCorrectionLut::lutTexture);
    t.Field("lutShader", &ColorCorrectionLut::lutShader);
}

int ColorCorrectionLut::LutPropertyId() {
    // The static is filled on the first call, so later frames skip the lookup by name.
    static const int id = engine::Shader::PropertyToID("_LutTex");
    return id;
}

int ColorCorrectionLut::ParameterPropertyId() {
    static const int id = engine::Shader::PropertyToID("_LutParams");
    return id;
}

engine::ShaderPtr ColorCorrectionLut::LutShader() {
    if (engine::ShaderPtr shader = engine::Shader::Find(ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = ShaderName;
    description.properties = {"_MainTex", "_LutTex", "_LutParams"};
    return engine::Shader::Register(std::move(description));
}

bool ColorCorrectionLut::CheckResources() {
    CheckSupport(false);
    // A shader already set on the component is kept; the built-in one only fills an empty field.
    if (!lutShader) lutShader = LutShader();
    lutMaterial = CheckShaderAndCreateMaterial(lutShader, lutMaterial);
    if (!effectSupported) ReportAutoDisable();
    return effectSupported;
}

void ColorCorrectionLut::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    // Without a table or material the image is copied unchanged, so the destination is still
    // filled.
    if (!lutTexture || !lutMaterial) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const float width = static_cast<float>(lutTexture->width());
    const float height = static_cast<float>(lutTexture->height());
    lutMaterial->SetTexture(LutPropertyId(), lutTexture);
    // A 1024 by 32 table gives (1/1024, 1/32, 31, contribution): the size of one texel, the height
    // less one, and the blend value.
    lutMaterial->SetVector(ParameterPropertyId(),
                           engine::Vector4(1.0f / width, 1.0f / height, height - 1.0f, contribution));
    engine::Graphics::Blit(source, destination, lutMaterial.get(), -1);
}

}  // namespace zt
