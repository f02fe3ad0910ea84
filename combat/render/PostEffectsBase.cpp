/*
 * Checks what the graphics device supports, builds effect materials and draws textured quads for
 * the two image-effect bases. Start calls the virtual CheckResources, where an effect can run
 * CheckSupport first and then get its material from CheckShaderAndCreateMaterial. Failed support
 * checks end in NotSupported, which switches the component off and clears effectSupported. The
 * drawing methods work in a 0 to 1 screen space and leave the matrix stack as they found it.
 */
#include "combat/render/PostEffectsBase.h"

#include "combat/render/PostEffects_Base.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// The empty bodies register no fields of their own; CheckSupport works out the support flags at
// run time.
ZT_SCRIPT(PostEffectsBase, engine::MonoBehaviour) {}
ZT_SCRIPT(PostEffects_Base, engine::MonoBehaviour) {}

namespace {

// The fallback text lets a log line be built even for a component that has no object.
std::string EffectName(const engine::Component& effect) {
    return effect.gameObject() ? effect.gameObject()->name() : std::string("(no object)");
}

// The texture coordinate has to come first, because a vertex takes the one that is current when it
// is issued.
void Corner(float x, float y, float u, float v) {
    engine::GL::TexCoord2(u, v);
    engine::GL::Vertex3(x, y, 0.1f);
}

}  // namespace

template <class Self>
void PostEffectsCommon<Self>::OnEnable() {
    // Enabling forgets an earlier failure, so effectSupported says nothing about the device until
    // CheckSupport has run again.
    effectSupported = true;
}

template <class Self>
void PostEffectsCommon<Self>::Start() {
    CheckResources();
}

template <class Self>
bool PostEffectsCommon<Self>::CheckResources() {
    engine::Debug::LogWarning(std::string("CheckResources () for ") + EffectName(*this) +
                              " should be overwritten.");
    return effectSupported;
}

// Works out all three flags afresh at each call, so an earlier failure does not stick in them. It
// does not switch a disabled component back on, though.
template <class Self>
bool PostEffectsCommon<Self>::CheckSupport(bool depth) {
    using engine::RenderTextureFormat;
    using engine::SystemInfo;
    effectSupported = true;
    hdrTexturesSupported = SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf);
    computeShadersSupported = SystemInfo::graphicsShaderLevel >= 50 && SystemInfo::supportsComputeShaders;
    if (!SystemInfo::supportsImageEffects) {
        NotSupported();
        return false;
    }
    if (!depth) return true;
    if (SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Depth)) {
        // Or-ing the bit in keeps the depth modes that other effects on the same camera have asked
        // for. An object without a camera still passes the check.
        if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->depthTextureMode |= 1;
        return true;
    }
    NotSupported();
    return false;
}

template <class Self>
bool PostEffectsCommon<Self>::CheckSupport(bool depth, bool hdr) {
    // This call must come first: it refreshes hdrTexturesSupported, which the next test reads.
    if (!CheckSupport(depth)) return false;
    if (hdr && !hdrTexturesSupported) {
        NotSupported();
        return false;
    }
    return true;
}

template <class Self>
engine::MaterialPtr PostEffectsCommon<Self>::CheckShaderAndCreateMaterial(const engine::ShaderPtr& shader,
                                                                          const engine::MaterialPtr& material) {
    // A missing shader only disables the component; effectSupported keeps its value, unlike in the
    // unsupported case below.
    if (!shader) {
        SetEnabled(false);
        return nullptr;
    }
    // Reuse depends on the very same shader object, so repeated calls with the stored result
    // create nothing new. With another shader the old material is left unchanged and the caller
    // has to store the returned one.
    if (shader->isSupported() && material && material->shader() == shader) return material;
    if (!shader->isSupported()) {
        NotSupported();
        engine::Debug::LogError(std::string("The shader ") + shader->name() + " on effect " + EffectName(*this) +
                                " is not supported on this platform!");
        return nullptr;
    }
    auto created = std::make_shared<engine::Material>(shader);
    // Keeps this run-time material out of saved scenes.
    created->hideFlags = engine::HideFlags::DontSave;
    return created;
}

template <class Self>
void PostEffectsCommon<Self>::ReportAutoDisable() {
    engine::Debug::LogWarning(std::string("The image effect ") + EffectName(*this) +
                              " has been disabled as it's not supported on the current platform.");
}

template <class Self>
void PostEffectsCommon<Self>::NotSupported() {
    SetEnabled(false);
    effectSupported = false;
}

