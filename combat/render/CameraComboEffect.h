#pragma once

#include <memory>
#include <vector>

#include "combat/render/CameraEffectBase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace zt {

// A camera effect with five modes on one shader. Shown modes stack, the
// newest wins and hiding one falls back to the one below it (or the default
// mode). Mode 2 ends by itself four seconds after it was set; mode 1 blends a
// full-size history with every frame; mode 3 moves a role's renderers to
// layer 10 and, like any mode above 4, draws nothing.
class CameraComboEffect : public CameraEffectBase {
public:
    static constexpr const char* ShaderName = "ZT/CameraCombo";
    static constexpr float kTimedModeSeconds = 4.0f;
    static constexpr int kRoleLayer = 10;

    std::shared_ptr<engine::RenderTexture> historyTexture;
    int defaultMode = 0;
    int effectMode = 0;
    std::vector<int> modeStack;
    engine::Ref<engine::Camera> effectCamera;
    float elapsed = 0.0f;
    float effectParam1 = 1.85f;
    float effectParam2 = 0.2f;
    float effectParam3 = 2.1f;
    engine::Color effectColor = engine::Color(1.0f, 221.0f / 255.0f, 11.0f / 255.0f, 1.0f);
    float effectParam4 = -0.2f;
    float effectParam5 = 0.4f;
    float effectParam6 = 0.9f;
    float effectParam7 = 50.0f;
    float effectParam8 = 20.0f;
    float effectParam9 = 0.01f;
    float effectParam10 = 0.4f;
    float effectParam11 = 0.6f;
    float effectParam12 = 5.0f;
    float effectParam13 = 2.0f;
    engine::Ref<engine::GameObject> roleNode;
    bool historyNeedsReset = true;
    int cachedScreenWidth = 0;
    int cachedScreenHeight = 0;

    static CameraComboEffect* instance();
    static void set_enableEffect(bool enable);

    int EffectMode() const { return effectMode; }
    void set_EffectMode(int mode);

    void SetShaderPath() override { shaderPath = ShaderName; }
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void ShowEffect(int mode);
    void HideEffect(int mode);
    void SetRoleNode(engine::GameObject* node);
    void UpdateRTSize(engine::RenderTexture* source);
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Destroy();

    // Our combo shader with the passes and properties it uses.
    static engine::ShaderPtr ComboShader();
    static int TimePropertyId();
    static int WorkTexturePropertyId();

private:
    void SendParams();
    void HistoryStep(engine::RenderTexture* source, engine::RenderTexture* destination);
};

}  // namespace zt
