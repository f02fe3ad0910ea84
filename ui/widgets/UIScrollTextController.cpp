/*
 * Lays out a scrolling text box from its size, four paddings and movement kind. OnValuesChange
 * recomputes everything from the current values and keeps no earlier result, so it can run again
 * at any time. The origin is the box's top-left corner with y pointing up, which is why vertical
 * places are negative. Each of the four linked parts is optional and is skipped when its reference
 * is empty.
 */
#include "ui/widgets/UIScrollTextController.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/UIDragScrollView.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

// The quoted names are bound straight to the members, not to the setters, and need not match the
// member's own name: PaddingTop stands for m_PaddingTop.
ZT_SCRIPT(UIScrollTextController, UITemplateController) {
    t.Field("Background", &UIScrollTextController::Background);
    t.Field("ScrollView", &UIScrollTextController::ScrollView);
    t.Field("Label", &UIScrollTextController::Label);
    t.Field("DragScrollView", &UIScrollTextController::DragScrollView);
    t.Field("PaddingTop", &UIScrollTextController::m_PaddingTop);
    t.Field("PaddingBottom", &UIScrollTextController::m_PaddingBottom);
    t.Field("PaddingLeft", &UIScrollTextController::m_PaddingLeft);
    t.Field("PaddingRight", &UIScrollTextController::m_PaddingRight);
    t.Field("Movement", &UIScrollTextController::m_Movement);
}

namespace {

// Pivot first: the kit's pivot setter moves the widget to keep its corner,
// and the box's widgets belong at their place from the first layout on.
void PlaceTopLeft(UIWidget* w, const engine::Vector3& position) {
    w->set_pivot(UIWidget::TopLeft);
    w->transform()->SetLocalPosition(position);
}

}  // namespace

void UIScrollTextController::OnValuesChange() {
    const int w = m_Width, h = m_Height;
    if (UIWidget* bg = Background.get()) {
        bg->set_width(w);
        bg->set_height(h);
        PlaceTopLeft(bg, engine::Vector3::zero());
    }
    if (UIScrollView* view = ScrollView.get()) {
        // Each term is divided on its own, in whole numbers, as the layout always was.
        if (UIPanel* panel = view->GetComponent<UIPanel>())
            panel->set_baseClipRegion(engine::Vector4(
                static_cast<float>(w / 2 + m_PaddingLeft / 2 - m_PaddingRight / 2),
                static_cast<float>(-h / 2 - m_PaddingTop / 2 + m_PaddingBottom / 2),
                static_cast<float>(w - m_PaddingLeft - m_PaddingRight),
                static_cast<float>(h - m_PaddingTop - m_PaddingBottom)));
        // The stored number is cast directly, so its values must follow the order of
        // UIScrollView::Movement.
        view->movement = static_cast<UIScrollView::Movement>(m_Movement);
    }
    if (UILabel* label = Label.get()) {
        // Same width as the clip region, so wrapped lines end at the right padding.
        label->set_width(w - m_PaddingRight - m_PaddingLeft);
        PlaceTopLeft(label, engine::Vector3(static_cast<float>(m_PaddingLeft), static_cast<float>(-m_PaddingTop), 0.0f));
    }
    if (UIDragScrollView* drag = DragScrollView.get()) {
        if (auto* box = drag->GetComponent<engine::BoxCollider>()) {
            // The collider is centred on its object, which sits at the box's corner, so half the
            // size moves it over the whole box, paddings included.
            box->center = engine::Vector3(static_cast<float>(w / 2), static_cast<float>(-(h / 2)), 0.0f);
            box->size = engine::Vector3(static_cast<float>(w), static_cast<float>(h), 0.0f);
        }
        drag->transform()->SetLocalPosition(engine::Vector3::zero());
    }
}

}  // namespace zt
