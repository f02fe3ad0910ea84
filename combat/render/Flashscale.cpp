/*
 * Flashes the camera image by drawing it with a brightness scale that rises and falls over time.
 * play prepares the material, rewinds the state and enables the effect; each OnRenderImage then
 * advances the clock through UpdateTime and passes the new scale to the shader. One flash is a
 * rise followed by a fall, each lasting half of flashDuration.
 */
#include "combat/render/Flashscale.h"

#include "platform/engine/RenderLog.h"
#include "platform/engine/Time.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(Flashscale, PostEffects_Base) {
    t.Field("brightness", &Flashscale::brightness);
    t.Field("autoDisable", &Flashscale::autoDisable);
    t.Field("animate", &Flashscale::animate);
    t.Field("flashCount", &Flashscale::flashCount);
    t.Field("flashDuration", &Flashscale::flashDuration);
    t.Field("flashShader", &Flashscale::flashShader);
}

int Flashscale::ScalePropertyId() {
    static const int id = engine::Shader::PropertyToID("_FlashScale");
    return id;
}

engine::ShaderPtr Flashscale::FlashShader() {
    if (engine::ShaderPtr shader = engine::Shader::Find(ShaderName)) return shader;
    engine::ShaderDescription description;
    description.name = ShaderName;
    description.properties = {"_MainTex", "_FlashScale"};
    return engine::Shader::Register(std::move(description));
}

bool Flashscale::CheckResources() {
    CheckSupport(false);
    if (!flashShader) flashShader = FlashShader();
    flashMaterial = CheckShaderAndCreateMaterial(flashShader, flashMaterial);
    if (!effectSupported) ReportAutoDisable();
    return effectSupported;
}

void Flashscale::play() {
    ++plays_;
    CheckResources();
    // Rewinds a flash still under way, so calling play again starts over from the first rise.
    reset();
    if (!enabled()) SetEnabled(true);
}

void Flashscale::reset() {
    currentScale = 1.0f;
    elapsed = 0.0f;
    flashesDone = 0;
    rising = true;
}

// With autoDisable off the effect stays enabled, and the cleared count starts another round of
// flashes.
void Flashscale::OnFinish() {
    reset();
    if (autoDisable) SetEnabled(false);
}

void Flashscale::UpdateTime() {
    if (!animate) {
        // With animation off, brightness is the scale itself, without the 1 added below.
        currentScale = brightness;
        return;
    }
    currentScale = 1.0f;
    const float half = flashDuration * 0.5f;
    if (elapsed > half) {
        // Read before the flip: a half that was not rising was the fall, which ends one flash.
        const bool fellBack = !rising;
        rising = !rising;
        elapsed = 0.0f;
        // Counted only as a flash ends, so a count of 0 or below never matches.
        if (fellBack && ++flashesDone == flashCount) OnFinish();
        return;
    }
    // With brightness 2 and a half of 0.1 s, the rise goes from 1 towards 3 and stands at 2 after
    // 0.05 s; the fall runs the same way back.
    currentScale = (rising ? elapsed : half - elapsed) / half * brightness + 1.0f;
    // Time moves on only when an image is rendered, and after the scale is computed, so the first
    // frame of each half uses elapsed 0.
    elapsed += engine::Time::deltaTime();
}

void Flashscale::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    UpdateTime();
    if (!flashMaterial) return;
    flashMaterial->SetFloat(ScalePropertyId(), currentScale);
    engine::Graphics::Blit(source, destination, flashMaterial.get(), -1);
}

}  // namespace zt
