/*
 * Draws the bloom effect over a camera image. Each frame the source is prefiltered into a smaller
 * texture, halved step by step down a chain, drawn back up the chain, and combined with the source
 * in a final pass that can also use lens dirt, last frame's bloom and tone mapping. The material
 * made by CheckResources carries all parameters to the shader, so they must be set before the blit
 * that reads them. The temporaries are returned at the end of the frame, while a copy of the bloom
 * may stay for the next one.
 */
#include "combat/render/BloomOptimized.h"

#include <algorithm>

#include "platform/engine/RenderLog.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(BloomOptimized, PostEffectsBase) {
    t.Field("threshold", &BloomOptimized::threshold);
    t.Field("intensity", &BloomOptimized::intensity);
    t.Field("actorIntensity", &BloomOptimized::actorIntensity);
    t.Field("blurSize", &BloomOptimized::blurSize);
    t.Field("blurIterations", &BloomOptimized::blurIterations);
    t.Field("resolution", &BloomOptimized::resolution);
    t.Field("blendPreviousFrame", &BloomOptimized::blendPreviousFrame);
    t.Field("lensDirtTex", &BloomOptimized::lensDirtTex);
    t.Field("useToneMap", &BloomOptimized::useToneMap);
    t.Field("toneMappingMode", &BloomOptimized::toneMappingMode);
    t.Field("exposure", &BloomOptimized::exposure);
    t.Field("fastBloomShader", &BloomOptimized::fastBloomShader);
}

namespace {

int Id(const char* name) { return engine::Shader::PropertyToID(name); }

// The pool and the component own these textures; the material only names them.
std::shared_ptr<engine::Texture> Named(engine::RenderTexture* texture) {
    return std::shared_ptr<engine::Texture>(std::shared_ptr<engine::Texture>(), texture);
}

// How far the source is divided for the prefilter, what the blur size is multiplied by, and which
// pass does the prefiltering.
struct ResolutionRow {
    int divider;
    float factor;
    int prefilterPass;
};

ResolutionRow RowOf(BloomOptimized::Resolution resolution) {
    switch (resolution) {
        case BloomOptimized::Resolution::Half: return {2, 1.0f, 1};
        case BloomOptimized::Resolution::Full: return {1, 1.5f, 6};
        default: return {4, 0.5f, 1};
    }
}

}  // namespace

// Each id is looked up at the first call and kept in a local static, so no lookup happens at
// program start or again in each frame.
int BloomOptimized::Uniforms::Parameter() { static const int id = Id("_Parameter"); return id; }
int BloomOptimized::Uniforms::UpSampleScale() { static const int id = Id("_UpSampleScale"); return id; }
int BloomOptimized::Uniforms::LensDirt() { static const int id = Id("_LensDirtTex"); return id; }
int BloomOptimized::Uniforms::PreviousBloom() { static const int id = Id("_PrevBloomTex"); return id; }
int BloomOptimized::Uniforms::CurrentBloom() { static const int id = Id("_BloomTex"); return id; }
int BloomOptimized::Uniforms::CurrentWeight() { static const int id = Id("_BloomWeight"); return id; }
int BloomOptimized::Uniforms::Exposure() { static const int id = Id("_Exposure"); return id; }

