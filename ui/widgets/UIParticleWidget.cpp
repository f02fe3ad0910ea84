/*
 * Fits particle effects into a panel's draw order, scale and clipping, and holds the scale and
 * clip arithmetic that other particle widgets call too. The widget collects renderers and systems
 * from its own node downwards and registers with the panel's customDepth while enabled. Queue and
 * sorting order come from the assigned draw call through updataDepth, while scale and clip are
 * checked on each update. A rescale also clears mClipApplied, so the clip rectangle is pushed
 * again in the same pass.
 */
#include "ui/widgets/UIParticleWidget.h"

#include "platform/engine/ScriptRegistry.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"

namespace zt {

ZT_SCRIPT(UIParticleWidget, UIWidget) {}


ParticleInfo ParticleInfo::Of(const engine::ParticleSystem& ps) {
    return {ps.main.startSize.constant, ps.main.startSpeed.constant, ps.main.startLifetime.constant,
            ps.main.startDelay.constant};
}

namespace ParticleWidgetMath {

// The quotient equals aspect / AuthoredAspect: a 4:3 screen gives 1.3333 / 1.7778 = 0.75. At 16:9
// or wider the scale stays 1, so effects are never enlarged.
float ScaleForAspect(float aspect) { return aspect < AuthoredAspect ? 1.0f / (AuthoredAspect / aspect) : 1.0f; }

float AspectScale() {
    const float h = static_cast<float>(engine::Screen::height());
    // A screen without height would otherwise divide by zero.
    if (h <= 0.0f) return 1.0f;
    return ScaleForAspect(static_cast<float>(engine::Screen::width()) / h);
}

// The results are fractions of half the screen: on a 1280 wide screen with a pixelFactor of 1, a
// left edge at -320 gives -320 / 640 = -0.5. Both corners are in and out parameters; when the
// panel, its parent or the camera is missing, the corners stored by an earlier call are used as
// they are.
engine::Vector4 ClipRange(UIPanel* panel, engine::Vector3& clipMin, engine::Vector3& clipMax) {
    engine::Camera* eventCamera = UICamera::currentCamera();
    engine::Transform* up = panel ? panel->transform()->parent() : nullptr;
    if (panel && panel->usedForUI() && up && eventCamera) {
        const auto corners = panel->worldCorners();
        const engine::Vector3 topLeft = up->InverseTransformPoint(corners[1]);
        const engine::Vector3 bottomRight = up->InverseTransformPoint(corners[3]);
        // Just x and y come from the panel; z keeps the stored value.
        clipMin = engine::Vector3(topLeft.x, topLeft.y, clipMin.z);
        clipMax = engine::Vector3(bottomRight.x, bottomRight.y, clipMax.z);
        engine::Transform* cam = eventCamera->transform();
        // Through world space into the event camera's space, so the corners are measured from the
        // camera's centre.
        clipMin = cam->InverseTransformPoint(up->TransformPoint(clipMin));
        clipMax = cam->InverseTransformPoint(up->TransformPoint(clipMax));
    }
    const float halfWidth = static_cast<float>(engine::Screen::width()) * UIRoot::pixelFactor * 0.5f;
    const float halfHeight = static_cast<float>(engine::Screen::height()) * UIRoot::pixelFactor * 0.5f;
    return {clipMin.x / halfWidth, clipMin.y / halfHeight, clipMax.x / halfWidth, clipMax.y / halfHeight};
}

void ApplyScale(const std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                const std::vector<ParticleInfo>& startValues, float scale, bool raiseNegativeDelay) {
    for (size_t i = 0; i < systems.size() && i < startValues.size(); ++i) {
        engine::ParticleSystem* ps = systems[i].get();
        if (!ps) continue;
        const ParticleInfo& info = startValues[i];
        ps->main.startSize = scale * info.startSize;
        ps->main.startLifetime = scale * info.startLifetime;
        // At scale 0.75 a lifetime of 4 becomes 3, so a delay of 2 drops to 1, while a delay of
        // 0.5 becomes -0.5, or 0 when raiseNegativeDelay is set.
        const float delay = info.startDelay + (scale * info.startLifetime - info.startLifetime);
        ps->main.startDelay = raiseNegativeDelay ? std::max(0.0f, delay) : delay;
        // Restarted once the new start values are in place.
        ps->Stop();
        ps->Play();
    }
}

}  // namespace ParticleWidgetMath

namespace {

// Each node before its children; a nested particle widget's own node adds
// nothing, but what lies below it is still collected here too.
template <class F>
void Walk(engine::Transform* t, const UIParticleWidget* owner, F&& visit) {
    engine::GameObject* go = t->gameObject();
    const auto* nested = go->GetComponent<UIParticleWidget>();
    // The owner carries the widget component itself, so it needs the exception to be visited.
    if (go == owner->gameObject() || !nested) visit(go);
    for (engine::Transform* child : t->children()) Walk(child, owner, visit);
}

}  // namespace

// The renderer list takes in every visited renderer with a shared material, with or without a
// particle system, so its indices do not match mParticleSystems. mStartValues does match
// mParticleSystems index for index, and ApplyScale and ResetData depend on that.
void UIParticleWidget::initComponent() {
    mParticleSystems.clear();
    mRenderers.clear();
    mStartValues.clear();
    Walk(transform(), this, [this](engine::GameObject* go) {
        if (auto* r = go->GetComponent<engine::Renderer>(); r && r->sharedMaterial()) mRenderers.emplace_back(r);
    });
    Walk(transform(), this, [this](engine::GameObject* go) {
        auto* ps = go->GetComponent<engine::ParticleSystem>();
        auto* r = go->GetComponent<engine::Renderer>();
        if (ps && r && r->sharedMaterial()) mParticleSystems.emplace_back(ps);
    });
    for (const auto& ps : mParticleSystems) mStartValues.push_back(ParticleInfo::Of(*ps));
}

void UIParticleWidget::initParticleSystem() {
    initComponent();
    if (UIPanel* p = ownerPanel.get()) p->SetDirty();
}

// mLastScale is left alone, so the restored values stay until the scale changes or the widget is
// marked dirty. The systems are not restarted here.
void UIParticleWidget::ResetData() {
    for (size_t i = 0; i < mParticleSystems.size() && i < mStartValues.size(); ++i) {
        engine::ParticleSystem* ps = mParticleSystems[i].get();
        if (!ps) continue;
        ps->main.startSize = mStartValues[i].startSize;
        ps->main.startLifetime = mStartValues[i].startLifetime;
        ps->main.startDelay = mStartValues[i].startDelay;
    }
}

// Gives the shared material of the first renderer still alive, or null when none is left.
engine::MaterialPtr UIParticleWidget::material() const {
    for (const auto& r : mRenderers)
        if (r) return r->sharedMaterial();
    return nullptr;
}

void UIParticleWidget::updataDepth() {
    UIDrawCall* dc = assignedDrawCall.get();
    // Until the panel has assigned a draw call there is no queue or sorting order to copy.
    if (!ownerPanel || !dc) return;
    for (const auto& ref : mRenderers) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        if (engine::MaterialPtr mat = r->material()) mat->set_renderQueue(dc->renderQueue());
        r->sortingOrder = dc->sortingOrder();
    }
}

