#pragma once

#include "combat/render/PostEffects_Base.h"

namespace zt {

// A timed brightness flash over the whole screen (the rain's lightning): each
// flash rises from 1 to 1 + brightness over half its duration and falls back
// over the other half. A flash count of 0 or below flashes without end.
class Flashscale : public PostEffects_Base {
public:
    static constexpr const char* ShaderName = "ZT/Flash";

    float brightness = 1.0f;
    bool autoDisable = false;
    bool animate = true;
    int flashCount = 1;
    float flashDuration = 0.2f;
    engine::ShaderPtr flashShader;
    engine::MaterialPtr flashMaterial;
    float currentScale = 1.0f;
    float elapsed = 0.0f;
    int flashesDone = 0;
    bool rising = true;

    bool CheckResources() override;
    // Starts the flashes from the beginning and switches the effect on.
    void play();
    void reset();
    void OnFinish();
    void UpdateTime();
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    // Times play was called.
    int plays() const { return plays_; }
    static int ScalePropertyId();
    static engine::ShaderPtr FlashShader();

private:
    int plays_ = 0;
};

}  // namespace zt