// Looks for the shader by name first, so it is registered once however many components ask for it.
// The property names must match those looked up in Uniforms, and the pass count must cover pass
// 10, the highest one used.
engine::ShaderPtr BloomOptimized::BloomShader() {
    if (engine::ShaderPtr shader = engine::Shader::Find(ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = ShaderName;
    description.properties = {"_MainTex",      "_Parameter", "_UpSampleScale", "_LensDirtTex",
                              "_PrevBloomTex", "_BloomTex",  "_BloomWeight",   "_Exposure"};
    description.passCount = 11;
    return engine::Shader::Register(std::move(description));
}

bool BloomOptimized::CheckResources() {
    CheckSupport(false);
    bloomMaterial = CheckShaderAndCreateMaterial(fastBloomShader, bloomMaterial);
    if (!effectSupported) ReportAutoDisable();
    return effectSupported;
}

// If the check fails the component switches itself off, and OnRenderImage then only copies the
// image.
void BloomOptimized::OnEnable() {
    PostEffectsBase::OnEnable();
    if (!CheckResources()) SetEnabled(false);
}

// Dropping the stored bloom keeps an old image from being blended in when the effect is enabled
// again.
void BloomOptimized::OnDisable() {
    bloomMaterial.reset();
    previousBloom.reset();
}

void BloomOptimized::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    using engine::Graphics;
    using engine::RenderTexture;
    if (!bloomMaterial || !enabled() || !source) {
        Graphics::Blit(source, destination);
        return;
    }
    engine::Material* material = bloomMaterial.get();
    const ResolutionRow row = RowOf(resolution);
    const bool full = resolution == Resolution::Full;
    // Six slots: more steps than that would run off the chain.
    const int iterations = std::clamp(blurIterations, 1, kChainSlots);
    const auto format = source->format;
    // With the default blur size of 0.25 the first component is 0.125 at Quarter, 0.25 at Half and
    // 0.375 at Full. BlurRT packs the same four values in the same order.
    material->SetVector(Uniforms::Parameter(),
                        engine::Vector4(blurSize * row.factor, actorIntensity, threshold, intensity));

    source->filterMode = engine::FilterMode::Point;
    RenderTexture* current = RenderTexture::GetTemporary(source->width() / row.divider,
                                                         source->height() / row.divider, 0, format);
    current->filterMode = engine::FilterMode::Bilinear;
    Graphics::Blit(source, current, material, row.prefilterPass);
    source->filterMode = engine::FilterMode::Bilinear;

    // For a 1920 x 1080 source at Quarter the prefiltered texture is 480 x 270 and three steps
    // give 240 x 135, 120 x 67 and 60 x 33. Full starts undivided, so its first step divides by 4
    // and also lands on 480 x 270.
    for (int i = 0; i < iterations; ++i) {
        const int step = i == 0 && full ? 4 : 2;
        RenderTexture* next = RenderTexture::GetTemporary(current->width() / step, current->height() / step, 0, format);
        next->filterMode = engine::FilterMode::Bilinear;
        downsampleChain[i] = next;
        Graphics::Blit(current, next, material, 4);
        // The prefiltered texture has no slot in the chain and is finished with after the first
        // step. The later ones must live on, as the way back up draws into them.
        if (i == 0) RenderTexture::ReleaseTemporary(current);
        current = next;
    }
    // Goes from the smallest texture back to slot 0. Three iterations give k = 1 with scale 1.8,
    // then k = 0 with 0.9; a single iteration skips the loop.
    for (int k = iterations - 2; k >= 0; --k) {
        material->SetFloat(Uniforms::UpSampleScale(), static_cast<float>(k + 1) * 0.9f);
        Graphics::Blit(current, downsampleChain[k], material, 5);
        current = downsampleChain[k];
    }

    RenderTexture* finalBloom = current;
    // Quarter and Half get one more doubling into a texture of their own. At Full the final bloom
    // is slot 0 of the chain itself.
    if (!full) {
        finalBloom = RenderTexture::GetTemporary(current->width() * 2, current->height() * 2, 0, format);
        finalBloom->filterMode = engine::FilterMode::Bilinear;
        material->SetFloat(Uniforms::UpSampleScale(), 1.0f);
        Graphics::Blit(current, finalBloom, material, 10);
    }

    if (lensDirtTex) material->SetTexture(Uniforms::LensDirt(), lensDirtTex);
    const bool usePrevious = row.divider >= 2 && blendPreviousFrame;
    // The first frame has no stored bloom and uses the current one at full weight; after that the
    // weight is 0.5. Full has a divider of 1 and so never blends.
    float weight = 1.0f;
    if (usePrevious && previousBloom) {
        weight = 0.5f;
        material->SetTexture(Uniforms::PreviousBloom(), previousBloom);
    }
    material->SetTexture(Uniforms::CurrentBloom(), Named(finalBloom));
    material->SetFloat(Uniforms::CurrentWeight(), weight);
    material->SetFloat(Uniforms::Exposure(), exposure);
    // Pass 0 combines without tone mapping, and modes 0 to 2 select passes 7 to 9.
    Graphics::Blit(source, destination, material, useToneMap ? 7 + static_cast<int>(toneMappingMode) : 0);

    // The copy comes after the final pass, which still needed the previous frame's bloom, and
    // before the release, which gives this texture back to the pool.
    if (usePrevious) cacheTempBuffer(finalBloom);
    // At Full this texture is slot 0, which the loop below releases; doing it here as well would
    // return it twice.
    if (!full) RenderTexture::ReleaseTemporary(finalBloom);
    for (int i = 0; i < iterations; ++i) {
        RenderTexture::ReleaseTemporary(downsampleChain[i]);
        downsampleChain[i] = nullptr;
    }
}

// Keeps a copy because the texture passed in goes back to the pool. The buffer is reused while the
// size stays the same and made anew when it changes, as after a switch from Quarter to Half.
void BloomOptimized::cacheTempBuffer(engine::RenderTexture* texture) {
    if (!texture) return;
    if (previousBloom && (previousBloom->width() != texture->width() || previousBloom->height() != texture->height()))
        previousBloom.reset();
    if (!previousBloom) {
        previousBloom = std::make_shared<engine::RenderTexture>(texture->width(), texture->height(), 0);
        previousBloom->SetName("PreviousBloom");
        previousBloom->filterMode = engine::FilterMode::Bilinear;
    }
    engine::Graphics::Blit(texture, previousBloom.get());
}

// Takes over the source and returns it to the pool, so the source must be a temporary that the
// caller no longer uses. The caller has to release the returned texture in turn.
engine::RenderTexture* BloomOptimized::BlurRT(int width, int height, engine::RenderTextureFormat format,
                                              engine::RenderTexture* source, int pass, float scale) {
    if (bloomMaterial)
        bloomMaterial->SetVector(Uniforms::Parameter(),
                                 engine::Vector4(blurSize * scale, actorIntensity, threshold, intensity));
    engine::RenderTexture* texture = engine::RenderTexture::GetTemporary(width, height, 0, format);
    texture->filterMode = engine::FilterMode::Bilinear;
    engine::Graphics::Blit(source, texture, bloomMaterial.get(), pass);
    engine::RenderTexture::ReleaseTemporary(source);
    return texture;
}

}  // namespace zt
