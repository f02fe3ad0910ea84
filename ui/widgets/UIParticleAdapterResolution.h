#pragma once

#include <vector>

#include "ui/widgets/UIParticleWidget.h"

namespace zt {

// A particle widget of prefabs that also carries trails: every update it
// sets the queue its depth gives on its systems' and trails' materials, and
// pushes the soft clip after a scale change or enable.
class UIParticleAdapterResolution : public UIWidget {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystems;
    std::vector<engine::Ref<engine::TrailRenderer>> mTrails;
    std::vector<ParticleInfo> mStartValues;
    float mLastScale = 0.0f;
    engine::Vector3 mClipMin;
    engine::Vector3 mClipMax;
    bool mDirty = false;
    int mFixedDepth = 0;
    bool mIsFixedDepth = false;
    bool mClipApplied = false;

    void SetFixedDepth(int queue) {
        mIsFixedDepth = true;
        mFixedDepth = queue;
    }
    void CloseFixedDepth() { mIsFixedDepth = false; }
    int findRenderQueue(int depth) const;
    engine::Vector4 GetClipRange();
    float GetScale() const { return ParticleWidgetMath::AspectScale(); }

    void MarkAsChanged() override { mDirty = true; }
    void OnUpdate();
    void UpdateScale();
    void UpdateDepth();
    void UpdateClipArea();

    void Awake() override;
    void OnEnable() override;
    void Update() override { OnUpdate(); }

private:
    // The materials of the systems' renderers, then of the trails.
    template <class F>
    void ForEachMaterial(F&& f);
};

}  // namespace zt
