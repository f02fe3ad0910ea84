#pragma once

#include "platform/engine/Object.h"
#include "ui/widgets/UITemplateController.h"

namespace zt {

class UIProgressBar;

// A progress bar prefab: the value, and background and foreground sized to the controller.
class UIProgressBarController : public UITemplateController {
public:
    float Value() const { return m_Value; }
    void set_Value(float value) { SetValue(m_Value, value); }
    void OnValuesChange() override;

    engine::Ref<UIProgressBar> Slider;
    engine::Ref<UIWidget> Background;
    engine::Ref<UIWidget> Foreground;
    float m_Value = 1.0f;
};

// A slider prefab: the bar's layout plus its collider and a square thumb.
class UISliderController : public UIProgressBarController {
public:
    bool IsLabelSizeControllable() const { return m_IsLabelSizeControllable; }
    void set_IsLabelSizeControllable(bool value) { SetValue(m_IsLabelSizeControllable, value); }
    void OnValuesChange() override;

    engine::Ref<UIWidget> Thumb;
    bool m_IsLabelSizeControllable = true;
};

}  // namespace zt
