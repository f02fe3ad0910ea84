/*
 * Keeps the particle systems and trails below a widget in step with its panel's draw order, the
 * aspect scale and the panel's soft clip. Awake gathers them once, so children added later are
 * missed until it runs again. Each update then does scale, depth and clip in that order, sharing
 * two flags: mDirty forces scale and clip to be redone, and mClipApplied stops the range being
 * sent again while nothing has changed.
 */
#include "ui/widgets/UIParticleAdapterResolution.h"

#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleSystem.h"

namespace zt {

ZT_SCRIPT(UIParticleAdapterResolution, UIWidget) {
    t.Field("mIsFixedDepth", &UIParticleAdapterResolution::mIsFixedDepth);
    t.Field("mFixedDepth", &UIParticleAdapterResolution::mFixedDepth);
}


namespace {

// A nested adapter's own node adds nothing; its children are still visited.
template <class F>
void Walk(engine::Transform* t, const UIParticleAdapterResolution* owner, F&& visit) {
    engine::GameObject* go = t->gameObject();
    // The owner carries the adapter component too, so without the first test its own node would be
    // skipped.
    if (go == owner->gameObject() || !go->GetComponent<UIParticleAdapterResolution>()) visit(go);
    for (engine::Transform* child : t->children()) Walk(child, owner, visit);
}

bool HasMaterial(const engine::Renderer* r) { return r && r->sharedMaterial(); }

}  // namespace

void UIParticleAdapterResolution::Awake() {
    UIWidget::Awake();
    mParticleSystems.clear();
    mTrails.clear();
    mStartValues.clear();
    Walk(transform(), this, [this](engine::GameObject* go) {
        if (auto* trail = go->GetComponent<engine::TrailRenderer>(); HasMaterial(trail)) mTrails.emplace_back(trail);
    });
    Walk(transform(), this, [this](engine::GameObject* go) {
        auto* ps = go->GetComponent<engine::ParticleSystem>();
        if (ps && HasMaterial(go->GetComponent<engine::Renderer>())) mParticleSystems.emplace_back(ps);
    });
    // Entry i belongs to system i of mParticleSystems. ApplyScale gets both lists, so a change to
    // one needs the same change to the other.
    for (const auto& ps : mParticleSystems) mStartValues.push_back(ParticleInfo::Of(*ps));
}

// A fixed value is the queue itself and the depth is ignored: after SetFixedDepth(3100), every
// depth gives 3100.
int UIParticleAdapterResolution::findRenderQueue(int depth) const {
    return mIsFixedDepth ? mFixedDepth : FindParticleRenderQueue(ownerPanel.get(), depth);
}

engine::Vector4 UIParticleAdapterResolution::GetClipRange() {
    UIPanel* p = ownerPanel.get();
    // A TextureMask panel gets NoClip, just like a panel without clipping.
    if (!p || p->clipping() != UIPanel::SoftClip) return ParticleWidgetMath::NoClip;
    return ParticleWidgetMath::ClipRange(p, mClipMin, mClipMax);
}

template <class F>
void UIParticleAdapterResolution::ForEachMaterial(F&& f) {
    for (const auto& ref : mParticleSystems)
        if (engine::ParticleSystem* ps = ref.get())
            if (auto* r = ps->gameObject()->GetComponent<engine::Renderer>())
                if (engine::MaterialPtr mat = r->material()) f(*mat);
    for (const auto& ref : mTrails)
        if (engine::TrailRenderer* trail = ref.get())
            if (engine::MaterialPtr mat = trail->material()) f(*mat);
}

void UIParticleAdapterResolution::OnUpdate() {
    UIWidget::Update();
    UpdateScale();
    UpdateDepth();
    UpdateClipArea();
    // Cleared last, since both the scale and the clip step read it.
    mDirty = false;
}

void UIParticleAdapterResolution::UpdateScale() {
    const float scale = GetScale();
    // mLastScale starts at 0, so a first scale of 1.2, say, is applied even when mDirty is false.
    if (scale == mLastScale && !mDirty) return;
    ParticleWidgetMath::ApplyScale(mParticleSystems, mStartValues, scale, false);
    mLastScale = scale;
    // Makes UpdateClipArea, later in the same update, send the range again.
    mClipApplied = false;
}

void UIParticleAdapterResolution::UpdateDepth() {
    if (!ownerPanel) return;
    const int queue = findRenderQueue(depth());
    ForEachMaterial([queue](engine::Material& mat) { mat.set_renderQueue(queue); });
}

void UIParticleAdapterResolution::UpdateClipArea() {
    if ((mClipApplied && !mDirty) || mParticleSystems.empty() || !ownerPanel) return;
    const engine::Vector4 range = GetClipRange();
    ForEachMaterial([&range](engine::Material& mat) { mat.SetVector(ParticleWidgetMath::ClipRangeProperty, range); });
    mClipApplied = true;
}

void UIParticleAdapterResolution::OnEnable() {
    mClipApplied = false;
    UIWidget::OnEnable();
}

}  // namespace zt
