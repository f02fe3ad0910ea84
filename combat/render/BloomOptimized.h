#pragma once

#include <array>
#include <memory>

#include "combat/render/PostEffectsBase.h"
#include "platform/engine/Texture.h"

namespace zt {

// Bloom on a camera: a prefiltered texture, a chain of downsampled and
// upsampled temporaries, optional lens dirt, blending with the previous
// frame's bloom and tone mapping. Every temporary goes back within the frame;
// only previousBloom lasts.
class BloomOptimized : public PostEffectsBase {
public:
    enum class Resolution { Quarter = 0, Half = 1, Full = 2 };
    enum class ToneMapping { Mode0 = 0, Mode1 = 1, Mode2 = 2 };

    // The seven shader property ids, resolved once for the program.
    struct Uniforms {
        static int Parameter();
        static int UpSampleScale();
        static int LensDirt();
        static int PreviousBloom();
        static int CurrentBloom();
        static int CurrentWeight();
        static int Exposure();
    };

    static constexpr int kChainSlots = 6;

    float threshold = 0.25f;
    float intensity = 0.75f;
    float actorIntensity = 0.75f;
    float blurSize = 0.25f;
    int blurIterations = 3;
    Resolution resolution = Resolution::Quarter;
    bool blendPreviousFrame = false;
    std::shared_ptr<engine::Texture> lensDirtTex;
    bool useToneMap = false;
    ToneMapping toneMappingMode = ToneMapping::Mode0;
    float exposure = 1.0f;
    // The script's default reference: a bloom added at run time carries its shader.
    engine::ShaderPtr fastBloomShader = BloomShader();
    engine::MaterialPtr bloomMaterial;
    std::shared_ptr<engine::RenderTexture> previousBloom;
    std::array<engine::RenderTexture*, kChainSlots> downsampleChain{};

    bool CheckResources() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void cacheTempBuffer(engine::RenderTexture* texture);
    engine::RenderTexture* BlurRT(int width, int height, engine::RenderTextureFormat format,
                                  engine::RenderTexture* source, int pass, float scale);

    // Our bloom shader (passes 0 to 10), registered on first use.
    static constexpr const char* ShaderName = "ZT/Bloom";
    static engine::ShaderPtr BloomShader();
};

}  // namespace zt
