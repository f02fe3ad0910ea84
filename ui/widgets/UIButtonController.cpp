/*
 * Lays out button prefabs from a few stored values. When a value changes, OnValuesChange pushes
 * size, text and depth to whichever parts are assigned and skips the rest. The image and input
 * variants run this shared layout first and then add their own parts. The script registrations
 * bind the same values to named fields.
 */
#include "ui/widgets/UIButtonController.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Expands inside a registration body, where `t` is in scope. The registered names lack the m_
// prefix of the members, so the two must be matched by hand here.
#define ZT_BUTTON_CONTROLLER_FIELDS(Class)                            \
    t.Field("Button", &Class::Button);                                \
    t.Field("Label", &Class::Label);                                  \
    t.Field("Background", &Class::Background);                        \
    t.Field("LabelText", &Class::m_LabelText);                        \
    t.Field("LabelDepth", &Class::m_LabelDepth);                      \
    t.Field("BackgroundDepth", &Class::m_BackgroundDepth);            \
    t.Field("IsDepthControllable", &Class::m_IsDepthControllable)

// Both controllers register UITemplateController as their parent, not the shared template, so each
// has to list the shared fields itself. The two derived controllers below name UIButtonController
// and add only their own.
ZT_SCRIPT(UIButtonController, UITemplateController) { ZT_BUTTON_CONTROLLER_FIELDS(UIButtonController); }
ZT_SCRIPT(SSUIButtonController, UITemplateController) { ZT_BUTTON_CONTROLLER_FIELDS(SSUIButtonController); }
ZT_SCRIPT(UIImageButtonController, UIButtonController) {
    t.Field("ImageButton", &UIImageButtonController::ImageButton);
}
ZT_SCRIPT(UIInputController, UIButtonController) {
    t.Field("Input", &UIInputController::Input);
    t.Field("CharacterLimit", &UIInputController::m_CharacterLimit);
    t.Field("IsLabelSizeControllable", &UIInputController::m_IsLabelSizeControllable);
}

#undef ZT_BUTTON_CONTROLLER_FIELDS

template <class Self>
int UIButtonControllerBase<Self>::minWidth() const {
    const UIWidget* bg = Background.get();
    // The background's least size is the limit, as it is stretched to the controller's full size;
    // without a background the general limit applies.
    return bg ? bg->minWidth() : UITemplateController::minWidth();
}

template <class Self>
int UIButtonControllerBase<Self>::minHeight() const {
    const UIWidget* bg = Background.get();
    return bg ? bg->minHeight() : UITemplateController::minHeight();
}

template <class Self>
void UIButtonControllerBase<Self>::OnValuesChange() {
    if (UIButton* button = Button.get()) SizeCollider(button, false);
    if (UILabel* label = Label.get()) {
        FollowDepth(label, m_IsDepthControllable, m_LabelDepth);
        label->set_text(m_LabelText);
    }
    if (UIWidget* bg = Background.get()) {
        FollowDepth(bg, m_IsDepthControllable, m_BackgroundDepth);
        bg->set_width(m_Width);
        bg->set_height(m_Height);
    }
}

// The template's members are defined in this source file, so each controller built on it must be
// instantiated here or its methods will not link.
template class UIButtonControllerBase<UIButtonController>;
template class UIButtonControllerBase<SSUIButtonController>;

void UIImageButtonController::OnValuesChange() {
    UIButtonController::OnValuesChange();
    // Follows the shared layout, which has already sized the ordinary button's collider if there
    // is one.
    if (engine::Component* image = ImageButton.get()) SizeCollider(image, false);
}

void UIInputController::OnValuesChange() {
    UIButtonController::OnValuesChange();
    if (UIInput* input = Input.get()) {
        SizeCollider(input, true);
        input->characterLimit = m_CharacterLimit;
    }
    // The label gets four fifths of the width, cut to a whole number: 200 gives 160 and 33 gives
    // 26. With the flag off, its width is left as it was.
    if (UILabel* label = Label.get(); label && m_IsLabelSizeControllable)
        label->set_width(static_cast<int>(static_cast<float>(m_Width) * 0.8f));
}

}  // namespace zt
