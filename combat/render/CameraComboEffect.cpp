/*
 * Draws a full-screen camera effect by running a chain of shader passes chosen by the current
 * mode. Awake sets up shader and material through the base class, sends the parameters and enters
 * the default mode; ShowEffect and HideEffect keep the stack that decides the mode, and Update
 * times mode 2. For each image OnRenderImage lets UpdateRTSize provide the two small work
 * textures, then blits between them and the destination. Those textures are static, while the
 * history texture belongs to the instance.
 */
#include "combat/render/CameraComboEffect.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CameraComboEffect, CameraEffectBase) {
    t.Field("defaultMode", &CameraComboEffect::defaultMode);
    t.Field("effectParam1", &CameraComboEffect::effectParam1);
    t.Field("effectParam2", &CameraComboEffect::effectParam2);
    t.Field("effectParam3", &CameraComboEffect::effectParam3);
    t.Field("effectColor", &CameraComboEffect::effectColor);
    t.Field("effectParam4", &CameraComboEffect::effectParam4);
    t.Field("effectParam5", &CameraComboEffect::effectParam5);
    t.Field("effectParam6", &CameraComboEffect::effectParam6);
    t.Field("effectParam7", &CameraComboEffect::effectParam7);
    t.Field("effectParam8", &CameraComboEffect::effectParam8);
    t.Field("effectParam9", &CameraComboEffect::effectParam9);
    t.Field("effectParam10", &CameraComboEffect::effectParam10);
    t.Field("effectParam11", &CameraComboEffect::effectParam11);
    t.Field("effectParam12", &CameraComboEffect::effectParam12);
    t.Field("effectParam13", &CameraComboEffect::effectParam13);
}

namespace {

engine::Ref<CameraComboEffect>& Current() {
    static engine::Ref<CameraComboEffect> current;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    return current;
}

// Order matters: SendParams pairs these names with its values by index, so a new parameter goes at
// the same place in both lists.
const char* const kParamNames[] = {"_Param1", "_Param2",  "_Param3",  "_Param4",  "_Param5",
                                   "_Param6", "_Param7",  "_Param8",  "_Param9",  "_Param10",
                                   "_Param11", "_Param12", "_Param13"};
constexpr const char* kColorName = "_EffectColor";
constexpr const char* kTimeName = "_EffectTime";
constexpr const char* kWorkTextureName = "_WorkTex";

std::shared_ptr<engine::RenderTexture> MakeWorkTexture(int width, int height, engine::RenderTextureFormat format,
                                                       const char* name) {
    auto texture = std::make_shared<engine::RenderTexture>(width, height, 0, format);
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->SetName(name);
    return texture;
}

}  // namespace

CameraComboEffect* CameraComboEffect::instance() { return Current().get(); }

void CameraComboEffect::set_enableEffect(bool enable) {
    if (CameraComboEffect* effect = instance()) effect->SetEnabled(enable);
}

