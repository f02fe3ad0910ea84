#pragma once

#include <vector>

#include "ui/widgets/UIParticleWidget.h"

namespace zt {

// A particle widget placed in prefabs: the render queue comes from the
// panel's draw calls around its depth (or is fixed), and the soft clip is
// pushed only when asked for.
class UIParticleSystem : public UIWidget {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystems;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    std::vector<ParticleInfo> mStartValues;
    int mLastRenderQueue = 0;
    float mLastScale = 0.0f;
    bool mDirty = false;
    engine::Vector3 mClipMin;
    engine::Vector3 mClipMax;
    bool mIsClip = false;
    bool mIsFixedDepth = false;
    int mFixedDepth = 3000;

    void SetFixedDepth(int queue) {
        mIsFixedDepth = true;
        mFixedDepth = queue;
    }
    void CloseFixedDepth() { mIsFixedDepth = false; }
    // One below the first draw call the depth lies before or in, one above
    // the last that starts at or before it once any ended before it.
    int findRenderQueue(int depth) const;
    engine::Vector4 GetClipRange();
    float GetScale() const { return ParticleWidgetMath::AspectScale(); }

    // Only flags the next update; the widget has nothing of its own to fill.
    void MarkAsChanged() override { mDirty = true; }
    void OnUpdate();
    void UpdateScale();
    void UpdateDepth();
    void UpdateClipArea();

    void Awake() override;
    void Update() override { OnUpdate(); }
};

// The panel's starting queue and its draw calls decide the queue of a depth.
int FindParticleRenderQueue(const UIPanel* panel, int depth);

}  // namespace zt
