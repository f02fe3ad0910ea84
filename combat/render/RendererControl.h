#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace zt {

// A material's blending state before a blend mode was put on it.
struct MaterialRenderMode {
    engine::MaterialPtr material;
    std::string renderType;
    int srcBlend = 0;
    int dstBlend = 0;
    int zWrite = 0;
    bool alphaTest = false;
    bool alphaBlend = false;
    bool alphaPremultiply = false;
    int renderQueue = 0;
};

// Switches every material below a model to opaque, alpha-tested,
// alpha-blended or premultiplied blending and back, and fades the renderers
// through a per-renderer property without touching their shared materials.
class RendererControl : public engine::MonoBehaviour {
public:
    // Names of the material state a blend mode sets.
    static constexpr const char* RenderTypeTag = "RenderType";
    static constexpr const char* CutoutTag = "TransparentCutout";
    static constexpr const char* TransparentTag = "Transparent";
    static constexpr const char* SrcBlendName = "_SrcBlend";
    static constexpr const char* DstBlendName = "_DstBlend";
    static constexpr const char* ZWriteName = "_ZWrite";
    static constexpr const char* QueueOffsetName = "_QueueOffset";
    static constexpr const char* AlphaTestKeyword = "_ALPHATEST_ON";
    static constexpr const char* AlphaBlendKeyword = "_ALPHABLEND_ON";
    static constexpr const char* AlphaPremultiplyKeyword = "_ALPHAPREMULTIPLY_ON";
    static constexpr const char* TransparencyName = "_Transparency";

    int blendMode = 0;
    int queueOffset = 0;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<MaterialRenderMode> savedModes;
    std::unique_ptr<engine::MaterialPropertyBlock> propertyBlock;
    float transparent = 1.0f;
    int transparencyPropertyId = 0;

    void Start() override;
    void OnDisable() override;
    void cacheRenderers();
    void changeBlendMode(int mode);
    void restoreBlendMode();
    void changeTransparent(float value);
    void changeProperty(int propertyId, float value);
    void changeProperty(std::string_view propertyName, float value);

    static void SetupMaterialWithBlendMode(engine::Material& material, int mode, int offset);

private:
    bool started_ = false;
};

}  // namespace zt
