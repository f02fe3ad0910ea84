#include "ui/widgets/UIPanel.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace zt {

void UIPanel::set_offsetLayer(int value) {
    if (value == offsetLayer_) return;
    mDepth += value - offsetLayer_;
    offsetLayer_ = value;
    for (const engine::Ref<UIPanel>& child : std::vector<engine::Ref<UIPanel>>(childPanelList))
        if (child && !child->IsDestroying()) child->set_offsetLayer(value);
}

namespace {

void Unlist(UIPanel* target, UIPanel* child) {
    if (!target) return;
    std::erase_if(target->childPanelList, [child](const engine::Ref<UIPanel>& p) { return p.get() == child; });
}

}  // namespace

void UIPanel::set_targetPanel(UIPanel* value) {
    if (value == targetPanel_) return;
    // Left in the old target's list, a re-hosted panel would keep following
    // the old host's offset layer.
    Unlist(targetPanel_, this);
    targetPanel_ = value;
    AddChildPaenlList();
}

void UIPanel::AddChildPaenlList() {
    if (!targetPanel_) return;
    for (const auto& p : targetPanel_->childPanelList)
        if (p.get() == this) return;
    targetPanel_->childPanelList.emplace_back(this);
}

void UIPanel::OnDestroy() {
    Unlist(targetPanel_, this);
    targetPanel_ = nullptr;
    for (const auto& child : childPanelList)
        if (child && child->targetPanel_ == this) child->targetPanel_ = nullptr;
    childPanelList.clear();
}

int UIPanel::clipCount() const {
    int count = 0;
    for (const UIPanel* p = this; p; p = p->parentPanel)
        if (p->hasClipping()) ++count;
    return count;
}

void UIPanel::FindParent() {
    engine::Transform* up = transform() ? transform()->parent() : nullptr;
    parentPanel = up ? up->gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

void UIPanel::set_alpha(float value) {
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    if (value == mAlpha) return;
    mAlpha = value;
    Invalidate(true);
}

float UIPanel::CalculateFinalAlpha(int) {
    UIRect* up = parent();
    finalAlpha = up ? up->finalAlpha * mAlpha : mAlpha;
    return finalAlpha;
}

void UIPanel::set_clipOffset(const engine::Vector2& value) {
    if (std::fabs(mClipOffset.x - value.x) <= 0.001f && std::fabs(mClipOffset.y - value.y) <= 0.001f) return;
    mClipOffset = value;
    Invalidate(false);
    if (onClipMove) onClipMove(this);
}

engine::Vector4 UIPanel::finalClipRegion() const {
    return {mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w};
}

std::array<engine::Vector3, 4> UIPanel::localCorners() const {
    const engine::Vector4 region = finalClipRegion();
    const float x0 = region.x - 0.5f * region.z;
    const float y0 = region.y - 0.5f * region.w;
    const float x1 = x0 + region.z;
    const float y1 = y0 + region.w;
    return {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f), engine::Vector3(x1, y1, 0.0f),
            engine::Vector3(x1, y0, 0.0f)};
}

std::array<engine::Vector3, 4> UIPanel::worldCorners() const {
    auto corners = localCorners();
    for (auto& corner : corners) corner = transform()->TransformPoint(corner);
    return corners;
}

}  // namespace zt
