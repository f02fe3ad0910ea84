#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/widgets/UITemplateController.h"

namespace zt {

class UIButton;
class UIInput;
class UILabel;

// The button layout shared by the two button controllers: collider, label
// text and depth, background size and depth. The background's own least
// size bounds the controller's.
template <class Self>
class UIButtonControllerBase : public UITemplateController {
public:
    const std::string& LabelText() const { return m_LabelText; }
    void set_LabelText(const std::string& value) { SetValue(m_LabelText, value); }
    int LabelDepth() const { return m_LabelDepth; }
    void set_LabelDepth(int value) { SetValue(m_LabelDepth, value); }
    int BackgroundDepth() const { return m_BackgroundDepth; }
    void set_BackgroundDepth(int value) { SetValue(m_BackgroundDepth, value); }
    bool IsDepthControllable() const { return m_IsDepthControllable; }
    void set_IsDepthControllable(bool value) { SetValue(m_IsDepthControllable, value); }

    int minWidth() const override;
    int minHeight() const override;
    void OnValuesChange() override;

    engine::Ref<UIButton> Button;
    engine::Ref<UILabel> Label;
    engine::Ref<UIWidget> Background;
    std::string m_LabelText;
    int m_LabelDepth = 10;
    int m_BackgroundDepth = 6;
    bool m_IsDepthControllable = true;
};

class UIButtonController : public UIButtonControllerBase<UIButtonController> {};

// The same controller under the other prefab family's name.
class SSUIButtonController : public UIButtonControllerBase<SSUIButtonController> {};

class UIImageButtonController : public UIButtonController {
public:
    void OnValuesChange() override;

    // The kit's image button; only its collider is laid out.
    engine::Ref<engine::Component> ImageButton;
};

class UIInputController : public UIButtonController {
public:
    int CharacterLimit() const { return m_CharacterLimit; }
    void set_CharacterLimit(int value) { SetValue(m_CharacterLimit, value); }
    bool IsLabelSizeControllable() const { return m_IsLabelSizeControllable; }
    void set_IsLabelSizeControllable(bool value) { SetValue(m_IsLabelSizeControllable, value); }
    void OnValuesChange() override;

    engine::Ref<UIInput> Input;
    int m_CharacterLimit = 10;
    bool m_IsLabelSizeControllable = true;
};

}  // namespace zt