template <class Self>
bool PostEffectsCommon<Self>::CheckShader(const engine::ShaderPtr& shader) {
    engine::Debug::Log(std::string("The shader ") + (shader ? shader->name() : std::string("(none)")) +
                       " on effect " + EffectName(*this) + " is not part of the build.");
    if (!shader || !shader->isSupported()) NotSupported();
    return false;
}

template <class Self>
void PostEffectsCommon<Self>::DrawBorder(engine::RenderTexture* dest, engine::Material* material) {
    using engine::GL;
    engine::RenderTexture::SetActive(dest);
    GL::PushMatrix();
    GL::LoadOrtho();
    // The ortho space runs from 0 to 1, so one texel is 1 / w wide: for a 256-texel target the
    // left strip ends at 1/256.
    const float w = dest ? static_cast<float>(dest->width()) : 1.0f;
    const float h = dest ? static_cast<float>(dest->height()) : 1.0f;
    // Without a material there are no passes and nothing is drawn, yet `dest` still becomes the
    // active target.
    const int passes = material ? material->passCount() : 0;
    // Each strip carries the whole texture range, with v running from 1 at y1 down to 0 at y2.
    auto strip = [](float x1, float y1, float x2, float y2) {
        Corner(x1, y1, 0.0f, 1.0f);
        Corner(x2, y1, 1.0f, 1.0f);
        Corner(x2, y2, 1.0f, 0.0f);
        Corner(x1, y2, 0.0f, 0.0f);
    };
    for (int i = 0; i < passes; ++i) {
        material->SetPass(i);
        GL::Begin(GL::QUADS);
        // Left, right, bottom and top in turn. The strips overlap in the corners, so a blending
        // material is applied twice there.
        strip(0.0f, 0.0f, 1.0f / w, 1.0f);
        strip(1.0f - 1.0f / w, 0.0f, 1.0f, 1.0f);
        strip(0.0f, 0.0f, 1.0f, 1.0f / h);
        strip(0.0f, 1.0f - 1.0f / h, 1.0f, 1.0f);
        GL::End();
    }
    GL::PopMatrix();
}

template <class Self>
void PostEffectsCommon<Self>::BlitRect(engine::RenderTexture* source, engine::RenderTexture* dest,
                                       engine::Material* material, int pass, const engine::Rect& rect) {
    using engine::GL;
    engine::RenderTexture::SetActive(dest);
    // The pool owns its textures; the material only names this one.
    if (material) material->set_mainTexture(std::shared_ptr<engine::Texture>(std::shared_ptr<engine::Texture>(), source));
    GL::PushMatrix();
    GL::LoadOrtho();
    // The pass has to be set before Begin. With no material the quad is still issued, under
    // whatever pass was set earlier.
    if (material) material->SetPass(pass);
    GL::Begin(GL::QUADS);
    // The whole source is stretched over the rectangle: x from 0.5 to 1 and y from 0 to 1 fills
    // the right half of the target.
    Corner(rect.xMin(), rect.yMin(), 0.0f, 0.0f);
    Corner(rect.xMax(), rect.yMin(), 1.0f, 0.0f);
    Corner(rect.xMax(), rect.yMax(), 1.0f, 1.0f);
    Corner(rect.xMin(), rect.yMax(), 0.0f, 1.0f);
    GL::End();
    GL::PopMatrix();
}

template <class Self>
void PostEffectsCommon<Self>::BlitRectAndUV(engine::RenderTexture* source, engine::RenderTexture* /*dest*/,
                                            engine::Material* material, int pass, const engine::Rect& rect,
                                            const engine::Rect& uvRect) {
    using engine::GL;
    // The pointer has no owner behind it, so the material does not keep the source alive and still
    // names it after the draw.
    if (material) material->set_mainTexture(std::shared_ptr<engine::Texture>(std::shared_ptr<engine::Texture>(), source));
    GL::PushMatrix();
    GL::LoadOrtho();
    if (material) material->SetPass(pass);
    GL::Begin(GL::QUADS);
    // The corners pair up one to one: a uvRect with x from 0 to 0.5 spreads the left half of the
    // source over the full width of `rect`.
    Corner(rect.xMin(), rect.yMin(), uvRect.xMin(), uvRect.yMin());
    Corner(rect.xMax(), rect.yMin(), uvRect.xMax(), uvRect.yMin());
    Corner(rect.xMax(), rect.yMax(), uvRect.xMax(), uvRect.yMax());
    Corner(rect.xMin(), rect.yMax(), uvRect.xMin(), uvRect.yMax());
    GL::End();
    GL::PopMatrix();
}

// The template bodies exist only in this source file, so a further `Self` type needs its own line
// here or its users will not link.
template class PostEffectsCommon<PostEffectsBase>;
template class PostEffectsCommon<PostEffects_Base>;

}  // namespace zt
