#include "platform/widgets/UIRect.h"

#include "platform/engine/GameObject.h"

namespace zt {

void AnchorPoint::Set(float relativeValue, float absoluteValue) {
    relative = relativeValue;
    absolute = static_cast<int>(absoluteValue >= 0.0f ? absoluteValue + 0.5f : absoluteValue - 0.5f);
}

void AnchorPoint::Set(engine::Transform* targetValue, float relativeValue, float absoluteValue) {
    target = targetValue;
    rect = targetValue ? targetValue->gameObject()->GetComponent<UIRect>() : nullptr;
    Set(relativeValue, absoluteValue);
}

UIRect* UIRect::parent() const {
    const engine::Transform* t = transform();
    for (engine::Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (auto* rect = p->gameObject()->GetComponent<UIRect>()) return rect;
    return nullptr;
}

UIRect* UIRect::root() const {
    UIRect* top = const_cast<UIRect*>(this);
    while (UIRect* up = top->parent()) top = up;
    return top;
}

bool UIRect::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

bool UIRect::isFullyAnchored() const {
    return leftAnchor.target && rightAnchor.target && bottomAnchor.target && topAnchor.target;
}

void UIRect::Invalidate(bool includeChildren) {
    changed = true;
    if (!includeChildren) return;
    for (engine::Transform* child : transform()->children())
        for (UIRect* rect : child->gameObject()->GetComponentsInChildren<UIRect>(true))
            if (rect->parent() == this) rect->Invalidate(true);
}

}  // namespace zt
