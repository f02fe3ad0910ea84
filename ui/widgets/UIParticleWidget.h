#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "ui/widgets/CustomDepthMgr.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

class UIPanel;

// A particle system's start values as found when it was collected, so a
// rescale always works from the authored values.
struct ParticleInfo {
    float startSize = 0.0f;
    float startSpeed = 0.0f;
    float startLifetime = 0.0f;
    float startDelay = 0.0f;

    static ParticleInfo Of(const engine::ParticleSystem& ps);
};

// What the three particle widgets share: the aspect scale of narrow
// screens and the clip rectangle in the particle shaders' units.
namespace ParticleWidgetMath {
// Effects are authored for 16:9; narrower screens shrink them.
inline constexpr float AuthoredAspect = 1.7777778f;
// The clip-range vector property of the interface particle shaders.
inline constexpr const char* ClipRangeProperty = "_ClipRange";
inline const engine::Vector4 NoClip{-9999.0f, 9999.0f, 9999.0f, -9999.0f};

float ScaleForAspect(float aspect);
// Of the current screen.
float AspectScale();
// Refreshes the stored corners from the panel when the event camera is
// known, then gives (left, top, right, bottom) over half the screen in
// interface units.
engine::Vector4 ClipRange(UIPanel* panel, engine::Vector3& clipMin, engine::Vector3& clipMax);
// Rescales the recorded systems: the delay shrinks by what the lifetime
// lost. Only the particle widget raises a negative delay to 0; the other two
// widgets hand it on, and the system then starts that far into its run.
void ApplyScale(const std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                const std::vector<ParticleInfo>& startValues, float scale, bool raiseNegativeDelay);
}  // namespace ParticleWidgetMath

// Stands for the particle systems below it in a panel: it holds a draw call
// in the panel order and copies that draw call's render queue and sorting
// order onto the particle renderers, scales them on narrow screens and
// pushes the panel's soft clip rectangle to their materials.
class UIParticleWidget : public UIWidget, public IUICustomDepth {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystems;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    std::vector<ParticleInfo> mStartValues;
    float mLastScale = 0.0f;
    engine::Vector3 mClipMin;
    engine::Vector3 mClipMax;
    bool mDirty = false;
    bool mClipApplied = false;

    void initComponent();
    // Collects again and has the panel rebuild, so the new renderers get
    // their queue.
    void initParticleSystem();
    // Puts the recorded start values back (start speed is never changed).
    void ResetData();

    engine::MaterialPtr material() const override;
    void set_material(engine::MaterialPtr) override {}

    int getDepth() override { return depth(); }
    void updataRenderQueue() override { updataDepth(); }
    void updataDepth();
    float GetScale() const { return ParticleWidgetMath::AspectScale(); }
    engine::Vector4 GetClipRange();

    void MarkAsChanged() override;
    void OnUpdate();
    void UpdateScale();
    void UpdateClipArea();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { OnUpdate(); }
    void OnDisable() override;

private:
    void RegisterDepth();
};

}  // namespace zt
