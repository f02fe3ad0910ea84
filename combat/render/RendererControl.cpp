/*
 * Puts a blend mode on the shared materials of the renderers below this object and sets
 * per-renderer float properties through one reused property block. changeBlendMode first undoes
 * the previous mode, then records each material and rewrites it, so savedModes describes the state
 * before any mode was applied. Both paths walk the renderer list filled by cacheRenderers and
 * depend on Start having run. Disabling the component puts the recorded materials back.
 */
#include "combat/render/RendererControl.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(RendererControl, engine::MonoBehaviour) {
    t.Field("blendMode", &RendererControl::blendMode);
    t.Field("queueOffset", &RendererControl::queueOffset);
    t.Field("transparent", &RendererControl::transparent);
}

namespace {

// Shaders differ in what they declare; a property the material lacks is skipped.
void SetIfPresent(engine::Material& material, const char* name, int value) {
    if (material.HasProperty(name)) material.SetInt(name, value);
}

void SetKeyword(engine::Material& material, const char* keyword, bool on) {
    if (on)
        material.EnableKeyword(keyword);
    else
        material.DisableKeyword(keyword);
}

}  // namespace

void RendererControl::Start() {
    propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    transparencyPropertyId = engine::Shader::PropertyToID(TransparencyName);
    // Has to be set before the changeBlendMode call below, which returns at once while it is
    // false. The renderers must be cached by then too, or there would be no materials to change.
    started_ = true;
    cacheRenderers();
    changeBlendMode(blendMode);
}

// Takes a snapshot: children added later are missed until this is called again. savedModes is left
// alone, so materials that drop out of the list can still be restored.
void RendererControl::cacheRenderers() {
    renderers.clear();
    if (!gameObject()) return;
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        renderers.emplace_back(renderer);
}

void RendererControl::changeBlendMode(int mode) {
    // Before Start the call has no effect at all; even blendMode keeps its value.
    if (!started_) return;
    // Without this, going from mode 3 to mode 4 would record the state of mode 3 as the original
    // one.
    restoreBlendMode();
    blendMode = mode;
    // Mode 0 means the materials' own state, which the restore has just brought back.
    if (mode == 0) return;
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        for (const engine::MaterialPtr& material : renderer->sharedMaterials()) {
            if (!material) continue;
            // A material met again (shared by renderers, or twice on one) is
            // recorded once, so the restore gives back its state from before.
            const bool recorded = std::any_of(savedModes.begin(), savedModes.end(),
                                              [&](const MaterialRenderMode& m) { return m.material == material; });
            if (!recorded) {
                MaterialRenderMode saved;
                saved.material = material;
                saved.renderType = material->GetTag(RenderTypeTag, false, "");
                // A property the material lacks stays at 0 in the record; the restore tests for it
                // again and does not write that 0.
                if (material->HasProperty(SrcBlendName)) saved.srcBlend = material->GetInt(SrcBlendName);
                if (material->HasProperty(DstBlendName)) saved.dstBlend = material->GetInt(DstBlendName);
                if (material->HasProperty(ZWriteName)) saved.zWrite = material->GetInt(ZWriteName);
                saved.alphaTest = material->IsKeywordEnabled(AlphaTestKeyword);
                saved.alphaBlend = material->IsKeywordEnabled(AlphaBlendKeyword);
                saved.alphaPremultiply = material->IsKeywordEnabled(AlphaPremultiplyKeyword);
                saved.renderQueue = material->renderQueue();
                savedModes.push_back(std::move(saved));
            }
            // Also runs for a material met before. That is harmless, as the same fixed values are
            // written again.
            SetupMaterialWithBlendMode(*material, mode, queueOffset);
        }
    }
}

void RendererControl::SetupMaterialWithBlendMode(engine::Material& material, int mode, int offset) {
    // A non-zero offset from the caller wins; 0 falls back to the material's own queue offset, if
    // it has one. Mode 3 with offset 10 gives queue 3010.
    if (offset == 0) offset = material.HasProperty(QueueOffsetName) ? material.GetInt(QueueOffsetName) : 0;
    struct Row {
        const char* tag;
        int src, dst;
        bool test, blend, premultiply;
        int queue;
    };
    // In the order of modes 1 to 4: opaque, alpha-tested, alpha-blended, premultiplied. At most
    // one of the three keywords is on in a row.
    static const Row rows[] = {
        {"", 1, 0, false, false, false, 2000},
        {CutoutTag, 1, 0, true, false, false, 2450},
        {TransparentTag, 5, 10, false, true, false, 3000},
        {TransparentTag, 1, 10, false, false, true, 3000},
    };
    // Guards the table index. A mode outside 1 to 4 leaves the material as it is, although
    // changeBlendMode has recorded it.
    if (mode < 1 || mode > 4) return;
    const Row& row = rows[mode - 1];
    material.SetOverrideTag(RenderTypeTag, row.tag);
    SetIfPresent(material, SrcBlendName, row.src);
    SetIfPresent(material, DstBlendName, row.dst);
    SetIfPresent(material, ZWriteName, 1);
    SetKeyword(material, AlphaTestKeyword, row.test);
    SetKeyword(material, AlphaBlendKeyword, row.blend);
    SetKeyword(material, AlphaPremultiplyKeyword, row.premultiply);
    material.set_renderQueue(row.queue + offset);
}

void RendererControl::restoreBlendMode() {
    for (const MaterialRenderMode& saved : savedModes) {
        engine::Material* material = saved.material.get();
        if (!material) continue;
        material->SetOverrideTag(RenderTypeTag, saved.renderType);
        SetIfPresent(*material, SrcBlendName, saved.srcBlend);
        SetIfPresent(*material, DstBlendName, saved.dstBlend);
        SetIfPresent(*material, ZWriteName, saved.zWrite);
        SetKeyword(*material, AlphaTestKeyword, saved.alphaTest);
        SetKeyword(*material, AlphaBlendKeyword, saved.alphaBlend);
        SetKeyword(*material, AlphaPremultiplyKeyword, saved.alphaPremultiply);
        material->set_renderQueue(saved.renderQueue);
    }
    // Emptying the list makes a second restore do nothing, so later changes to the materials are
    // not overwritten with old values.
    savedModes.clear();
}

void RendererControl::changeTransparent(float value) {
    transparent = value;
    changeProperty(transparencyPropertyId, value);
}

void RendererControl::changeProperty(int propertyId, float value) {
    // The block is created in Start; until then property changes are dropped.
    if (!propertyBlock) return;
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        // Reading the renderer's current block first keeps its other properties, since setting a
        // block replaces the whole of it.
        renderer->GetPropertyBlock(*propertyBlock);
        propertyBlock->SetFloat(propertyId, value);
        renderer->SetPropertyBlock(*propertyBlock);
    }
}

// Looks the name up at each call; frequent callers do better to keep the id, as changeTransparent
// does.
void RendererControl::changeProperty(std::string_view propertyName, float value) {
    changeProperty(engine::Shader::PropertyToID(propertyName), value);
}

void RendererControl::OnDisable() {
    transparent = 1.0f;
    changeProperty(transparencyPropertyId, 1.0f);
    // The materials are shared and outlive this component, so a mode left on them would show on
    // other objects that use them.
    restoreBlendMode();
}

}  // namespace zt