engine::ShaderPtr CameraComboEffect::ComboShader() {
    // Registers the shader just when the name is not found, so repeated calls share one.
    if (engine::ShaderPtr shader = engine::Shader::Find(ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = ShaderName;
    description.properties.assign(std::begin(kParamNames), std::end(kParamNames));
    description.properties.insert(description.properties.end(), {kColorName, kTimeName, kWorkTextureName, "_MainTex"});
    // Passes are numbered from 0, so 12 covers the highest one used by OnRenderImage, 11.
    description.passCount = 12;
    return engine::Shader::Register(std::move(description));
}

int CameraComboEffect::TimePropertyId() {
    static const int id = engine::Shader::PropertyToID(kTimeName);
    return id;
}

int CameraComboEffect::WorkTexturePropertyId() {
    static const int id = engine::Shader::PropertyToID(kWorkTextureName);
    return id;
}

void CameraComboEffect::set_EffectMode(int mode) {
    // Compared before the assignment, while effectMode still holds the old mode; leaving mode 1
    // makes its history stale.
    if (mode != 1 && effectMode == 1) historyNeedsReset = true;
    effectMode = mode;
    if (mode == 2) elapsed = 0.0f;
}

// Needs a material. Awake is the sole caller, so a parameter changed later does not reach the
// shader by itself.
void CameraComboEffect::SendParams() {
    engine::Material* material = effectMaterial.get();
    // The sixth value is sent inverted: a field of 0.9 reaches the shader as about 0.1.
    const float values[] = {effectParam1, effectParam2,  effectParam3,  effectParam4,  effectParam5,
                            1.0f - effectParam6, effectParam7, effectParam8, effectParam9, effectParam10,
                            effectParam11, effectParam12, effectParam13};
    for (size_t i = 0; i < std::size(values); ++i) material->SetFloat(kParamNames[i], values[i]);
    material->SetColor(kColorName, effectColor);
}

void CameraComboEffect::Awake() {
    Current() = this;
    InitEffectParams();
    if (effectMaterial) SendParams();
    effectCamera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = effectCamera.get()) camera->useOcclusionCulling = false;
    set_EffectMode(defaultMode);
}

// A mode is on the stack at most once. With 1, 4 on the stack and mode 4 current, showing 1
// removes the old entry and gives 4, 1; showing 4 changes nothing.
void CameraComboEffect::ShowEffect(int mode) {
    if (mode == effectMode) return;
    modeStack.erase(std::remove(modeStack.begin(), modeStack.end(), mode), modeStack.end());
    modeStack.push_back(mode);
    set_EffectMode(mode);
}

// Hiding a covered mode just takes it off the stack. With 2, 4 on the stack, hiding 2 leaves mode
// 4 running, while hiding 4 goes back to 2 and starts its time over.
void CameraComboEffect::HideEffect(int mode) {
    if (modeStack.empty()) return;
    modeStack.erase(std::remove(modeStack.begin(), modeStack.end(), mode), modeStack.end());
    if (modeStack.empty())
        set_EffectMode(defaultMode);
    else if (mode == effectMode)
        set_EffectMode(modeStack.back());
}

// The layers change just when mode 3 is already set; in other modes the node is merely stored.
// Objects with a particle system and those on layer 1 keep their layer.
void CameraComboEffect::SetRoleNode(engine::GameObject* node) {
    roleNode = node;
    if (effectMode != 3 || !node) return;
    for (engine::Renderer* renderer : node->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject* owner = renderer->gameObject();
        if (owner->GetComponent<engine::ParticleSystem>()) continue;
        if (owner->layer() != 1) owner->SetLayer(kRoleLayer);
    }
}

// Time runs while mode 2 is on the stack, even under another mode, so it can run out there without
// changing the picture.
void CameraComboEffect::Update() {
    if (std::find(modeStack.begin(), modeStack.end(), 2) == modeStack.end()) return;
    elapsed += engine::Time::deltaTime();
    if (effectMaterial) effectMaterial->SetFloat(TimePropertyId(), elapsed);
    if (elapsed > kTimedModeSeconds) HideEffect(2);
}

// Rebuilds the work textures when the screen size differs from the cached one, which starts at 0
// by 0. A 1920 by 1080 screen gives 480 by 270; fractions are dropped.
void CameraComboEffect::UpdateRTSize(engine::RenderTexture* source) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width == cachedScreenWidth && height == cachedScreenHeight) return;
    cachedScreenWidth = width;
    cachedScreenHeight = height;
    const auto format = source ? source->format : engine::RenderTextureFormat::Default;
    sharedTextureA() = MakeWorkTexture(width / 4, height / 4, format, "ComboWorkA");
    sharedTextureB() = MakeWorkTexture(width / 4, height / 4, format, "ComboWorkB");
    // The material has to be handed the new texture after a rebuild, or it would keep the old one.
    if (effectMaterial) effectMaterial->SetTexture(WorkTexturePropertyId(), sharedTextureA());
}

void CameraComboEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    using engine::Graphics;
    UpdateRTSize(source);
    engine::Material* material = effectMaterial.get();
    engine::RenderTexture* a = sharedTextureA().get();
    engine::RenderTexture* b = sharedTextureB().get();
    switch (effectMode) {
        case 0:
            // The small image has to end in a, the texture bound to the material; the last blit
            // takes the full-size source as its input.
            Graphics::Blit(source, b, material, 0);
            Graphics::Blit(b, a, material, 11);
            Graphics::Blit(source, destination, material, 7);
            break;
        case 1:
            Graphics::Blit(source, a, material, 0);
            Graphics::Blit(a, b, material, 3);
            Graphics::Blit(b, a, material, 4);
            HistoryStep(source, destination);
            break;
        case 2:
            Graphics::Blit(source, a, material, 0);
            Graphics::Blit(a, b, material, 3);
            Graphics::Blit(b, a, material, 4);
            Graphics::Blit(source, destination, material, 8);
            break;
        case 4:
            Graphics::Blit(source, a, material, 2);
            Graphics::Blit(a, b, material, 3);
            Graphics::Blit(b, a, material, 4);
            Graphics::Blit(a, b, material, 3);
            Graphics::Blit(b, a, material, 4);
            Graphics::Blit(a, destination);
            break;
        default:
            // Mode 3 and unknown modes write nothing to the destination.
            break;
    }
}

void CameraComboEffect::HistoryStep(engine::RenderTexture* source, engine::RenderTexture* destination) {
    using engine::Graphics;
    if (!historyTexture || historyTexture->width() != source->width() ||
        historyTexture->height() != source->height()) {
        historyTexture = std::make_shared<engine::RenderTexture>(source->width(), source->height(), 0);
        historyTexture->SetName("ComboHistory");
        historyTexture->hideFlags = engine::HideFlags::HideAndDontSave;
        Graphics::Blit(source, historyTexture.get());
    } else if (historyNeedsReset) {
        // Refilled from the current frame, so that a picture from before mode 1 was last left does
        // not show through.
        historyNeedsReset = false;
        Graphics::Blit(source, historyTexture.get());
    }
    // The history is not cleared before the next pass draws on it, and this tells the engine that
    // its contents are wanted.
    historyTexture->MarkRestoreExpected();
    Graphics::Blit(source, historyTexture.get(), effectMaterial.get(), 10);
    Graphics::Blit(historyTexture.get(), destination);
}

// The work textures are static, so they are dropped for every effect that shares them.
void CameraComboEffect::Destroy() {
    historyTexture.reset();
    sharedTextureA().reset();
    sharedTextureB().reset();
}

void CameraComboEffect::OnApplicationQuit() {
    sharedTextureA().reset();
    sharedTextureB().reset();
}

}  // namespace zt
