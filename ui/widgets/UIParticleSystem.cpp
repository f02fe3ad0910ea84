/*
 * Drives the particle and trail renderers below a widget from the panel that owns it. Awake
 * collects the systems, their renderers and their start values; after that Update runs OnUpdate,
 * which handles scale, render queue and clip in turn. The last scale and queue are remembered, so
 * a frame in which nothing changed writes nothing to systems or materials. MarkAsChanged sets
 * mDirty, which lets the scale and clip steps run again.
 */
#include "ui/widgets/UIParticleSystem.h"

#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UIParticleSystem, UIWidget) {
    t.Field("mIsClip", &UIParticleSystem::mIsClip);
    t.Field("mIsFixedDepth", &UIParticleSystem::mIsFixedDepth);
    t.Field("mFixedDepth", &UIParticleSystem::mFixedDepth);
}


// With draw calls covering depths 0 to 4 on queue 3000 and 5 to 9 on 3001, depth 2 gives 2999 and
// depth 7 gives 3002: the first call ended before 7, and the offset then stays 1. Without a panel
// the result is 2999.
int FindParticleRenderQueue(const UIPanel* panel, int depth) {
    int queue = panel ? panel->firstRenderQueue : 3000;
    int offset = -1;
    if (panel) {
        for (int i = 0; i < panel->drawCallList.size; ++i) {
            const UIDrawCall* dc = panel->drawCallList[i];
            if (!dc) continue;
            // Stopping here relies on the list being in ascending depthStart order.
            if (dc->depthStart > depth) break;
            if (dc->depthEnd < depth) offset = 1;
            queue = dc->renderQueue();
        }
    }
    return queue + offset;
}

namespace {

template <class F>
void WalkDescendants(engine::Transform* t, F&& visit) {
    for (engine::Transform* child : t->children()) {
        visit(child->gameObject());
        WalkDescendants(child, visit);
    }
}

}  // namespace

void UIParticleSystem::Awake() {
    UIWidget::Awake();
    mParticleSystems.clear();
    mRenderers.clear();
    mStartValues.clear();
    // Neither walk visits the widget's own node, just what lies below it.
    WalkDescendants(transform(), [this](engine::GameObject* go) {
        if (go->GetComponent<engine::TrailRenderer>())
            if (auto* r = go->GetComponent<engine::Renderer>()) mRenderers.emplace_back(r);
    });
    WalkDescendants(transform(), [this](engine::GameObject* go) {
        auto* ps = go->GetComponent<engine::ParticleSystem>();
        if (!ps) return;
        mParticleSystems.emplace_back(ps);
        if (auto* r = go->GetComponent<engine::Renderer>()) mRenderers.emplace_back(r);
    });
    // Recorded in list order, because ApplyScale pairs systems and start values by index.
    for (const auto& ps : mParticleSystems) mStartValues.push_back(ParticleInfo::Of(*ps));
}

int UIParticleSystem::findRenderQueue(int depth) const {
    return mIsFixedDepth ? mFixedDepth : FindParticleRenderQueue(ownerPanel.get(), depth);
}

engine::Vector4 UIParticleSystem::GetClipRange() {
    UIPanel* p = ownerPanel.get();
    if (!p || p->clipping() != UIPanel::SoftClip) return ParticleWidgetMath::NoClip;
    return ParticleWidgetMath::ClipRange(p, mClipMin, mClipMax);
}

void UIParticleSystem::OnUpdate() {
    UIWidget::Update();
    UpdateScale();
    UpdateDepth();
    UpdateClipArea();
    // Cleared last, since the scale and clip steps both read it.
    mDirty = false;
}

void UIParticleSystem::UpdateScale() {
    const float scale = GetScale();
    // ApplyScale restarts the systems, so an unchanged scale must not reach it on every update.
    if (scale == mLastScale && !mDirty) return;
    ParticleWidgetMath::ApplyScale(mParticleSystems, mStartValues, scale, false);
    mLastScale = scale;
}

void UIParticleSystem::UpdateDepth() {
    if (!ownerPanel) return;
    const int queue = findRenderQueue(depth());
    if (queue == mLastRenderQueue) return;
    mLastRenderQueue = queue;
    for (const auto& ref : mRenderers)
        if (engine::Renderer* r = ref.get())
            if (engine::MaterialPtr mat = r->material()) mat->set_renderQueue(queue);
}

void UIParticleSystem::UpdateClipArea() {
    if (!mIsClip || !mDirty || !ownerPanel) return;
    const engine::Vector4 range = GetClipRange();
    for (const auto& ref : mRenderers)
        if (engine::Renderer* r = ref.get())
            if (engine::MaterialPtr mat = r->material()) mat->SetVector(ParticleWidgetMath::ClipRangeProperty, range);
}

}  // namespace zt
