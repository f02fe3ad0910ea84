/*
 * Holds a control's size within its limits and runs its layout in the late update. Setters raise
 * valuesChanged, LateUpdate lowers it and calls OnValuesChange, and the helpers let that layout
 * drive widget depths and colliders.
 */
#include "ui/widgets/UITemplateController.h"

#include <algorithm>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(UITemplateController, engine::MonoBehaviour) {
    t.Field("Title", &UITemplateController::m_Title);
    t.Field("Width", &UITemplateController::m_Width);
    t.Field("Height", &UITemplateController::m_Height);
}

void UITemplateController::set_Width(int value) {
    if (value == m_Width) return;
    // With 500 stored and a maximum of 500, asking for 600 stores 500 again and still marks a
    // layout.
    m_Width = std::min(std::max(value, minWidth()), maxWidth());
    MarkValuesChange();
}

void UITemplateController::set_Height(int value) {
    if (value == m_Height) return;
    m_Height = std::min(std::max(value, minHeight()), maxHeight());
    MarkValuesChange();
}

void UITemplateController::LateUpdate() {
    if (!valuesChanged) return;
    // Lowered before the layout runs, so a mark made inside it, as by FollowDepth, survives to the
    // next late update.
    valuesChanged = false;
    OnValuesChange();
}

void UITemplateController::FollowDepth(UIWidget* widget, bool controllable, int& depth) {
    if (controllable) {
        widget->set_depth(depth);
        return;
    }
    if (depth == widget->depth()) return;
    depth = widget->depth();
    MarkValuesChange();
}

void UITemplateController::SizeCollider(engine::Component* owner, bool centre) {
    auto* box = owner->GetComponent<engine::BoxCollider>();
    if (!box) return;
    box->size = engine::Vector3(static_cast<float>(m_Width), static_cast<float>(m_Height), box->size.z);
    // Half the width is an integer division: 101 puts the centre at 50.
    if (centre) box->center = engine::Vector3(static_cast<float>(m_Width / 2), box->center.y, box->center.z);
}

}  // namespace zt
