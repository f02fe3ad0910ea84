/*
 * Lays out progress bar and slider prefabs from the controller's width, height and value. The
 * slider version places its thumb first, then runs the bar's layout, then fits the collider and
 * the thumb's size. Parts that are not assigned are skipped.
 */
#include "ui/widgets/UIProgressBarController.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(UIProgressBarController, UITemplateController) {
    t.Field("Slider", &UIProgressBarController::Slider);
    t.Field("Background", &UIProgressBarController::Background);
    t.Field("Foreground", &UIProgressBarController::Foreground);
    t.Field("Value", &UIProgressBarController::m_Value);
}
ZT_SCRIPT(UISliderController, UIProgressBarController) {
    t.Field("Thumb", &UISliderController::Thumb);
    t.Field("IsLabelSizeControllable", &UISliderController::m_IsLabelSizeControllable);
}

void UIProgressBarController::OnValuesChange() {
    if (UIProgressBar* bar = Slider.get()) bar->set_value(m_Value);
    for (UIWidget* w : {Background.get(), Foreground.get()}) {
        if (!w) continue;
        w->set_width(m_Width);
        w->set_height(m_Height);
    }
}

void UISliderController::OnValuesChange() {
    UIProgressBar* bar = Slider.get();
    UIWidget* thumb = Thumb.get();
    // The thumb follows the value the slider had before this layout sets the new one.
    if (bar && thumb) {
        // Only x moves: a bar value of 0.5 on a width of 200 puts the thumb at local x 100.
        engine::Transform* t = thumb->transform();
        const engine::Vector3 p = t->localPosition();
        t->SetLocalPosition(engine::Vector3(bar->value() * static_cast<float>(m_Width), p.y, p.z));
    }
    UIProgressBarController::OnValuesChange();
    if (bar) SizeCollider(bar, true);
    // Despite its name, the flag decides whether the thumb is resized; both sides take m_Height.
    if (thumb && m_IsLabelSizeControllable) {
        thumb->set_height(m_Height);
        thumb->set_width(m_Height);
    }
}

}  // namespace zt