engine::Vector4 UIParticleWidget::GetClipRange() {
    UIPanel* p = ownerPanel.get();
    // A missing panel is let through: ClipRange then works from the stored corners.
    if (p && p->clipping() != UIPanel::SoftClip) return ParticleWidgetMath::NoClip;
    return ParticleWidgetMath::ClipRange(p, mClipMin, mClipMax);
}

void UIParticleWidget::MarkAsChanged() {
    mDirty = true;
    UIWidget::MarkAsChanged();
}

void UIParticleWidget::OnUpdate() {
    UIWidget::Update();
    UpdateScale();
    UpdateClipArea();
    mDirty = false;
}

void UIParticleWidget::UpdateScale() {
    const float scale = GetScale();
    if (scale == mLastScale && !mDirty) return;
    ParticleWidgetMath::ApplyScale(mParticleSystems, mStartValues, scale, true);
    mLastScale = scale;
    // UpdateClipArea runs right after this in OnUpdate and sees the cleared flag.
    mClipApplied = false;
}

void UIParticleWidget::UpdateClipArea() {
    // An early return leaves mClipApplied unset, so the push is tried again on the next update,
    // for instance once a panel is there.
    if ((mClipApplied && !mDirty) || mParticleSystems.empty() || !ownerPanel) return;
    const engine::Vector4 range = GetClipRange();
    for (const auto& ref : mRenderers)
        if (engine::Renderer* r = ref.get())
            if (engine::MaterialPtr mat = r->material()) mat->SetVector(ParticleWidgetMath::ClipRangeProperty, range);
    mClipApplied = true;
}

void UIParticleWidget::Awake() {
    UIWidget::Awake();
    initComponent();
}

// Called from OnEnable and again from Start, because a widget with no panel yet registers nothing
// the first time.
void UIParticleWidget::RegisterDepth() {
    if (UIPanel* p = ownerPanel.get()) p->customDepth.RegisterDepth(this, this);
}

void UIParticleWidget::OnEnable() {
    // Makes the first update after enabling push the clip rectangle again.
    mClipApplied = false;
    UIWidget::OnEnable();
    RegisterDepth();
}

void UIParticleWidget::Start() {
    UIWidget::Start();
    RegisterDepth();
}

void UIParticleWidget::OnDisable() {
    // Done ahead of the base call, so the entry is removed whatever the base does with ownerPanel.
    if (UIPanel* p = ownerPanel.get()) p->customDepth.RemoveDepth(this);
    UIWidget::OnDisable();
}

}  // namespace zt
